#include <gtest/gtest.h>

#include "code_test_values.h"
#include "common/core/calculation_errors.h"
#include "materials/tecbeam_code.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <memory>
#include <typeinfo>

namespace {

using Code = ZiruriRedBeamCodeClass;

// A code whose section, capacities, unit length and hole pattern all pass: D 300, flanges 45 and 40,
// web 1.0, round holes of 100 at 600 centres starting 300 from each end.
std::unique_ptr<Code> ValidCode()
{
    auto code = DorvCreate<Code>(nullptr);
    code->Setname(QStringLiteral("T300"));
    SetSection(*code, {300, 45, 40, 90, 1.0});
    code->SetEI(400);
    code->SetGJ(1);
    code->SetGAW(2);
    code->SetworkingStressData(Capacities(5));
    code->SetlimitStateData(Capacities(6));
    code->Setweight(4.2);
    code->SetbaseLength(6000);
    code->SetholeEndOffset(300);
    code->SetholeSpacing(600);
    code->SetholeDepth(100);
    return code;
}

} // namespace

TEST(TecBeamCode, MomentCapacityGrowsWithTheDesignLengthForTheStandardWebs)
{
    struct Case
    {
        const char* what;
        Section section;
        double lengthMm;
        double momentWorkingStress;
        double momentLimitState;
        double designLength;
    };
    // M = k × L × (D − (ht + hb) / 2) × 10⁻⁶ with k 17.6, 22, 26.6 for webs 0.8, 1.0, 1.2:
    //   22 × 6000 × (300 − 45) × 10⁻⁶ = 132000 × 255 × 10⁻⁶ = 33.66
    //   17.6 × 6000 × 255 × 10⁻⁶ = 105600 × 255 × 10⁻⁶ = 26.928
    //   26.6 × 6000 × 255 × 10⁻⁶ = 159600 × 255 × 10⁻⁶ = 40.698
    //   22 × 3000 × (300 − 42.5) × 10⁻⁶ = 66000 × 257.5 × 10⁻⁶ = 16.995
    // Any other web takes the published capacity of the method (5 and 6 here); the results name the
    // length all the same, so that results kept by design length are found again.
    const Case cases[] = {
        {"web 1.0", {300, 45, 45, 90, 1.0}, 6000, 33.66, 33.66, 6000},
        {"web 0.8", {300, 45, 45, 90, 0.8}, 6000, 26.928, 26.928, 6000},
        {"web 1.2", {300, 45, 45, 90, 1.2}, 6000, 40.698, 40.698, 6000},
        {"unequal flanges", {300, 45, 40, 90, 1.0}, 3000, 16.995, 16.995, 3000},
        {"web 0.9 is published", {300, 45, 45, 90, 0.9}, 6000, 5, 6, 6000},
    };
    for (const Case& c : cases) {
        auto code = ValidCode();
        SetSection(*code, c.section);
        const struct
        {
            DesignMethodTypeSet method;
            double moment;
        } methods[] = {{dmt_PermissibleStress, c.momentWorkingStress}, {dmt_LimitState, c.momentLimitState}};
        for (const auto& m : methods) {
            auto results = DorvCreate<ZiruriRedBeamResultsClass>(nullptr);
            code->CalculateProperties({}, m.method, *results, c.lengthMm);
            EXPECT_NEAR(results->GetmomentMax(), m.moment, 1e-9) << c.what;
            EXPECT_EQ(results->GetdesignLength(), c.designLength) << c.what;
        }
    }
}

TEST(TecBeamCode, RecalculationFillsBothResultsOnlyForAValidCode)
{
    auto code = ValidCode();
    SetSection(*code, {300, 45, 45, 90, 1.0});
    code->RecalculateProperties({});
    // 22 × 6000 × 255 × 10⁻⁶ for the unit length of 6000.
    EXPECT_NEAR(code->GetworkingStressResults()->GetmomentMax(), 33.66, 1e-9);
    EXPECT_NEAR(code->GetlimitStateResults()->GetmomentMax(), 33.66, 1e-9);
    EXPECT_EQ(code->GetlimitStateResults()->GetdesignLength(), 6000);

    // A code that fails validation keeps what it had.
    code->SetbaseLength(3000);
    code->SetholeEndOffset(0);
    code->RecalculateProperties({});
    EXPECT_EQ(code->GetworkingStressResults()->GetdesignLength(), 6000);
    EXPECT_NEAR(code->GetlimitStateResults()->GetmomentMax(), 33.66, 1e-9);

    // A new code is invalid while it has holes (the end offset of 0 is out of range).
    auto fresh = DorvCreate<Code>(nullptr);
    EXPECT_TRUE(fresh->GetholeApply());
    EXPECT_EQ(fresh->GetholeShapeType(), est_Circle);
    EXPECT_EQ(fresh->GetworkingStressResults()->GetmomentMax(), 0);
    EXPECT_EQ(fresh->GetlimitStateResults()->GetdesignLength(), 0);
}

