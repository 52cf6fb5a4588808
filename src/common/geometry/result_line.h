#pragma once

// The result line of a member diagram: the points of one action along the member (x = distance, y =
// value), the values between them, and the local extremes the drawing labels.

#include "common/core/declared_fields.h"
#include "common/core/field_table.h"
#include "common/core/geometry_types.h"
#include "common/core/load_types.h"
#include "common/core/object.h"
#include "common/core/object_list.h"

#include <memory>

struct PlanePointSaveDataType
{
    TPointF PointData;

    static const DorvFieldTable<PlanePointSaveDataType>& Fields();
};

// One point of a diagram: x the distance along the member, y the value. Snapshots hold the two singles
// bare after the base record; data files a PointData element; a paste leaves the point.
class PlanePointClass : public DorvDeclaredFields<DorvObjectClass, PlanePointSaveDataType>
{
public:
    using Declared::Declared;

    TPointF Getpoint() const { return data_.PointData; }
    void Setpoint(TPointF point) { data_.PointData = point; }
};

struct ResultPlanePointSaveDataType
{
    bool isMaxMin = false;
    bool isMax = false;
    bool isMin = false;
};

// A diagram point that can be marked as a local extreme.
class ResultPlanePointClass : public PlanePointClass
{
public:
    using PlanePointClass::PlanePointClass;

    // Marked for a label: an end value or a local extreme.
    bool GetisMaxMin() const { return marks_.isMaxMin; }
    void SetisMaxMin(bool isMaxMin) { marks_.isMaxMin = isMaxMin; }
    // The largest (isMax) or smallest (isMin) value of the nine-point window about it.
    bool GetisMax() const { return marks_.isMax; }
    void SetisMax(bool isMax) { marks_.isMax = isMax; }
    bool GetisMin() const { return marks_.isMin; }
    void SetisMin(bool isMin) { marks_.isMin = isMin; }

private:
    ResultPlanePointSaveDataType marks_;
};

using PlanePointListClass = DorvOwnedList<PlanePointClass>;

struct DorvResultLineSaveDataType
{
    double Step = 0;
    ActionTypeSet ActionType = at_Axial;
};

class DorvResultLineClass : public DorvObjectClass
{
public:
    DorvResultLineClass(DorvCreateKey key, DorvObjectClass* parent);
    ~DorvResultLineClass() override;

    double Getstep() const { return data_.Step; }
    void Setstep(double step) { data_.Step = step; }
    ActionTypeSet GetactionType() const { return data_.ActionType; }
    void SetactionType(ActionTypeSet actionType) { data_.ActionType = actionType; }

    void CreateLists() override;
    // Empties the initial and the result points.
    void ClearPoints();
    // Appends a new result point at `point` to the initial points; returns it.
    ResultPlanePointClass* CreateAndAddInitialPlanePoint(TPointF point);
    int GetnumberOfInitialPoints() const;
    // 1-based.
    ResultPlanePointClass* GetInitialPoint(int index) const;
    int GetnumberOfResultPoints() const;
    // 1-based.
    ResultPlanePointClass* GetResultPoint(int index) const;

    // Copies the initial points to the result points (appended; the caller clears first) and marks the
    // non-zero end values and the extremes of every nine-point window, one point per value.
    void Recalculate();
    // The value at distance `distance`, interpolated on the initial points; 0 outside them.
    double GetValueAtDistance(double distance) const;

private:
    DorvResultLineSaveDataType data_;
    std::unique_ptr<PlanePointListClass> initialPoints_;
    std::unique_ptr<PlanePointListClass> resultPoints_;
};
