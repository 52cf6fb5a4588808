#include "materials/steel_size.h"

#include "common/core/calculation_errors.h"
#include "common/core/number_format.h"
#include "common/core/text_helpers.h"
#include "common/core/xml_values.h"
#include "materials/built_up_section.h"
#include "materials/section_radii.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// -------------------- The record --------------------

namespace {

using R = SteelMaterialSizeSaveDataType;
using S = SteelMaterialSizeClass;

// One stored real that the paste puts through the target's setter.
template <auto Setter, auto Member>
constexpr DorvFieldRow<R> Real(const char* name, const char* alias = nullptr)
{
    return {name,
            alias,
            dfr_File,
            dcr_Setter,
            DorvField<Member>(),
            dww_NotDefault,
            DorvPasteBy<S, Setter, Member>()};
}

// A minor-axis value: the paste goes through the property, which answers from the major axis on round and
// square sections.
template <auto Member>
constexpr DorvFieldRow<R> MinorAxis(const char* name)
{
    return {name, nullptr, dfr_File, dcr_Special, DorvField<Member>(), dww_NotDefault};
}

constexpr DorvFieldRow<R> sizeFields[] = {
    Real<&S::Setsp1, &R::sp1>("sp1"),
    Real<&S::Setdepth, &R::depth>("depth"),
    Real<&S::Setwidth, &R::width>("width"),
    Real<&S::Setd, &R::d>("d"),
    Real<&S::Setdensity, &R::Density>("Density"),
    Real<&S::Setmass, &R::Mass>("Mass"),
    Real<&S::Setflange_thk, &R::Flange_thk>("Flange_thk"),
    Real<&S::Setweb_thk, &R::Web_thk>("Web_thk"),
    // Files before version 3020 name the user cost "Cost".
    Real<&S::SetuserCost, &R::UserCost>("UserCost", "Cost"),
    Real<&S::SetuserEnergy, &R::UserEnergy>("UserEnergy"),
    Real<&S::Setymod, &R::ymod>("ymod"),
    Real<&S::Setcsa, &R::csa>("csa"),
    Real<&S::SetJxy, &R::Jxy>("Jxy"),
    Real<&S::SetIw, &R::Iw>("Iw"),
    Real<&S::SetIxx, &R::Ixx>("Ixx"),
    Real<&S::SetZxx, &R::Zxx>("Zxx"),
    Real<&S::SetSxx, &R::Sxx>("Sxx"),
    Real<&S::SetRxx, &R::Rxx>("Rxx"),
    Real<&S::SetCx, &R::Cx>("Cx"),
    MinorAxis<&R::Iyy>("Iyy"),
    MinorAxis<&R::Zyy>("Zyy"),
    MinorAxis<&R::Syy>("Syy"),
    MinorAxis<&R::Ryy>("Ryy"),
    Real<&S::SetCy, &R::Cy>("Cy"),
    Real<&S::SetInn, &R::Inn>("Inn"),
    Real<&S::SetZnn, &R::Znn>("Znn"),
    Real<&S::SetSnn, &R::Snn>("Snn"),
    Real<&S::SetRnn, &R::Rnn>("Rnn"),
    Real<&S::SetCnn, &R::Cnn>("Cn"),
    Real<&S::SetIpp, &R::Ipp>("Ipp"),
    Real<&S::SetZpp, &R::Zpp>("Zpp"),
    Real<&S::SetSpp, &R::Spp>("Spp"),
    Real<&S::SetRpp, &R::Rpp>("Rpp"),
    Real<&S::SetCpp, &R::Cpp>("Cpp", "Cp"),
    Real<&S::SetFu, &R::Fu>("Fu"),
    Real<&S::SetZmax, &R::Zmax>("Zmax"),
    Real<&S::SetZmin, &R::Zmin>("Zmin"),
    Real<&S::SetRmax, &R::Rmax>("Rmax"),
    Real<&S::SetRmin, &R::Rmin>("Rmin"),
    Real<&S::SetVe, &R::Ve>("Ve"),
    Real<&S::SetRo, &R::Ro>("Ro"),
    Real<&S::SetRw, &R::Rw>("Rw"),
    Real<&S::Setd1, &R::d1>("d1"),
    Real<&S::SetXs, &R::Xs>("Xs"),
    Real<&S::SetAesa, &R::Aesa>("Aesa"),
    Real<&S::SetGJf, &R::GJf>("GJf"),
    Real<&S::SetAe, &R::Ae>("Ae"),
    Real<&S::SetIefx, &R::Iefx>("Iefx"),
    Real<&S::SetZefx, &R::Zefx>("Zefx"),
    Real<&S::SetIeyL, &R::IeyL>("IeyL"),
    Real<&S::SetZeyL, &R::ZeyL>("ZeyL"),
    Real<&S::SetIeyR, &R::IeyR>("IeyR"),
    Real<&S::SetZeyR, &R::ZeyR>("ZeyR"),
    // The editor's limits of the moment: snapshots only, never copied.
    {"ToeRadius", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::ToeRadius>()},
    {"RootRadius", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::RootRadius>()},
    {"Preference", nullptr, dfr_File, dcr_Setter, DorvField<&R::Preference>(), dww_NotDefault,
     DorvPasteBy<S, &S::Setpreference, &R::Preference>()},
    {"ApplyUserCost", nullptr, dfr_File, dcr_Setter, DorvField<&R::ApplyUserCost>(), dww_NotDefault,
     DorvPasteBy<S, &S::SetapplyUserCost, &R::ApplyUserCost>()},
    {"LimitWidth", nullptr, dfr_File, dcr_Setter, DorvField<&R::LimitWidth>(), dww_NotDefault,
     DorvPasteBy<S, &S::SetLimitWidth, &R::LimitWidth>()},
    // The grade references belong to the source's own grades: never copied.
    {"DefaultGradeIndex", nullptr, dfr_File, dcr_Keep, DorvField<&R::DefaultGradeIndex>(), dww_NotDefault},
    {"CurrentGradeIndex", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::CurrentGradeIndex>()},
};

} // namespace

