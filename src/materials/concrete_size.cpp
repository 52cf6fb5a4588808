#include "materials/concrete_size.h"

#include "common/core/calculation_errors.h"
#include "common/core/field_table.h"
#include "common/core/number_format.h"
#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "common/core/xml_values.h"
#include "materials/built_up_section.h"
#include "materials/catalogue_material.h"
#include "materials/section_radii.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using GR = ConcreteMaterialGradeSaveDataType;
using G = ConcreteMaterialGradeClass;
using R = ConcreteMaterialSizeSaveDataType;
using S = ConcreteMaterialSizeClass;

// clang-format off
const DorvFieldRow<GR> gradeFields[] = {
    {"Strength", nullptr, dfr_File, dcr_Setter, DorvField<&GR::Strength>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setstrength, &GR::Strength>()},
    {"Preference", nullptr, dfr_File, dcr_Setter, DorvField<&GR::Preference>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setpreference, &GR::Preference>()},
};

// A real of the size: written when it differs from its default, pasted through its setter. The family
// rule values (width, the y and p values) are pasted by the class, which reads its own rule.
#define DORV_SIZE_REAL(field, setter)                                                                       \
    {#field, nullptr, dfr_File, dcr_Setter, DorvField<&R::field>(), dww_NotDefault,                          \
     DorvPasteBy<S, &S::setter, &R::field>()}

const DorvFieldRow<R> sizeFields[] = {
    DORV_SIZE_REAL(sp1, Setsp1),
    DORV_SIZE_REAL(depth, Setdepth),
    {"width", nullptr, dfr_File, dcr_Special, DorvField<&R::width>(), dww_NotDefault},
    DORV_SIZE_REAL(d, Setd),
    DORV_SIZE_REAL(Density, Setdensity),
    DORV_SIZE_REAL(Mass, Setmass),
    DORV_SIZE_REAL(Flange_thk, Setflange_thk),
    DORV_SIZE_REAL(Web_thk, Setweb_thk),
    DORV_SIZE_REAL(UserCost, SetuserCost),
    DORV_SIZE_REAL(UserEnergy, SetuserEnergy),
    DORV_SIZE_REAL(ymod, Setymod),
    DORV_SIZE_REAL(csa, Setcsa),
    DORV_SIZE_REAL(Jxy, SetJxy),
    DORV_SIZE_REAL(Iw, SetIw),
    DORV_SIZE_REAL(Ixx, SetIxx),
    DORV_SIZE_REAL(Zxx, SetZxx),
    DORV_SIZE_REAL(Sxx, SetSxx),
    DORV_SIZE_REAL(Rxx, SetRxx),
    DORV_SIZE_REAL(Cx, SetCx),
    {"Iyy", nullptr, dfr_File, dcr_Special, DorvField<&R::Iyy>(), dww_NotDefault},
    {"Zyy", nullptr, dfr_File, dcr_Special, DorvField<&R::Zyy>(), dww_NotDefault},
    {"Syy", nullptr, dfr_File, dcr_Special, DorvField<&R::Syy>(), dww_NotDefault},
    {"Ryy", nullptr, dfr_File, dcr_Special, DorvField<&R::Ryy>(), dww_NotDefault},
    DORV_SIZE_REAL(Cy, SetCy),
    DORV_SIZE_REAL(Inn, SetInn),
    DORV_SIZE_REAL(Znn, SetZnn),
    DORV_SIZE_REAL(Snn, SetSnn),
    DORV_SIZE_REAL(Rnn, SetRnn),
    DORV_SIZE_REAL(Cn, SetCn),
    {"Ipp", nullptr, dfr_File, dcr_Special, DorvField<&R::Ipp>(), dww_NotDefault},
    {"Zpp", nullptr, dfr_File, dcr_Special, DorvField<&R::Zpp>(), dww_NotDefault},
    {"Spp", nullptr, dfr_File, dcr_Special, DorvField<&R::Spp>(), dww_NotDefault},
    {"Rpp", nullptr, dfr_File, dcr_Special, DorvField<&R::Rpp>(), dww_NotDefault},
    DORV_SIZE_REAL(Cp, SetCp),
    DORV_SIZE_REAL(Fu, SetFu),
    DORV_SIZE_REAL(Zmax, SetZmax),
    DORV_SIZE_REAL(Zmin, SetZmin),
    DORV_SIZE_REAL(Rmax, SetRmax),
    DORV_SIZE_REAL(Rmin, SetRmin),
    DORV_SIZE_REAL(Ve, SetVe),
    DORV_SIZE_REAL(Ro, SetRo),
    DORV_SIZE_REAL(Rw, SetRw),
    DORV_SIZE_REAL(d1, Setd1),
    DORV_SIZE_REAL(Xs, SetXs),
    DORV_SIZE_REAL(Aesa, SetAesa),
    DORV_SIZE_REAL(GJf, SetGJf),
    DORV_SIZE_REAL(Ae, SetAe),
    DORV_SIZE_REAL(Iefx, SetIefx),
    DORV_SIZE_REAL(Zefx, SetZefx),
    DORV_SIZE_REAL(IeyL, SetIeyL),
    DORV_SIZE_REAL(ZeyL, SetZeyL),
    DORV_SIZE_REAL(IeyR, SetIeyR),
    DORV_SIZE_REAL(ZeyR, SetZeyR),
    {"ToeRadius", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ToeRadius>()},
    {"RootRadius", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::RootRadius>()},
    {"Preference", nullptr, dfr_File, dcr_Setter, DorvField<&R::Preference>(), dww_NotDefault,
     DorvPasteBy<S, &S::Setpreference, &R::Preference>()},
    {"ApplyUserCost", nullptr, dfr_File, dcr_Setter, DorvField<&R::ApplyUserCost>(), dww_NotDefault,
     DorvPasteBy<S, &S::SetapplyUserCost, &R::ApplyUserCost>()},
    {"SizeModified", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::SizeModified>()},
    {"DefaultGradeIndex", nullptr, dfr_File, dcr_Special, DorvField<&R::DefaultGradeIndex>(), dww_NotDefault},
};
#undef DORV_SIZE_REAL
// clang-format on

