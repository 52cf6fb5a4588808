#include "common/job/member_element.h"

#include "common/core/geometry_math.h"
#include "common/core/number_format.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_writer.h"
#include "common/geometry/face.h"
#include "common/geometry/paint_surface.h"
#include "common/geometry/world_primitives.h"
#include "common/settings/settings_record.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool Differs(double a, double b)
{
    return std::fabs(a - b) > DorvFieldTolerance;
}

int32_t RoundToMillimetre(double value)
{
    return static_cast<int32_t>(RoundHalfEven(value));
}

// A copy of `face` owned by `list` (whose owner becomes its parent).
DorvFaceClass& AddFaceCopy(DorvFaceListClass& list, DorvFaceClass& face)
{
    auto copy = DorvCreate<DorvFaceClass>(list.owner());
    face.PastePropertiesTo(*copy, true);
    DorvFaceClass& raw = *copy;
    list.Add(std::move(copy));
    return raw;
}

} // namespace

// -------------------- Element record --------------------

namespace {

using ER = DorvMemberElementSaveDataType;

constexpr bool Never(const ER& /*record*/)
{
    return false;
}

// Depth, width and length are read here but written by the subclasses, each in its own way.
// clang-format off
constexpr DorvFieldRow<ER> elementFields[] = {
    {"NodeIndex", nullptr, dfr_File, dcr_Keep, DorvField<&ER::NodeIndex>(), dww_When, nullptr,
     [](const ER& r) { return r.NodeIndex > 0; }},
    {"Depth", nullptr, dfr_File, dcr_Keep, DorvField<&ER::Depth>(), dww_When, nullptr, Never},
    {"Width", nullptr, dfr_File, dcr_Keep, DorvField<&ER::Width>(), dww_When, nullptr, Never},
    {"Length", nullptr, dfr_File, dcr_Keep, DorvField<&ER::Length>(), dww_When, nullptr, Never},
    {"Sign", nullptr, dfr_File, dcr_Keep, DorvField<&ER::Sign>(), dww_NotDefault},
    {"RotationAngle", nullptr, dfr_File, dcr_Keep, DorvField<&ER::RotationAngle>(), dww_NotDefault},
    {"DrawOnAxis", nullptr, dfr_RunTime, dcr_Keep, DorvField<&ER::DrawOnAxis>()},
    {"DefaultDepth", nullptr, dfr_RunTime, dcr_Keep, DorvField<&ER::DefaultDepth>()},
    {"DefaultWidth", nullptr, dfr_RunTime, dcr_Keep, DorvField<&ER::DefaultWidth>()},
    {"DefaultLength", nullptr, dfr_RunTime, dcr_Keep, DorvField<&ER::DefaultLength>()},
};
// clang-format on

constexpr const char* elementFileOrder[] = {"RotationAngle", "NodeIndex", "Sign", "Depth", "Width", "Length"};

} // namespace

const DorvFieldTable<ER>& ER::Fields()
{
    static const DorvFieldTable<ER> table("DorvMemberElementClass", elementFields, elementFileOrder);
    return table;
}

// -------------------- Element --------------------

DorvMemberElementClass::DorvMemberElementClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

DorvMemberElementClass::~DorvMemberElementClass() = default;

void DorvMemberElementClass::MarkChanged()
{
    SetModified();
    SetToCalculate();
    SetToRedraw();
}

bool DorvMemberElementClass::StoreReal(double& field, double value)
{
    if (!Differs(field, value)) {
        return false;
    }
    field = value;
    return true;
}

void DorvMemberElementClass::Setdepth(double value)
{
    if (StoreReal(data_.Depth, value)) {
        MarkChanged();
    }
}

void DorvMemberElementClass::Setwidth(double value)
{
    if (StoreReal(data_.Width, value)) {
        MarkChanged();
    }
}

void DorvMemberElementClass::Setlength(double value)
{
    if (StoreReal(data_.Length, value)) {
        MarkChanged();
    }
}

void DorvMemberElementClass::Setsign(int32_t value)
{
    if (data_.Sign != value) {
        data_.Sign = value;
        MarkChanged();
    }
}