const DorvFieldTable<R>& SteelMaterialSizeSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("SteelMaterialSizeClass", sizeFields);
    return table;
}

// -------------------- Families --------------------

namespace {

constexpr uint32_t Families(std::initializer_list<SteelType> types)
{
    uint32_t mask = 0;
    for (const SteelType type : types) {
        mask |= 1u << type;
    }
    return mask;
}

constexpr uint32_t AllFamilies = ~0u;
constexpr uint32_t RoundShapes = Families({CHS, RB});
constexpr uint32_t ColdFormedShapes = Families({ZPR, CPR, SP, LSB, TH});

bool IsIn(SteelType type, uint32_t families)
{
    return (families & (1u << type)) != 0;
}

} // namespace

// -------------------- Lifetime and setters --------------------

const DorvOwnedParts<SteelMaterialSizeClass>& SteelMaterialSizeClass::Parts()
{
    static constexpr DorvOwnedPart<SteelMaterialSizeClass> parts[] = {
        DorvOwnedItems<&SteelMaterialSizeClass::grades_>("grades", dow_Always),
    };
    // The grades come before the cross-section's own children in files.
    static constexpr DorvOwnedParts<SteelMaterialSizeClass> table(parts, dpl_BeforeBase);
    return table;
}

SteelMaterialSizeClass::SteelMaterialSizeClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent)
{}

SteelMaterialSizeClass::~SteelMaterialSizeClass()
{
    defaultGrade_.Clear();
    currentGrade_.Clear();
    grades_.Clear();
}

bool SteelMaterialSizeClass::SameAboutBothAxes() const
{
    const SteelType type = GettypeOfSteel();
    return type == CHS || type == RB || type == SHS;
}

