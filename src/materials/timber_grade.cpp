#include "materials/timber_grade.h"

#include "common/core/calculation_errors.h"
#include "common/core/user_messages.h"

#include <cmath>

// -------------------- Property sets --------------------

namespace {

using P = GradePropertiesSaveDataType;
using PC = GradePropertiesClass;

constexpr DorvFieldSpec<P> propertyFields[] = {
    {"Fb", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fb>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFb, &P::Fb>()},
    {"Ft", nullptr, dfr_File, dcr_Setter, DorvField<&P::Ft>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFt, &P::Ft>()},
    {"Fs", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fs>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFs, &P::Fs>()},
    {"Fc", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fc>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFc, &P::Fc>()},
    {"Fp", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fp>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFp, &P::Fp>()},
    {"Fsj", nullptr, dfr_File, dcr_Setter, DorvField<&P::Fsj>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFsj, &P::Fsj>()},
    {"Ftp", nullptr, dfr_File, dcr_Setter, DorvField<&P::Ftp>(), dww_NotDefault,
     DorvPasteBy<PC, &PC::SetFtp, &P::Ftp>()},
};

} // namespace

const DorvFieldTable<P>& GradePropertiesSaveDataType::Fields()
{
    static const DorvFieldTable<P> table("GradePropertiesClass", propertyFields);
    return table;
}

namespace {

// Stores a value that differs (a real by more than the field tolerance) and marks `object` modified and
// to be calculated, as every design value of a grade does.
template <class Record>
void StoreDesignValue(DorvObjectClass& object, Record& record, double Record::*field, double value)
{
    if (field_table_detail::Same(record.*field, value)) {
        return;
    }
    record.*field = value;
    object.SetModified();
    object.SetToCalculate();
}

} // namespace

void GradePropertiesClass::SetValue(double Record::*field, double value)
{
    StoreDesignValue(*this, data_, field, value);
}

void GradePropertiesClass::SetDataFromRecord(const FGradeRecord& record)
{
    SetFb(record.Fb);
    SetFt(record.Ft);
    SetFs(record.Fs);
    SetFc(record.Fc);
    SetFp(record.Fp);
    SetFsj(record.Fsj);
    SetFtp(record.Ftp);
}

void GradePropertiesClass::SetDefaultData(double value)
{
    data_.Fb = data_.Ft = data_.Fs = data_.Fc = data_.Fp = data_.Fsj = data_.Ftp = value;
}

// -------------------- Normalisation entries --------------------

namespace {

using N = NormalisationSaveDataType;
using NC = NormalisationClass;

constexpr DorvFieldSpec<N> normalisationFields[] = {
    {"E", nullptr, dfr_File, dcr_Setter, DorvField<&N::E>(), dww_NotDefault,
     DorvPasteBy<NC, &NC::SetE, &N::E>()},
    {"G", nullptr, dfr_File, dcr_Setter, DorvField<&N::G>(), dww_NotDefault,
     DorvPasteBy<NC, &NC::SetG, &N::G>()},
    {"DimensionIndex", nullptr, dfr_File, dcr_Copy, DorvField<&N::DimensionIndex>(), dww_Always},
};

} // namespace

const DorvFieldTable<N>& NormalisationSaveDataType::Fields()
{
    static const DorvFieldTable<N> table("NormalisationClass", normalisationFields);
    return table;
}

void NormalisationClass::SetFactor(double NormalisationSaveDataType::*field, double value)
{
    StoreDesignValue(*this, data_, field, value);
}

// -------------------- The grade's record --------------------