void DorvMemberElementClass::SetrotationAngle(double value)
{
    if (StoreReal(data_.RotationAngle, value)) {
        SetModified();
        SetToRedraw();
    }
}

void DorvMemberElementClass::Setnode(DorvNodeClass* node)
{
    node_ = node;
    data_.NodeIndex = node ? node->Getnumber() : 0;
}

double DorvMemberElementClass::GetbaseDistance() const
{
    return node_ ? node_->Getbase() : 0;
}

void DorvMemberElementClass::ClearNodeReferences()
{
    node_.Clear();
}

void DorvMemberElementClass::StoreNodeIndex(DorvMemberElementClass& other) const
{
    other.data_.NodeIndex = node_ ? node_->Getnumber() : 0;
}

void DorvMemberElementClass::StoreSaveData()
{
    Declared::StoreSaveData();
    data_.NodeIndex = node_ ? node_->Getnumber() : 0;
}

TDorvVolumeF DorvMemberElementClass::GetboundingVolume() const
{
    TDorvVolumeF volume = Declared::GetboundingVolume();
    if (!node_) {
        return volume;
    }
    const TDorvRectF faces = FacePointsExtent();
    const TPoint3D& point = node_->Getpoint();
    const auto metres = [](double millimetres) { return static_cast<float>(millimetres * ModelToViewScale); };
    volume.Top = std::max(volume.Top, metres(point.Y + faces.Top));
    volume.Bottom = std::min(volume.Bottom, metres(point.Y + faces.Bottom));
    volume.Right = std::max(volume.Right, metres(point.X + faces.Right));
    volume.Left = std::min(volume.Left, metres(point.X + faces.Left));
    volume.Front = std::max(volume.Front, metres(point.Z + Getlength() / 2));
    volume.Back = std::min(volume.Back, metres(point.Z - Getlength() / 2));
    return volume;
}

TDorvRectF DorvMemberElementClass::FacePointsExtent() const
{
    std::vector<TPointF> points;
    for (const DorvFaceClass* face : GetdrawingFaces()) {
        for (const DorvFacePointClass* point : face->GetfacePoints()) {
            points.push_back({point->GetX(), point->GetY()});
        }
    }
    return TDorvRectF::Union(points);
}

bool DorvMemberElementClass::CalculateAllFaces()
{
    const bool result = Declared::CalculateAllFaces();
    const float shift = static_cast<float>(-GetactualLength());
    for (DorvFaceClass* face : GetdrawingFaces()) {
        const FaceTypeSet type = face->GetfaceType();
        if (face->Getdummy()) {
            continue;
        }
        if (type == fct_LineStrip) {
            AddFaceCopy(allFaces(), *face).ScalePoints(ModelToViewScale);
            continue;
        }
        if (type != fct_For3D && type != fct_For23D) {
            continue;
        }
        // The ends are made from a reversed copy, so that the drawing face keeps its order however often
        // the 3D faces are rebuilt.
        DorvFaceClass& start = AddFaceCopy(allFaces(), *face);
        start.ReversePointsOrder();
        DorvFaceClass& end = AddFaceCopy(allFaces(), start);
        start.ScalePoints(ModelToViewScale);
        end.Translate(TPoint3D{shift, 0, 0});
        end.ScalePoints(ModelToViewScale);
        for (int k = 1; k < start.GetnumberOfFacePoints(); ++k) {
            const TPoint3D& a0 = start.GetFacePoint(k)->Getpoint();
            const TPoint3D& a1 = start.GetFacePoint(k + 1)->Getpoint();
            const TPoint3D& b0 = end.GetFacePoint(k)->Getpoint();
            const TPoint3D& b1 = end.GetFacePoint(k + 1)->Getpoint();
            if (Distance3D(a0, a1) <= DorvFieldTolerance && Distance3D(b0, b1) <= DorvFieldTolerance) {
                continue;
            }
            auto side = DorvCreate<DorvFaceClass>(this);
            side->SetfaceMaterialType(face->GetfaceMaterialType());
            for (const TPoint3D& point : {a1, a0, b0, b1}) {
                side->CreateAndAddFacePoint(point);
            }
            allFaces().Add(std::move(side));
        }
        // The far end faces the other way.
        end.ReversePointsOrder();
    }
    return result;
}