bool SteelMaterialSizeClass::Store(double Record::*field, double value)
{
    if (field_table_detail::Same(data_.*field, value)) {
        return false;
    }
    data_.*field = value;
    SetModified();
    SetToCalculate();
    return true;
}

void SteelMaterialSizeClass::SetValue(double Record::*field, double value)
{
    Store(field, value);
}

void SteelMaterialSizeClass::SetDrawn(double Record::*field, double value)
{
    if (Store(field, value)) {
        SetToRedraw();
    }
}

void SteelMaterialSizeClass::SetMinorAxis(double Record::*field, double current, double value)
{
    if (field_table_detail::Same(current, value)) {
        return;
    }
    data_.*field = value;
    SetModified();
    SetToCalculate();
}

void SteelMaterialSizeClass::Setwidth(double value)
{
    if (field_table_detail::Same(Getwidth(), value)) {
        return;
    }
    data_.width = value;
    SetModified();
    SetToCalculate();
    SetToRedraw();
}

void SteelMaterialSizeClass::SetFlag(bool Record::*field, bool value, bool toCalculate)
{
    if (data_.*field == value) {
        return;
    }
    data_.*field = value;
    SetModified();
    if (toCalculate) {
        SetToCalculate();
    }
}

// -------------------- Derived values --------------------

double SteelMaterialSizeClass::GetrootRadius() const
{
    return LimitedRootRadius(data_);
}

double SteelMaterialSizeClass::GettoeRadius() const
{
    return LimitedToeRadius(data_);
}

double SteelMaterialSizeClass::GetmaxRo() const
{
    return LargestOuterRadius(data_, Getwidth());
}

double SteelMaterialSizeClass::GetmaxRw() const
{
    return LargestWebRadius(data_, Getwidth());
}

double SteelMaterialSizeClass::GetminWidth() const
{
    return IsIn(GettypeOfSteel(), RoundShapes) ? data_.depth - data_.Web_thk : Getwidth();
}

double SteelMaterialSizeClass::GetmaxWidth() const
{
    return IsIn(GettypeOfSteel(), RoundShapes) ? data_.depth : Getwidth();
}

double SteelMaterialSizeClass::GetwebDepth() const
{
    if (GettypeOfSteel() == MSF) {
        return data_.depth;
    }
    return data_.depth - 2 * data_.Flange_thk - 2 * GetrootRadius();
}

double SteelMaterialSizeClass::GetflangeDepth() const
{
    // A flat bar has no flange; the fixed depth keeps the drawings of its edges visible.
    return GettypeOfSteel() == MSF ? 1.5 : data_.Flange_thk;
}

double SteelMaterialSizeClass::Getd_u() const
{
    const SteelType type = GettypeOfSteel();
    if (IsIn(type, RoundShapes) || type == MSF) {
        return data_.depth;
    }
    if (type == EA || type == IT || type == UA) {
        return data_.depth - RoundHalfEven(data_.Flange_thk);
    }
    return data_.depth - RoundHalfEven(2 * data_.Flange_thk);
}

double SteelMaterialSizeClass::GetCx_u() const
{
    return data_.Cx != 0 || IsIn(GettypeOfSteel(), RoundShapes) ? data_.Cx : data_.depth / 2;
}

double SteelMaterialSizeClass::GetCy_u() const
{
    return data_.Cy != 0 || IsIn(GettypeOfSteel(), RoundShapes) ? data_.Cy : Getwidth() / 2;
}

double SteelMaterialSizeClass::GetRmin_u() const
{
    if (data_.Rmin != 0) {
        return data_.Rmin;
    }
    const double ryy = GetRyy();
    const double smaller = std::min(ryy, data_.Rxx);
    return smaller != 0 ? smaller : std::max(ryy, data_.Rxx);
}