constexpr double SetterTolerance = 1e-6;

// AS 3600 Table 3.1.2: characteristic strength f'c, mean in-situ strength fcmi and mean modulus Ecj at
// 28 days (density 2400 kg/m3), MPa.
struct StandardGrade
{
    double fc;
    double fcmi;
    double Ecj;
};
constexpr std::array<StandardGrade, 8> standardGrades{{
    {20, 22, 24000},
    {25, 28, 26700},
    {32, 35, 30100},
    {40, 43, 32800},
    {50, 53, 34800},
    {65, 68, 37400},
    {80, 82, 39600},
    {100, 99, 42200},
}};

// Linear between the tabulated grades, the end rows' values beyond them.
double FromStandardGrades(double strength, double StandardGrade::*value)
{
    if (strength <= standardGrades.front().fc) {
        return standardGrades.front().*value;
    }
    for (size_t i = 1; i < standardGrades.size(); ++i) {
        const StandardGrade& upper = standardGrades[i];
        if (strength <= upper.fc) {
            const StandardGrade& lower = standardGrades[i - 1];
            const double share = (strength - lower.fc) / (upper.fc - lower.fc);
            return lower.*value + share * (upper.*value - lower.*value);
        }
    }
    return standardGrades.back().*value;
}

} // namespace

const DorvFieldTable<GR>& GR::Fields()
{
    static const DorvFieldTable<GR> table("ConcreteMaterialGradeClass", gradeFields);
    return table;
}

const DorvFieldTable<R>& R::Fields()
{
    static const DorvFieldTable<R> table("ConcreteMaterialSizeClass", sizeFields);
    return table;
}

// -------------------- Grade --------------------

void ConcreteMaterialGradeClass::Setstrength(double value)
{
    if (std::abs(value - data_.Strength) <= SetterTolerance) {
        return;
    }
    data_.Strength = value;
    SetModified();
    SetToCalculate();
}

void ConcreteMaterialGradeClass::Setpreference(bool value)
{
    if (value != data_.Preference) {
        data_.Preference = value;
        SetModified();
    }
}

// AS 3600 Cl. 3.1.1.3: f'ct.f = 0.6 sqrt(f'c) and f'ct = 0.36 sqrt(f'c).
double ConcreteMaterialGradeClass::GetflexuralTensileStrength() const
{
    return data_.Strength > 0 ? 0.6 * std::sqrt(data_.Strength) : 0;
}

