#pragma once

// The strengths a steel catalogue carries: the grades of one steel size (yield stresses of the section
// and of its web, compactness, form factor and effective moduli) and the support grades of the catalogue
// (the compressive strength of a steel support material). Member steel data name a grade of their size,
// member supports a support grade, by name.

#include "common/core/declared_fields.h"
#include "common/core/material_types.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What the sizes and grades of a steel family ask of the steel material above them: the family's
// shape, which decides the checks and formulas that apply, and its cost and embodied-energy rates.
class DorvSteelFamily
{
public:
    virtual SteelType SteelFamilyType() const = 0;
    // Cost per tonne of the family.
    virtual double SteelFamilyCostPerTonne() const = 0;
    // Embodied energy per kilogram of the family.
    virtual double SteelFamilyEmbodiedEnergy() const = 0;

protected:
    DorvSteelFamily() = default;
    ~DorvSteelFamily() = default;
    DorvSteelFamily(const DorvSteelFamily&) = default;
    DorvSteelFamily& operator=(const DorvSteelFamily&) = default;
};

// The shape of the steel family above `object`; NotDef without one.
SteelType SteelFamilyTypeOf(const DorvObjectClass& object);

// Takes `code` out of the validation-error set; when `message` is not empty, shows prefix + message when
// asked, records `code` again and answers false.
bool ReportSteelValidation(int32_t code, const QString& prefix, const QString& message, bool showError);

struct SteelMaterialGradeSaveDataType
{
    QString CompactX;
    QString CompactY;
    double Kf = 0;
    double Zex = 0;
    double Zey = 0;
    int32_t GradeValues = 0;
    int32_t GradeValuesWeb = 0;
    bool Preference = true;

    static const DorvFieldTable<SteelMaterialGradeSaveDataType>& Fields();
};

// One steel grade of a size; its name is the grade's name (such as "300" or "C450L0").
class SteelMaterialGradeClass : public DorvDeclaredFields<DorvObjectClass, SteelMaterialGradeSaveDataType>
{
public:
    using Declared::Declared;

    // The validation-error code of steel grades and support grades.
    static constexpr int32_t ValidationCode = 25;

    QString GetcompactX() const { return data_.CompactX; }
    void SetcompactX(const QString& value) { SetCompactness(data_.CompactX, value); }
    QString GetcompactY() const { return data_.CompactY; }
    void SetcompactY(const QString& value) { SetCompactness(data_.CompactY, value); }
    double GetKf() const { return data_.Kf; }
    void SetKf(double value) { SetCalculated(&Record::Kf, value); }
    double GetZex() const { return data_.Zex; }
    void SetZex(double value) { SetCalculated(&Record::Zex, value); }
    double GetZey() const { return data_.Zey; }
    void SetZey(double value) { SetCalculated(&Record::Zey, value); }
    // Yield stress, MPa.
    int32_t GetgradeValues() const { return data_.GradeValues; }
    void SetgradeValues(int32_t value) { SetCalculated(&Record::GradeValues, value); }
    int32_t GetgradeValuesWeb() const { return data_.GradeValuesWeb; }
    void SetgradeValuesWeb(int32_t value) { SetCalculated(&Record::GradeValuesWeb, value); }
    bool Getpreference() const { return data_.Preference; }
    void Setpreference(bool value);

    // The name holds more than blanks.
    bool GetisSet() const;
    SteelType GettypeOfSteel() const { return SteelFamilyTypeOf(*this); }

    // The first failed check; empty when the grade is valid.
    QString GetValidationMessage() const;
    // "Steel material grade <name> - <message>".
    bool Validate(bool showError);
    // As Validate, the text led by "Steel material size <size> - " when the grade lies under a size.
    bool ValidateAllData(bool showError);
    // The yield-stress check before a recalculation of round and inverted-tee sizes; the message joins
    // `messages` when given.
    bool ValidateInput(QStringList* messages) const;

private:
    using Record = SteelMaterialGradeSaveDataType;

    void SetCompactness(QString& field, const QString& value);
    template <class T>
    void SetCalculated(T Record::*field, T value)
    {
        if (field_table_detail::Same(data_.*field, value)) {
            return;
        }
        data_.*field = value;
        SetModified();
        SetToCalculate();
    }
};

struct SteelSupportGradeSaveDataType
{
    // Compressive strength, MPa.
    double Strength = 250;

    static const DorvFieldTable<SteelSupportGradeSaveDataType>& Fields();
};

// One support grade of the steel catalogue; its name is the grade's name.
class SteelSupportGradeClass : public DorvDeclaredFields<DorvObjectClass, SteelSupportGradeSaveDataType>
{
public:
    using Declared::Declared;

    static constexpr double MinStrength = 100;
    static constexpr double MaxStrength = 600;

    double Getstrength() const { return data_.Strength; }
    void Setstrength(double value);
    bool GetisSet() const;

    QString GetValidationMessage() const;
    // "Steel support grade <name> - <message>".
    bool Validate(bool showError);
    bool ValidateAllData(bool showError) { return Validate(showError); }
};