double SteelMaterialSizeClass::GetMass_u() const
{
    if (!GetParent<DorvSteelFamily>()) {
        return 0;
    }
    if (data_.Mass != 0) {
        return data_.Mass;
    }
    if (IsIn(GettypeOfSteel(), Families({CHS, RB, IT, MSF}))) {
        return data_.Density * data_.csa / 1e6;
    }
    // Designations end in the mass per metre: 200UB25.4, 150PFC17.
    const QString name = Getname();
    qsizetype start = 0;
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const char16_t c = name.at(i).unicode();
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
            start = i + 1;
            break;
        }
    }
    double mass = 0;
    return TryTextToFloat(name.mid(start), mass) ? mass : 0;
}

double SteelMaterialSizeClass::Getcost() const
{
    if (data_.ApplyUserCost) {
        return data_.UserCost;
    }
    const auto* family = GetParent<DorvSteelFamily>();
    return family ? family->SteelFamilyCostPerTonne() * data_.Mass / 1000 : 0;
}

double SteelMaterialSizeClass::Getenergy() const
{
    if (data_.ApplyUserCost) {
        return data_.UserEnergy;
    }
    const auto* family = GetParent<DorvSteelFamily>();
    return family ? family->SteelFamilyEmbodiedEnergy() * data_.Mass : 0;
}

double SteelMaterialSizeClass::GetboundingDiameter() const
{
    const SteelType type = GettypeOfSteel();
    if (type == EA) {
        return std::sqrt(2.0) * data_.depth;
    }
    if (IsIn(type, RoundShapes)) {
        return data_.depth;
    }
    return std::hypot(Getwidth(), data_.depth);
}

TPoint3D SteelMaterialSizeClass::GetoffsetPoint() const
{
    return TPoint3D(static_cast<float>(Getwidth()), static_cast<float>(data_.depth), 0);
}

TColor SteelMaterialSizeClass::Get3DColor(const DorvSystemDataClass& /*settings*/) const
{
    return 0xFF0000;
}

DorvBuilUpElementClass* SteelMaterialSizeClass::CreateAndAddBuilUpRectangle(DorvBuilUpSectionClass& section,
                                                                            const TPointF& offset,
                                                                            double xOffset, double yOffset,
                                                                            double depth, double width)
{
    DorvBuilUpElementClass* element = section.CreateAndAddBuilUpElement();
    element->SetX(offset.X + xOffset);
    element->SetY(offset.Y + yOffset);
    element->Setdepth(depth);
    element->Setwidth(width);
    element->Setymod(data_.ymod);
    return element;
}

// -------------------- Grades --------------------

int SteelMaterialSizeClass::GetnumberOfValidGrades() const
{
    return static_cast<int>(
        std::count_if(grades_.begin(), grades_.end(),
                      [](const SteelMaterialGradeClass* grade) { return grade->GetisSet(); }));
}

SteelMaterialGradeClass* SteelMaterialSizeClass::GetGrade(int index) const
{
    return index >= 1 && index <= grades_.count() ? grades_.GetItem(index) : nullptr;
}

SteelMaterialGradeClass* SteelMaterialSizeClass::CreateAndAddGrade()
{
    auto grade = DorvCreate<SteelMaterialGradeClass>(this);
    SteelMaterialGradeClass* added = grade.get();
    grades_.Add(std::move(grade));
    return added;
}

void SteelMaterialSizeClass::RemoveGrade(SteelMaterialGradeClass* grade)
{
    // The links clear themselves when the grade is freed.
    if (grades_.Contains(grade)) {
        grades_.Extract(grade).reset();
    }
}

SteelMaterialGradeClass* SteelMaterialSizeClass::GetGradeByName(const QString& name) const
{
    const QString wanted = AsciiUpperCase(name);
    for (SteelMaterialGradeClass* grade : grades_) {
        if (grade->GetisSet() && AsciiUpperCase(grade->Getname()) == wanted) {
            return grade;
        }
    }
    return nullptr;
}