TColor DorvMemberElementClass::GetDrawColor(const DorvSystemDataClass& /*systemData*/) const
{
    return ElementDrawColor;
}

QColor DorvMemberElementClass::DrawingColour(const DorvSystemDataClass& systemData, bool selected) const
{
    if (systemData.GetprintToPrinter()) {
        return systemData.GetprintColor() ? ColorToQColor(GetDrawColor(systemData)) : QColor(Qt::black);
    }
    if (selected) {
        return ColorToQColor(systemData.GetselectedColor());
    }
    return ColorToQColor(GetDrawColor(systemData));
}

void DorvMemberElementClass::DrawTo(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                    DorvObjectClass* selectedObject, DorvCADDataClass* cadData)
{
    Declared::DrawTo(box, systemData, selectedObject, cadData);
    draw2D_ = true;
    QPainter* canvas = box.canvas();
    const QPen savedPen = canvas ? canvas->pen() : QPen();
    if (canvas) {
        QPen pen = savedPen;
        const bool shownSelected = systemData.GetdrawSelected() && selectedObject == this;
        pen.setColor(DrawingColour(systemData, shownSelected));
        canvas->setPen(pen);
    }
    DrawFaces(box, systemData, cadData);
    if (canvas) {
        canvas->setPen(savedPen);
    }
    draw2D_ = false;
}

void DorvMemberElementClass::DrawFaces(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                       DorvCADDataClass* cadData)
{
    QPainter* canvas = box.canvas();
    const QBrush savedBrush = canvas ? canvas->brush() : QBrush();
    auto work = DorvCreate<DorvFaceClass>(nullptr);
    for (DorvFaceClass* face : GetdrawingFaces()) {
        const FaceTypeSet type = face->GetfaceType();
        if (type == fct_For3D || type == fct_Hole) {
            continue;
        }
        work->ClearPoints();
        face->PastePropertiesTo(*work, true);
        ScaleFace(box, systemData, *work);
        work->RotateZ(data_.RotationAngle);
        if (node_) {
            work->Translate(node_->Getpoint());
        }
        if (!data_.DrawOnAxis) {
            PlaceFaceOnMember(box, systemData, *work);
        }
        SetFaceBrush(box, systemData, *work);
        if ((type == fct_For2D || type == fct_For23D) && !systemData.GetprintToPDF()) {
            std::vector<TPointF> points;
            points.reserve(static_cast<size_t>(work->GetnumberOfFacePoints()));
            for (const DorvFacePointClass* point : work->GetfacePoints()) {
                points.push_back({point->GetX(), point->GetY()});
            }
            box.DPolygon(points);
        }
        DrawFaceWithClick(box, false, *work, Getnumber(), GetClickListIndex(), cadData);
    }
    if (canvas) {
        canvas->setBrush(savedBrush);
    }
}

void DorvMemberElementClass::SetFaceBrush(DorvPaintSurface& box, const DorvSystemDataClass& systemData,
                                          DorvFaceClass& /*face*/)
{
    if (QPainter* canvas = box.canvas()) {
        canvas->setBrush(QBrush(DrawingColour(systemData, Getselected()), Qt::SolidPattern));
    }
}

// -------------------- Hole record --------------------

