#pragma once

// A concrete section size: one size of a concrete catalogue material (a section family such as a
// universal beam or a circular hollow section), with its dimensions, mass, density, Young's modulus and
// the full set of section properties about the x, y and principal axes, cost and energy overrides, and
// the strength grades it is offered in. It is drawn as a cross-section; each shape family has a subclass
// that builds the outline (concrete_shapes.h). The rules that depend on the family read the family of
// the material above the size, never the subclass.
//
// Catalogue units: second moments in 10^6 mm4, moduli in 10^3 mm3, torsion constant in 10^3 mm4,
// warping constant in 10^9 mm6, lengths in mm, mass in kg/m, stresses in MPa. The `_u` values are the
// same in plain millimetre units; member design reads those.

#include "common/core/declared_fields.h"
#include "common/core/dorv_color.h"
#include "common/core/material_types.h"
#include "common/core/object_link.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"
#include "common/geometry/face.h"
#include "materials/cross_section.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>

class DorvSystemDataClass;
class DorvMaterialClass;

// What a size asks of the concrete material above it: the material's section family. The material
// answers it; the size finds it up its parent chain (a catalogue material found there gives the costs).
class DorvConcreteSizeMaterial
{
public:
    virtual ConcreteType GetTypeOfConcrete() const = 0;

protected:
    DorvConcreteSizeMaterial() = default;
    ~DorvConcreteSizeMaterial() = default;
    DorvConcreteSizeMaterial(const DorvConcreteSizeMaterial&) = default;
    DorvConcreteSizeMaterial& operator=(const DorvConcreteSizeMaterial&) = default;
};

// A set of section families, one bit per family.
class ConcreteTypeSet
{
public:
    constexpr ConcreteTypeSet(std::initializer_list<ConcreteType> types)
    {
        for (const ConcreteType type : types) {
            bits_ |= Bit(type);
        }
    }
    static constexpr ConcreteTypeSet All() { return ConcreteTypeSet(0x1FFF); }
    static constexpr ConcreteTypeSet AllBut(std::initializer_list<ConcreteType> types)
    {
        return ConcreteTypeSet(All().bits_ & ~ConcreteTypeSet(types).bits_);
    }
    constexpr bool Contains(ConcreteType type) const { return (bits_ & Bit(type)) != 0; }

private:
    constexpr explicit ConcreteTypeSet(uint16_t bits) : bits_(bits) {}
    static constexpr uint16_t Bit(ConcreteType type) { return static_cast<uint16_t>(1u << type); }
    uint16_t bits_ = 0;
};

// --- Grades ---

struct ConcreteMaterialGradeSaveDataType
{
    // Compressive strength f'c, MPa.
    double Strength = 25;
    bool Preference = true;

    static const DorvFieldTable<ConcreteMaterialGradeSaveDataType>& Fields();
};

// One concrete strength grade: of a size, or a support grade of the catalogue.
class ConcreteMaterialGradeClass
    : public DorvDeclaredFields<DorvObjectClass, ConcreteMaterialGradeSaveDataType>
{
public:
    using Declared::Declared;

    static constexpr int32_t ValidationCode = 29;
    static constexpr double MinStrength = 0.01;
    static constexpr double MaxStrength = 100;

    double Getstrength() const { return data_.Strength; }
    void Setstrength(double value);
    bool Getpreference() const { return data_.Preference; }
    void Setpreference(bool value);

    // Design values that follow from the strength (AS 3600 Cl. 3.1.1.3 and Table 3.1.2), MPa.
    double GetflexuralTensileStrength() const;
    double GetuniaxialTensileStrength() const;
    double GetmeanInSituStrength() const;
    double GetelasticModulus() const;

    // Blank when the strength lies within its range.
    QString GetValidationMessage() const;
    bool Validate(bool showError);
    bool ValidateAllData(bool showError);
};

class ConcreteMaterialGradeListClass : public DorvOwnedList<ConcreteMaterialGradeClass>
{
public:
    using DorvOwnedList<ConcreteMaterialGradeClass>::DorvOwnedList;
};

// --- Sizes ---