bool SteelMaterialSizeClass::GradeNameAlreadyExists(const QString& name) const
{
    return std::any_of(grades_.begin(), grades_.end(),
                       [&name](const SteelMaterialGradeClass* grade) { return grade->Getname() == name; });
}

SteelMaterialGradeClass* SteelMaterialSizeClass::GetFirstSetGrade() const
{
    for (SteelMaterialGradeClass* grade : grades_) {
        if (grade->GetisSet()) {
            return grade;
        }
    }
    return nullptr;
}

SteelMaterialGradeClass* SteelMaterialSizeClass::GetNextGrade(const SteelMaterialGradeClass* grade) const
{
    const int index = grades_.IndexOf(grade);
    if (index < 1) {
        return nullptr;
    }
    for (int i = index + 1; i <= grades_.count(); ++i) {
        if (grades_.GetItem(i)->GetisSet()) {
            return grades_.GetItem(i);
        }
    }
    return nullptr;
}

SteelMaterialGradeClass* SteelMaterialSizeClass::GetdefaultGrade() const
{
    if (defaultGrade_) {
        return defaultGrade_.Get();
    }
    return GetGrade(1);
}

void SteelMaterialSizeClass::SetdefaultGrade(SteelMaterialGradeClass* grade)
{
    if (defaultGrade_.Get() == grade) {
        return;
    }
    defaultGrade_.Set(grade);
    SetModified();
}

void SteelMaterialSizeClass::UpdateModelVersion64()
{
    for (int i = grades_.count(); i >= 1; --i) {
        if (!grades_.GetItem(i)->GetisSet()) {
            grades_.Delete(i);
        }
    }
}

// -------------------- Grade references in files and snapshots --------------------

void SteelMaterialSizeClass::StoreSaveData()
{
    Declared::StoreSaveData();
    data_.DefaultGradeIndex = defaultGrade_ ? grades_.IndexOf(defaultGrade_.Get()) : 0;
    data_.CurrentGradeIndex = currentGrade_ ? grades_.IndexOf(currentGrade_.Get()) : 0;
}

void SteelMaterialSizeClass::RenumberComponents()
{
    Declared::RenumberComponents();
    grades_.RenumberItems();
}

void SteelMaterialSizeClass::FixUp()
{
    Declared::FixUp();
    defaultGrade_.Set(GetGrade(data_.DefaultGradeIndex));
    currentGrade_.Set(GetGrade(data_.CurrentGradeIndex));
}

void SteelMaterialSizeClass::PastePropertiesTo(DorvObjectClass& target, bool copyName)
{
    Declared::PastePropertiesTo(target, copyName);
    auto* size = dynamic_cast<SteelMaterialSizeClass*>(&target);
    if (!size) {
        return;
    }
    size->SetIyy(GetIyy());
    size->SetZyy(GetZyy());
    size->SetSyy(GetSyy());
    size->SetRyy(GetRyy());
    for (int i = 1; i <= grades_.count(); ++i) {
        SteelMaterialGradeClass* targetGrade = size->GetGrade(i);
        if (!targetGrade) {
            targetGrade = size->CreateAndAddGrade();
        }
        grades_.GetItem(i)->PastePropertiesTo(*targetGrade, copyName);
    }
}

// -------------------- Validation --------------------