namespace {

using HR = DorvMemberHoleSaveDataType;

// clang-format off
constexpr DorvFieldRow<HR> holeFields[] = {
    {"ToApply", nullptr, dfr_File, dcr_Keep, DorvField<&HR::ToApply>(), dww_NotDefault},
    {"HoleType", nullptr, dfr_File, dcr_Keep, DorvField<&HR::HoleType>(), dww_NotDefault},
    {"ShapeType", nullptr, dfr_File, dcr_Keep, DorvField<&HR::ShapeType>(), dww_NotDefault},
    {"SourceType", nullptr, dfr_File, dcr_Keep, DorvField<&HR::SourceType>(), dww_NotDefault},
    {"PositionX", nullptr, dfr_File, dcr_Keep, DorvField<&HR::PositionX>(), dww_NotDefault},
    {"PositionY", nullptr, dfr_File, dcr_Keep, DorvField<&HR::PositionY>(), dww_NotDefault},
    {"PositionZ", nullptr, dfr_RunTime, dcr_Keep, DorvField<&HR::PositionZ>()},
    {"HoleLabel", nullptr, dfr_File, dcr_Keep, DorvField<&HR::HoleLabel, HR::HoleLabelLength>(), dww_NotDefault},
    {"Location", nullptr, dfr_File, dcr_Keep, DorvField<&HR::Location>(), dww_NotDefault},
    {"Segments", nullptr, dfr_File, dcr_Keep, DorvField<&HR::Segments>(), dww_NotDefault},
    {"HRatio", nullptr, dfr_RunTime, dcr_Keep, DorvField<&HR::HRatio>()},
    {"VRatio", nullptr, dfr_RunTime, dcr_Keep, DorvField<&HR::VRatio>()},
    {"ApplyTaper", nullptr, dfr_File, dcr_Keep, DorvField<&HR::ApplyTaper>(), dww_NotDefault},
    {"RoundCorner", nullptr, dfr_File, dcr_Keep, DorvField<&HR::RoundCorner>(), dww_NotDefault},
    {"CorneRradius", nullptr, dfr_File, dcr_Keep, DorvField<&HR::CorneRradius>(), dww_NotDefault},
};
// clang-format on

constexpr const char* holeFileOrder[] = {"ToApply",  "PositionX",  "PositionY",   "Location",
                                         "HoleType", "ShapeType",  "SourceType",  "HoleLabel",
                                         "Segments", "ApplyTaper", "RoundCorner", "CorneRradius"};

} // namespace

const DorvFieldTable<HR>& HR::Fields()
{
    static const DorvFieldTable<HR> table("DorvMemberHoleClass", holeFields, holeFileOrder);
    return table;
}

// -------------------- Hole --------------------

DorvMemberHoleClass::DorvMemberHoleClass(DorvCreateKey key, DorvObjectClass* parent) : Declared(key, parent)
{}

DorvMemberHoleClass::~DorvMemberHoleClass() = default;

void DorvMemberHoleClass::CreateLists()
{
    Declared::CreateLists();
    faceListOrg_ = std::make_unique<DorvFaceListClass>(this);
}

template <class T>
bool DorvMemberHoleClass::Store(T HR::*field, T value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return StoreReal(data_.*field, value);
    } else {
        if (data_.*field == value) {
            return false;
        }
        data_.*field = value;
        return true;
    }
}

template <class T>
void DorvMemberHoleClass::SetCalculated(T HR::*field, T value)
{
    if (Store(field, value)) {
        SetModified();
        SetToCalculate();
    }
}

template <class T>
void DorvMemberHoleClass::SetRedrawn(T HR::*field, T value)
{
    if (Store(field, value)) {
        MarkChanged();
    }
}

void DorvMemberHoleClass::SettoApply(bool value)
{
    SetCalculated(&HR::ToApply, value);
}

void DorvMemberHoleClass::SetholeType(HoleTypeSet value)
{
    SetCalculated(&HR::HoleType, value);
}

void DorvMemberHoleClass::Setsegments(int32_t value)
{
    SetCalculated(&HR::Segments, value);
}

void DorvMemberHoleClass::SetapplyTaper(bool value)
{
    SetCalculated(&HR::ApplyTaper, value);
}

void DorvMemberHoleClass::SetpositionX(double value)
{
    SetCalculated(&HR::PositionX, value);
}

void DorvMemberHoleClass::SetpositionY(double value)
{
    SetCalculated(&HR::PositionY, value);
}

void DorvMemberHoleClass::SetpositionZ(double value)
{
    SetCalculated(&HR::PositionZ, value);
}

void DorvMemberHoleClass::Setlocation(double value)
{
    SetCalculated(&HR::Location, value);
}