struct ConcreteMaterialSizeSaveDataType
{
    double sp1 = 0;
    double depth = 0;
    double width = 0;
    double d = 0;
    double Density = 2400;
    double Mass = 0;
    double Flange_thk = 0;
    double Web_thk = 0;
    double UserCost = 0;
    double UserEnergy = 0;
    double ymod = 22600;
    double csa = 0;
    double Jxy = 0;
    double Iw = 0;
    double Ixx = 0;
    double Zxx = 0;
    double Sxx = 0;
    double Rxx = 0;
    double Cx = 0;
    double Iyy = 0;
    double Zyy = 0;
    double Syy = 0;
    double Ryy = 0;
    double Cy = 0;
    double Inn = 0;
    double Znn = 0;
    double Snn = 0;
    double Rnn = 0;
    double Cn = 0;
    double Ipp = 0;
    double Zpp = 0;
    double Spp = 0;
    double Rpp = 0;
    double Cp = 0;
    double Fu = 0;
    double Zmax = 0;
    double Zmin = 0;
    double Rmax = 0;
    double Rmin = 0;
    double Ve = 0;
    double Ro = 0;
    double Rw = 0;
    double d1 = 0;
    double Xs = 0;
    double Aesa = 0;
    double GJf = 0;
    double Ae = 0;
    double Iefx = 0;
    double Zefx = 0;
    double IeyL = 0;
    double ZeyL = 0;
    double IeyR = 0;
    double ZeyR = 0;
    double ToeRadius = 3;
    double RootRadius = 5;
    bool Preference = true;
    bool ApplyUserCost = true;
    bool SizeModified = false;
    int32_t DefaultGradeIndex = 0;

    static const DorvFieldTable<ConcreteMaterialSizeSaveDataType>& Fields();
};