namespace {

using R = TimberGradeSaveDataType;
using G = TimberGradeClass;

constexpr DorvFieldSpec<R> gradeFields[] = {
    {"E", nullptr, dfr_File, dcr_Setter, DorvField<&R::E>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetE, &R::E>()},
    {"G", nullptr, dfr_File, dcr_Setter, DorvField<&R::G>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetG, &R::G>()},
    {"Gr", nullptr, dfr_File, dcr_Setter, DorvField<&R::Gr>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetGr, &R::Gr>()},
    {"Density", nullptr, dfr_File, dcr_Setter, DorvField<&R::Density>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setdensity, &R::Density>()},
    {"Moisture", nullptr, dfr_File, dcr_Setter, DorvField<&R::Moisture>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setmoisture, &R::Moisture>()},
    {"UseInGrade", nullptr, dfr_File, dcr_Setter, DorvField<&R::UseInGrade>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetuseInGrade, &R::UseInGrade>()},
    {"Preference", nullptr, dfr_File, dcr_Setter, DorvField<&R::Preference>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setpreference, &R::Preference>()},
    // Marks the grade for an import into another library: a choice of the moment, never in files.
    {"Import", nullptr, dfr_RunTime, dcr_Keep, DorvField<&R::Import>()},
    {"CostPer", nullptr, dfr_File, dcr_Setter, DorvField<&R::CostPer>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetcostPer, &R::CostPer>()},
    {"EmbodiedEnergy", nullptr, dfr_File, dcr_Setter, DorvField<&R::EmbodiedEnergy>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetembodiedEnergy, &R::EmbodiedEnergy>()},
    {"SortingIndex", nullptr, dfr_File, dcr_Keep, DorvField<&R::SortingIndex>(), dww_NotDefault},
    {"StrengthGroupWS", nullptr, dfr_File, dcr_Setter, DorvField<&R::StrengthGroupWS>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetstrengthGroupWS, &R::StrengthGroupWS>()},
    {"StrengthGroupLSSW", nullptr, dfr_File, dcr_Setter, DorvField<&R::StrengthGroupLSSW>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetstrengthGroupLSSW, &R::StrengthGroupLSSW>()},
    {"StrengthGroupLSHW", nullptr, dfr_File, dcr_Setter, DorvField<&R::StrengthGroupLSHW>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetstrengthGroupLSHW, &R::StrengthGroupLSHW>()},
    {"JointGroupWS", nullptr, dfr_File, dcr_Setter, DorvField<&R::JointGroupWS>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetjointGroupWS, &R::JointGroupWS>()},
    {"JointGroupLSSW", nullptr, dfr_File, dcr_Setter, DorvField<&R::JointGroupLSSW>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetjointGroupLSSW, &R::JointGroupLSSW>()},
    {"JointGroupLSHW", nullptr, dfr_File, dcr_Setter, DorvField<&R::JointGroupLSHW>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetjointGroupLSHW, &R::JointGroupLSHW>()},
};

} // namespace

const DorvFieldTable<R>& TimberGradeSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("TimberGradeClass", gradeFields);
    return table;
}

// -------------------- Lifetime --------------------

const DorvOwnedParts<TimberGradeClass>& TimberGradeClass::Parts()
{
    static constexpr DorvOwnedPart<TimberGradeClass> parts[] = {
        DorvOwnedItems<&TimberGradeClass::depthNormalisation_>("depthNormalisation", dow_Always),
        DorvOwnedItems<&TimberGradeClass::widthNormalisation_>("widthNormalisation", dow_Always),
        DorvOwnedInOrder<&TimberGradeClass::sets_, &TimberGradeClass::setCount_>("propertySets", dow_Always,
                                                                                 true),
    };
    static constexpr DorvOwnedParts<TimberGradeClass> table(parts);
    return table;
}

TimberGradeClass::TimberGradeClass(DorvCreateKey key, DorvObjectClass* parent)
    : Declared(key, parent), sets_{DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this),
                                   DorvCreate<GradePropertiesClass>(this)}
{}

TimberGradeClass::~TimberGradeClass() = default;

DepthNormalisationClass* TimberGradeClass::GetDepthNormalisation(int index) const
{
    return index >= 1 && index <= depthNormalisation_.count() ? depthNormalisation_.GetItem(index) : nullptr;
}

WidthNormalisationClass* TimberGradeClass::GetWidthNormalisation(int index) const
{
    return index >= 1 && index <= widthNormalisation_.count() ? widthNormalisation_.GetItem(index) : nullptr;
}

void TimberGradeClass::ClearNormalisationLists()
{
    depthNormalisation_.Clear();
    widthNormalisation_.Clear();
}

// -------------------- Defaults from the tables --------------------

void TimberGradeClass::SetDefaults(FGradeTypeSet grade)
{
    const FGradeRecord& working = WorkingStressFGrade(grade);
    GetworkingStress()->SetDataFromRecord(working);
    GetlimitStateSW()->SetDataFromRecord(SoftwoodLimitStateFGrade(grade));
    GetlimitStateHW()->SetDataFromRecord(HardwoodLimitStateFGrade(grade));
    SetE(working.E);
    SetG(working.G);
    // The usual rigidity ratio E/12, kept a whole number (halves to even).
    SetGr(std::nearbyint(working.E / 12.0));
    SetstrengthGroupWS(working.SG);
    SetstrengthGroupLSSW(working.SG);
    SetstrengthGroupLSHW(working.SG);
    SetjointGroupWS(working.JG);
    SetjointGroupLSSW(working.JG);
    SetjointGroupLSHW(working.JG);
    GetchiCase1()->SetDataFromRecord(CapacityFactorFGrade(grade, 1));
    GetchiCase2()->SetDataFromRecord(CapacityFactorFGrade(grade, 2));
    GetchiCase3()->SetDataFromRecord(CapacityFactorFGrade(grade, 3));
}

