#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "materials/steel_grade.h"
#include "materials/steel_size.h"
#include "steel_test_family.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

namespace {

struct GradeValues
{
    int32_t yield;
    int32_t yieldWeb;
    double Kf;
    double Zex;
    double Zey;
};

SteelMaterialGradeClass* AddGrade(SteelMaterialSizeClass& size, const GradeValues& values)
{
    SteelMaterialGradeClass* grade = size.CreateAndAddGrade();
    grade->Setname(QStringLiteral("300"));
    grade->SetgradeValues(values.yield);
    grade->SetgradeValuesWeb(values.yieldWeb);
    grade->SetKf(values.Kf);
    grade->SetZex(values.Zex);
    grade->SetZey(values.Zey);
    return grade;
}

struct GradeCheckCase
{
    SteelType family;
    GradeValues values;
    const char* message; // empty: valid
};

// The checks each family's grades need: round bars and flats need one yield stress, the others a web
// yield stress too, and the hot-rolled open shapes their form factor and effective moduli.
const GradeCheckCase gradeCheckCases[] = {
    {CHS, {350, 0, 0, 0, 0}, ""},
    {RB, {500, 0, 0, 0, 0}, ""},
    {MSF, {250, 0, 0, 0, 0}, ""},
    {CHS, {0, 0, 0, 0, 0}, "The value for Yield Stress must be greater than 0."},
    {UB, {350, 0, 0, 0, 0}, "The value for Yield Stress Web must be greater than 0."},
    {UB, {300, 320, 0, 1, 1}, "The value for Form Factor must be greater than 0."},
    {UB, {300, 320, 1, 0, 1}, "The value for Zex must be greater than 0."},
    {UB, {300, 320, 1, 1, -2}, "The value for Zey must be greater than 0."},
    {UB, {300, 320, 1, 1, 1}, ""},
    {TH, {450, 450, 0, 0, 0}, ""},
    {TH, {450, 0, 0, 0, 0}, "The value for Yield Stress Web must be greater than 0."},
    {IT, {300, 300, 0, 0, 0}, ""},
    {ZPR, {450, 450, 0, 0, 0}, ""},
    {SHS, {450, 450, 0, 0, 0}, "The value for Form Factor must be greater than 0."},
    {NotDef, {300, 300, 0.9, 0, 0}, "The value for Zex must be greater than 0."},
};

} // namespace

TEST(SteelGradeTest, ChecksWhatItsFamilyNeeds)
{
    for (const GradeCheckCase& row : gradeCheckCases) {
        SteelTestSize fixture(row.family);
        const SteelMaterialGradeClass* grade = AddGrade(*fixture.size, row.values);
        EXPECT_EQ(grade->GetValidationMessage(), QString::fromLatin1(row.message))
            << "family " << static_cast<int>(row.family);
    }
}

TEST(SteelGradeTest, GradeOutsideAFamilyHasEveryCheck)
{
    auto grade = DorvCreate<SteelMaterialGradeClass>(nullptr);
    grade->SetgradeValues(300);
    EXPECT_EQ(grade->GettypeOfSteel(), NotDef);
    EXPECT_EQ(grade->GetValidationMessage(),
              QStringLiteral("The value for Yield Stress Web must be greater than 0."));
}

TEST(SteelGradeTest, ValidationShowsItsSizeAndRecordsTheCode)
{
    RecordingMessageSink sink;
    SteelTestSize fixture(UB, QStringLiteral("310UB40.4"));
    SteelMaterialGradeClass* grade = AddGrade(*fixture.size, {300, 0, 1, 1, 1});

    EXPECT_FALSE(grade->ValidateAllData(true));
    EXPECT_TRUE(ValidationErrors().Contains(SteelMaterialGradeClass::ValidationCode));
    EXPECT_FALSE(grade->Validate(true));
    ASSERT_EQ(sink.messages.size(), 2);
    EXPECT_EQ(sink.messages[0],
              QStringLiteral("Steel material size 310UB40.4 - Steel material grade 300 - The value "
                             "for Yield Stress Web must be greater than 0."));
    EXPECT_EQ(
        sink.messages[1],
        QStringLiteral("Steel material grade 300 - The value for Yield Stress Web must be greater than 0."));

    grade->SetgradeValuesWeb(300);
    EXPECT_TRUE(grade->Validate(true));
    EXPECT_FALSE(ValidationErrors().Contains(SteelMaterialGradeClass::ValidationCode));
    EXPECT_EQ(sink.messages.size(), 2);
}

TEST(SteelGradeTest, InputCheckAsksRoundAndTeeFamiliesForAYieldStress)
{
    const struct
    {
        SteelType family;
        int32_t yield;
        bool passes;
    } cases[] = {{CHS, 0, false}, {RB, -5, false}, {IT, 0, false},
                 {IT, 250, true}, {UB, 0, true},   {MSF, 0, true}};
    for (const auto& row : cases) {
        SteelTestSize fixture(row.family);
        SteelMaterialGradeClass* grade = fixture.size->CreateAndAddGrade();
        grade->Setname(QStringLiteral("G1"));
        grade->SetgradeValues(row.yield);
        QStringList messages;
        EXPECT_EQ(grade->ValidateInput(&messages), row.passes) << static_cast<int>(row.family);
        EXPECT_EQ(messages, row.passes
                                ? QStringList()
                                : QStringList{QStringLiteral(
                                      "Grade G1 - The value for Yield Stress must be greater than 0.")});
        EXPECT_EQ(grade->ValidateInput(nullptr), row.passes);
    }
}

