#pragma once

// SteelMaterialSizeClass: one size of a steel family (a catalogue row such as 310UB40.4), with its
// dimensions, its full set of section properties in catalogue units, its cost and embodied-energy figures
// and its grades. The family (its shape) is not stored here: it is the shape of the steel material above
// the size, found up the parent chain. Member design reads the `_u` variants, which give the catalogue
// values in plain millimetre units. Each shape draws itself through a subclass.

#include "common/core/declared_fields.h"
#include "common/core/dorv_color.h"
#include "common/core/geometry_types.h"
#include "common/core/material_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"
#include "materials/cross_section.h"
#include "materials/steel_grade.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class DorvBuilUpElementClass;
class DorvFaceClass;
class DorvBuilUpSectionClass;
class DorvSystemDataClass;

// The working values a design pass keeps on a size; never stored.
struct SteelMaterialSizeCalculationDataType
{
    double Ixx = 0;
    double Zxx = 0;
    double CSA = 0;
    double Depth = 0;
    double SumI = 0;
    double SumIy = 0;
    double NeutralAxis = 0;
};

// Lengths in mm; second moments 10^6 mm^4, moduli 10^3 mm^3, torsion constant 10^3 mm^4, warping
// constant 10^9 mm^6.
struct SteelMaterialSizeSaveDataType
{
    double sp1 = 0;
    double depth = 0;
    double width = 0;
    double d = 0;
    double Density = 7850;
    double Mass = 0;
    double Flange_thk = 0;
    double Web_thk = 0;
    double UserCost = 0;
    double UserEnergy = 0;
    double ymod = 200000;
    double csa = 0;
    double Jxy = 0;
    double Iw = 0;
    double Ixx = 0, Zxx = 0, Sxx = 0, Rxx = 0, Cx = 0;
    double Iyy = 0, Zyy = 0, Syy = 0, Ryy = 0, Cy = 0;
    double Inn = 0, Znn = 0, Snn = 0, Rnn = 0, Cnn = 0;
    double Ipp = 0, Zpp = 0, Spp = 0, Rpp = 0, Cpp = 0;
    double Fu = 0;
    double Zmax = 0, Zmin = 0;
    double Rmax = 0, Rmin = 0;
    double Ve = 0;
    double Ro = 0;
    double Rw = 0;
    double d1 = 0;
    double Xs = 0;
    double Aesa = 0;
    double GJf = 0;
    double Ae = 0;
    double Iefx = 0, Zefx = 0;
    double IeyL = 0, ZeyL = 0, IeyR = 0, ZeyR = 0;
    double ToeRadius = 3;
    double RootRadius = 8;
    bool Preference = true;
    bool ApplyUserCost = true;
    bool LimitWidth = true;
    // 1-based numbers of the grades referenced at the last save; 0 none.
    int32_t DefaultGradeIndex = 0;
    int32_t CurrentGradeIndex = 0;

    static const DorvFieldTable<SteelMaterialSizeSaveDataType>& Fields();
};

class SteelMaterialGradeListClass : public DorvOwnedList<SteelMaterialGradeClass>
{
public:
    using DorvOwnedList<SteelMaterialGradeClass>::DorvOwnedList;
};