TEST(TecBeamCode, HoleLimitsFollowTheShapeAndSection)
{
    struct Case
    {
        const char* what;
        ElementShapeTypeSet shape;
        int32_t depth;
        int32_t width;
        int32_t holeWidth;
        int32_t spacingMin;
    };
    // Spacing at least 1.5 widths, rounded with halves to even, never under 200.
    const Case cases[] = {
        {"circle of 100: 150, so 200", est_Circle, 100, 500, 100, 200},
        {"square of 150: 225", est_Square, 150, 0, 150, 225},
        {"rectangle 141 wide: round(211.5) = 212", est_Rectangle, 50, 141, 141, 212},
        {"rectangle 133 wide: round(199.5) = 200", est_Rectangle, 50, 133, 133, 200},
        {"oval 135 wide: 202.5 rounds to even 202", est_Oval, 50, 135, 135, 202},
        {"strip 137 wide: 205.5 rounds to even 206", est_Strip, 50, 137, 137, 206},
    };
    for (const Case& c : cases) {
        auto code = DorvCreate<Code>(nullptr);
        code->SetholeShapeType(c.shape);
        code->SetholeDepth(c.depth);
        code->SetholeWidth(c.width);
        EXPECT_EQ(code->GetholeWidth(), c.holeWidth) << c.what;
        EXPECT_EQ(code->GetholeSpacingMin(), c.spacingMin) << c.what;
    }
    // 300 − 45/2 − 40/2 = 257.5, whole millimetres 257.
    auto code = ValidCode();
    EXPECT_EQ(code->GetholeDepthMax(), 257);
}

TEST(TecBeamCode, ValidationNamesTheFirstFailingValue)
{
    struct Case
    {
        const char* what;
        void (*change)(Code&);
        const char* message;
    };
    const Case cases[] = {
        {"valid", [](Code&) {}, ""},
        {"hole depth at its largest", [](Code& c) { c.SetholeDepth(257); }, ""},
        {"no holes, no hole checks",
         [](Code& c) {
             c.SetholeApply(false);
             c.SetholeEndOffset(0);
         },
         ""},
        {"unit length before the section",
         [](Code& c) {
             c.SetbaseLength(0);
             c.Setdepth(0);
         },
         "The value for unit length must be greater than 0."},
        {"the I-section's checks before the holes",
         [](Code& c) {
             c.Setweight(0);
             c.SetholeEndOffset(0);
         },
         "The value for self weight must be greater than 0."},
        {"end offset under 100", [](Code& c) { c.SetholeEndOffset(99); },
         "The value for hole end offset must be between 100 and 1000."},
        {"end offset over 1000", [](Code& c) { c.SetholeEndOffset(1001); },
         "The value for hole end offset must be between 100 and 1000."},
        {"spacing under the least", [](Code& c) { c.SetholeSpacing(199); },
         "The value for hole spacing must be between 200 and 1000."},
        {"spacing of a wide hole",
         [](Code& c) {
             c.SetholeShapeType(est_Rectangle);
             c.SetholeWidth(141);
             c.SetholeSpacing(211);
         },
         "The value for hole spacing must be between 212 and 1000."},
        {"spacing over 1000", [](Code& c) { c.SetholeSpacing(1001); },
         "The value for hole spacing must be between 200 and 1000."},
        {"hole depth over the largest", [](Code& c) { c.SetholeDepth(258); },
         "The value for hole depth must be between 10 and 257."},
        {"hole depth under 10", [](Code& c) { c.SetholeDepth(9); },
         "The value for hole depth must be between 10 and 257."},
    };
    for (const Case& c : cases) {
        auto code = ValidCode();
        c.change(*code);
        EXPECT_EQ(code->GetValidationMessage(), QString::fromLatin1(c.message)) << c.what;
    }

    RecordingMessageSink sink;
    auto code = ValidCode();
    code->SetholeEndOffset(50);
    EXPECT_FALSE(code->Validate(nullptr, nullptr, true));
    EXPECT_TRUE(ValidationErrors().Contains(ManufacturedCodeClass::ValidationCode));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(
        sink.messages[0],
        QStringLiteral("IBeam code T300 - The value for hole end offset must be between 100 and 1000."));
}

