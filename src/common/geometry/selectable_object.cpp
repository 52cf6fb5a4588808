#include "common/geometry/selectable_object.h"

#include "common/core/degree_trig.h"
#include "common/core/dorv_stream.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"
#include "common/geometry/face.h"
#include "common/geometry/selectable_label.h"
#include "common/geometry/world_primitives.h"
#include "common/settings/module_sections.h"
#include "common/settings/settings_record.h"

#include <array>
#include <atomic>
#include <cmath>

namespace {

using MaterialColours = DorvMaterialSystemDataSaveDataType;
using ColourField = TColor MaterialColours::*;

struct FaceColourEntry
{
    FaceMaterialTypeSet type;
    ColourField field;
};

// The material section's colour of each material kind. The kinds missing here (fmt_NotDef,
// fmt_UseFaceColor, fmt_RestraintSupport) take the object's or the face's own colour.
constexpr FaceColourEntry faceColourEntries[] = {
    {fmt_EA, &MaterialColours::EASteelColor},
    {fmt_UB, &MaterialColours::UBSteelColor},
    {fmt_UBWeb, &MaterialColours::UBSteelColor},
    {fmt_UC, &MaterialColours::UCSteelColor},
    {fmt_UCWeb, &MaterialColours::UCSteelColor},
    {fmt_CH, &MaterialColours::CHSteelColor},
    {fmt_CHWeb, &MaterialColours::CHSteelColor},
    {fmt_CHS, &MaterialColours::CHSSteelColor},
    {fmt_RB, &MaterialColours::RBSteelColor},
    {fmt_CFZS, &MaterialColours::CFZSSteelColor},
    {fmt_CFCS, &MaterialColours::CFCSSteelColor},
    {fmt_RHS, &MaterialColours::RHSSteelColor},
    {fmt_SHS, &MaterialColours::SHSSteelColor},
    {fmt_IT, &MaterialColours::ITSteelColor},
    {fmt_UA, &MaterialColours::UASteelColor},
    {fmt_SP, &MaterialColours::SPSteelColor},
    {fmt_MSF, &MaterialColours::MSFSteelColor},
    {fmt_MSFWeb, &MaterialColours::MSFSteelColor},
    {fmt_TFB, &MaterialColours::TFBSteelColor},
    {fmt_LSB, &MaterialColours::LSBSteelColor},
    {fmt_TH, &MaterialColours::THSteelColor},
    {fmt_NotDefSteel, &MaterialColours::SteelColor},
    {fmt_CST, &MaterialColours::CSTTimberColor},
    {fmt_CSTF1, &MaterialColours::CSTTimberColor},
    {fmt_GLB, &MaterialColours::GLBTimberColor},
    {fmt_GLBF1, &MaterialColours::GLBTimberColor},
    {fmt_LVL, &MaterialColours::LVLTimberColor},
    {fmt_LVLF1, &MaterialColours::LVLTimberColor},
    {fmt_MIB, &MaterialColours::MIBTimberColor},
    {fmt_MIBFl, &MaterialColours::MIBFlTimberColor},
    {fmt_MTB, &MaterialColours::MTBTimberColor},
    {fmt_MTBFl, &MaterialColours::MTBFlTimberColor},
    {fmt_MIBCST, &MaterialColours::MIBCSTTimberColor},
    {fmt_MCL, &MaterialColours::MCLTimberColor},
    {fmt_RT, &MaterialColours::RTTimberColor},
    {fmt_SST, &MaterialColours::SSTTimberColor},
    {fmt_SSTF1, &MaterialColours::SSTTimberColor},
    {fmt_NotDefTim, &MaterialColours::TimberColor},
    {fmt_CEA, &MaterialColours::EAConcreteColor},
    {fmt_CUB, &MaterialColours::UBConcreteColor},
    {fmt_CCH, &MaterialColours::CHConcreteColor},
    {fmt_CCHS, &MaterialColours::CHSConcreteColor},
    {fmt_CRHS, &MaterialColours::RHSConcreteColor},
    {fmt_CSHS, &MaterialColours::SHSConcreteColor},
    {fmt_CIT, &MaterialColours::ITConcreteColor},
    {fmt_CUA, &MaterialColours::UAConcreteColor},
    {fmt_CSP, &MaterialColours::SPConcreteColor},
    {fmt_CMSF, &MaterialColours::MSFConcreteColor},
    {fmt_CTFB, &MaterialColours::TFBConcreteColor},
    {fmt_CUDO, &MaterialColours::UDOConcreteColor},
    {fmt_NotDefConcrete, &MaterialColours::ConcreteColor},
    {fmt_RFS, &MaterialColours::RFSTimberColor},
    {fmt_GlueGap, &MaterialColours::GlueGapColor},
};

constexpr size_t materialTypeCount = fmt_RestraintSupport + 1;

// The entries above indexed by material type; nullptr where the kind has no colour of its own.
constexpr std::array<ColourField, materialTypeCount> faceColourFields = [] {
    std::array<ColourField, materialTypeCount> fields{};
    for (const FaceColourEntry& entry : faceColourEntries) {
        fields[entry.type] = entry.field;
    }
    return fields;
}();

// Display-list names are given from well above the small numbers views and owners reserve for their own
// lists; glGenLists never hands out a name that is in use, so the ranges do not meet in practice.
uint32_t NextGLListName()
{
    static std::atomic<uint32_t> next{0x00100000u};
    return next++;
}

} // namespace

