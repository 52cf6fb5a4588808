#include "common/geometry/cutting_plane.h"

#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/plane_normal.h"
#include "common/geometry/span.h"

#include <cmath>

namespace {

constexpr double sameTolerance = 1e-6;

using R = DorvCuttingPlaneSaveDataType;
using C = DorvCuttingPlaneClass;

// clang-format off
constexpr DorvFieldRow<R> cuttingPlaneFields[] = {
    {"Ratio", nullptr, dfr_File, dcr_Setter, DorvField<&R::Ratio>(), dww_NotDefault, DorvPasteBy<C, &C::Setratio, &R::Ratio>()},
    {"Length", nullptr, dfr_File, dcr_Setter, DorvField<&R::Length>(), dww_NotDefault, DorvPasteBy<C, &C::Setlength, &R::Length>()},
    {"OffsetDefinitionType", nullptr, dfr_File, dcr_Setter, DorvField<&R::OffsetDefinitionType>(), dww_NotDefault, DorvPasteBy<C, &C::SetoffsetDefinitionType, &R::OffsetDefinitionType>()},
    {"VAlignement", nullptr, dfr_File, dcr_Setter, DorvField<&R::VAlignement>(), dww_NotDefault, DorvPasteBy<C, &C::SetVAlignement, &R::VAlignement>()},
    {"HAlignement", nullptr, dfr_File, dcr_Setter, DorvField<&R::HAlignement>(), dww_NotDefault, DorvPasteBy<C, &C::SetHAlignement, &R::HAlignement>()},
};
// clang-format on
constexpr const char* cuttingPlaneFileOrder[] = {"Length", "Ratio", "VAlignement", "HAlignement",
                                                 "OffsetDefinitionType"};

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvCuttingPlaneClass", cuttingPlaneFields, cuttingPlaneFileOrder);
    return table;
}

DorvCuttingPlaneClass::DorvCuttingPlaneClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

DorvCuttingPlaneClass::~DorvCuttingPlaneClass() = default;

void DorvCuttingPlaneClass::MarkChanged()
{
    SetModified();
    SetToRedraw();
    SetToCalculate();
}

void DorvCuttingPlaneClass::Setratio(double ratio)
{
    if (std::fabs(ratio - data_.Ratio) <= sameTolerance) {
        return;
    }
    data_.Ratio = ratio;
    MarkChanged();
}

void DorvCuttingPlaneClass::Setlength(double length)
{
    if (std::fabs(length - data_.Length) <= sameTolerance) {
        return;
    }
    data_.Length = length;
    MarkChanged();
}

void DorvCuttingPlaneClass::SetoffsetDefinitionType(LengthDefinitionTypeSet type)
{
    if (type == data_.OffsetDefinitionType) {
        return;
    }
    data_.OffsetDefinitionType = type;
    MarkChanged();
}

void DorvCuttingPlaneClass::SetVAlignement(VAlignementTypeSet alignement)
{
    if (alignement == data_.VAlignement) {
        return;
    }
    data_.VAlignement = alignement;
    MarkChanged();
}

void DorvCuttingPlaneClass::SetHAlignement(HAlignementTypeSet alignement)
{
    if (alignement == data_.HAlignement) {
        return;
    }
    data_.HAlignement = alignement;
    MarkChanged();
}

double DorvCuttingPlaneClass::Getoffset() const
{
    if (data_.OffsetDefinitionType == ldt_Length) {
        return data_.Length;
    }
    return OwnerSpanLength().value_or(0) * data_.Ratio * 0.01;
}

std::optional<double> DorvCuttingPlaneClass::OwnerSpanLength() const
{
    if (const auto* span = GetParent<DorvBaseSpanClass>()) {
        return span->GetspanLength();
    }
    return std::nullopt;
}

void DorvCuttingPlaneClass::CreateOwnedObjects()
{
    Declared::CreateOwnedObjects();
    // A restore keeps the normal it has until the snapshot's own replaces it.
    if (!planeNormal_) {
        planeNormal_ = DorvCreate<DorvPlaneNormalClass>(this);
    }
}

const DorvOwnedParts<DorvCuttingPlaneClass>& DorvCuttingPlaneClass::Parts()
{
    static constexpr DorvOwnedPart<DorvCuttingPlaneClass> parts[] = {
        DorvOwnedSlot<&DorvCuttingPlaneClass::planeNormal_>("planeNormal", dow_WhenChanged, true),
    };
    static constexpr DorvOwnedParts<DorvCuttingPlaneClass> table(parts);
    return table;
}