namespace {

enum SizeCheckKind
{
    sck_Positive,
    sck_NotNegative,
    sck_Between,
    sck_AtMost
};

// How the limits of a failed range check are written: in the program's number format, or rounded to two
// decimals.
enum SizeLimitStyle
{
    sls_General,
    sls_TwoDecimals
};

using SizeValue = double (SteelMaterialSizeClass::*)() const;

struct SizeCheck
{
    uint32_t families;
    SizeValue value;
    SizeCheckKind kind;
    // The whole message of a positive or non-negative check; the lead of a range message.
    const char* message;
    SizeValue lowOf = nullptr;
    SizeValue highOf = nullptr;
    double low = 0;
    double high = 0;
    SizeLimitStyle style = sls_General;
};

constexpr uint32_t Except(uint32_t families)
{
    return AllFamilies & ~families;
}

constexpr uint32_t flangeThicknessNamed = Families({EA, ZPR, CPR, RHS, SHS, UA});
constexpr uint32_t flangeDepthNamed = Families({SP, LSB});
constexpr uint32_t webThicknessNamed = Families({CHS, SP, LSB, TH});
constexpr uint32_t withoutWeb = Families({EA, RB, ZPR, CPR, RHS, SHS, UA, MSF});

// clang-format off
const SizeCheck sizeChecks[] = {
    {RoundShapes, &S::Getdepth, sck_Positive, "The value for Diameter must be greater than 0."},
    {Families({IT}), &S::Getdepth, sck_Positive, "The value for Stem Depth must be greater than 0."},
    {Except(RoundShapes | Families({IT})), &S::Getdepth, sck_Positive, "The value for Depth must be greater than 0."},
    {Families({CHS}), &S::Getwidth, sck_Positive, "The value for Thread Root diameter must be greater than 0."},
    {Families({CHS}), &S::Getwidth, sck_Between, "The value for Thread Root diameter must be between ",
     &S::GetminWidth, &S::GetmaxWidth},
    {Except(Families({EA, RB, CHS})), &S::Getwidth, sck_Positive, "The value for Width must be greater than 0."},
    {Families({ZPR, CPR}), &S::Getd, sck_NotNegative, "The value for Lip must be greater or equal 0."},
    {Families({TH}), &S::Getd, sck_Positive, "The value for Top Width must be greater than 0."},
    {Families({NotDef}), &S::Getd, sck_Positive, "The value for D must be greater than 0."},
    {Families({TH}), &S::Getsp1, sck_Positive, "The value for Bottom Lip Width must be greater than 0."},
    {Families({NotDef}), &S::Getsp1, sck_Positive, "The value for Sp1 must be greater than 0."},
    {AllFamilies, &S::Getdensity, sck_Between, "The value for density must be between ", nullptr, nullptr, 2000, 10000},
    {AllFamilies, &S::Getmass, sck_Positive, "The value for Mass must be greater than 0."},
    {flangeThicknessNamed, &S::Getflange_thk, sck_Positive, "The value for Thickness must be greater than 0."},
    {flangeDepthNamed, &S::Getflange_thk, sck_Positive, "The value for Flange Depth must be greater than 0."},
    {Except(Families({CHS, RB, MSF, TH}) | flangeThicknessNamed | flangeDepthNamed), &S::Getflange_thk, sck_Positive,
     "The value for Flange Thickness must be greater than 0."},
    {webThicknessNamed, &S::Getweb_thk, sck_Positive, "The value for Thickness must be greater than 0."},
    {Except(withoutWeb | webThicknessNamed), &S::Getweb_thk, sck_Positive,
     "The value for Web Thickness must be greater than 0."},
    {AllFamilies, &S::Getymod, sck_Positive, "The value for Youngs modulus must be greater than 0."},
    {AllFamilies, &S::Getcsa, sck_Positive, "The value for CSA must be greater than 0."},
    {AllFamilies, &S::GetIxx, sck_Positive, "The value for Ixx must be greater than 0."},
    {AllFamilies, &S::GetZxx, sck_Positive, "The value for Zxx must be greater than 0."},
    {Except(Families({ZPR, CPR, LSB, TH})), &S::GetSxx, sck_Positive, "The value for Sxx must be greater than 0."},
    {AllFamilies, &S::GetRxx, sck_Positive, "The value for Rxx must be greater than 0."},
    {AllFamilies, &S::GetCx, sck_Between, "The value for Cx must be between ", nullptr, nullptr, -1000, 1000},
    {ColdFormedShapes, &S::GetIefx, sck_Positive, "The value for Iefx must be greater than 0."},
    {ColdFormedShapes, &S::GetZefx, sck_Positive, "The value for Zefx must be greater than 0."},
    {AllFamilies, &S::GetIyy, sck_Positive, "The value for Iyy must be greater than 0."},
    {AllFamilies, &S::GetZyy, sck_Positive, "The value for Zyy must be greater than 0."},
    {Except(Families({CHS, RB, ZPR, CPR, SHS, LSB, TH})), &S::GetSyy, sck_Positive,
     "The value for Syy must be greater than 0."},
    {AllFamilies, &S::GetRyy, sck_Positive, "The value for Ryy must be greater than 0."},
    {AllFamilies, &S::GetCy, sck_Between, "The value for Cy must be between ", nullptr, nullptr, -1000, 1000},
    {Families({EA, UA}), &S::GetInn, sck_Positive, "The value for Inn must be greater than 0."},
    {Families({EA, UA}), &S::GetZnn, sck_Positive, "The value for Znn must be greater than 0."},
    {Families({EA, UA}), &S::GetSnn, sck_Positive, "The value for Snn must be greater than 0."},
    {Families({EA, UA}), &S::GetRnn, sck_Positive, "The value for Rnn must be greater than 0."},
    {Families({EA, UA}), &S::GetCnn, sck_Between, "The value for Cn must be between ", nullptr, nullptr, -1000, 1000},
    {Families({UA}), &S::GetIpp, sck_Positive, "The value for Ipp must be greater than 0."},
    {Families({UA}), &S::GetZpp, sck_Positive, "The value for Zpp must be greater than 0."},
    {Families({UA}), &S::GetSpp, sck_Positive, "The value for Spp must be greater than 0."},
    {Families({UA}), &S::GetRpp, sck_Positive, "The value for Rpp must be greater than 0."},
    {Families({UA}), &S::GetCpp, sck_Between, "The value for Cp must be between ", nullptr, nullptr, -1000, 1000},
    {ColdFormedShapes, &S::GetIeyL, sck_Positive, "The value for IeyL must be greater than 0."},
    {ColdFormedShapes, &S::GetZeyL, sck_Positive, "The value for ZeyL must be greater than 0."},
    {ColdFormedShapes, &S::GetIeyR, sck_Positive, "The value for IeyR must be greater than 0."},
    {ColdFormedShapes, &S::GetZeyR, sck_Positive, "The value for ZeyR must be greater than 0."},
    {AllFamilies, &S::GetJxy, sck_Positive, "The value for Jxy must be greater than 0."},
    {Except(RoundShapes | Families({MSF})), &S::GetIw, sck_NotNegative,
     "The value for Iw must be greater or equal to 0."},
    {Families({NotDef}), &S::GetZmax, sck_Positive, "The value for Zmax must be greater than 0."},
    {Families({NotDef}), &S::GetZmin, sck_Positive, "The value for Zmin must be greater than 0."},
    {Families({ZPR, CPR, SP, LSB}), &S::GetRw, sck_AtMost, "The value for Rw must be less or equal ",
     nullptr, &S::GetmaxRw, 0, 0, sls_TwoDecimals},
    {Families({SP, LSB}), &S::GetRo, sck_Between, "The value for Ro must be between ",
     &S::GetminRo, &S::GetmaxRo, 0, 0, sls_TwoDecimals},
    {ColdFormedShapes, &S::Getd1, sck_Positive, "The value for D1 must be greater than 0."},
    {Families({CPR, SP, LSB, TH}), &S::GetXs, sck_Positive, "The value for Xs must be greater than 0."},
    {Families({ZPR}), &S::GetXs, sck_NotNegative, "The value for Xs must be greater or equal 0."},
    {Families({SP, LSB}), &S::GetAesa, sck_Positive, "The value for Aesa must be greater than 0."},
    {Families({ZPR, CPR}), &S::GetAesa, sck_NotNegative, "The value for Aesa must be greater or equal 0."},
    {Families({SP, LSB}), &S::GetGJf, sck_Positive, "The value for GJf must be greater than 0."},
    {Families({ZPR, CPR}), &S::GetGJf, sck_NotNegative, "The value for GJf must be greater or equal 0."},
    {ColdFormedShapes, &S::GetAe, sck_Positive, "The value for Ae must be greater than 0."},
};
// clang-format on

QString LimitText(double value, SizeLimitStyle style)
{
    return style == sls_TwoDecimals ? FloatToStrRounded(2, 2, value, 0) : XmlRealText(value);
}

// The message of a failed check; empty when it passes. Comparisons are written so that a value that is
// not a number fails.
QString CheckFailure(const SteelMaterialSizeClass& size, const SizeCheck& check)
{
    const double value = (size.*check.value)();
    const QString message = QString::fromLatin1(check.message);
    switch (check.kind) {
    case sck_Positive:
        return value > 0 ? QString() : message;
    case sck_NotNegative:
        return value >= 0 ? QString() : message;
    case sck_Between: {
        const double low = check.lowOf ? (size.*check.lowOf)() : check.low;
        const double high = check.highOf ? (size.*check.highOf)() : check.high;
        if (low <= value && value <= high) {
            return {};
        }
        return message + LimitText(low, check.style) + QStringLiteral(" and ") +
               LimitText(high, check.style) + QStringLiteral(".");
    }
    case sck_AtMost: {
        const double high = (size.*check.highOf)();
        return value <= high ? QString() : message + LimitText(high, check.style) + QStringLiteral(".");
    }
    }
    return {};
}

} // namespace