TEST(TecBeamCode, HolePositionsAreCentredOnMidLength)
{
    struct Case
    {
        const char* what;
        double lengthMm;
        bool endCut;
        bool holeApply;
        ElementShapeTypeSet shape;
        int32_t holeSize;
        int32_t endOffset;
        int32_t spacing;
        const char* positions;
    };
    const Case cases[] = {
        // a = 6000 − 600 = 5400, n = 5300 div 600 = 8, first 3000 − 8 × 300 = 600.
        {"nine holes", 6000, false, true, est_Circle, 100, 300, 600,
         "600 1200 1800 2400 3000 3600 4200 4800 5400"},
        // a = 6000 − 20 = 5980, n = 5880 div 600 = 9, first 3000 − 9 × 300 = 300.
        {"cut ends: ten holes", 6000, true, true, est_Circle, 100, 300, 600,
         "300 900 1500 2100 2700 3300 3900 4500 5100 5700"},
        // a = 400, n = 300 div 600 = 0: the one hole at mid-length.
        {"one hole", 1000, false, true, est_Circle, 100, 300, 600, "500"},
        // a = 100 is not wider than the hole.
        {"no room", 1000, false, true, est_Circle, 100, 450, 600, ""},
        // a = 2600, n = 2200 div 500 = 4 for a 400 wide rectangle, first 1500 − 4 × 250 = 500.
        {"wide holes", 3000, false, true, est_Rectangle, 400, 200, 500, "500 1000 1500 2000 2500"},
        // a = 5001 − 600 = 4401, n = 4301 div 600 = 7, first round(2500.5 − 2100) = 400 (halves to even).
        {"odd length", 5001, false, true, est_Circle, 100, 300, 600,
         "400 1000 1600 2200 2800 3400 4000 4600"},
        {"holes off", 6000, false, false, est_Circle, 100, 300, 600, ""},
        // A code whose spacing is not entered yet has no row to place.
        {"spacing 0", 6000, false, true, est_Circle, 100, 300, 0, ""},
        {"spacing 0, cut ends", 6000, true, true, est_Circle, 100, 300, 0, ""},
        {"negative spacing", 6000, false, true, est_Circle, 100, 300, -600, ""},
    };
    for (const Case& c : cases) {
        auto code = DorvCreate<Code>(nullptr);
        code->SetholeApply(c.holeApply);
        code->SetholeShapeType(c.shape);
        code->SetholeDepth(c.shape == est_Circle ? c.holeSize : 50);
        code->SetholeWidth(c.holeSize);
        code->SetholeEndOffset(c.endOffset);
        code->SetholeSpacing(c.spacing);
        EXPECT_EQ(code->GetHolePositionString(c.endCut, c.lengthMm), QString::fromLatin1(c.positions))
            << c.what;
    }
}

TEST(TecBeamCode, SettersMarkRealChangesForRecalculation)
{
    struct Case
    {
        const char* what;
        void (*set)(Code&);
    };
    const Case cases[] = {
        {"apply", [](Code& c) { c.SetholeApply(false); }},
        {"shape", [](Code& c) { c.SetholeShapeType(est_Oval); }},
        {"end offset", [](Code& c) { c.SetholeEndOffset(300); }},
        {"spacing", [](Code& c) { c.SetholeSpacing(600); }},
        {"depth", [](Code& c) { c.SetholeDepth(100); }},
        {"width", [](Code& c) { c.SetholeWidth(100); }},
    };
    for (const Case& c : cases) {
        auto code = DorvCreate<Code>(nullptr);
        code->SetholeApply(true);
        code->SetholeShapeType(est_Circle);
        code->Setcalculated(true);
        EXPECT_FALSE(code->Getmodified()) << c.what;
        c.set(*code);
        EXPECT_TRUE(code->Getmodified()) << c.what;
        EXPECT_FALSE(code->Getcalculated()) << c.what;
    }
}

TEST(TecBeamCode, FileCarriesTheHolePatternOnlyWhereItDiffers)
{
    auto code = DorvCreate<Code>(nullptr);
    for (const QString& name : AttributeNames(*code)) {
        EXPECT_FALSE(name.startsWith(QStringLiteral("Hole"))) << name.toStdString();
    }

    code->SetholeApply(false);
    EXPECT_EQ(AttributesOf(*code).value(QStringLiteral("HoleApply")), QStringLiteral("0"));

    auto full = ValidCode();
    full->SetholeShapeType(est_Oval);
    full->SetholeWidth(150);
    const QStringList names = AttributeNames(*full);
    ASSERT_GE(names.size(), 5);
    EXPECT_EQ(names.mid(names.size() - 5),
              (QStringList{"HoleEndOffset", "HoleSpacing", "HoleDepth", "HoleWidth", "HoleShapeType"}));
    EXPECT_EQ(AttributesOf(*full).value(QStringLiteral("HoleShapeType")), QStringLiteral("est_Oval"));
    // The results are never in the file.
    full->RecalculateProperties({});
    EXPECT_EQ(ElementNames(XmlOf(*full)).filter(QStringLiteral("Results")), QStringList{});

    const auto read = XmlRoundTrip(*full);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetholeShapeType(), est_Oval);
    EXPECT_EQ(read->GetholeWidth(), 150);
    EXPECT_EQ(read->GetholeDepth(), 100);
    EXPECT_EQ(read->GetholeSpacing(), 600);
    EXPECT_EQ(read->GetholeEndOffset(), 300);
    EXPECT_EQ(read->GetflangeDepthBottom(), 40);

    // Names are read without regard to case.
    const auto older =
        ReadXml<Code>(XmlDocument(QStringLiteral("<ZiruriRedBeamCodeClass Name=\"T\" holeapply=\"0\" "
                                                 "HOLESHAPETYPE=\"est_Strip\" holespacing=\"450\"/>")));
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->GetholeApply());
    EXPECT_EQ(older->GetholeShapeType(), est_Strip);
    EXPECT_EQ(older->GetholeSpacing(), 450);
}

