#include "materials/manufactured_code.h"

#include "common/core/calculation_errors.h"
#include "common/core/save_record.h"
#include "common/core/xml_values.h"
#include "common/geometry/face.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

// -------------------- Capacity records --------------------

using MP = ManufacturedPropertiesRecord;

// The six capacities a data file holds of a capacity record, as the parts of its record element.
template <>
struct DorvFieldParts<ManufacturedPropertiesRecord>
{
    using Part = double;
    static constexpr std::array<const char*, 6> names{
        "MomentMax", "ShearMax", "EndReactMax", "InterReactMaxNoStiff", "InterReactMaxStiff", "F_B"};
    static constexpr std::array<double MP::*, 6> members{&MP::MomentMax,          &MP::ShearMax,
                                                         &MP::EndReactMax,        &MP::InterReactMaxNoStiff,
                                                         &MP::InterReactMaxStiff, &MP::F_B};
    static double& Get(MP& record, size_t index) { return record.*members[index]; }
    static double Get(const MP& record, size_t index) { return record.*members[index]; }
};

namespace {

// Every real of the record, in record order.
constexpr std::array<double MP::*, 15> capacityReals{
    &MP::MomentMax, &MP::MomentMaxPos, &MP::MomentMaxNeg,         &MP::Moment_yy,
    &MP::ShearMax,  &MP::EndReactMax,  &MP::InterReactMaxNoStiff, &MP::InterReactMaxStiff,
    &MP::F_B,       &MP::MaxAxial_x,   &MP::MaxAxial_y,           &MP::NaturalFreq,
    &MP::Def_1kn,   &MP::WebThickness, &MP::DirectShear};

} // namespace

ManufacturedPropertiesRecord ManufacturedPropertiesRecord::LimitStateDefaults()
{
    ManufacturedPropertiesRecord record;
    record.F_B = 53;
    return record;
}

void ManufacturedPropertiesRecord::Transfer(DorvRecordIo& io)
{
    io.Int32(RecordSize);
    io.Int32(NumOfLayers);
    for (double MP::*field : capacityReals) {
        io.Double(this->*field);
    }
}

bool ManufacturedPropertiesRecord::operator==(const ManufacturedPropertiesRecord& other) const
{
    return NumOfLayers == other.NumOfLayers &&
           std::all_of(capacityReals.begin(), capacityReals.end(), [&](double MP::*field) {
               return std::fabs(this->*field - other.*field) <= Tolerance;
           });
}

// -------------------- The code's record --------------------