double ConcreteMaterialGradeClass::GetuniaxialTensileStrength() const
{
    return data_.Strength > 0 ? 0.36 * std::sqrt(data_.Strength) : 0;
}

double ConcreteMaterialGradeClass::GetmeanInSituStrength() const
{
    return FromStandardGrades(data_.Strength, &StandardGrade::fcmi);
}

double ConcreteMaterialGradeClass::GetelasticModulus() const
{
    return FromStandardGrades(data_.Strength, &StandardGrade::Ecj);
}

QString ConcreteMaterialGradeClass::GetValidationMessage() const
{
    if (data_.Strength >= MinStrength && data_.Strength <= MaxStrength) {
        return {};
    }
    return QStringLiteral("The value for Compressive Strength must be between ") + XmlRealText(MinStrength) +
           QStringLiteral(" and ") + XmlRealText(MaxStrength) + QStringLiteral(".");
}

bool ConcreteMaterialGradeClass::Validate(bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    const QString message = GetValidationMessage();
    if (message.isEmpty()) {
        return true;
    }
    if (showError) {
        ShowDorvMessage(QStringLiteral("Concrete material grade ") + Getname() + QStringLiteral(" - ") +
                            message,
                        mtError);
    }
    RecordValidationError(ValidationCode);
    return false;
}

bool ConcreteMaterialGradeClass::ValidateAllData(bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    const QString message = GetValidationMessage();
    if (message.isEmpty()) {
        return true;
    }
    if (showError) {
        QString text =
            QStringLiteral("Concrete material grade ") + Getname() + QStringLiteral(" - ") + message;
        if (const auto* size = dynamic_cast<const ConcreteMaterialSizeClass*>(Getparent())) {
            text = QStringLiteral("Concrete material size ") + size->Getname() + QStringLiteral(" - ") + text;
        }
        ShowDorvMessage(text, mtError);
    }
    RecordValidationError(ValidationCode);
    return false;
}

// -------------------- Size: life and grades --------------------

ConcreteMaterialSizeClass::ConcreteMaterialSizeClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

ConcreteMaterialSizeClass::~ConcreteMaterialSizeClass() = default;

const DorvOwnedParts<ConcreteMaterialSizeClass>& ConcreteMaterialSizeClass::Parts()
{
    static constexpr DorvOwnedPart<ConcreteMaterialSizeClass> parts[] = {
        DorvOwnedItems<&ConcreteMaterialSizeClass::grades_>("grades", dow_Always),
    };
    static constexpr DorvOwnedParts<ConcreteMaterialSizeClass> table(parts, dpl_BeforeBase);
    return table;
}

void ConcreteMaterialSizeClass::CreateLists()
{
    Declared::CreateLists();
    defaultGrade_.Clear();
    grades_ = std::make_unique<ConcreteMaterialGradeListClass>(this);
}

ConcreteType ConcreteMaterialSizeClass::GettypeOfConcrete() const
{
    const auto* material = GetParent<DorvConcreteSizeMaterial>();
    return material ? material->GetTypeOfConcrete() : ct_NotDef;
}

const DorvMaterialClass* ConcreteMaterialSizeClass::GetMaterial() const
{
    return dynamic_cast<const DorvMaterialClass*>(GetParent<DorvConcreteSizeMaterial>());
}

ConcreteMaterialGradeClass* ConcreteMaterialSizeClass::CreateAndAddGrade()
{
    auto grade = DorvCreate<ConcreteMaterialGradeClass>(this);
    ConcreteMaterialGradeClass* added = grade.get();
    grades_->Add(std::move(grade));
    SetModified();
    return added;
}

void ConcreteMaterialSizeClass::RemoveGrade(ConcreteMaterialGradeClass* grade)
{
    grades_->Remove(grade);
    SetModified();
}

ConcreteMaterialGradeClass* ConcreteMaterialSizeClass::GetGradeByName(const QString& name) const
{
    for (ConcreteMaterialGradeClass* grade : *grades_) {
        if (SameTextIgnoringAsciiCase(grade->Getname(), name)) {
            return grade;
        }
    }
    return nullptr;
}

