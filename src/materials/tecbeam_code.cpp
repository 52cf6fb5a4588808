#include "materials/tecbeam_code.h"

#include "common/core/number_format.h"

#include <QStringList>

#include <cmath>
#include <cstdint>

// -------------------- Results --------------------

namespace {

using RR = ZiruriRedBeamResultsSaveDataType;

// Worked in memory and kept in snapshots; never in files.
constexpr DorvFieldRow<RR> resultsFields[] = {
    {"DesignLength", nullptr, dfr_RunTime, dcr_Copy, DorvField<&RR::DesignLength>()},
    {"MomentMax", nullptr, dfr_RunTime, dcr_Copy, DorvField<&RR::MomentMax>()},
};

} // namespace

const DorvFieldTable<RR>& ZiruriRedBeamResultsSaveDataType::Fields()
{
    static const DorvFieldTable<RR> table("ZiruriRedBeamResultsClass", resultsFields);
    return table;
}

// -------------------- The code's record --------------------

namespace {

using R = ZiruriRedBeamCodeSaveDataType;
using Z = ZiruriRedBeamCodeClass;

constexpr DorvFieldRow<R> holeFields[] = {
    {"HoleApply", nullptr, dfr_File, dcr_Setter, DorvField<&R::HoleApply>(), dww_NotDefault,
     DorvPasteBy<Z, &Z::SetholeApply, &R::HoleApply>()},
    {"HoleShapeType", nullptr, dfr_File, dcr_Setter, DorvField<&R::HoleShapeType>(), dww_NotDefault,
     DorvPasteBy<Z, &Z::SetholeShapeType, &R::HoleShapeType>()},
    {"HoleEndOffset", nullptr, dfr_File, dcr_Setter, DorvField<&R::HoleEndOffset>(), dww_NotDefault,
     DorvPasteBy<Z, &Z::SetholeEndOffset, &R::HoleEndOffset>()},
    {"HoleSpacing", nullptr, dfr_File, dcr_Setter, DorvField<&R::HoleSpacing>(), dww_NotDefault,
     DorvPasteBy<Z, &Z::SetholeSpacing, &R::HoleSpacing>()},
    {"HoleDepth", nullptr, dfr_File, dcr_Setter, DorvField<&R::HoleDepth>(), dww_NotDefault,
     DorvPasteBy<Z, &Z::SetholeDepth, &R::HoleDepth>()},
    // The target takes the size along the beam, which is the depth of a round or square hole.
    {"HoleWidth", nullptr, dfr_File, dcr_Setter, DorvField<&R::HoleWidth>(), dww_NotDefault,
     +[](const R& source, DorvObjectClass& target) {
         static_cast<Z&>(target).SetholeWidth(
             source.HoleShapeType == est_Circle || source.HoleShapeType == est_Square ? source.HoleDepth
                                                                                      : source.HoleWidth);
     }},
};

constexpr const char* holeFileOrder[] = {"HoleApply", "HoleEndOffset", "HoleSpacing",
                                         "HoleDepth", "HoleWidth",     "HoleShapeType"};

// The moment factor of each standard web thickness (mm).
struct WebMomentFactor
{
    double webThick;
    double factor;
};
constexpr WebMomentFactor webMomentFactors[] = {{0.8, 17.6}, {1.0, 22}, {1.2, 26.6}};
constexpr double WebThickTolerance = 1e-12;

double MomentFactorOf(double webThick)
{
    for (const WebMomentFactor& web : webMomentFactors) {
        if (std::fabs(webThick - web.webThick) <= WebThickTolerance) {
            return web.factor;
        }
    }
    return 0;
}

} // namespace

const DorvFieldTable<R>& ZiruriRedBeamCodeSaveDataType::Fields()
{
    static const DorvFieldTable<R> table("ZiruriRedBeamCodeClass", holeFields, holeFileOrder);
    return table;
}

// -------------------- ZiruriRedBeamCodeClass --------------------

const DorvOwnedParts<ZiruriRedBeamCodeClass>& ZiruriRedBeamCodeClass::Parts()
{
    // Each results object takes back only a snapshot child of exactly its own class.
    static constexpr DorvOwnedPart<Z> parts[] = {
        DorvOwnedSlot<&Z::workingStressResults_>("workingStressResults", dow_SnapshotOnly, false, dop_Child,
                                                 don_AsAsked, dot_ExactClass),
        DorvOwnedSlot<&Z::limitStateResults_>("limitStateResults", dow_SnapshotOnly, false, dop_Child,
                                              don_AsAsked, dot_ExactClass),
    };
    static const DorvOwnedParts<Z> table(parts);
    return table;
}