namespace {

using R = ManufacturedCodeSaveDataType;
using MC = ManufacturedCodeClass;

// A capacity record: its six file values as a record element, the whole record in snapshots, compared
// by the record's own tolerance.
template <auto Member>
constexpr DorvFieldOps<R> CapacityRecordField()
{
    DorvFieldOps<R> ops = DorvField<Member>();
    ops.transfer = [](R& record, DorvRecordIo& io) { (record.*Member).Transfer(io); };
    ops.same = [](const R& a, const R& b) { return a.*Member == b.*Member; };
    return ops;
}

constexpr DorvFieldRow<R> codeFields[] = {
    {"Depth", nullptr, dfr_File, dcr_Setter, DorvField<&R::Depth>(), dww_Always,
     DorvPasteBy<MC, &MC::Setdepth, &R::Depth>()},
    {"Weight", nullptr, dfr_File, dcr_Setter, DorvField<&R::Weight>(), dww_Always,
     DorvPasteBy<MC, &MC::Setweight, &R::Weight>()},
    // Member design's value of the moment; never in files, never pasted.
    {"K12Neg", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::K12Neg>()},
    {"Preference", nullptr, dfr_File, dcr_Setter, DorvField<&R::Preference>(), dww_Always,
     DorvPasteBy<MC, &MC::Setpreference, &R::Preference>()},
    {"UserCost", nullptr, dfr_File, dcr_Setter, DorvField<&R::UserCost>(), dww_Always,
     DorvPasteBy<MC, &MC::SetuserCost, &R::UserCost>()},
    {"UserEnergy", nullptr, dfr_File, dcr_Setter, DorvField<&R::UserEnergy>(), dww_Always,
     DorvPasteBy<MC, &MC::SetuserEnergy, &R::UserEnergy>()},
    {"ApplyUserCost", nullptr, dfr_File, dcr_Setter, DorvField<&R::ApplyUserCost>(), dww_Always,
     DorvPasteBy<MC, &MC::SetapplyUserCost, &R::ApplyUserCost>()},
    {"WorkingStressData", nullptr, dfr_Element, dcr_Setter, CapacityRecordField<&R::WorkingStressData>(),
     dww_Always, DorvPasteBy<MC, &MC::SetworkingStressData, &R::WorkingStressData>()},
    {"LimitStateData", "LimitedStateData", dfr_Element, dcr_Setter, CapacityRecordField<&R::LimitStateData>(),
     dww_Always, DorvPasteBy<MC, &MC::SetlimitStateData, &R::LimitStateData>()},
};

// The capacities every code must give for a design method, with the words that name them.
struct CapacityCheck
{
    double MP::*field;
    const char* name;
};
constexpr CapacityCheck capacityChecks[] = {
    {&MP::MomentMax, "maximum moment"},
    {&MP::ShearMax, "maximum shear"},
    {&MP::EndReactMax, "maximum end reaction"},
    {&MP::InterReactMaxNoStiff, "maximum internal reaction without web stiffner"},
    {&MP::InterReactMaxStiff, "maximum internal reaction with web stiffner"},
    {&MP::F_B, "F'b flange"},
};

// The name of the first capacity of `record` that is not positive, after `prefix`; empty when none.
QString FirstInvalidCapacity(const MP& record, const QString& prefix)
{
    for (const CapacityCheck& check : capacityChecks) {
        if (!(record.*check.field > 0)) {
            return prefix + QString::fromLatin1(check.name);
        }
    }
    return {};
}

} // namespace

const DorvFieldTable<R>& ManufacturedCodeSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("ManufacturedCodeClass", codeFields);
    return table;
}

// -------------------- ManufacturedCodeClass --------------------

DorvManufacturedCodeMaterial* ManufacturedCodeClass::CodeMaterial() const
{
    return GetParent<DorvManufacturedCodeMaterial>();
}

double ManufacturedCodeClass::Getcost() const
{
    if (data_.ApplyUserCost) {
        return data_.UserCost;
    }
    const DorvManufacturedCodeMaterial* material = CodeMaterial();
    // A rate per tonne is charged on the mass of a metre (kg/m ÷ 1000 = t/m), not on its volume.
    return material ? Getweight() / 1000 * material->GetmaterialCostPerTonne() : 0;
}

double ManufacturedCodeClass::Getenergy() const
{
    if (data_.ApplyUserCost) {
        return data_.UserEnergy;
    }
    const DorvManufacturedCodeMaterial* material = CodeMaterial();
    return material ? Getweight() * material->GetmaterialEmbodiedEnergy() : 0;
}

QString ManufacturedCodeClass::GetValidationMessage() const
{
    const QString failed = FirstInvalidValue();
    if (failed.isEmpty()) {
        return {};
    }
    return QStringLiteral("The value for ") + failed + QStringLiteral(" must be greater than 0.");
}

QString ManufacturedCodeClass::FirstInvalidValue() const
{
    if (!(data_.Weight > 0)) {
        return QStringLiteral("self weight");
    }
    return FirstInvalidCapacity(data_.LimitStateData, QStringLiteral("limit state "));
}

TColor ManufacturedCodeClass::Get3DColor(const DorvSystemDataClass& systemData) const
{
    return MaterialKindColour(systemData, fmt_MIB, Getcolor());
}

// -------------------- The I-section record --------------------