QString SteelMaterialSizeClass::GetValidationMessage() const
{
    const SteelType type = GettypeOfSteel();
    for (const SizeCheck& check : sizeChecks) {
        if (!IsIn(type, check.families)) {
            continue;
        }
        QString failure = CheckFailure(*this, check);
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return {};
}

bool SteelMaterialSizeClass::Validate(bool showError)
{
    return ReportSteelValidation(ValidationCode,
                                 QStringLiteral("Steel material size ") + Getname() + QStringLiteral(" - "),
                                 GetValidationMessage(), showError);
}

bool SteelMaterialSizeClass::ValidateAllData(bool showError)
{
    return Validate(showError) && ValidateGrades(showError);
}

bool SteelMaterialSizeClass::ValidateGrades(bool showError)
{
    for (SteelMaterialGradeClass* grade : grades_) {
        if (grade->GetisSet() && !grade->ValidateAllData(showError)) {
            RecordValidationError(ValidationCode);
            return false;
        }
    }
    return true;
}

bool SteelMaterialSizeClass::ValidateInput(QStringList* messages) const
{
    const SteelType type = GettypeOfSteel();
    bool valid = true;
    const auto fail = [&](const char* message) {
        valid = false;
        if (messages) {
            messages->append(QString::fromLatin1(message));
        }
    };
    if (!(data_.depth > 0)) {
        fail(IsIn(type, RoundShapes) ? "Value for Diameter must be greater then 0."
                                     : "Value for Depth must be greater then 0.");
    }
    if ((type == IT || type == MSF) && !(Getwidth() > 0)) {
        fail("Value for Width must be greater then 0.");
    }
    if (type == IT && !(data_.Flange_thk > 0)) {
        fail("Value for Flange Thickness must be greater then 0.");
    }
    if (type != CHS && type != IT) {
        return valid;
    }
    if (!(data_.Web_thk > 0)) {
        fail("Value for Web Thickness must be greater then 0.");
    }
    const SteelMaterialGradeClass* first = GetGrade(1);
    if (!first || !first->GetisSet()) {
        fail("First grade has to be set.");
        return false;
    }
    return valid && first->ValidateInput(messages);
}
