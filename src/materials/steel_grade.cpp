#include "materials/steel_grade.h"

#include "common/core/calculation_errors.h"
#include "common/core/text_helpers.h"
#include "common/core/user_messages.h"
#include "common/core/xml_values.h"

SteelType SteelFamilyTypeOf(const DorvObjectClass& object)
{
    const auto* family = object.GetParent<DorvSteelFamily>();
    return family ? family->SteelFamilyType() : NotDef;
}

bool ReportSteelValidation(int32_t code, const QString& prefix, const QString& message, bool showError)
{
    ValidationErrors().Exclude(code);
    if (message.isEmpty()) {
        return true;
    }
    if (showError) {
        ShowDorvMessage(prefix + message, mtError);
    }
    RecordValidationError(code);
    return false;
}

// -------------------- Steel grade --------------------

namespace {

using R = SteelMaterialGradeSaveDataType;
using G = SteelMaterialGradeClass;

constexpr int CompactnessLength = 1;

constexpr DorvFieldRow<R> gradeFields[] = {
    {"CompactX", nullptr, dfr_File, dcr_Setter, DorvField<&R::CompactX, CompactnessLength>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetcompactX, &R::CompactX>()},
    {"CompactY", nullptr, dfr_File, dcr_Setter, DorvField<&R::CompactY, CompactnessLength>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetcompactY, &R::CompactY>()},
    {"Kf", nullptr, dfr_File, dcr_Setter, DorvField<&R::Kf>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetKf, &R::Kf>()},
    {"Zex", nullptr, dfr_File, dcr_Setter, DorvField<&R::Zex>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetZex, &R::Zex>()},
    {"Zey", nullptr, dfr_File, dcr_Setter, DorvField<&R::Zey>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetZey, &R::Zey>()},
    {"GradeValues", nullptr, dfr_File, dcr_Setter, DorvField<&R::GradeValues>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetgradeValues, &R::GradeValues>()},
    {"GradeValuesWeb", nullptr, dfr_File, dcr_Setter, DorvField<&R::GradeValuesWeb>(), dww_NotDefault,
     DorvPasteBy<G, &G::SetgradeValuesWeb, &R::GradeValuesWeb>()},
    {"Preference", nullptr, dfr_File, dcr_Setter, DorvField<&R::Preference>(), dww_NotDefault,
     DorvPasteBy<G, &G::Setpreference, &R::Preference>()},
};

// The families whose grades need no web yield stress, and those whose grades need no form factor and
// effective moduli.
constexpr SteelType withoutWebStress[] = {CHS, RB, MSF};
constexpr SteelType withoutFormFactor[] = {CHS, RB, ZPR, CPR, IT, MSF, TH};
// The families whose input check before a recalculation asks for a yield stress.
constexpr SteelType yieldChecked[] = {CHS, RB, IT};

template <size_t N>
bool In(SteelType type, const SteelType (&types)[N])
{
    for (const SteelType listed : types) {
        if (listed == type) {
            return true;
        }
    }
    return false;
}

QString GreaterThanZero(const char* what)
{
    return QStringLiteral("The value for ") + QString::fromLatin1(what) +
           QStringLiteral(" must be greater than 0.");
}

} // namespace

const DorvFieldTable<R>& SteelMaterialGradeSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("SteelMaterialGradeClass", gradeFields);
    return table;
}

void SteelMaterialGradeClass::SetCompactness(QString& field, const QString& value)
{
    const QString stored = value.left(CompactnessLength);
    if (field == stored) {
        return;
    }
    field = stored;
    SetModified();
    SetToCalculate();
}

void SteelMaterialGradeClass::Setpreference(bool value)
{
    if (data_.Preference != value) {
        data_.Preference = value;
        SetModified();
    }
}

bool SteelMaterialGradeClass::GetisSet() const
{
    return IsNotBlank(Getname());
}

QString SteelMaterialGradeClass::GetValidationMessage() const
{
    const SteelType type = GettypeOfSteel();
    if (data_.GradeValues < 1) {
        return GreaterThanZero("Yield Stress");
    }
    if (!In(type, withoutWebStress) && data_.GradeValuesWeb < 1) {
        return GreaterThanZero("Yield Stress Web");
    }
    if (In(type, withoutFormFactor)) {
        return {};
    }
    // "Not greater than 0" also catches a value that is not a number.
    if (!(data_.Kf > 0)) {
        return GreaterThanZero("Form Factor");
    }
    if (!(data_.Zex > 0)) {
        return GreaterThanZero("Zex");
    }
    if (!(data_.Zey > 0)) {
        return GreaterThanZero("Zey");
    }
    return {};
}

bool SteelMaterialGradeClass::Validate(bool showError)
{
    return ReportSteelValidation(ValidationCode,
                                 QStringLiteral("Steel material grade ") + Getname() + QStringLiteral(" - "),
                                 GetValidationMessage(), showError);
}

bool SteelMaterialGradeClass::ValidateAllData(bool showError)
{
    QString prefix = QStringLiteral("Steel material grade ") + Getname() + QStringLiteral(" - ");
    if (const DorvObjectClass* size = Getparent(); size && size->GetParent<DorvSteelFamily>()) {
        prefix = QStringLiteral("Steel material size ") + size->Getname() + QStringLiteral(" - ") + prefix;
    }
    return ReportSteelValidation(ValidationCode, prefix, GetValidationMessage(), showError);
}

bool SteelMaterialGradeClass::ValidateInput(QStringList* messages) const
{
    if (!In(GettypeOfSteel(), yieldChecked) || data_.GradeValues > 0) {
        return true;
    }
    if (messages) {
        messages->append(QStringLiteral("Grade ") + Getname() + QStringLiteral(" - ") +
                         GreaterThanZero("Yield Stress"));
    }
    return false;
}

// -------------------- Support grade --------------------

namespace {

using SR = SteelSupportGradeSaveDataType;
using SG = SteelSupportGradeClass;

constexpr DorvFieldRow<SR> supportFields[] = {
    {"Strength", nullptr, dfr_File, dcr_Setter, DorvField<&SR::Strength>(), dww_NotDefault,
     DorvPasteBy<SG, &SG::Setstrength, &SR::Strength>()},
};

} // namespace

const DorvFieldTable<SR>& SteelSupportGradeSaveDataType::Fields()
{
    static const DorvFieldTable<SR> table("SteelSupportGradeClass", supportFields);
    return table;
}

void SteelSupportGradeClass::Setstrength(double value)
{
    if (field_table_detail::Same(data_.Strength, value)) {
        return;
    }
    data_.Strength = value;
    SetModified();
    SetToCalculate();
}

bool SteelSupportGradeClass::GetisSet() const
{
    return IsNotBlank(Getname());
}

QString SteelSupportGradeClass::GetValidationMessage() const
{
    if (data_.Strength >= MinStrength && data_.Strength <= MaxStrength) {
        return {};
    }
    return QStringLiteral("The value for Compressive Strength must be between ") + XmlRealText(MinStrength) +
           QStringLiteral(" and ") + XmlRealText(MaxStrength) + QStringLiteral(".");
}

bool SteelSupportGradeClass::Validate(bool showError)
{
    return ReportSteelValidation(SteelMaterialGradeClass::ValidationCode,
                                 QStringLiteral("Steel support grade ") + Getname() + QStringLiteral(" - "),
                                 GetValidationMessage(), showError);
}