namespace {

using C = CommonManufacturedCodeSaveDataType;
using CC = CommonManufacturedCodeClass;

constexpr DorvFieldRow<C> sectionFields[] = {
    {"BaseLength", nullptr, dfr_File, dcr_Setter, DorvField<&C::BaseLength>(), dww_Always,
     DorvPasteBy<CC, &CC::SetbaseLength, &C::BaseLength>()},
    {"ApplyCalculated", nullptr, dfr_File, dcr_Setter, DorvField<&C::ApplyCalculated>(), dww_Always,
     DorvPasteBy<CC, &CC::SetapplyCalculated, &C::ApplyCalculated>()},
    {"FlangeDepthTop", nullptr, dfr_File, dcr_Setter, DorvField<&C::FlangeDepthTop>(), dww_Always,
     DorvPasteBy<CC, &CC::SetflangeDepthTop, &C::FlangeDepthTop>()},
    {"FlangeDepthBottom", nullptr, dfr_File, dcr_Setter, DorvField<&C::FlangeDepthBottom>(), dww_Always,
     DorvPasteBy<CC, &CC::SetflangeDepthBottom, &C::FlangeDepthBottom>()},
    {"FlangeWidth", nullptr, dfr_File, dcr_Setter, DorvField<&C::FlangeWidth>(), dww_Always,
     DorvPasteBy<CC, &CC::SetflangeWidth, &C::FlangeWidth>()},
    {"WebThick", nullptr, dfr_File, dcr_Setter, DorvField<&C::WebThick>(), dww_Always,
     DorvPasteBy<CC, &CC::SetwebThick, &C::WebThick>()},
    // Unused; kept so that snapshots keep their layout.
    {"WebGrade", nullptr, dfr_RunTime, dcr_Keep, DorvField<&C::WebGrade>()},
    {"EI", nullptr, dfr_File, dcr_Setter, DorvField<&C::EI>(), dww_Always,
     DorvPasteBy<CC, &CC::SetEI, &C::EI>()},
    {"GJ", nullptr, dfr_File, dcr_Setter, DorvField<&C::GJ>(), dww_Always,
     DorvPasteBy<CC, &CC::SetGJ, &C::GJ>()},
    {"GAW", nullptr, dfr_File, dcr_Setter, DorvField<&C::GAW>(), dww_Always,
     DorvPasteBy<CC, &CC::SetGAW, &C::GAW>()},
    {"Y_Mod", nullptr, dfr_File, dcr_Setter, DorvField<&C::Y_Mod>(), dww_Always,
     DorvPasteBy<CC, &CC::SetY_Mod, &C::Y_Mod>()},
};

constexpr const char* sectionFileOrder[] = {"BaseLength",
                                            "ApplyCalculated",
                                            "FlangeWidth",
                                            "FlangeDepthTop",
                                            "FlangeDepthBottom",
                                            "WebThick",
                                            "EI",
                                            "GJ",
                                            "GAW",
                                            "Y_Mod"};

// The geometry and stiffness an I-section code must give, in checking order: the whole-millimetre
// sizes must be at least 1, the reals greater than 0.
struct SizeCheck
{
    int32_t C::*field;
    const char* name;
};
constexpr SizeCheck sizeChecks[] = {
    {&C::FlangeWidth, "flange width"},
    {&C::FlangeDepthTop, "flange depth top"},
    {&C::FlangeDepthBottom, "flange depth bottom"},
};
struct StiffnessCheck
{
    double C::*field;
    const char* name;
};
constexpr StiffnessCheck stiffnessChecks[] = {
    {&C::WebThick, "web thickness"}, {&C::EI, "working stress EI"}, {&C::GJ, "working stress GJ"},
    {&C::GAW, "working stress GAW"}, {&C::Y_Mod, "E flange"},
};

// The older "FlangeDepth" gave both flanges one depth.
const QLatin1StringView oldFlangeDepth("FlangeDepth");

using Corners = std::initializer_list<std::pair<double, double>>;

} // namespace