ConcreteMaterialGradeClass*
ConcreteMaterialSizeClass::GetNextGrade(const ConcreteMaterialGradeClass* grade) const
{
    const int index = grades_->IndexOf(grade);
    return index > 0 && index < grades_->count() ? grades_->GetItem(index + 1) : nullptr;
}

bool ConcreteMaterialSizeClass::GradeNameAlreadyExists(const QString& name) const
{
    return std::ranges::any_of(
        *grades_, [&](const ConcreteMaterialGradeClass* grade) { return grade->Getname() == name; });
}

ConcreteMaterialGradeClass* ConcreteMaterialSizeClass::GetdefaultGrade() const
{
    if (defaultGrade_) {
        return defaultGrade_;
    }
    return grades_->isEmpty() ? nullptr : grades_->GetItem(1);
}

void ConcreteMaterialSizeClass::SetdefaultGrade(ConcreteMaterialGradeClass* grade)
{
    if (defaultGrade_.Get() != grade) {
        defaultGrade_ = grade;
        SetModified();
    }
}

void ConcreteMaterialSizeClass::UpdateModelVersion54()
{
    for (int i = grades_->count(); i >= 1; --i) {
        if (grades_->GetItem(i)->Getname().trimmed().isEmpty()) {
            grades_->Delete(i);
        }
    }
}

int ConcreteMaterialSizeClass::DefaultGradeNumber() const
{
    return std::max(0, grades_->IndexOf(defaultGrade_.Get()));
}

void ConcreteMaterialSizeClass::StoreSaveData()
{
    Declared::StoreSaveData();
    data_.DefaultGradeIndex = DefaultGradeNumber();
}

void ConcreteMaterialSizeClass::RenumberComponents()
{
    Declared::RenumberComponents();
    grades_->RenumberItems();
}

void ConcreteMaterialSizeClass::FixUp()
{
    Declared::FixUp();
    const int index = data_.DefaultGradeIndex;
    defaultGrade_ = index >= 1 && index <= grades_->count() ? grades_->GetItem(index) : nullptr;
}

void ConcreteMaterialSizeClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* size = dynamic_cast<ConcreteMaterialSizeClass*>(&target);
    if (!size) {
        return;
    }
    size->data_.DefaultGradeIndex = DefaultGradeNumber();
    size->Setwidth(Getwidth());
    size->SetIyy(GetIyy());
    size->SetZyy(GetZyy());
    size->SetSyy(GetSyy());
    size->SetRyy(GetRyy());
    size->SetIpp(GetIpp());
    size->SetZpp(GetZpp());
    size->SetSpp(GetSpp());
    size->SetRpp(GetRpp());
    // Grades by position; the target's surplus grades stay.
    for (int i = 1; i <= grades_->count(); ++i) {
        ConcreteMaterialGradeClass* grade =
            i <= size->GetnumberOfGrades() ? size->GetGrade(i) : size->CreateAndAddGrade();
        grades_->GetItem(i)->PastePropertiesTo(*grade, true);
    }
}

// -------------------- Size: setters and family rules --------------------

void ConcreteMaterialSizeClass::SetReal(double Record::*field, double value, double current, unsigned flags)
{
    if (std::abs(value - current) <= SetterTolerance) {
        return;
    }
    data_.*field = value;
    SetModified();
    SetToCalculate();
    if ((flags & rs_Redraw) != 0) {
        SetToRedraw();
    }
    if ((flags & rs_Size) != 0) {
        data_.SizeModified = true;
    }
}

void ConcreteMaterialSizeClass::Setpreference(bool value)
{
    if (value != data_.Preference) {
        data_.Preference = value;
        SetModified();
        SetToCalculate();
    }
}

void ConcreteMaterialSizeClass::SetapplyUserCost(bool value)
{
    if (value != data_.ApplyUserCost) {
        data_.ApplyUserCost = value;
        SetModified();
    }
}

bool ConcreteMaterialSizeClass::UsesXForY() const
{
    const ConcreteType type = GettypeOfConcrete();
    return type == ct_CHS || type == ct_SHS;
}

bool ConcreteMaterialSizeClass::UsesNForP() const
{
    const ConcreteType type = GettypeOfConcrete();
    return type == ct_EA || type == ct_CHS || type == ct_SHS;
}