// -------------------- Save record --------------------

namespace {

using R = DorvSelectableObjectSaveDataType;

// Only the label offsets are in the file, each when it is not 0; a paste leaves them all.
// clang-format off
constexpr DorvFieldRow<R> selectableFields[] = {
    {"UpdateDrawingPoints", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::UpdateDrawingPoints>()},
    {"UpdateFacePoints", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::UpdateFacePoints>()},
    {"UpdateGLDisplayList", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::UpdateGLDisplayList>()},
    {"DrawTransparent", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::DrawTransparent>()},
    {"DrawTexture", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::DrawTexture>()},
    {"VerticalOffset", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::VerticalOffset>()},
    {"HorizontalOffset", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::HorizontalOffset>()},
    {"LabelSelected", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::LabelSelected>()},
    {"LabelHorizontalOffset", nullptr, dfr_File, dcr_Keep, DorvField<&R::LabelHorizontalOffset>(), dww_NotDefault},
    {"LabelVerticalOffset", nullptr, dfr_File, dcr_Keep, DorvField<&R::LabelVerticalOffset>(), dww_NotDefault},
    {"ClickPoint", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ClickPoint>()},
};
// clang-format on

} // namespace

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("DorvSelectableObjectClass", selectableFields);
    return table;
}

// -------------------- Lifetime and lists --------------------

DorvSelectableObjectClass::DorvSelectableObjectClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), glListName_(NextGLListName())
{}

DorvSelectableObjectClass::~DorvSelectableObjectClass() = default;

void DorvSelectableObjectClass::SetselectableLabel(std::unique_ptr<DorvSelectableLabelClass> label)
{
    label_ = std::move(label);
}

void DorvSelectableObjectClass::RaiseUpdateFlags()
{
    data_.UpdateDrawingPoints = true;
    data_.UpdateFacePoints = true;
    data_.UpdateGLDisplayList = true;
}

void DorvSelectableObjectClass::CreateLists()
{
    DorvObjectClass::CreateLists();
    RaiseUpdateFlags();
    faces_.reset();
}

DorvSelectableObjectClass::Faces& DorvSelectableObjectClass::MadeFaces() const
{
    if (!faces_) {
        faces_ = std::make_unique<Faces>(const_cast<DorvSelectableObjectClass*>(this));
    }
    return *faces_;
}

void DorvSelectableObjectClass::ClearFaces()
{
    if (faces_) {
        faces_->drawing.Clear();
        faces_->all.Clear();
    }
}

void DorvSelectableObjectClass::ClearLists()
{
    DorvObjectClass::ClearLists();
    ClearFaces();
}

DorvFaceClass* DorvSelectableObjectClass::CreateAndAddFace()
{
    auto face = DorvCreate<DorvFaceClass>(this);
    DorvFaceClass* raw = face.get();
    drawingFaces().Add(std::move(face));
    return raw;
}

// -------------------- Update protocol --------------------

bool DorvSelectableObjectClass::CalculateDrawingFaces()
{
    if (faces_) {
        faces_->drawing.Clear();
    }
    return true;
}

bool DorvSelectableObjectClass::CalculateAllFaces()
{
    if (faces_) {
        faces_->all.Clear();
    }
    return true;
}

void DorvSelectableObjectClass::RecalculateDrawingData()
{
    if (data_.UpdateDrawingPoints) {
        data_.UpdateDrawingPoints = !CalculateDrawingFaces();
    }
    if (!data_.UpdateDrawingPoints && data_.UpdateFacePoints) {
        data_.UpdateFacePoints = !CalculateAllFaces();
    }
}

void DorvSelectableObjectClass::UpdateDrawingFacesIfFlagged() const
{
    if (!data_.UpdateDrawingPoints) {
        return;
    }
    auto* self = const_cast<DorvSelectableObjectClass*>(this);
    self->data_.UpdateDrawingPoints = !self->CalculateDrawingFaces();
}