const DorvFieldTable<C>& CommonManufacturedCodeSaveDataType::Fields()
{
    static const DorvFieldTable<C> table("CommonManufacturedCodeClass", sectionFields, sectionFileOrder);
    return table;
}

// -------------------- CommonManufacturedCodeClass --------------------

int32_t CommonManufacturedCodeClass::GetflangeDepthMin() const
{
    return std::min(data_.FlangeDepthTop, data_.FlangeDepthBottom);
}

double CommonManufacturedCodeClass::WebLetIn() const
{
    return std::min(GetflangeDepthMin() / 2.0, MaxWebLetIn);
}

double CommonManufacturedCodeClass::GetwebDepth() const
{
    return Getdepth() - data_.FlangeDepthTop - data_.FlangeDepthBottom + 2 * WebLetIn();
}

double CommonManufacturedCodeClass::GetIyy() const
{
    const double t = data_.WebThick;
    const double b = data_.FlangeWidth;
    const double clearWeb = Getdepth() - data_.FlangeDepthTop - data_.FlangeDepthBottom;
    return t * t * t * clearWeb / 12 + (data_.FlangeDepthTop + data_.FlangeDepthBottom) * b * b * b / 12;
}

double CommonManufacturedCodeClass::GetsectionArea() const
{
    const double flanges = data_.FlangeDepthTop + data_.FlangeDepthBottom;
    return (Getdepth() - flanges) * data_.WebThick + data_.FlangeWidth * flanges;
}

double CommonManufacturedCodeClass::GetoutsidePerimeter() const
{
    return 2 * (Getdepth() + 2.0 * data_.FlangeWidth - data_.WebThick);
}

TPoint3D CommonManufacturedCodeClass::GetoffsetPoint() const
{
    return {0, static_cast<float>(GetactualDepth()), static_cast<float>(GetactualWidth())};
}

QString CommonManufacturedCodeClass::FirstInvalidValue() const
{
    if (Getdepth() < 1) {
        return QStringLiteral("depth");
    }
    for (const SizeCheck& check : sizeChecks) {
        if (data_.*check.field < 1) {
            return QString::fromLatin1(check.name);
        }
    }
    for (const StiffnessCheck& check : stiffnessChecks) {
        if (!(data_.*check.field > 0)) {
            return QString::fromLatin1(check.name);
        }
    }
    const QString capacity = FirstInvalidCapacity(GetworkingStressData(), QStringLiteral("working stress "));
    return capacity.isEmpty() ? ManufacturedCodeClass::FirstInvalidValue() : capacity;
}

bool CommonManufacturedCodeClass::Validate(DorvObjectClass* /*owner*/,
                                           const DorvSystemDataClass* /*systemData*/, bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    const QString message = GetValidationMessage();
    return ConcludeValidation(ValidationCode,
                              message.isEmpty() ? message
                                                : QStringLiteral("IBeam code ") + Getname() +
                                                      QStringLiteral(" - ") + message,
                              showError);
}

void CommonManufacturedCodeClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (SameXmlName(name, oldFlangeDepth)) {
        data_.FlangeDepthTop = data_.FlangeDepthBottom = XmlToInteger(value);
        return;
    }
    Declared::RestoreAttribute(name, value);
}

bool CommonManufacturedCodeClass::CalculateDrawingFaces()
{
    const bool result = Declared::CalculateDrawingFaces();
    const DorvManufacturedCodeMaterial* material = CodeMaterial();
    if (!material) {
        return result;
    }
    switch (material->GettypeOfTimber()) {
    case MTB:
        AddTecBeamFaces();
        break;
    case MIB:
    case MIBCST:
        AddIBeamFaces();
        break;
    default:
        break;
    }
    return result;
}