// -------------------- Validation --------------------

namespace {

// The values a group checks, in order, with the names the message gives them.
struct CheckedValue
{
    double value;
    const char* name;
};

// The name of the first value of `values` that is not greater than 0; nullptr when all are.
template <size_t N>
const char* FirstNotPositive(const CheckedValue (&values)[N])
{
    for (const CheckedValue& checked : values) {
        if (!(checked.value > 0)) {
            return checked.name;
        }
    }
    return nullptr;
}

// Fb .. Fsj of one property set under the names of its group (Ftp is never checked).
const char* FirstNotPositive(const GradePropertiesClass& set, const char* const (&names)[6])
{
    const CheckedValue values[] = {{set.GetFb(), names[0]}, {set.GetFt(), names[1]},
                                   {set.GetFs(), names[2]}, {set.GetFc(), names[3]},
                                   {set.GetFp(), names[4]}, {set.GetFsj(), names[5]}};
    return FirstNotPositive(values);
}

constexpr const char* workingNames[6] = {"working stress F'b", "working stress F't", "working stress F's",
                                         "working stress F'c", "working stress F'p", "working stress F'sj"};
constexpr const char* softwoodNames[6] = {"limit state softwood F'b", "limit state softwood F't",
                                          "limit state softwood F's", "limit state softwood F'c",
                                          "limit state softwood F'p", "limit state softwood F'sj"};
// The first name lacks "chi" as the message always has.
constexpr const char* chi1Names[6] = {"limit state  case 1 F'b",    "limit state chi case 1 F't",
                                      "limit state chi case 1 F's", "limit state chi case 1 F'c",
                                      "limit state chi case 1 F'p", "limit state chi case 1 F'sj"};
constexpr const char* chi2Names[6] = {"limit state chi case 2 F'b", "limit state chi case 2 F't",
                                      "limit state chi case 2 F's", "limit state chi case 2 F'c",
                                      "limit state chi case 2 F'p", "limit state chi case 2 F'sj"};
constexpr const char* chi3Names[6] = {"limit state chi case 3 F'b", "limit state chi case 3 F't",
                                      "limit state chi case 3 F's", "limit state chi case 3 F'c",
                                      "limit state chi case 3 F'p", "limit state chi case 3 F'sj"};

} // namespace

QString TimberGradeClass::ValidationFailure() const
{
    const char* failed = nullptr;
    // A later failing group replaces the name an earlier one gave.
    const auto check = [&failed](const char* name) {
        if (name) {
            failed = name;
        }
    };
    check(FirstNotPositive(*GetworkingStress(), workingNames));
    const CheckedValue stiffness[] = {{data_.E, "working stress E"},
                                      {data_.G, "working stress G"},
                                      {data_.Gr, "working stress Gr"},
                                      {static_cast<double>(data_.Density), "working stress density"},
                                      {static_cast<double>(data_.Moisture), "working stress moisture"}};
    check(FirstNotPositive(stiffness));
    check(FirstNotPositive(*GetlimitStateSW(), softwoodNames));
    check(FirstNotPositive(*GetchiCase1(), chi1Names));
    check(FirstNotPositive(*GetchiCase2(), chi2Names));
    check(FirstNotPositive(*GetchiCase3(), chi3Names));
    // An in-grade grade is designed from its softwood values alone.
    if (!failed && !data_.UseInGrade) {
        const GradePropertiesClass& hardwood = *GetlimitStateHW();
        const CheckedValue values[] = {{hardwood.GetFb(), "limit state hardwood F'b"},
                                       {hardwood.GetFt(), "limit state hardwood F't"},
                                       {hardwood.GetFs(), "limit state hardwood F's"},
                                       {hardwood.GetFc(), "limit state hardwood F'c"}};
        check(FirstNotPositive(values));
    }
    if (!failed) {
        return {};
    }
    return QStringLiteral("The value for ") + QString::fromLatin1(failed) +
           QStringLiteral(" must be greater than 0.");
}

bool TimberGradeClass::Validate(bool showError)
{
    ValidationErrors().Exclude(ValidationCode);
    const QString failure = ValidationFailure();
    if (failure.isEmpty()) {
        return true;
    }
    if (showError) {
        ShowDorvMessage(QStringLiteral("Timber grade ") + Getname() + QStringLiteral(" - ") + failure,
                        mtError);
    }
    RecordValidationError(ValidationCode);
    return false;
}