double ConcreteMaterialSizeClass::Getwidth() const
{
    return UsesXForY() ? data_.depth : data_.width;
}

double ConcreteMaterialSizeClass::GetIyy() const
{
    return UsesXForY() ? data_.Ixx : data_.Iyy;
}

double ConcreteMaterialSizeClass::GetZyy() const
{
    return UsesXForY() ? data_.Zxx : data_.Zyy;
}

double ConcreteMaterialSizeClass::GetSyy() const
{
    return UsesXForY() ? data_.Sxx : data_.Syy;
}

double ConcreteMaterialSizeClass::GetRyy() const
{
    return UsesXForY() ? data_.Rxx : data_.Ryy;
}

double ConcreteMaterialSizeClass::GetIpp() const
{
    return UsesNForP() ? data_.Inn : data_.Ipp;
}

double ConcreteMaterialSizeClass::GetZpp() const
{
    return UsesNForP() ? data_.Znn : data_.Zpp;
}

double ConcreteMaterialSizeClass::GetSpp() const
{
    return UsesNForP() ? data_.Snn : data_.Spp;
}

double ConcreteMaterialSizeClass::GetRpp() const
{
    return UsesNForP() ? data_.Rnn : data_.Rpp;
}

double ConcreteMaterialSizeClass::GettoeRadius() const
{
    return LimitedToeRadius(data_);
}

double ConcreteMaterialSizeClass::GetrootRadius() const
{
    return LimitedRootRadius(data_);
}

double ConcreteMaterialSizeClass::GetmaxRo() const
{
    return LargestOuterRadius(data_, Getwidth());
}

double ConcreteMaterialSizeClass::GetmaxRw() const
{
    return LargestWebRadius(data_, Getwidth());
}

double ConcreteMaterialSizeClass::GetminWidth() const
{
    return GettypeOfConcrete() == ct_CHS ? data_.depth - 2 * data_.Web_thk : Getwidth();
}

double ConcreteMaterialSizeClass::GetmaxWidth() const
{
    return GettypeOfConcrete() == ct_CHS ? data_.depth : Getwidth();
}

TPoint3D ConcreteMaterialSizeClass::GetoffsetPoint() const
{
    return {static_cast<float>(Getwidth()), static_cast<float>(data_.depth), 0};
}

TColor ConcreteMaterialSizeClass::Get3DColor(const DorvSystemDataClass& systemData) const
{
    const FaceMaterialTypeSet material = GetoutlineMaterial();
    return material == fmt_NotDef ? NoOutlineColor : MaterialKindColour(systemData, material, NoOutlineColor);
}

bool ConcreteMaterialSizeClass::CalculateDrawingFaces()
{
    const bool result = Declared::CalculateDrawingFaces();
    AddOutlineFaces();
    return result;
}

DorvFaceClass& ConcreteMaterialSizeClass::CreateOutlineFace(FaceTypeSet type)
{
    DorvFaceClass* face = CreateAndAddFace();
    face->SetfaceMaterialType(GetoutlineMaterial());
    face->SetfaceType(type);
    return *face;
}

void ConcreteMaterialSizeClass::UpdateWebStiffnerFacePoints(DorvFaceListClass& /*faceList*/,
                                                            double /*stiffenerWidth*/) const
{}

// -------------------- Size: values in millimetre units --------------------

double ConcreteMaterialSizeClass::Getd_u() const
{
    switch (GettypeOfConcrete()) {
    case ct_CHS:
    case ct_MSF:
        return data_.depth;
    case ct_EA:
    case ct_IT:
    case ct_UA:
        return data_.depth - RoundHalfEven(data_.Flange_thk);
    default:
        // 310 deep with 9.7 flanges: 2 x 9.7 = 19.4 rounds to 19, giving 291.
        return data_.depth - RoundHalfEven(2 * data_.Flange_thk);
    }
}

double ConcreteMaterialSizeClass::GetMass_u() const
{
    if (!GetParent<DorvConcreteSizeMaterial>()) {
        return 0;
    }
    if (data_.Mass != 0) {
        return data_.Mass;
    }
    const ConcreteType type = GettypeOfConcrete();
    if (type == ct_CHS || type == ct_IT || type == ct_MSF) {
        return data_.Density * data_.csa / 1e6;
    }
    // Catalogue names end in the mass per metre: "150UB14.0".
    const QString name = Getname();
    qsizetype start = name.size();
    const auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    while (start > 0 && !isLetter(name[start - 1])) {
        --start;
    }
    double mass = 0;
    return TryTextToFloat(name.mid(start), mass) ? mass : 0;
}