namespace {

// A face of the section through the (y, z) corners given, in the plane x = 0.
void AddSectionFace(DorvFaceClass& face, FaceMaterialTypeSet kind, Corners corners)
{
    face.SetfaceMaterialType(kind);
    for (const auto& [y, z] : corners) {
        face.CreateAndAddFacePoint({0, static_cast<float>(y), static_cast<float>(z)});
    }
}

} // namespace

void CommonManufacturedCodeClass::AddTecBeamFaces()
{
    const double D = Getdepth();
    const double ht = data_.FlangeDepthTop;
    const double hb = data_.FlangeDepthBottom;
    const double b = data_.FlangeWidth;
    const double left = (b - data_.WebThick) / 2;
    const double right = (b + data_.WebThick) / 2;
    // Four flange pieces beside the web, then the web over the full depth.
    AddSectionFace(*CreateAndAddFace(), fmt_MTB, {{0, 0}, {hb, 0}, {hb, left}, {0, left}, {0, 0}});
    AddSectionFace(*CreateAndAddFace(), fmt_MTB, {{0, right}, {hb, right}, {hb, b}, {0, b}, {0, right}});
    AddSectionFace(*CreateAndAddFace(), fmt_MTB,
                   {{D - ht, 0}, {D, 0}, {D, left}, {D - ht, left}, {D - ht, 0}});
    AddSectionFace(*CreateAndAddFace(), fmt_MTB,
                   {{D - ht, right}, {D, right}, {D, b}, {D - ht, b}, {D - ht, right}});
    DorvFaceClass* web = CreateAndAddFace();
    AddSectionFace(*web, fmt_MTBFl, {{0, left}, {D, left}, {D, right}, {0, right}, {0, left}});
    web->SetfaceType(fct_For2D);
}

void CommonManufacturedCodeClass::AddIBeamFaces()
{
    const double D = Getdepth();
    const double ht = data_.FlangeDepthTop;
    const double hb = data_.FlangeDepthBottom;
    const double b = data_.FlangeWidth;
    const double s = WebLetIn();
    const double left = (b - data_.WebThick) / 2;
    const double right = (b + data_.WebThick) / 2;
    // Each flange grooved s deep to take the web.
    AddSectionFace(
        *CreateAndAddFace(), fmt_MIB,
        {{0, 0}, {hb, 0}, {hb, left}, {hb - s, left}, {hb - s, right}, {hb, right}, {hb, b}, {0, b}, {0, 0}});
    AddSectionFace(*CreateAndAddFace(), fmt_MIB,
                   {{D - ht, 0},
                    {D, 0},
                    {D, b},
                    {D - ht, b},
                    {D - ht, right},
                    {D - ht + s, right},
                    {D - ht + s, left},
                    {D - ht, left},
                    {D - ht, 0}});
    AddSectionFace(
        *CreateAndAddFace(), fmt_MIBFl,
        {{hb - s, left}, {D - ht + s, left}, {D - ht + s, right}, {hb - s, right}, {hb - s, left}});
}

void CommonManufacturedCodeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double width)
{
    const float D = static_cast<float>(Getdepth());
    const float bottom = static_cast<float>(data_.FlangeDepthBottom);
    const float top = D - static_cast<float>(data_.FlangeDepthTop);
    const float web = static_cast<float>(data_.WebThick / 2);
    const float outer = web + static_cast<float>(width);
    const std::array<std::array<TPoint3D, 5>, 2> sides{{
        {{{0, bottom, web}, {0, top, web}, {0, top, outer}, {0, bottom, outer}, {0, bottom, web}}},
        {{{0, top, -web}, {0, bottom, -web}, {0, bottom, -outer}, {0, top, -outer}, {0, top, -web}}},
    }};
    for (const auto& corners : sides) {
        auto face = DorvCreate<DorvFaceClass>(faceList.owner());
        face->SetfaceType(fct_For3D);
        for (const TPoint3D& corner : corners) {
            face->CreateAndAddFacePoint(corner);
        }
        face->Translate(TPoint3D{0, -D / 2, 0});
        faceList.Add(std::move(face));
    }
}
