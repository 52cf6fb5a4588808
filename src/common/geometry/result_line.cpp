#include "common/geometry/result_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double sameValue = 1e-6;
// Half the width of the window in which a point must be the largest or the smallest value.
constexpr int windowHalfWidth = 4;

} // namespace

// -------------------- PlanePointClass --------------------

namespace {

using Point = PlanePointSaveDataType;

constexpr std::array<DorvFieldRow<Point>, 1> pointFields{{
    {"PointData", nullptr, dfr_Element, dcr_Keep, DorvField<&Point::PointData>()},
}};

} // namespace

const DorvFieldTable<Point>& PlanePointSaveDataType::Fields()
{
    static const DorvFieldTable<Point> table("PlanePointClass", pointFields, {}, drf_Bare);
    return table;
}

// -------------------- DorvResultLineClass --------------------

DorvResultLineClass::DorvResultLineClass(DorvCreateKey key, DorvObjectClass* parent)
    : DorvObjectClass(key, parent)
{}

DorvResultLineClass::~DorvResultLineClass() = default;

void DorvResultLineClass::CreateLists()
{
    DorvObjectClass::CreateLists();
    initialPoints_ = std::make_unique<PlanePointListClass>(this);
    resultPoints_ = std::make_unique<PlanePointListClass>(this);
}

void DorvResultLineClass::ClearPoints()
{
    initialPoints_->Clear();
    resultPoints_->Clear();
}

ResultPlanePointClass* DorvResultLineClass::CreateAndAddInitialPlanePoint(TPointF point)
{
    auto created = DorvCreate<ResultPlanePointClass>(this);
    created->Setpoint(point);
    ResultPlanePointClass* raw = created.get();
    initialPoints_->Add(std::move(created));
    return raw;
}

int DorvResultLineClass::GetnumberOfInitialPoints() const
{
    return initialPoints_->count();
}

ResultPlanePointClass* DorvResultLineClass::GetInitialPoint(int index) const
{
    return static_cast<ResultPlanePointClass*>(initialPoints_->GetItem(index));
}

int DorvResultLineClass::GetnumberOfResultPoints() const
{
    return resultPoints_->count();
}

ResultPlanePointClass* DorvResultLineClass::GetResultPoint(int index) const
{
    return static_cast<ResultPlanePointClass*>(resultPoints_->GetItem(index));
}

void DorvResultLineClass::Recalculate()
{
    if (initialPoints_->count() < 2) {
        return;
    }
    for (const DorvObjectClass* item : *initialPoints_) {
        auto copy = DorvCreate<ResultPlanePointClass>(this);
        copy->Setpoint(static_cast<const PlanePointClass*>(item)->Getpoint());
        resultPoints_->Add(std::move(copy));
    }

    std::vector<ResultPlanePointClass*> marked;
    const auto hasMarkedValue = [&marked](double value) {
        return std::any_of(marked.begin(), marked.end(), [value](const ResultPlanePointClass* point) {
            return std::fabs(point->Getpoint().Y - value) <= sameValue;
        });
    };
    const int n = resultPoints_->count();
    for (ResultPlanePointClass* end : {GetResultPoint(1), GetResultPoint(n)}) {
        if (std::fabs(end->Getpoint().Y) > sameValue) {
            marked.push_back(end);
        }
    }
    for (int j = windowHalfWidth + 1; j <= n - windowHalfWidth - 1; ++j) {
        ResultPlanePointClass* point = GetResultPoint(j);
        const float value = point->Getpoint().Y;
        bool windowMax = true;
        bool windowMin = true;
        for (int k = j - windowHalfWidth; k <= j + windowHalfWidth; ++k) {
            const float other = GetResultPoint(k)->Getpoint().Y;
            windowMax = windowMax && value >= other;
            windowMin = windowMin && value <= other;
        }
        if ((windowMax || windowMin) && !hasMarkedValue(value)) {
            point->SetisMax(windowMax);
            point->SetisMin(windowMin);
            marked.push_back(point);
        }
    }
    for (ResultPlanePointClass* point : marked) {
        point->SetisMaxMin(true);
    }
}

double DorvResultLineClass::GetValueAtDistance(double distance) const
{
    for (int i = 1; i < initialPoints_->count(); ++i) {
        const TPointF a = GetInitialPoint(i)->Getpoint();
        const TPointF b = GetInitialPoint(i + 1)->Getpoint();
        if (distance < a.X || distance > b.X) {
            continue;
        }
        if (std::fabs(static_cast<double>(a.X) - b.X) < sameValue) {
            return a.Y;
        }
        // The segment's line at x = distance. Interpolated directly: meeting it with a vertical line
        // would refuse segments steeper than 89 degrees as parallel and give 0 inside a steep ramp.
        return a.Y + (static_cast<double>(b.Y) - a.Y) * (distance - a.X) / (static_cast<double>(b.X) - a.X);
    }
    return 0;
}