TDorvRectF DorvSelectableObjectClass::GetboundingRect() const
{
    TDorvRectF rect = GetEmptyBoundingRect();
    UpdateDrawingFacesIfFlagged();
    for (const DorvObjectClass* face : GetdrawingFaces()) {
        rect.Union(face->GetboundingRect());
    }
    return rect;
}

TDorvVolumeF DorvSelectableObjectClass::GetboundingVolume() const
{
    UpdateDrawingFacesIfFlagged();
    return GetEmptyBoundingVolume();
}

void DorvSelectableObjectClass::SetToRedraw()
{
    if (!GetmodifySelf()) {
        return;
    }
    RaiseUpdateFlags();
    DorvObjectClass::SetToRedraw();
}

void DorvSelectableObjectClass::SetSelectedState(bool state)
{
    DorvObjectClass::SetSelectedState(state);
    if (label_) {
        label_->Setselected(state);
    }
}

// -------------------- Colours, labels and drawing --------------------

TColor DorvSelectableObjectClass::GetDrawColor(const DorvSystemDataClass& /*systemData*/) const
{
    return Getcolor();
}

TColor DorvSelectableObjectClass::GetFaceColor(const DorvSystemDataClass& systemData,
                                               const DorvFaceClass* face) const
{
    if (!face) {
        return Getcolor();
    }
    const FaceMaterialTypeSet type = face->GetfaceMaterialType();
    if (type == fmt_UseFaceColor) {
        return face->Getcolor();
    }
    return MaterialKindColour(systemData, type, Getcolor());
}

TColor MaterialKindColour(const DorvSystemDataClass& systemData, FaceMaterialTypeSet type, TColor own)
{
    const DorvMaterialSystemDataClass* materials = systemData.GetmaterialSystemData();
    // A type outside the table can only come from damaged data: it is drawn in the owner's colour.
    const ColourField field = type < faceColourFields.size() ? faceColourFields[type] : nullptr;
    if (!field || !materials) {
        return own;
    }
    return materials->data().*field;
}

int32_t DorvSelectableObjectClass::GetlabelNumber() const
{
    return Getnumber() + GetLabelKind() * 100000;
}

double DorvSelectableObjectClass::GetLabelAngleOnPlane(const DorvDrawingPlaneClass* /*plane*/) const
{
    return 0;
}

TPointF DorvSelectableObjectClass::GetLabelOriginOnPlane(const DorvDrawingPlaneClass* /*plane*/) const
{
    return {};
}

TDorvRectF DorvSelectableObjectClass::GetBoundingRectOnPlane(const DorvDrawingPlaneClass* /*plane*/) const
{
    return GetEmptyBoundingRect();
}

void DorvSelectableObjectClass::Draw(DorvPaintSurface& /*box*/, const DorvSystemDataClass& /*systemData*/,
                                     TPointF /*offset*/, DorvObjectClass* /*selectedObject*/,
                                     DorvCADDataClass* /*cadData*/)
{
    RecalculateDrawingData();
}

void DorvSelectableObjectClass::DrawTo(DorvPaintSurface& /*box*/, const DorvSystemDataClass& /*systemData*/,
                                       DorvObjectClass* /*selectedObject*/, DorvCADDataClass* /*cadData*/)
{
    RecalculateDrawingData();
}

void DorvSelectableObjectClass::AddHoleToFace(DorvFaceClass& face, double bridgeX, double bridgeY,
                                              double centreX, double centreY, double startAngle,
                                              double endAngle, double radius)
{
    const TPoint3D bridge{static_cast<float>(bridgeX), static_cast<float>(bridgeY), 0};
    face.CreateAndAddFacePoint(bridge)->Setdummy(true);
    AddArcPointsToFace(face, false, false, centreX, centreY, startAngle, endAngle, radius, true,
                       HoleArcStepDegrees);
    const TPoint3D arcStart{static_cast<float>(centreX + radius * CosDeg(startAngle)),
                            static_cast<float>(centreY + radius * SinDeg(startAngle)), 0};
    face.CreateAndAddFacePoint(arcStart)->Setdummy(true);
    face.CreateAndAddFacePoint(bridge);
}

// -------------------- Snapshots --------------------

const DorvOwnedParts<DorvSelectableObjectClass>& DorvSelectableObjectClass::Parts()
{
    static constexpr DorvOwnedPart<DorvSelectableObjectClass> parts[] = {
        DorvOwnedSlot<&DorvSelectableObjectClass::label_>("label", dow_WhenChanged, false),
    };
    static constexpr DorvOwnedParts<DorvSelectableObjectClass> table(parts, dpl_BeforeBase);
    return table;
}