TEST(TecBeamCode, SnapshotKeepsTheResultsFirstAndRefusesWrongRecords)
{
    auto code = ValidCode();
    SetSection(*code, {300, 45, 45, 90, 0.8});
    code->SetholeShapeType(est_Square);
    code->RecalculateProperties({});

    const QByteArray bytes = SnapshotOf(*code);
    EXPECT_TRUE(bytes.startsWith(
        SnapshotHead(code->GetClassID(), {code->GetworkingStressResults(), code->GetlimitStateResults()})));

    const auto copy = SnapshotRoundTrip(*code);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetholeShapeType(), est_Square);
    EXPECT_EQ(copy->GetholeSpacing(), 600);
    // 17.6 × 6000 × 255 × 10⁻⁶.
    EXPECT_NEAR(copy->GetworkingStressResults()->GetmomentMax(), 26.928, 1e-9);
    EXPECT_NEAR(copy->GetlimitStateResults()->GetmomentMax(), 26.928, 1e-9);
    EXPECT_EQ(typeid(*copy->GetlimitStateResults()), typeid(ZiruriRedBeamLimitStateResultsClass));
    EXPECT_EQ(copy->GetworkingStressResults()->Getparent(), copy.get());

    // The hole record is the last: size, apply, shape and two bytes of padding, four whole numbers.
    constexpr int32_t holeRecordSize = 4 + 1 + 1 + 2 + 4 * 4;
    const qsizetype holeRecord = bytes.size() - holeRecordSize;
    ASSERT_EQ(Int32At(bytes, holeRecord), holeRecordSize);
    ExpectRecordSizeRefused(bytes, holeRecord, holeRecordSize + 4, QStringLiteral("ZiruriRedBeamCodeClass"));

    // The results record: size padded to eight, then the two reals.
    const QByteArray results = SnapshotOf(*code->GetlimitStateResults());
    constexpr int32_t resultsRecordSize = 8 + 2 * 8;
    const qsizetype resultsRecord = results.size() - resultsRecordSize;
    ASSERT_EQ(Int32At(results, resultsRecord), resultsRecordSize);
    ExpectRecordSizeRefused(results, resultsRecord, resultsRecordSize - 8,
                            QStringLiteral("ZiruriRedBeamResultsClass"));
}

TEST(TecBeamCode, PasteCopiesTheHolePatternBetweenTecBeamCodesOnly)
{
    auto source = ValidCode();
    source->SetholeWidth(40);
    source->SetholeApply(false);

    auto same = DorvCreate<Code>(nullptr);
    source->PastePropertiesTo(*same, true);
    EXPECT_EQ(same->Getname(), QStringLiteral("T300"));
    EXPECT_FALSE(same->GetholeApply());
    EXPECT_EQ(same->GetholeEndOffset(), 300);
    EXPECT_EQ(same->GetholeSpacing(), 600);
    EXPECT_EQ(same->GetholeDepth(), 100);
    EXPECT_EQ(same->GetflangeDepthBottom(), 40);
    // A round hole's size along the beam is its depth, and that is what the target is given as width.
    same->SetholeShapeType(est_Rectangle);
    EXPECT_EQ(same->GetholeWidth(), 100);
    // The results are not pasted.
    EXPECT_EQ(same->GetlimitStateResults()->GetdesignLength(), 0);

    // Between a TecBeam and an I-beam code the I section goes both ways.
    auto iBeam = DorvCreate<TimberIBeamCodeClass>(nullptr);
    source->PastePropertiesTo(*iBeam, true);
    EXPECT_EQ(iBeam->GetflangeDepthTop(), 45);
    EXPECT_EQ(iBeam->GetbaseLength(), 6000);
    auto back = DorvCreate<Code>(nullptr);
    iBeam->PastePropertiesTo(*back, true);
    EXPECT_EQ(back->GetflangeDepthBottom(), 40);
    EXPECT_EQ(back->Getweight(), 4.2);
    EXPECT_TRUE(back->GetholeApply());
    EXPECT_EQ(back->GetholeSpacing(), 0);
}