TEST(SteelGradeTest, SettersMarkOnlyRealChanges)
{
    auto grade = DorvCreate<SteelMaterialGradeClass>(nullptr);
    grade->SetKf(0.9);
    grade->ReSetModified();
    grade->Setcalculated(true);
    grade->SetKf(0.9 + 5e-7);
    EXPECT_FALSE(grade->Getmodified());
    EXPECT_TRUE(grade->Getcalculated());
    grade->SetKf(0.95);
    EXPECT_TRUE(grade->Getmodified());
    EXPECT_FALSE(grade->Getcalculated());

    grade->SetcompactX(QStringLiteral("Compact"));
    EXPECT_EQ(grade->GetcompactX(), QStringLiteral("C"));
    grade->ReSetModified();
    grade->SetcompactX(QStringLiteral("Cx"));
    EXPECT_FALSE(grade->Getmodified()) << "the first character is all that is kept";

    grade->Setcalculated(true);
    grade->Setpreference(false);
    EXPECT_TRUE(grade->Getmodified());
    EXPECT_TRUE(grade->Getcalculated()) << "the preference changes no design value";
}

TEST(SteelGradeTest, FileWritesOnlyWhatDiffersAndReadsItBack)
{
    auto grade = DorvCreate<SteelMaterialGradeClass>(nullptr);
    grade->Setname(QStringLiteral("C450L0"));
    const QStringList baseAttributes = AttributeNames(*grade);
    EXPECT_FALSE(baseAttributes.contains(QStringLiteral("Preference")));
    EXPECT_FALSE(baseAttributes.contains(QStringLiteral("GradeValues")));

    grade->SetcompactX(QStringLiteral("N"));
    grade->SetKf(0.948);
    grade->SetZey(12.5);
    grade->SetgradeValues(450);
    grade->SetgradeValuesWeb(430);
    grade->Setpreference(false);
    const DorvXmlAttributes attributes = AttributesOf(*grade);
    const QStringList names = AttributeNames(attributes);
    for (const char* absent : {"CompactY", "Zex"}) {
        EXPECT_FALSE(names.contains(QString::fromLatin1(absent))) << absent;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Preference")));

    const auto check = [](const SteelMaterialGradeClass* copy) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Getname(), QStringLiteral("C450L0"));
        EXPECT_EQ(copy->GetcompactX(), QStringLiteral("N"));
        EXPECT_TRUE(copy->GetcompactY().isEmpty());
        EXPECT_DOUBLE_EQ(copy->GetKf(), 0.948);
        EXPECT_DOUBLE_EQ(copy->GetZey(), 12.5);
        EXPECT_EQ(copy->GetgradeValues(), 450);
        EXPECT_EQ(copy->GetgradeValuesWeb(), 430);
        EXPECT_FALSE(copy->Getpreference());
    };
    check(XmlRoundTrip(*grade).get());
    check(SnapshotRoundTrip(*grade).get());
}

TEST(SteelGradeTest, BlankNameIsNotSet)
{
    auto grade = DorvCreate<SteelMaterialGradeClass>(nullptr);
    EXPECT_FALSE(grade->GetisSet());
    grade->Setname(QStringLiteral("   "));
    EXPECT_FALSE(grade->GetisSet());
    grade->Setname(QStringLiteral(" 350 "));
    EXPECT_TRUE(grade->GetisSet());
}

TEST(SteelSupportGradeTest, StrengthBetween100And600Passes)
{
    RecordingMessageSink sink;
    auto grade = DorvCreate<SteelSupportGradeClass>(nullptr);
    grade->Setname(QStringLiteral("Post"));
    EXPECT_DOUBLE_EQ(grade->Getstrength(), 250);
    const struct
    {
        double strength;
        bool valid;
    } cases[] = {{100, true}, {600, true}, {99.999, false}, {600.001, false}, {-250, false}};
    for (const auto& row : cases) {
        grade->Setstrength(row.strength);
        EXPECT_EQ(grade->Validate(true), row.valid) << row.strength;
        EXPECT_EQ(ValidationErrors().Contains(SteelMaterialGradeClass::ValidationCode), !row.valid);
    }
    ASSERT_EQ(sink.messages.size(), 3);
    EXPECT_EQ(
        sink.messages[0],
        QStringLiteral(
            "Steel support grade Post - The value for Compressive Strength must be between 100 and 600."));
}

TEST(SteelSupportGradeTest, DefaultStrengthIsNotWritten)
{
    auto grade = DorvCreate<SteelSupportGradeClass>(nullptr);
    EXPECT_FALSE(AttributeNames(*grade).contains(QStringLiteral("Strength")));
    grade->Setstrength(300);
    EXPECT_TRUE(grade->Getmodified());
    const auto copy = XmlRoundTrip(*grade);
    ASSERT_TRUE(copy);
    EXPECT_DOUBLE_EQ(copy->Getstrength(), 300);
}