void DorvMemberHoleClass::SetshapeType(ElementShapeTypeSet value)
{
    SetRedrawn(&HR::ShapeType, value);
}

void DorvMemberHoleClass::SetsourceType(HoleSourceTypeSet value)
{
    SetRedrawn(&HR::SourceType, value);
}

void DorvMemberHoleClass::SetroundCorner(bool value)
{
    SetRedrawn(&HR::RoundCorner, value);
}

void DorvMemberHoleClass::SetcornerRadius(double value)
{
    SetRedrawn(&HR::CorneRradius, value);
}

void DorvMemberHoleClass::SetholeLabel(const QString& value)
{
    if (StoreCutText(data_.HoleLabel, value, HR::HoleLabelLength)) {
        SetModified();
    }
}

double DorvMemberHoleClass::Getwidth() const
{
    const bool sizeIsDepth =
        data_.ShapeType == est_Square || (data_.ShapeType == est_Circle && !data_.ApplyTaper);
    return sizeIsDepth ? Getdepth() : Declared::Getwidth();
}

double DorvMemberHoleClass::GetactualLength() const
{
    return RoundToMillimetre(Getlength());
}

int32_t DorvMemberHoleClass::GetactualLocation() const
{
    return RoundToMillimetre(data_.HoleType == ht_AlongX ? data_.Location : data_.PositionX);
}

int32_t DorvMemberHoleClass::GetactualPositionX() const
{
    return RoundToMillimetre(data_.PositionX);
}

int32_t DorvMemberHoleClass::GetactualPositionY() const
{
    return RoundToMillimetre(data_.PositionY);
}

int32_t DorvMemberHoleClass::GetactualPositionZ() const
{
    return RoundToMillimetre(data_.PositionZ);
}

double DorvMemberHoleClass::GetdepthMin() const
{
    return data_.ShapeType == est_Circle ? 2 : NewHoleSize;
}

double DorvMemberHoleClass::GetcornerRadiusMax() const
{
    return std::min(Getwidth(), Getdepth()) / 2;
}

double DorvMemberHoleClass::DiameterOnDistance(double distance) const
{
    const double length = Getlength();
    if (!(length > 0)) {
        return 0;
    }
    return Getdepth() + (Getwidth() - Getdepth()) * (distance - data_.Location) / length;
}

bool DorvMemberHoleClass::IsHoleOnDistance(double distance) const
{
    if (data_.HoleType == ht_AlongX) {
        const double start = GetactualLocation();
        return start <= distance && distance <= start + GetactualLength();
    }
    const double centre = GetactualPositionX();
    const double halfWidth = Getwidth() / 2;
    return centre - halfWidth <= distance && distance <= centre + halfWidth;
}

bool DorvMemberHoleClass::HasSameProperties(const DorvMemberHoleClass& other) const
{
    return data_.HoleType == other.data_.HoleType && data_.ShapeType == other.data_.ShapeType &&
           std::fabs(GetactualPositionY() - other.GetactualPositionY()) < DorvFieldTolerance &&
           std::fabs(Getdepth() - other.Getdepth()) < DorvFieldTolerance &&
           std::fabs(Getwidth() - other.Getwidth()) < DorvFieldTolerance;
}

void DorvMemberHoleClass::SaveXMLAttributes(DorvXmlAttributes& attributes)
{
    Declared::SaveXMLAttributes(attributes);
    // Through the reads: a square or an untapered circle stores its depth as its width.
    attributes.setReal(QStringLiteral("Depth"), Getdepth());
    attributes.setReal(QStringLiteral("Width"), Getwidth());
    attributes.setReal(QStringLiteral("Length"), Getlength());
}

void DorvMemberHoleClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* hole = dynamic_cast<DorvMemberHoleClass*>(&target);
    if (!hole) {
        return;
    }
    hole->SettoApply(data_.ToApply);
    hole->Setdepth(Getdepth());
    hole->Setwidth(Getwidth());
    hole->Setlength(Getlength());
    hole->SetpositionX(data_.PositionX);
    hole->SetpositionY(data_.PositionY);
    hole->Setlocation(data_.Location);
    hole->SetrotationAngle(GetrotationAngle());
    hole->SetholeType(data_.HoleType);
    hole->SetshapeType(data_.ShapeType);
    hole->SetsourceType(data_.SourceType);
    hole->SetholeLabel(data_.HoleLabel);
    hole->Setsegments(data_.Segments);
    hole->SetapplyTaper(data_.ApplyTaper);
    hole->SetroundCorner(data_.RoundCorner);
    hole->SetcornerRadius(data_.CorneRradius);
}

void DorvMemberHoleClass::AddOutlinePoints(DorvFaceClass& face) const
{
    constexpr int32_t step = HoleArcStepDegrees;
    const double halfDepth = Getdepth() / 2;
    const double halfWidth = Getwidth() / 2;
    switch (data_.ShapeType) {
    case est_Circle:
        AddArcPointsToFace(face, false, false, 0, 0, 0, 360, halfDepth, false, step);
        return;
    case est_Oval:
        AddEllipseArcPointsToFace(face, false, false, 0, 0, 0, 360, halfWidth, halfDepth, false, step);
        return;
    case est_Square:
    case est_Rectangle:
    case est_Strip:
        break;
    }
    const auto add = [&face](double x, double y) {
        face.CreateAndAddFacePoint({static_cast<float>(x), static_cast<float>(y), 0});
    };
    if (!data_.RoundCorner) {
        add(-halfWidth, -halfDepth);
        add(halfWidth, -halfDepth);
        add(halfWidth, halfDepth);
        add(-halfWidth, halfDepth);
        add(-halfWidth, -halfDepth);
        return;
    }
    // Anticlockwise from the bottom edge, each corner's quarter arc on the outside of its centre.
    const double r = data_.CorneRradius;
    struct Corner
    {
        double x;
        double y;
        double from;
    };
    const Corner corners[] = {{halfWidth - r, -halfDepth + r, 270},
                              {halfWidth - r, halfDepth - r, 0},
                              {r - halfWidth, halfDepth - r, 90},
                              {r - halfWidth, -halfDepth + r, 180}};
    add(-halfWidth + r, -halfDepth);
    for (const Corner& corner : corners) {
        AddArcPointsToFace(face, false, false, corner.x, corner.y, corner.from, corner.from + 90, r, false,
                           step);
    }
    add(-halfWidth + r, -halfDepth);
}

bool DorvMemberHoleClass::CalculateDrawingFaces()
{
    const bool result = Declared::CalculateDrawingFaces();
    DorvFaceClass* face = CreateAndAddFace();
    face->SetfaceType(fct_For2DHole);
    AddOutlinePoints(*face);
    faceListOrg_->Clear();
    for (DorvFaceClass* drawn : GetdrawingFaces()) {
        AddFaceCopy(*faceListOrg_, *drawn);
    }
    return result;
}

void DorvMemberHoleClass::UpdateFacePoints(double verticalRatio, double horizontalRatio, double offset)
{
    data_.HRatio = horizontalRatio;
    data_.VRatio = verticalRatio;
    const int faces = std::min(faceListOrg_->count(), GetdrawingFaces().count());
    const float shift = static_cast<float>(verticalRatio * (offset + GetactualPositionY()));
    for (int i = 1; i <= faces; ++i) {
        const DorvFaceClass& kept = *faceListOrg_->GetItem(i);
        DorvFaceClass& drawn = *drawingFaces().GetItem(i);
        const int points = std::min(kept.GetnumberOfFacePoints(), drawn.GetnumberOfFacePoints());
        for (int k = 1; k <= points; ++k) {
            const DorvFacePointClass& from = *kept.GetFacePoint(k);
            DorvFacePointClass& to = *drawn.GetFacePoint(k);
            to.SetX(static_cast<float>(horizontalRatio * from.GetX()));
            to.SetY(static_cast<float>(verticalRatio * from.GetY()));
        }
        drawn.Translate(TPoint3D{0, shift, 0});
    }
}