class SteelMaterialSizeClass
    : public DorvDeclaredFields<DorvCommonMaterialDataClass, SteelMaterialSizeSaveDataType,
                                SteelMaterialSizeClass>
{
public:
    using Record = SteelMaterialSizeSaveDataType;

    // The validation-error code of steel sizes.
    static constexpr int32_t ValidationCode = 24;

    SteelMaterialSizeClass(DorvCreateKey key, DorvObjectClass* parent);
    ~SteelMaterialSizeClass() override;

    const Record& GetsaveData() const { return data_; }
    SteelType GettypeOfSteel() const { return SteelFamilyTypeOf(*this); }

    // --- Dimensions (the setters of those that change the drawing also ask for a redraw) ---

    double Getsp1() const { return data_.sp1; }
    void Setsp1(double value) { SetDrawn(&Record::sp1, value); }
    double Getdepth() const { return data_.depth; }
    void Setdepth(double value) { SetDrawn(&Record::depth, value); }
    // Compares with Getwidth, which a shape may answer from another field.
    void Setwidth(double value);
    double Getd() const { return data_.d; }
    void Setd(double value) { SetDrawn(&Record::d, value); }
    double Getdensity() const { return data_.Density; }
    void Setdensity(double value) { SetValue(&Record::Density, value); }
    double Getmass() const { return data_.Mass; }
    void Setmass(double value) { SetValue(&Record::Mass, value); }
    double Getflange_thk() const { return data_.Flange_thk; }
    void Setflange_thk(double value) { SetDrawn(&Record::Flange_thk, value); }
    double Getweb_thk() const { return data_.Web_thk; }
    void Setweb_thk(double value) { SetDrawn(&Record::Web_thk, value); }
    double GetuserCost() const { return data_.UserCost; }
    void SetuserCost(double value) { SetValue(&Record::UserCost, value); }
    double GetuserEnergy() const { return data_.UserEnergy; }
    void SetuserEnergy(double value) { SetValue(&Record::UserEnergy, value); }
    double Getymod() const { return data_.ymod; }
    void Setymod(double value) { SetValue(&Record::ymod, value); }
    double Getcsa() const { return data_.csa; }
    void Setcsa(double value) { SetValue(&Record::csa, value); }
    double GetJxy() const { return data_.Jxy; }
    void SetJxy(double value) { SetValue(&Record::Jxy, value); }
    double GetIw() const { return data_.Iw; }
    void SetIw(double value) { SetValue(&Record::Iw, value); }

    // --- Section properties ---

    double GetIxx() const { return data_.Ixx; }
    void SetIxx(double value) { SetValue(&Record::Ixx, value); }
    double GetZxx() const { return data_.Zxx; }
    void SetZxx(double value) { SetValue(&Record::Zxx, value); }
    double GetSxx() const { return data_.Sxx; }
    void SetSxx(double value) { SetValue(&Record::Sxx, value); }
    double GetRxx() const { return data_.Rxx; }
    void SetRxx(double value) { SetValue(&Record::Rxx, value); }
    double GetCx() const { return data_.Cx; }
    void SetCx(double value) { SetValue(&Record::Cx, value); }
    // Round and square sections are the same about both axes: their y values are the x values.
    double GetIyy() const { return SameAboutBothAxes() ? data_.Ixx : data_.Iyy; }
    void SetIyy(double value) { SetMinorAxis(&Record::Iyy, GetIyy(), value); }
    double GetZyy() const { return SameAboutBothAxes() ? data_.Zxx : data_.Zyy; }
    void SetZyy(double value) { SetMinorAxis(&Record::Zyy, GetZyy(), value); }
    double GetSyy() const { return SameAboutBothAxes() ? data_.Sxx : data_.Syy; }
    void SetSyy(double value) { SetMinorAxis(&Record::Syy, GetSyy(), value); }
    double GetRyy() const { return SameAboutBothAxes() ? data_.Rxx : data_.Ryy; }
    void SetRyy(double value) { SetMinorAxis(&Record::Ryy, GetRyy(), value); }
    double GetCy() const { return data_.Cy; }
    void SetCy(double value) { SetValue(&Record::Cy, value); }
    double GetInn() const { return data_.Inn; }
    void SetInn(double value) { SetValue(&Record::Inn, value); }
    double GetZnn() const { return data_.Znn; }
    void SetZnn(double value) { SetValue(&Record::Znn, value); }
    double GetSnn() const { return data_.Snn; }
    void SetSnn(double value) { SetValue(&Record::Snn, value); }
    double GetRnn() const { return data_.Rnn; }
    void SetRnn(double value) { SetValue(&Record::Rnn, value); }
    double GetCnn() const { return data_.Cnn; }
    void SetCnn(double value) { SetValue(&Record::Cnn, value); }
    double GetIpp() const { return data_.Ipp; }
    void SetIpp(double value) { SetValue(&Record::Ipp, value); }
    double GetZpp() const { return data_.Zpp; }
    void SetZpp(double value) { SetValue(&Record::Zpp, value); }
    double GetSpp() const { return data_.Spp; }
    void SetSpp(double value) { SetValue(&Record::Spp, value); }
    double GetRpp() const { return data_.Rpp; }
    void SetRpp(double value) { SetValue(&Record::Rpp, value); }
    double GetCpp() const { return data_.Cpp; }
    void SetCpp(double value) { SetValue(&Record::Cpp, value); }
    double GetFu() const { return data_.Fu; }
    void SetFu(double value) { SetValue(&Record::Fu, value); }
    double GetZmax() const { return data_.Zmax; }
    void SetZmax(double value) { SetValue(&Record::Zmax, value); }
    double GetZmin() const { return data_.Zmin; }
    void SetZmin(double value) { SetValue(&Record::Zmin, value); }
    double GetRmax() const { return data_.Rmax; }
    void SetRmax(double value) { SetValue(&Record::Rmax, value); }
    double GetRmin() const { return data_.Rmin; }
    void SetRmin(double value) { SetValue(&Record::Rmin, value); }
    double GetVe() const { return data_.Ve; }
    void SetVe(double value) { SetValue(&Record::Ve, value); }
    double GetRo() const { return data_.Ro; }
    void SetRo(double value) { SetDrawn(&Record::Ro, value); }
    double GetRw() const { return data_.Rw; }
    void SetRw(double value) { SetDrawn(&Record::Rw, value); }
    double Getd1() const { return data_.d1; }
    void Setd1(double value) { SetValue(&Record::d1, value); }
    double GetXs() const { return data_.Xs; }
    void SetXs(double value) { SetValue(&Record::Xs, value); }
    double GetAesa() const { return data_.Aesa; }
    void SetAesa(double value) { SetValue(&Record::Aesa, value); }
    double GetGJf() const { return data_.GJf; }
    void SetGJf(double value) { SetValue(&Record::GJf, value); }
    double GetAe() const { return data_.Ae; }
    void SetAe(double value) { SetValue(&Record::Ae, value); }
    double GetIefx() const { return data_.Iefx; }
    void SetIefx(double value) { SetValue(&Record::Iefx, value); }
    double GetZefx() const { return data_.Zefx; }
    void SetZefx(double value) { SetValue(&Record::Zefx, value); }
    double GetIeyL() const { return data_.IeyL; }
    void SetIeyL(double value) { SetValue(&Record::IeyL, value); }
    double GetZeyL() const { return data_.ZeyL; }
    void SetZeyL(double value) { SetValue(&Record::ZeyL, value); }
    double GetIeyR() const { return data_.IeyR; }
    void SetIeyR(double value) { SetValue(&Record::IeyR, value); }
    double GetZeyR() const { return data_.ZeyR; }
    void SetZeyR(double value) { SetValue(&Record::ZeyR, value); }

    bool Getpreference() const { return data_.Preference; }
    void Setpreference(bool value) { SetFlag(&Record::Preference, value, true); }
    bool GetapplyUserCost() const { return data_.ApplyUserCost; }
    void SetapplyUserCost(bool value) { SetFlag(&Record::ApplyUserCost, value, false); }
    bool GetlimitWidth() const { return data_.LimitWidth; }
    void SetLimitWidth(bool value) { SetFlag(&Record::LimitWidth, value, true); }
    // The radius limits are written straight in, without notification.
    void SettoeRadius(double value) { data_.ToeRadius = value; }
    void SetrootRadius(double value) { data_.RootRadius = value; }

    // --- Derived values ---

    double GetminRo() const { return data_.Web_thk; }
    double GetminWidth() const;
    double GetmaxWidth() const;
    double GetwebDepth() const;
    double GetflangeDepth() const;
    double Getd_u() const;
    double GetCx_u() const;
    double GetCy_u() const;
    double GetRmin_u() const;
    double GetMass_u() const;
    double GetIxx_u() const { return data_.Ixx * 1e6; }
    double GetIyy_u() const { return GetIyy() * 1e6; }
    double GetInn_u() const { return data_.Inn * 1e6; }
    double GetIpp_u() const { return data_.Ipp * 1e6; }
    double GetGJf_u() const { return data_.GJf * 1e6; }
    double GetZxx_u() const { return data_.Zxx * 1e3; }
    double GetZyy_u() const { return GetZyy() * 1e3; }
    double GetZnn_u() const { return data_.Znn * 1e3; }
    double GetZpp_u() const { return data_.Zpp * 1e3; }
    double GetSxx_u() const { return data_.Sxx * 1e3; }
    double GetSyy_u() const { return GetSyy() * 1e3; }
    double GetZeyL_u() const { return data_.ZeyL * 1e3; }
    double GetZeyR_u() const { return data_.ZeyR * 1e3; }
    double GetJxy_u() const { return data_.Jxy * 1e3; }
    double GetIw_u() const { return data_.Iw * 1e9; }
    // Per metre, from the user's figures or from the family's rates; 0 without a family.
    double Getcost() const;
    double Getenergy() const;
    double GetboundingDiameter() const;
    // Closed forms per family, mm^2 and mm.
    double GetsectionArea() const;
    double GetoutsidePerimeter() const;

    // --- Calculation record ---

    double GetcalcIxx() const { return calculationData_.Ixx; }
    void SetcalcIxx(double value) { calculationData_.Ixx = value; }
    double GetcalcZxx() const { return calculationData_.Zxx; }
    void SetcalcZxx(double value) { calculationData_.Zxx = value; }
    double GetcalcCSA() const { return calculationData_.CSA; }
    void SetcalcCSA(double value) { calculationData_.CSA = value; }
    double GetcalcDepth() const { return calculationData_.Depth; }
    void SetcalcDepth(double value) { calculationData_.Depth = value; }
    double GetcalcIxx_u() const { return calculationData_.Ixx * 1e6; }
    double GetcalcZxx_u() const { return calculationData_.Zxx * 1e6; }
    double GetcalcCSA_u() const { return calculationData_.CSA * 1e6; }
    double GetcalcDepth_u() const { return calculationData_.Depth * 1e6; }
    SteelMaterialSizeCalculationDataType& GetcalculationData() { return calculationData_; }
    bool GetdoFlip() const { return doFlip_; }

    // --- Grades ---

    int GetnumberOfGrades() const { return grades_.count(); }
    int GetnumberOfValidGrades() const;
    // 1-based; nullptr outside the list.
    SteelMaterialGradeClass* GetGrade(int index) const;
    SteelMaterialGradeClass* CreateAndAddGrade();
    void RemoveGrade(SteelMaterialGradeClass* grade);
    // The first set grade of that name, letters compared without regard to case.
    SteelMaterialGradeClass* GetGradeByName(const QString& name) const;
    // Whether any grade has exactly that name.
    bool GradeNameAlreadyExists(const QString& name) const;
    SteelMaterialGradeClass* GetFirstSetGrade() const;
    // The next set grade after `grade`; nullptr when `grade` is not in the list or none follows.
    SteelMaterialGradeClass* GetNextGrade(const SteelMaterialGradeClass* grade) const;
    // The default grade, else the first grade, else nullptr.
    SteelMaterialGradeClass* GetdefaultGrade() const;
    void SetdefaultGrade(SteelMaterialGradeClass* grade);
    SteelMaterialGradeClass* GetcurrentGrade() const { return currentGrade_.Get(); }
    void SetcurrentGrade(SteelMaterialGradeClass* grade) { currentGrade_.Set(grade); }
    // Drops the grades whose names are blank.
    void UpdateModelVersion64();

    // --- Checks ---

    // The first failed check; empty when the size is valid.
    QString GetValidationMessage() const;
    // "Steel material size <name> - <message>".
    bool Validate(bool showError);
    // Validate, then every set grade's own check, stopping at the first failure.
    bool ValidateAllData(bool showError);
    bool ValidateGrades(bool showError);
    // The check before a recalculation from the dimensions; messages join `messages` when given.
    bool ValidateInput(QStringList* messages) const;
    // Recomputes the catalogue properties from the dimensions for the families that have closed forms;
    // false when the family has none or the dimensions cannot give them.
    bool RecalculateProperties();

    // --- Drawing hooks of the shapes ---

    virtual double Getwidth() const { return data_.width; }
    virtual double GetrootRadius() const;
    virtual double GettoeRadius() const;
    virtual double GetmaxRo() const;
    virtual double GetmaxRw() const;
    // Pure blue here; the shapes take theirs from the material settings.
    virtual TColor Get3DColor(const DorvSystemDataClass& settings) const;
    virtual void UpdateWebStiffnerFacePoints(DorvOwnedList<DorvFaceClass>& /*faceList*/,
                                             double /*stiffenerWidth*/)
    {}
    virtual void UpdateBuilUpSection(const TPointF& /*offset*/, bool /*fromTop*/,
                                     DorvBuilUpSectionClass& /*section*/, double /*cutDepth*/)
    {}
    // A rectangle of the size's Young's modulus at offset + (xOffset, yOffset).
    DorvBuilUpElementClass* CreateAndAddBuilUpRectangle(DorvBuilUpSectionClass& section,
                                                        const TPointF& offset, double xOffset, double yOffset,
                                                        double depth, double width);

    // --- Overrides ---

    TPoint3D GetoffsetPoint() const override;
    double GetactualDepth() const override { return data_.depth; }
    double GetactualWidth() const override { return Getwidth(); }
    void StoreSaveData() override;
    void RenumberComponents() override;
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

protected:
    // Set by a shape that draws mirrored.
    void SetdoFlip(bool value) { doFlip_ = value; }

private:
    friend Declared;
    static const DorvOwnedParts<SteelMaterialSizeClass>& Parts();

    bool SameAboutBothAxes() const;
    bool Store(double Record::*field, double value);
    void SetValue(double Record::*field, double value);
    void SetDrawn(double Record::*field, double value);
    void SetMinorAxis(double Record::*field, double current, double value);
    void SetFlag(bool Record::*field, bool value, bool toCalculate);

    SteelMaterialSizeCalculationDataType calculationData_;
    SteelMaterialGradeListClass grades_{this};
    DorvLink<SteelMaterialGradeClass> defaultGrade_{this};
    DorvLink<SteelMaterialGradeClass> currentGrade_{this};
    bool doFlip_ = false;
};