class ConcreteMaterialSizeClass
    : public DorvDeclaredFields<DorvCommonMaterialDataClass, ConcreteMaterialSizeSaveDataType,
                                ConcreteMaterialSizeClass>
{
public:
    ConcreteMaterialSizeClass(DorvCreateKey key, DorvObjectClass* parent);
    ~ConcreteMaterialSizeClass() override;

    static constexpr int32_t ValidationCode = 28;
    // The colour of the families without an outline.
    static constexpr TColor NoOutlineColor = 0xFF0000;

    // --- Record properties ---

    double Getsp1() const { return data_.sp1; }
    void Setsp1(double value) { SetReal(&Record::sp1, value, data_.sp1, rs_Redraw); }
    double Getdepth() const { return data_.depth; }
    void Setdepth(double value) { SetReal(&Record::depth, value, data_.depth, rs_Redraw | rs_Size); }
    // Compares with the family rule's width, writes the width field.
    void Setwidth(double value) { SetReal(&Record::width, value, Getwidth(), rs_Redraw | rs_Size); }
    double Getd() const { return data_.d; }
    void Setd(double value) { SetReal(&Record::d, value, data_.d, rs_Redraw); }
    double Getdensity() const { return data_.Density; }
    void Setdensity(double value) { SetReal(&Record::Density, value, data_.Density, {}); }
    double Getmass() const { return data_.Mass; }
    void Setmass(double value) { SetReal(&Record::Mass, value, data_.Mass, {}); }
    double Getflange_thk() const { return data_.Flange_thk; }
    void Setflange_thk(double value) { SetReal(&Record::Flange_thk, value, data_.Flange_thk, rs_Redraw); }
    double Getweb_thk() const { return data_.Web_thk; }
    void Setweb_thk(double value) { SetReal(&Record::Web_thk, value, data_.Web_thk, rs_Redraw); }
    double GetuserCost() const { return data_.UserCost; }
    void SetuserCost(double value) { SetReal(&Record::UserCost, value, data_.UserCost, {}); }
    double GetuserEnergy() const { return data_.UserEnergy; }
    void SetuserEnergy(double value) { SetReal(&Record::UserEnergy, value, data_.UserEnergy, {}); }
    double Getymod() const { return data_.ymod; }
    void Setymod(double value) { SetReal(&Record::ymod, value, data_.ymod, {}); }
    double Getcsa() const { return data_.csa; }
    void Setcsa(double value) { SetReal(&Record::csa, value, data_.csa, {}); }
    double GetJxy() const { return data_.Jxy; }
    void SetJxy(double value) { SetReal(&Record::Jxy, value, data_.Jxy, {}); }
    double GetIw() const { return data_.Iw; }
    void SetIw(double value) { SetReal(&Record::Iw, value, data_.Iw, {}); }
    double GetIxx() const { return data_.Ixx; }
    void SetIxx(double value) { SetReal(&Record::Ixx, value, data_.Ixx, {}); }
    double GetZxx() const { return data_.Zxx; }
    void SetZxx(double value) { SetReal(&Record::Zxx, value, data_.Zxx, {}); }
    double GetSxx() const { return data_.Sxx; }
    void SetSxx(double value) { SetReal(&Record::Sxx, value, data_.Sxx, {}); }
    double GetRxx() const { return data_.Rxx; }
    void SetRxx(double value) { SetReal(&Record::Rxx, value, data_.Rxx, {}); }
    double GetCx() const { return data_.Cx; }
    void SetCx(double value) { SetReal(&Record::Cx, value, data_.Cx, {}); }
    double GetIyy() const;
    // The y and p setters compare with the family rule's value and write their own field.
    void SetIyy(double value) { SetReal(&Record::Iyy, value, GetIyy(), {}); }
    double GetZyy() const;
    void SetZyy(double value) { SetReal(&Record::Zyy, value, GetZyy(), {}); }
    double GetSyy() const;
    void SetSyy(double value) { SetReal(&Record::Syy, value, GetSyy(), {}); }
    double GetRyy() const;
    void SetRyy(double value) { SetReal(&Record::Ryy, value, GetRyy(), {}); }
    double GetCy() const { return data_.Cy; }
    void SetCy(double value) { SetReal(&Record::Cy, value, data_.Cy, {}); }
    double GetInn() const { return data_.Inn; }
    void SetInn(double value) { SetReal(&Record::Inn, value, data_.Inn, {}); }
    double GetZnn() const { return data_.Znn; }
    void SetZnn(double value) { SetReal(&Record::Znn, value, data_.Znn, {}); }
    double GetSnn() const { return data_.Snn; }
    void SetSnn(double value) { SetReal(&Record::Snn, value, data_.Snn, {}); }
    double GetRnn() const { return data_.Rnn; }
    void SetRnn(double value) { SetReal(&Record::Rnn, value, data_.Rnn, {}); }
    double GetCn() const { return data_.Cn; }
    void SetCn(double value) { SetReal(&Record::Cn, value, data_.Cn, {}); }
    double GetIpp() const;
    void SetIpp(double value) { SetReal(&Record::Ipp, value, GetIpp(), {}); }
    double GetZpp() const;
    void SetZpp(double value) { SetReal(&Record::Zpp, value, GetZpp(), {}); }
    double GetSpp() const;
    void SetSpp(double value) { SetReal(&Record::Spp, value, GetSpp(), {}); }
    double GetRpp() const;
    void SetRpp(double value) { SetReal(&Record::Rpp, value, GetRpp(), {}); }
    double GetCp() const { return data_.Cp; }
    void SetCp(double value) { SetReal(&Record::Cp, value, data_.Cp, {}); }
    double GetFu() const { return data_.Fu; }
    void SetFu(double value) { SetReal(&Record::Fu, value, data_.Fu, {}); }
    double GetZmax() const { return data_.Zmax; }
    void SetZmax(double value) { SetReal(&Record::Zmax, value, data_.Zmax, {}); }
    double GetZmin() const { return data_.Zmin; }
    void SetZmin(double value) { SetReal(&Record::Zmin, value, data_.Zmin, {}); }
    double GetRmax() const { return data_.Rmax; }
    void SetRmax(double value) { SetReal(&Record::Rmax, value, data_.Rmax, {}); }
    double GetRmin() const { return data_.Rmin; }
    void SetRmin(double value) { SetReal(&Record::Rmin, value, data_.Rmin, {}); }
    double GetVe() const { return data_.Ve; }
    void SetVe(double value) { SetReal(&Record::Ve, value, data_.Ve, {}); }
    double GetRo() const { return data_.Ro; }
    void SetRo(double value) { SetReal(&Record::Ro, value, data_.Ro, rs_Redraw); }
    double GetRw() const { return data_.Rw; }
    void SetRw(double value) { SetReal(&Record::Rw, value, data_.Rw, rs_Redraw); }
    double Getd1() const { return data_.d1; }
    void Setd1(double value) { SetReal(&Record::d1, value, data_.d1, {}); }
    double GetXs() const { return data_.Xs; }
    void SetXs(double value) { SetReal(&Record::Xs, value, data_.Xs, {}); }
    double GetAesa() const { return data_.Aesa; }
    void SetAesa(double value) { SetReal(&Record::Aesa, value, data_.Aesa, {}); }
    double GetGJf() const { return data_.GJf; }
    void SetGJf(double value) { SetReal(&Record::GJf, value, data_.GJf, {}); }
    double GetAe() const { return data_.Ae; }
    void SetAe(double value) { SetReal(&Record::Ae, value, data_.Ae, {}); }
    double GetIefx() const { return data_.Iefx; }
    void SetIefx(double value) { SetReal(&Record::Iefx, value, data_.Iefx, {}); }
    double GetZefx() const { return data_.Zefx; }
    void SetZefx(double value) { SetReal(&Record::Zefx, value, data_.Zefx, {}); }
    double GetIeyL() const { return data_.IeyL; }
    void SetIeyL(double value) { SetReal(&Record::IeyL, value, data_.IeyL, {}); }
    double GetZeyL() const { return data_.ZeyL; }
    void SetZeyL(double value) { SetReal(&Record::ZeyL, value, data_.ZeyL, {}); }
    double GetIeyR() const { return data_.IeyR; }
    void SetIeyR(double value) { SetReal(&Record::IeyR, value, data_.IeyR, {}); }
    double GetZeyR() const { return data_.ZeyR; }
    void SetZeyR(double value) { SetReal(&Record::ZeyR, value, data_.ZeyR, {}); }
    // Fillet radii of the outline: the smaller of the stored radius and the thickness it rounds.
    virtual double GettoeRadius() const;
    virtual double GetrootRadius() const;
    // The stored radii, before the family's rule.
    double GetsaveToeRadius() const { return data_.ToeRadius; }
    double GetsaveRootRadius() const { return data_.RootRadius; }
    void SettoeRadius(double value) { data_.ToeRadius = value; }
    void SetrootRadius(double value) { data_.RootRadius = value; }
    bool Getpreference() const { return data_.Preference; }
    void Setpreference(bool value);
    bool GetapplyUserCost() const { return data_.ApplyUserCost; }
    void SetapplyUserCost(bool value);
    bool GetsizeModified() const { return data_.SizeModified; }
    void SetsizeModified(bool value) { data_.SizeModified = value; }
    bool GetdoFlip() const { return doFlip_; }

    // --- Family ---

    // The section family of the nearest concrete material above; ct_NotDef without one.
    ConcreteType GettypeOfConcrete() const;

    // --- Grades ---

    ConcreteMaterialGradeClass* CreateAndAddGrade();
    void RemoveGrade(ConcreteMaterialGradeClass* grade);
    // 1-based.
    ConcreteMaterialGradeClass* GetGrade(int index) const { return grades_->GetItem(index); }
    int GetnumberOfGrades() const { return grades_->count(); }
    // Names compared without regard to case; nullptr when absent.
    ConcreteMaterialGradeClass* GetGradeByName(const QString& name) const;
    // The grade after `grade`; nullptr after the last or for a grade not in the list.
    ConcreteMaterialGradeClass* GetNextGrade(const ConcreteMaterialGradeClass* grade) const;
    // Exactly the name, letter case included.
    bool GradeNameAlreadyExists(const QString& name) const;
    // The default grade when set, else the first grade, else nullptr.
    ConcreteMaterialGradeClass* GetdefaultGrade() const;
    void SetdefaultGrade(ConcreteMaterialGradeClass* grade);
    // Data of older versions held grades with blank names: they go.
    void UpdateModelVersion54();

    // --- Values in millimetre units ---

    double Getd_u() const;
    double GetMass_u() const;
    double GetJxy_u() const { return data_.Jxy * 1e3; }
    double GetGJf_u() const { return data_.GJf * 1e6; }
    double GetIw_u() const { return data_.Iw * 1e9; }
    double GetIxx_u() const { return data_.Ixx * 1e6; }
    double GetZxx_u() const { return data_.Zxx * 1e3; }
    double GetCx_u() const;
    double GetIyy_u() const { return GetIyy() * 1e6; }
    double GetZyy_u() const { return GetZyy() * 1e3; }
    double GetZeyL_u() const { return data_.ZeyL * 1e3; }
    double GetZeyR_u() const { return data_.ZeyR * 1e3; }
    double GetCy_u() const;
    double GetSxx_u() const { return data_.Sxx * 1e3; }
    double GetSyy_u() const { return GetSyy() * 1e3; }
    double GetRmin_u() const;
    double GetInn_u() const { return data_.Inn * 1e6; }
    double GetIpp_u() const { return GetIpp() * 1e6; }
    double GetZnn_u() const { return data_.Znn * 1e3; }
    double GetZpp_u() const { return GetZpp() * 1e3; }

    // --- Derived values ---

    double GetmaxRw() const;
    double GetmaxRo() const;
    double GetminRo() const { return data_.Web_thk; }
    double GetminWidth() const;
    double GetmaxWidth() const;
    // Per metre; from the material's rates unless the size's own apply.
    double Getcost() const;
    double Getenergy() const;
    // Closed forms per family (concrete_shapes.cpp), mm and mm2.
    double GetoutsidePerimeter() const;
    double GetsectionArea() const { return GetSectionArea(); }
    // The centroid of the 2D outline faces merged into one polygon.
    TPoint3D GetCentroidXY() const { return GetCentroid(); }

    // --- Checks ---

    // The first failing check's message; blank when the size is valid.
    QString GetValidationMessage() const;
    bool Validate(bool showError);
    // The size, then its grades in order.
    bool ValidateAllData(bool showError);

    // --- New virtual operations ---

    virtual double Getwidth() const;
    // The settings' colour of the outline's face material; blue for the families without an outline.
    virtual TColor Get3DColor(const DorvSystemDataClass& systemData) const;
    // The face material of the family's outline faces; fmt_NotDef for the families drawn without one.
    virtual FaceMaterialTypeSet GetoutlineMaterial() const { return fmt_NotDef; }
    // Adds the stiffener faces of the family, each side of the web, `stiffenerWidth` wide.
    virtual void UpdateWebStiffnerFacePoints(DorvFaceListClass& faceList, double stiffenerWidth) const;
    // The entries the calculation needs; one text per fault added to `messages` when given.
    virtual bool ValidateInput(QStringList* messages) const;
    // Recomputes the properties that have closed forms for the family; false, nothing stored, when the
    // dimensions cannot give finite values.
    virtual bool RecalculateProperties();
    // Adds the family's outline faces to the drawing faces just emptied; nothing by default.
    virtual void AddOutlineFaces() {}

    // --- Overrides ---

    TPoint3D GetoffsetPoint() const override;
    double GetactualDepth() const override { return data_.depth; }
    double GetactualWidth() const override { return Getwidth(); }
    void CreateLists() override;
    // The inherited faces emptied, then the family's outline.
    bool CalculateDrawingFaces() override;
    void StoreSaveData() override;
    void RenumberComponents() override;
    void FixUp() override;
    void PastePropertiesTo(DorvObjectClass& target, bool copyName) override;

protected:
    virtual double GetSectionArea() const;
    virtual TPoint3D GetCentroid() const;
    // A new drawing face of the type, in the family's face material.
    DorvFaceClass& CreateOutlineFace(FaceTypeSet type = fct_For23D);
    void SetdoFlip(bool value) { doFlip_ = value; }

private:
    friend Declared;
    using Record = ConcreteMaterialSizeSaveDataType;

    // The grades, before the cross-section's children in snapshots and files.
    static const DorvOwnedParts<ConcreteMaterialSizeClass>& Parts();

    enum RealSetterFlag : unsigned
    {
        rs_Redraw = 1,
        rs_Size = 2
    };
    void SetReal(double Record::*field, double value, double current, unsigned flags);
    // The material's family rule: the x value stands for y (and n for p) in the symmetric families.
    bool UsesXForY() const;
    bool UsesNForP() const;
    const DorvMaterialClass* GetMaterial() const;
    int DefaultGradeNumber() const;

    std::unique_ptr<ConcreteMaterialGradeListClass> grades_;
    DorvLink<ConcreteMaterialGradeClass> defaultGrade_{this};
    bool doFlip_ = false;
};

// The sizes of a concrete material, 1-based.
class ConcreteMaterialSizeListClass : public DorvOwnedList<ConcreteMaterialSizeClass>
{
public:
    using DorvOwnedList<ConcreteMaterialSizeClass>::DorvOwnedList;
};
