#pragma once

// TecBeam codes: the product codes of an MTB material, an I section of timber flanges and a thin
// full-depth web that may carry a regular row of service holes. On top of the I-section geometry and the
// published capacities a code holds the hole pattern (shape, size, end offset, spacing) with its limits,
// gives the hole positions along a length, and a moment capacity that grows with the design length for
// the three standard web thicknesses. It keeps one results object per design method.

#include "common/core/declared_fields.h"
#include "common/core/member_types.h"
#include "common/core/object_list.h"
#include "common/core/owned_parts.h"
#include "materials/manufactured_code.h"

#include <QString>

#include <cstdint>
#include <memory>

struct ZiruriRedBeamResultsSaveDataType
{
    // The length the capacity was worked for, mm.
    double DesignLength = 0;
    // kN·m.
    double MomentMax = 0;

    static const DorvFieldTable<ZiruriRedBeamResultsSaveDataType>& Fields();
};

// The moment capacity of a code for one design length.
class ZiruriRedBeamResultsClass : public DorvDeclaredFields<DorvObjectClass, ZiruriRedBeamResultsSaveDataType>
{
public:
    using Declared::Declared;

    double GetdesignLength() const { return data_.DesignLength; }
    void SetdesignLength(double value) { data_.DesignLength = value; }
    double GetmomentMax() const { return data_.MomentMax; }
    void SetmomentMax(double value) { data_.MomentMax = value; }
};

class ZiruriRedBeamWorkingStressResultsClass : public ZiruriRedBeamResultsClass
{
public:
    using ZiruriRedBeamResultsClass::ZiruriRedBeamResultsClass;
};

class ZiruriRedBeamLimitStateResultsClass : public ZiruriRedBeamResultsClass
{
public:
    using ZiruriRedBeamResultsClass::ZiruriRedBeamResultsClass;
};

// Results by design length, as member design keeps them.
class ZiruriRedBeamResultsListClass : public DorvOwnedList<ZiruriRedBeamResultsClass>
{
public:
    using DorvOwnedList<ZiruriRedBeamResultsClass>::DorvOwnedList;
};

struct ZiruriRedBeamCodeSaveDataType
{
    bool HoleApply = true;
    ElementShapeTypeSet HoleShapeType = est_Circle;
    // The usable hole zone starts this far from each end, mm.
    int32_t HoleEndOffset = 0;
    // Centre distance of neighbouring holes, mm.
    int32_t HoleSpacing = 0;
    // The diameter or side of round and square holes, mm.
    int32_t HoleDepth = 0;
    // Along the beam, for rectangular, oval and strip holes, mm.
    int32_t HoleWidth = 0;

    static const DorvFieldTable<ZiruriRedBeamCodeSaveDataType>& Fields();
};

class ZiruriRedBeamCodeClass
    : public DorvDeclaredFields<CommonManufacturedCodeClass, ZiruriRedBeamCodeSaveDataType,
                                ZiruriRedBeamCodeClass>
{
public:
    // Limits of the hole pattern, mm.
    static constexpr int32_t HoleEndOffsetMin = 100;
    static constexpr int32_t HoleEndOffsetMax = 1000;
    static constexpr int32_t HoleSpacingFloor = 200;
    static constexpr int32_t HoleSpacingMax = 1000;
    static constexpr int32_t HoleDepthMin = 10;
    // The hole zone of a length cut at its ends is the whole length less this, mm.
    static constexpr int32_t EndCutAllowance = 20;

    using Declared::Declared;

    bool GetholeApply() const { return data_.HoleApply; }
    void SetholeApply(bool value) { SetHole(&Record::HoleApply, value); }
    ElementShapeTypeSet GetholeShapeType() const { return data_.HoleShapeType; }
    void SetholeShapeType(ElementShapeTypeSet value) { SetHole(&Record::HoleShapeType, value); }
    int32_t GetholeEndOffset() const { return data_.HoleEndOffset; }
    void SetholeEndOffset(int32_t value) { SetHole(&Record::HoleEndOffset, value); }
    int32_t GetholeSpacing() const { return data_.HoleSpacing; }
    void SetholeSpacing(int32_t value) { SetHole(&Record::HoleSpacing, value); }
    int32_t GetholeDepth() const { return data_.HoleDepth; }
    void SetholeDepth(int32_t value) { SetHole(&Record::HoleDepth, value); }
    // The size along the beam: the stored width for rectangular, oval and strip holes, the depth for
    // round and square ones. The setter stores the width.
    int32_t GetholeWidth() const;
    void SetholeWidth(int32_t value) { SetHole(&Record::HoleWidth, value); }

    // One and a half hole widths (halves to even), but never under 200.
    int32_t GetholeSpacingMin() const;
    // The depth between the flange centres, whole millimetres.
    int32_t GetholeDepthMax() const;

    ZiruriRedBeamResultsClass* GetworkingStressResults() const { return workingStressResults_.get(); }
    ZiruriRedBeamResultsClass* GetlimitStateResults() const { return limitStateResults_.get(); }

    // The moment capacity for a length of `lengthMm`: from the web thickness where it is one of the
    // standard three, otherwise the published capacity of the design method.
    void CalculateProperties(const LoadMaterialCollectionRecord& options, DesignMethodTypeSet method,
                             ZiruriRedBeamResultsClass& results, double lengthMm) const;
    // Both results for the unit length, when the code validates quietly.
    void RecalculateProperties(const LoadMaterialCollectionRecord& options) override;
    // The hole centres along `lengthMm`, from its start, whole millimetres separated by single blanks,
    // the row centred on mid-length; empty without holes.
    QString GetHolePositionString(bool endCut, double lengthMm) const;
    QString GetValidationMessage() const override;

    void CreateOwnedObjects() override;
    static const DorvOwnedParts<ZiruriRedBeamCodeClass>& Parts();

private:
    using Record = ZiruriRedBeamCodeSaveDataType;

    template <class T>
    void SetHole(T Record::*field, T value)
    {
        if (data_.*field != value) {
            data_.*field = value;
            SetModified();
            SetToCalculate();
        }
    }

    std::unique_ptr<ZiruriRedBeamWorkingStressResultsClass> workingStressResults_;
    std::unique_ptr<ZiruriRedBeamLimitStateResultsClass> limitStateResults_;
};