void ZiruriRedBeamCodeClass::CreateOwnedObjects()
{
    Declared::CreateOwnedObjects();
    SetOwned(workingStressResults_, DorvCreate<ZiruriRedBeamWorkingStressResultsClass>(this));
    SetOwned(limitStateResults_, DorvCreate<ZiruriRedBeamLimitStateResultsClass>(this));
}

int32_t ZiruriRedBeamCodeClass::GetholeWidth() const
{
    switch (data_.HoleShapeType) {
    case est_Rectangle:
    case est_Oval:
    case est_Strip:
        return data_.HoleWidth;
    default:
        return data_.HoleDepth;
    }
}

int32_t ZiruriRedBeamCodeClass::GetholeSpacingMin() const
{
    const auto spacing = static_cast<int32_t>(RoundHalfEven(1.5 * GetholeWidth()));
    return spacing <= HoleSpacingFloor ? HoleSpacingFloor : spacing;
}

int32_t ZiruriRedBeamCodeClass::GetholeDepthMax() const
{
    return static_cast<int32_t>(
        std::trunc(Getdepth() - GetflangeDepthTop() / 2.0 - GetflangeDepthBottom() / 2.0));
}

void ZiruriRedBeamCodeClass::CalculateProperties(const LoadMaterialCollectionRecord& /*options*/,
                                                 DesignMethodTypeSet method,
                                                 ZiruriRedBeamResultsClass& results, double lengthMm) const
{
    // The results always name the length they hold, so that a list of results kept by design length
    // finds a published capacity again instead of adding an entry for it on every calculation.
    results.SetdesignLength(lengthMm);
    const double factor = MomentFactorOf(GetwebThick());
    if (std::fabs(factor) <= WebThickTolerance) {
        const ManufacturedPropertiesRecord& published =
            method == dmt_LimitState ? GetlimitStateData() : GetworkingStressData();
        results.SetmomentMax(published.MomentMax);
        return;
    }
    // The flanges carry the moment: the factor times the length times the distance between the
    // flange centres, N·mm scaled to kN·m.
    const double leverArm = Getdepth() - (GetflangeDepthTop() + GetflangeDepthBottom()) / 2.0;
    results.SetmomentMax(factor * lengthMm * leverArm * 1e-6);
}

void ZiruriRedBeamCodeClass::RecalculateProperties(const LoadMaterialCollectionRecord& options)
{
    if (!Validate(nullptr, nullptr, false)) {
        return;
    }
    CalculateProperties(options, dmt_PermissibleStress, *workingStressResults_, GetbaseLength());
    CalculateProperties(options, dmt_LimitState, *limitStateResults_, GetbaseLength());
}

QString ZiruriRedBeamCodeClass::GetHolePositionString(bool endCut, double lengthMm) const
{
    // A code whose spacing is not yet entered has no row of holes to place.
    if (!data_.HoleApply || data_.HoleSpacing <= 0) {
        return {};
    }
    const auto rounded = static_cast<int64_t>(RoundHalfEven(lengthMm));
    const int64_t usable = rounded - (endCut ? EndCutAllowance : 2 * int64_t{data_.HoleEndOffset});
    const int64_t width = GetholeWidth();
    if (width >= usable) {
        return {};
    }
    const int64_t spaces = (usable - width) / data_.HoleSpacing;
    const auto first = static_cast<int64_t>(RoundHalfEven(lengthMm / 2 - spaces * data_.HoleSpacing / 2.0));
    QStringList positions;
    for (int64_t i = 0; i <= spaces; ++i) {
        positions << QString::number(first + i * data_.HoleSpacing);
    }
    return positions.join(QLatin1Char(' '));
}

QString ZiruriRedBeamCodeClass::GetValidationMessage() const
{
    if (!(GetbaseLength() > 0)) {
        return QStringLiteral("The value for unit length must be greater than 0.");
    }
    QString message = Declared::GetValidationMessage();
    if (!message.isEmpty() || !data_.HoleApply) {
        return message;
    }
    struct RangeCheck
    {
        const char* name;
        int32_t value;
        int32_t min;
        int32_t max;
    };
    const RangeCheck checks[] = {
        {"hole end offset", data_.HoleEndOffset, HoleEndOffsetMin, HoleEndOffsetMax},
        {"hole spacing", data_.HoleSpacing, GetholeSpacingMin(), HoleSpacingMax},
        {"hole depth", data_.HoleDepth, HoleDepthMin, GetholeDepthMax()},
    };
    for (const RangeCheck& check : checks) {
        if (check.value < check.min || check.value > check.max) {
            return QStringLiteral("The value for ") + QLatin1StringView(check.name) +
                   QStringLiteral(" must be between ") + QString::number(check.min) +
                   QStringLiteral(" and ") + QString::number(check.max) + QStringLiteral(".");
        }
    }
    return {};
}