double ConcreteMaterialSizeClass::GetCx_u() const
{
    return data_.Cx == 0 && GettypeOfConcrete() != ct_CHS ? data_.depth / 2 : data_.Cx;
}

double ConcreteMaterialSizeClass::GetCy_u() const
{
    return data_.Cy == 0 && GettypeOfConcrete() != ct_CHS ? Getwidth() / 2 : data_.Cy;
}

double ConcreteMaterialSizeClass::GetRmin_u() const
{
    if (data_.Rmin != 0) {
        return data_.Rmin;
    }
    const double smaller = std::min(GetRyy(), data_.Rxx);
    return smaller != 0 ? smaller : std::max(GetRyy(), data_.Rxx);
}

double ConcreteMaterialSizeClass::Getcost() const
{
    if (data_.ApplyUserCost) {
        return data_.UserCost;
    }
    const DorvMaterialClass* material = GetMaterial();
    return material ? material->GetcostPerTonne() * data_.Mass / 1000 : 0;
}

double ConcreteMaterialSizeClass::Getenergy() const
{
    if (data_.ApplyUserCost) {
        return data_.UserEnergy;
    }
    const DorvMaterialClass* material = GetMaterial();
    return material ? material->GetembodiedEnergy() * data_.Mass : 0;
}

TPoint3D ConcreteMaterialSizeClass::GetCentroid() const
{
    RefreshData();
    auto section = DorvCreate<DorvSectionFaceClass>(nullptr);
    bool first = true;
    for (const DorvFaceClass* face : GetdrawingFaces()) {
        if (face->GetfaceType() != fct_For2D && face->GetfaceType() != fct_For23D) {
            continue;
        }
        if (first) {
            const_cast<DorvFaceClass*>(face)->PastePropertiesTo(*section, false);
            first = false;
            continue;
        }
        auto copy = DorvCreate<DorvFaceClass>(nullptr);
        const_cast<DorvFaceClass*>(face)->PastePropertiesTo(*copy, false);
        section->MergeOnClosestPoints(*copy);
    }
    section->RecalculateProperties();
    return {static_cast<float>(section->GetCax()), static_cast<float>(section->GetCay()), 0};
}

// -------------------- Size: checks --------------------

namespace {

enum SizeCheckKind
{
    sck_Positive,
    sck_Range,
    sck_RangeOfSize,
    sck_AtMostOfSize
};

// How the bounds of a range message are written.
enum BoundText
{
    bt_Whole,
    bt_General,
    bt_TwoDecimals
};

using SizeValue = double (S::*)() const;

struct SizeCheck
{
    ConcreteTypeSet families;
    SizeCheckKind kind;
    SizeValue value;
    // What the message calls the value: "The value for <label> must ...".
    const char* label;
    double lower = 0;
    double upper = 0;
    SizeValue lowerOf = nullptr;
    SizeValue upperOf = nullptr;
    BoundText bounds = bt_Whole;
};

constexpr ConcreteTypeSet all = ConcreteTypeSet::All();
constexpr double farCentroid = 10000;

// The checks in the order they run; the first failure is the message. A family-dependent label is one
// row per label, the rows' families apart.
const SizeCheck sizeChecks[] = {
    {ConcreteTypeSet::AllBut({ct_UDO, ct_CHS, ct_IT}), sck_Positive, &S::Getdepth, "Depth"},
    {{ct_CHS}, sck_Positive, &S::Getdepth, "Diameter"},
    {{ct_IT}, sck_Positive, &S::Getdepth, "Stem Depth"},
    {ConcreteTypeSet::AllBut({ct_EA, ct_UDO}), sck_Positive, &S::Getwidth, "Width"},
    {{ct_CHS},
     sck_RangeOfSize,
     &S::Getwidth,
     "Minimim diameter",
     0,
     0,
     &S::GetminWidth,
     &S::GetmaxWidth,
     bt_General},
    {{ct_NotDef}, sck_Positive, &S::Getd, "D"},
    {{ct_NotDef}, sck_Positive, &S::Getsp1, "Sp1"},
    {all, sck_Range, &S::Getdensity, "density", 2000, 10000},
    {all, sck_Positive, &S::Getmass, "Mass"},
    {{ct_EA, ct_RHS, ct_SHS, ct_UA}, sck_Positive, &S::Getflange_thk, "Thickness"},
    {{ct_SP}, sck_Positive, &S::Getflange_thk, "Flange Depth"},
    {{ct_UB, ct_CH, ct_IT, ct_TFB, ct_NotDef}, sck_Positive, &S::Getflange_thk, "Flange Thickness"},
    {{ct_CHS, ct_SP}, sck_Positive, &S::Getweb_thk, "Thickness"},
    {{ct_UB, ct_CH, ct_IT, ct_TFB, ct_NotDef}, sck_Positive, &S::Getweb_thk, "Web Thickness"},
    {all, sck_Positive, &S::Getymod, "Youngs modulus"},
    {all, sck_Positive, &S::Getcsa, "CSA"},
    {all, sck_Positive, &S::GetIxx, "Ixx"},
    {all, sck_Positive, &S::GetZxx, "Zxx"},
    {all, sck_Positive, &S::GetSxx, "Sxx"},
    {all, sck_Positive, &S::GetRxx, "Rxx"},
    {all, sck_Range, &S::GetCx, "Cx", -farCentroid, farCentroid},
    {{ct_SP}, sck_Positive, &S::GetIefx, "Iefx"},
    {{ct_SP}, sck_Positive, &S::GetZefx, "Zefx"},
    {all, sck_Positive, &S::GetIyy, "Iyy"},
    {all, sck_Positive, &S::GetZyy, "Zyy"},
    {ConcreteTypeSet::AllBut({ct_CHS, ct_SHS}), sck_Positive, &S::GetSyy, "Syy"},
    {all, sck_Positive, &S::GetRyy, "Ryy"},
    {all, sck_Range, &S::GetCy, "Cy", -farCentroid, farCentroid},
    {{ct_EA, ct_UA}, sck_Positive, &S::GetInn, "Inn"},
    {{ct_EA, ct_UA}, sck_Positive, &S::GetZnn, "Znn"},
    {{ct_EA, ct_UA}, sck_Positive, &S::GetSnn, "Snn"},
    {{ct_EA, ct_UA}, sck_Positive, &S::GetRnn, "Rnn"},
    {{ct_EA, ct_UA}, sck_Range, &S::GetCn, "Cn", -farCentroid, farCentroid},
    {{ct_UA}, sck_Positive, &S::GetIpp, "Ipp"},
    {{ct_UA}, sck_Positive, &S::GetZpp, "Zpp"},
    {{ct_UA}, sck_Positive, &S::GetSpp, "Spp"},
    {{ct_UA}, sck_Positive, &S::GetRpp, "Rpp"},
    {{ct_UA}, sck_Range, &S::GetCp, "Cp", -farCentroid, farCentroid},
    {{ct_SP}, sck_Positive, &S::GetIeyL, "IeyL"},
    {{ct_SP}, sck_Positive, &S::GetZeyL, "ZeyL"},
    {{ct_SP}, sck_Positive, &S::GetIeyR, "IeyR"},
    {{ct_SP}, sck_Positive, &S::GetZeyR, "ZeyR"},
    {all, sck_Positive, &S::GetJxy, "Jxy"},
    {ConcreteTypeSet::AllBut({ct_CHS, ct_MSF}), sck_Positive, &S::GetIw, "Iw"},
    {{ct_UDO, ct_NotDef}, sck_Positive, &S::GetZmax, "Zmax"},
    {{ct_UDO, ct_NotDef}, sck_Positive, &S::GetZmin, "Zmin"},
    {{ct_SP}, sck_AtMostOfSize, &S::GetRw, "Rw", 0, 0, nullptr, &S::GetmaxRw, bt_TwoDecimals},
    {{ct_SP}, sck_RangeOfSize, &S::GetRo, "Ro", 0, 0, &S::GetminRo, &S::GetmaxRo, bt_TwoDecimals},
    {{ct_SP}, sck_Positive, &S::Getd1, "D1"},
    {{ct_SP}, sck_Positive, &S::GetXs, "Xs"},
    {{ct_SP}, sck_Positive, &S::GetAesa, "Aesa"},
    {{ct_SP}, sck_Positive, &S::GetGJf, "GJf"},
    {{ct_SP}, sck_Positive, &S::GetAe, "Ae"},
};

QString BoundAsText(double value, BoundText form)
{
    switch (form) {
    case bt_Whole:
        return QString::number(static_cast<qlonglong>(value));
    case bt_General:
        return XmlRealText(value);
    case bt_TwoDecimals:
        return FloatToStrRounded(2, 2, value, 0);
    }
    return {};
}

// The message of a failed check; blank when it passes. A value that is not a number fails.
QString CheckFault(const S& size, const SizeCheck& check)
{
    const double value = (size.*check.value)();
    const QString start = QStringLiteral("The value for ") + QLatin1StringView(check.label);
    const double lower = check.lowerOf ? (size.*check.lowerOf)() : check.lower;
    const double upper = check.upperOf ? (size.*check.upperOf)() : check.upper;
    switch (check.kind) {
    case sck_Positive:
        return value > 0 ? QString() : start + QStringLiteral(" must be greater than 0.");
    case sck_Range:
    case sck_RangeOfSize:
        if (value >= lower && value <= upper) {
            return {};
        }
        return start + QStringLiteral(" must be between ") + BoundAsText(lower, check.bounds) +
               QStringLiteral(" and ") + BoundAsText(upper, check.bounds) + QStringLiteral(".");
    case sck_AtMostOfSize:
        if (value <= upper) {
            return {};
        }
        return start + QStringLiteral(" must be less or equal ") + BoundAsText(upper, check.bounds) +
               QStringLiteral(".");
    }
    return {};
}

// The entries the closed forms need, each checked and reported on its own.
struct InputCheck
{
    ConcreteTypeSet families;
    SizeValue value;
    const char* message;
};

const InputCheck inputChecks[] = {
    {ConcreteTypeSet::AllBut({ct_UDO, ct_CHS}), &S::Getdepth, "Value for Depth must be greater then 0."},
    {{ct_CHS}, &S::Getdepth, "Value for Diameter must be greater then 0."},
    {{ct_IT, ct_MSF}, &S::Getwidth, "Value for Width must be greater then 0."},
    {{ct_IT}, &S::Getflange_thk, "Value for Flange Thickness must be greater then 0."},
    {{ct_CHS, ct_IT}, &S::Getweb_thk, "Value for Web Thickness must be greater then 0."},
};

} // namespace

QString ConcreteMaterialSizeClass::GetValidationMessage() const
{
    const ConcreteType type = GettypeOfConcrete();
    for (const SizeCheck& check : sizeChecks) {
        if (!check.families.Contains(type)) {
            continue;
        }
        QString fault = CheckFault(*this, check);
        if (!fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

bool ConcreteMaterialSizeClass::ValidateInput(QStringList* messages) const
{
    const ConcreteType type = GettypeOfConcrete();
    bool valid = true;
    for (const InputCheck& check : inputChecks) {
        if (!check.families.Contains(type) || (this->*check.value)() > 0) {
            continue;
        }
        valid = false;
        if (messages) {
            messages->append(QLatin1StringView(check.message));
        }
    }
    return valid;
}

bool ConcreteMaterialSizeClass::Validate(bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    const QString message = GetValidationMessage();
    if (message.isEmpty()) {
        return true;
    }
    if (showError) {
        ShowDorvMessage(
            QStringLiteral("Concrete material size ") + Getname() + QStringLiteral(" - ") + message, mtError);
    }
    RecordValidationError(ValidationCode);
    return false;
}

bool ConcreteMaterialSizeClass::ValidateAllData(bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    const QString message = GetValidationMessage();
    bool valid = message.isEmpty();
    if (valid) {
        for (ConcreteMaterialGradeClass* grade : *grades_) {
            if (!grade->ValidateAllData(showError)) {
                valid = false;
                break;
            }
        }
    } else if (showError) {
        ShowDorvMessage(
            QStringLiteral("Concrete material size ") + Getname() + QStringLiteral(" - ") + message, mtError);
    }
    if (!valid) {
        RecordValidationError(ValidationCode);
    }
    return valid;
}
