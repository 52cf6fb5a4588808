#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/calculation_errors.h"
#include "materials/timber_grade.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"
#include "timber_test_material.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The seven values of a set in the order Fb, Ft, Fs, Fc, Fp, Fsj, Ftp.
using Seven = std::array<double, 7>;

Seven ValuesOf(const GradePropertiesClass& set)
{
    return {set.GetFb(), set.GetFt(), set.GetFs(), set.GetFc(), set.GetFp(), set.GetFsj(), set.GetFtp()};
}

std::unique_ptr<TimberGradeClass> GradeWithDefaults(FGradeTypeSet grade)
{
    auto timberGrade = DorvCreate<TimberGradeClass>(nullptr);
    timberGrade->SetDefaults(grade);
    timberGrade->Setname(FGradeName(grade));
    return timberGrade;
}

struct FGradeRow
{
    FGradeTypeSet grade;
    const char* name;
    Seven workingStress;
    double E;
    double G;
    // E / 12 worked by hand and rounded: 14000 / 12 = 1166.67 gives 1167.
    double Gr;
    StrengthGroupTypeSet strengthGroup;
    JointGroupTypeSet jointGroup;
    Seven softwood;
    Seven hardwood;
    // Fb, Ft, Fs, Fc and Ftp factor in categories 1, 2, 3 (AS 1720.1-2010 Table 2.1).
    std::array<double, 3> strengthFactor;
};

// Working stresses of the F-grade system of AS 1720.1-1988; characteristic values of AS 1720.1-2010
// Appendix H (F17 in Table H2.1: f'b 42, f't 25, f's 3.6, f'c 34, E 14000, G 930).
constexpr std::array<double, 3> low{0.9, 0.7, 0.6};
constexpr std::array<double, 3> high{0.95, 0.85, 0.75};
constexpr std::array<double, 3> glulam{0.95, 0.9, 0.8};

// clang-format off
const FGradeRow fGradeRows[] = {
    {fgt_F4, "F4", {4.38, 2.68, 0.5, 3.3, 2.6, 1.25, 0.5}, 6100, 410, 508, sgt_SD8, jgt_JD6,
     {12, 5.8, 1.3, 8.6, 6.8, 3.3, 0.4}, {12, 7, 1.3, 8.6, 6.8, 3.3, 0.5}, low},
    {fgt_F5, "F5", {5.5, 3.3, 0.6, 4.1, 4.1, 1.7, 0.5}, 6900, 460, 575, sgt_SD6, jgt_JD5,
     {14, 7.3, 1.6, 11, 10, 4.2, 0.5}, {14, 9, 1.6, 11, 10, 4.2, 0.5}, low},
    {fgt_F7, "F7", {6.9, 4.1, 0.7, 5.2, 4.1, 1.7, 0.5}, 7900, 530, 658, sgt_SD6, jgt_JD4,
     {18, 8.9, 1.9, 13, 10, 4.2, 0.5}, {18, 11, 1.9, 13, 10, 4.2, 0.5}, low},
    {fgt_F8, "F8", {8.6, 5.2, 0.85, 6.6, 4.1, 1.7, 0.5}, 9100, 610, 758, sgt_SD6, jgt_JD4,
     {22, 12, 2.2, 18, 10, 4.2, 0.5}, {22, 13, 2.2, 18, 10, 4.2, 0.5}, low},
    {fgt_F11, "F11", {11, 6.6, 1.05, 8.4, 6.6, 2.45, 0.5}, 10500, 700, 875, sgt_SD4, jgt_JD4,
     {31, 15, 2.8, 22, 17, 6.1, 0.6}, {31, 18, 2.8, 22, 17, 6.1, 0.5}, low},
    {fgt_F14, "F14", {14, 8.4, 1.25, 10.2, 6.6, 2.45, 0.5}, 12000, 800, 1000, sgt_SD4, jgt_JD4,
     {36, 19, 3.3, 27, 17, 6.1, 0.6}, {36, 22, 3.3, 27, 17, 6.1, 0.5}, low},
    {fgt_F17, "F17", {17, 10.2, 1.45, 13, 7.8, 2.95, 0.5}, 14000, 930, 1167, sgt_SD3, jgt_JD4,
     {42, 22, 3.6, 34, 19, 7.3, 0.6}, {42, 25, 3.6, 34, 19, 7.3, 0.5}, high},
    {fgt_F22, "F22", {22, 13.2, 1.7, 16.5, 7.8, 2.95, 0.5}, 16000, 1070, 1333, sgt_SD3, jgt_JD3,
     {55, 29, 4.2, 42, 19, 7.3, 0.6}, {55, 34, 4.2, 42, 19, 7.3, 0.5}, high},
    {fgt_F27, "F27", {27.5, 16.5, 2.05, 20.5, 7.8, 2.95, 0.5}, 18500, 1230, 1542, sgt_SD3, jgt_JD3,
     {67, 34, 5.1, 51, 19, 7.3, 0.6}, {67, 42, 5.1, 51, 19, 7.3, 0.5}, high},
    {fgt_F34, "F34", {34.5, 20.7, 2.45, 26, 9, 3.45, 0.5}, 21500, 1430, 1792, sgt_SD2, jgt_JD3,
     {84, 42, 6.1, 63, 23, 8.4, 0.8}, {84, 51, 6.1, 63, 23, 8.4, 0.5}, high},
    {fgt_GL8, "GL8", {0, 0, 0, 0, 0, 0, 0.5}, 6100, 410, 508, sgt_SD8, jgt_JD4,
     {19, 6, 3.7, 14, 10, 4.2, 0.5}, {0, 0, 0, 0, 0, 0, 0.5}, glulam},
    {fgt_GL10, "GL10", {0, 0, 0, 0, 0, 0, 0.5}, 6100, 410, 508, sgt_SD8, jgt_JD4,
     {22, 8, 3.7, 18, 10, 4.2, 0.5}, {0, 0, 0, 0, 0, 0, 0.5}, glulam},
    {fgt_GL12, "GL12", {0, 0, 0, 0, 0, 0, 0.5}, 6100, 410, 508, sgt_SD8, jgt_JD4,
     {25, 11, 4.2, 22, 10, 4.2, 0.5}, {0, 0, 0, 0, 0, 0, 0.5}, glulam},
    {fgt_GL13, "GL13", {11.2, 5.4, 1.25, 11.2, 5.2, 2.05, 0.5}, 13300, 900, 1108, sgt_SD5, jgt_JD4,
     {33, 16, 4.2, 26, 10, 4.2, 0.5}, {33, 16, 3.7, 33, 15, 6.1, 0.5}, glulam},
    {fgt_GL17, "GL17", {17, 10.2, 1.45, 13, 7.8, 2.95, 0.5}, 14000, 930, 1167, sgt_SD3, jgt_JD4,
     {40, 20, 4.2, 33, 10, 4.2, 0.5}, {42, 25, 3.6, 34, 19, 7.3, 0.5}, glulam},
    {fgt_GL18, "GL18", {17.2, 8.6, 1.7, 17.2, 7.8, 2.95, 0.5}, 18500, 1230, 1542, sgt_SD3, jgt_JD4,
     {45, 25, 5, 45, 10, 4.2, 0.5}, {50, 25, 5, 50, 23, 8.7, 0.5}, glulam},
    {fgt_MGP10, "MGP10", {6.9, 4.1, 0.7, 5.2, 4.1, 1.7, 0.5}, 10000, 530, 833, sgt_SD6, jgt_JD4,
     {17, 7.7, 2.6, 18, 10, 4.2, 0.5}, {17, 7.7, 2.6, 18, 10, 4.2, 0.5}, low},
    {fgt_MGP12, "MGP12", {8.6, 5.2, 0.85, 6.6, 4.1, 1.7, 0.5}, 12000, 610, 1000, sgt_SD6, jgt_JD4,
     {28, 12, 3.5, 24, 10, 4.2, 0.5}, {28, 12, 3.5, 24, 10, 4.2, 0.5}, low},
    {fgt_MGP15, "MGP15", {11, 6.6, 1.05, 8.4, 6.6, 2.45, 0.5}, 15000, 700, 1250, sgt_SD4, jgt_JD4,
     {39, 18, 4.3, 30, 10, 4.2, 0.5}, {39, 18, 4.3, 30, 10, 4.2, 0.5}, high},
    {fgt_A17, "A17", {17, 10.2, 1.45, 13, 7.8, 2.95, 0.5}, 14000, 930, 1167, sgt_SD3, jgt_JD3,
     {45, 26, 5.1, 40, 17, 6, 0.5}, {45, 26, 5.1, 40, 17, 6, 0.5}, high},
};
// clang-format on

// The bearing and joint factor (Fp, Fsj) of categories 1, 2, 3, the same for every grade.
constexpr std::array<double, 3> bearingFactor{0.85, 0.8, 0.75};

} // namespace

TEST(TimberGrade, SetDefaultsGivesEveryRowOfTheTables)
{
    ASSERT_EQ(std::size(fGradeRows), static_cast<size_t>(FGradeCount));
    for (const FGradeRow& row : fGradeRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FGradeName(row.grade), QString::fromLatin1(row.name));
        const auto grade = GradeWithDefaults(row.grade);
        EXPECT_EQ(ValuesOf(*grade->GetworkingStress()), row.workingStress);
        EXPECT_EQ(ValuesOf(*grade->GetlimitStateSW()), row.softwood);
        EXPECT_EQ(ValuesOf(*grade->GetlimitStateHW()), row.hardwood);
        EXPECT_EQ(grade->GetE(), row.E);
        EXPECT_EQ(grade->GetG(), row.G);
        EXPECT_EQ(grade->GetGr(), row.Gr);
        for (const StrengthGroupTypeSet group :
             {grade->GetstrengthGroupWS(), grade->GetstrengthGroupLSSW(), grade->GetstrengthGroupLSHW()}) {
            EXPECT_EQ(group, row.strengthGroup);
        }
        for (const JointGroupTypeSet group :
             {grade->GetjointGroupWS(), grade->GetjointGroupLSSW(), grade->GetjointGroupLSHW()}) {
            EXPECT_EQ(group, row.jointGroup);
        }
        const GradePropertiesClass* chi[] = {grade->GetchiCase1(), grade->GetchiCase2(),
                                             grade->GetchiCase3()};
        for (size_t category = 0; category < 3; ++category) {
            const double phi = row.strengthFactor[category];
            const double bearing = bearingFactor[category];
            EXPECT_EQ(ValuesOf(*chi[category]), (Seven{phi, phi, phi, phi, bearing, bearing, phi}))
                << "category " << category + 1;
        }
        // The density and moisture stay the grade's own.
        EXPECT_EQ(grade->Getdensity(), 500);
        EXPECT_EQ(grade->Getmoisture(), 12);
    }
}

TEST(TimberGrade, NewGradeAndSetsHoldTheirDefaults)
{
    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    EXPECT_EQ(grade->GetE(), 0);
    EXPECT_EQ(grade->Getdensity(), 500);
    EXPECT_EQ(grade->Getmoisture(), 12);
    EXPECT_FALSE(grade->GetuseInGrade());
    EXPECT_TRUE(grade->Getpreference());
    EXPECT_EQ(grade->GetstrengthGroupWS(), sgt_SD3);
    EXPECT_EQ(grade->GetjointGroupLSHW(), jgt_JD4);
    const GradePropertiesClass* sets[] = {grade->GetworkingStress(), grade->GetlimitStateSW(),
                                          grade->GetlimitStateHW(),  grade->GetchiCase1(),
                                          grade->GetchiCase2(),      grade->GetchiCase3()};
    for (const GradePropertiesClass* set : sets) {
        ASSERT_TRUE(set);
        EXPECT_EQ(set->Getparent(), grade.get());
        EXPECT_EQ(ValuesOf(*set), (Seven{1, 1, 1, 1, 1, 1, 0.5}));
    }
}

TEST(TimberGrade, SettersMarkModifiedOnlyOnARealChange)
{
    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    struct Case
    {
        const char* what;
        std::function<void(TimberGradeClass&)> change;
        bool marks;
    };
    const Case cases[] = {
        {"E within the tolerance", [](TimberGradeClass& g) { g.SetE(5e-7); }, false},
        {"E beyond it", [](TimberGradeClass& g) { g.SetE(2e-6); }, true},
        {"same density", [](TimberGradeClass& g) { g.Setdensity(500); }, false},
        {"new joint group", [](TimberGradeClass& g) { g.SetjointGroupWS(jgt_J2); }, true},
        {"same preference", [](TimberGradeClass& g) { g.Setpreference(true); }, false},
        {"cost", [](TimberGradeClass& g) { g.SetcostPer(850); }, true},
        {"import is a plain field", [](TimberGradeClass& g) { g.Setimport(true); }, false},
        {"set value within the tolerance", [](TimberGradeClass& g) { g.GetchiCase2()->SetFb(1 + 5e-7); },
         false},
        {"set value beyond it", [](TimberGradeClass& g) { g.GetworkingStress()->SetFtp(0.4); }, true},
        {"default data", [](TimberGradeClass& g) { g.GetlimitStateHW()->SetDefaultData(3); }, false},
    };
    for (const Case& c : cases) {
        grade->ReSetModified();
        grade->GetworkingStress()->ReSetModified();
        grade->GetchiCase2()->ReSetModified();
        grade->GetlimitStateHW()->ReSetModified();
        c.change(*grade);
        const bool marked = grade->Getmodified() || grade->GetworkingStress()->Getmodified() ||
                            grade->GetchiCase2()->Getmodified() || grade->GetlimitStateHW()->Getmodified();
        EXPECT_EQ(marked, c.marks) << c.what;
    }
    EXPECT_EQ(ValuesOf(*grade->GetlimitStateHW()), (Seven{3, 3, 3, 3, 3, 3, 3}));
}

TEST(TimberGrade, ValidateNamesTheLastFailingGroup)
{
    struct Case
    {
        const char* what;
        std::function<void(TimberGradeClass&)> change;
        const char* failure; // nullptr: valid
    };
    const Case cases[] = {
        {"F17 as the tables give it", [](TimberGradeClass&) {}, nullptr},
        {"GL10 has no working stresses", [](TimberGradeClass& g) { g.SetDefaults(fgt_GL10); },
         "working stress F'b"},
        {"a later group replaces an earlier one",
         [](TimberGradeClass& g) {
             g.GetworkingStress()->SetFs(0);
             g.GetlimitStateSW()->SetFc(0);
         },
         "limit state softwood F'c"},
        {"within a group the first value counts",
         [](TimberGradeClass& g) {
             g.GetchiCase2()->SetFsj(0);
             g.GetchiCase2()->SetFt(-1);
         },
         "limit state chi case 2 F't"},
        {"the category 1 bending factor", [](TimberGradeClass& g) { g.GetchiCase1()->SetFb(0); },
         "limit state  case 1 F'b"},
        {"category 3 after category 2",
         [](TimberGradeClass& g) {
             g.GetchiCase2()->SetFp(0);
             g.GetchiCase3()->SetFsj(0);
         },
         "limit state chi case 3 F'sj"},
        {"E", [](TimberGradeClass& g) { g.SetE(-14000); }, "working stress E"},
        {"Gr", [](TimberGradeClass& g) { g.SetGr(0); }, "working stress Gr"},
        {"density", [](TimberGradeClass& g) { g.Setdensity(0); }, "working stress density"},
        {"moisture after density",
         [](TimberGradeClass& g) {
             g.SetG(0);
             g.Setmoisture(0);
         },
         "working stress G"},
        {"Ftp is never checked",
         [](TimberGradeClass& g) {
             for (GradePropertiesClass* set : {g.GetworkingStress(), g.GetlimitStateSW(), g.GetlimitStateHW(),
                                               g.GetchiCase1(), g.GetchiCase2(), g.GetchiCase3()}) {
                 set->SetFtp(0);
             }
         },
         nullptr},
        {"hardwood tension of a graded grade", [](TimberGradeClass& g) { g.GetlimitStateHW()->SetFt(0); },
         "limit state hardwood F't"},
        {"hardwood values of an in-grade grade are not checked",
         [](TimberGradeClass& g) {
             g.SetuseInGrade(true);
             g.GetlimitStateHW()->SetFb(0);
         },
         nullptr},
        {"hardwood only when nothing earlier failed",
         [](TimberGradeClass& g) {
             g.GetworkingStress()->SetFp(0);
             g.GetlimitStateHW()->SetFb(0);
         },
         "working stress F'p"},
        {"hardwood joint values are not checked", [](TimberGradeClass& g) { g.GetlimitStateHW()->SetFsj(0); },
         nullptr},
    };
    for (const Case& c : cases) {
        const auto grade = GradeWithDefaults(fgt_F17);
        c.change(*grade);
        const QString expected = c.failure ? QStringLiteral("The value for %1 must be greater than 0.")
                                                 .arg(QString::fromLatin1(c.failure))
                                           : QString();
        EXPECT_EQ(grade->ValidationFailure(), expected) << c.what;
    }
}

TEST(TimberGrade, ValidateShowsTheMessageAndRecordsTheCode)
{
    RecordingMessageSink sink;
    ValidationErrors().Clear();
    const auto grade = GradeWithDefaults(fgt_GL10);

    EXPECT_FALSE(grade->Validate(false));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(ValidationErrors().Contains(20));

    EXPECT_FALSE(grade->Validate(true));
    EXPECT_EQ(sink.messages,
              QStringList{QStringLiteral(
                  "Timber grade GL10 - The value for working stress F'b must be greater than 0.")});

    grade->SetDefaults(fgt_F17);
    EXPECT_TRUE(grade->Validate(true));
    EXPECT_FALSE(ValidationErrors().Contains(20));
    EXPECT_EQ(sink.messages.size(), 1);
}

TEST(TimberGrade, FilesAndSnapshotsKeepTheFieldsAndTheSixSets)
{
    const auto grade = GradeWithDefaults(fgt_F27);
    grade->Setdensity(1050);
    grade->Setpreference(false);
    grade->SetsortingIndex(1);
    grade->SetembodiedEnergy(2.5);
    grade->Setimport(true);
    grade->SetstrengthGroupLSHW(sgt_S2);

    const auto fromSnapshot = SnapshotRoundTrip(*grade);
    const auto fromXml = XmlRoundTrip(*grade);
    for (const TimberGradeClass* copy : {fromSnapshot.get(), fromXml.get()}) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Getname(), QStringLiteral("F27"));
        EXPECT_EQ(copy->GetE(), 18500);
        EXPECT_EQ(copy->GetGr(), 1542);
        EXPECT_EQ(copy->Getdensity(), 1050);
        EXPECT_FALSE(copy->Getpreference());
        EXPECT_EQ(copy->GetsortingIndex(), 1);
        EXPECT_EQ(copy->GetembodiedEnergy(), 2.5);
        EXPECT_EQ(copy->GetstrengthGroupLSHW(), sgt_S2);
        EXPECT_EQ(copy->GetjointGroupWS(), jgt_JD3);
        EXPECT_EQ(ValuesOf(*copy->GetlimitStateHW()), ValuesOf(*grade->GetlimitStateHW()));
        EXPECT_EQ(ValuesOf(*copy->GetchiCase3()), ValuesOf(*grade->GetchiCase3()));
        EXPECT_EQ(copy->GetchiCase3()->Getparent(), copy);
    }
    // Import marks a choice of the moment: snapshots keep it, files do not.
    EXPECT_TRUE(fromSnapshot->Getimport());
    EXPECT_FALSE(fromXml->Getimport());
}

TEST(TimberGrade, FileWritesOnlyChangedValues)
{
    const auto grade = DorvCreate<TimberGradeClass>(nullptr);
    grade->SetstrengthGroupWS(sgt_SD5);
    grade->GetworkingStress()->SetFtp(0.6);
    grade->GetchiCase1()->SetFb(0.9);
    const QString xml = XmlOf(*grade);
    EXPECT_EQ(ElementNames(xml),
              QStringList({"TimberGradeClass", "GradePropertiesClass", "GradePropertiesClass",
                           "GradePropertiesClass", "GradePropertiesClass", "GradePropertiesClass",
                           "GradePropertiesClass"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("StrengthGroupWS=\"sgt_SD5\""))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("Ftp=\"0.6\""))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("Fb=\"0.9\""))) << xml.toStdString();
    for (const char* unchanged : {"Density", "Moisture", "Preference", "UseInGrade", "StrengthGroupLSSW",
                                  "JointGroupWS", "Import", "Fs=", "E="}) {
        EXPECT_FALSE(xml.contains(QString::fromLatin1(unchanged))) << unchanged;
    }
}

TEST(TimberGrade, ReadingKeepsTheFirstSixSetsInOrder)
{
    QString sets;
    for (int i = 1; i <= 7; ++i) {
        sets += QStringLiteral("<GradePropertiesClass Fb=\"%1\"/>").arg(i * 10);
    }
    const auto grade = ReadXml<TimberGradeClass>(
        XmlDocument(QStringLiteral("<TimberGradeClass e=\"9000\" jointgroupws=\"jgt_J3\">") + sets +
                    QStringLiteral("</TimberGradeClass>")));
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->GetE(), 9000);
    EXPECT_EQ(grade->GetjointGroupWS(), jgt_J3);
    const GradePropertiesClass* inOrder[] = {grade->GetworkingStress(), grade->GetlimitStateSW(),
                                             grade->GetlimitStateHW(),  grade->GetchiCase1(),
                                             grade->GetchiCase2(),      grade->GetchiCase3()};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(inOrder[i]);
        EXPECT_EQ(inOrder[i]->GetFb(), (i + 1) * 10);
        EXPECT_EQ(inOrder[i]->Getparent(), grade.get());
    }
}

TEST(TimberGrade, PasteCopiesValuesButNotSortingOrImport)
{
    const auto source = GradeWithDefaults(fgt_F34);
    source->SetsortingIndex(1);
    source->Setimport(true);
    source->SetcostPer(1200);
    const auto target = DorvCreate<TimberGradeClass>(nullptr);
    source->PastePropertiesTo(*target, true);

    EXPECT_EQ(target->Getname(), QStringLiteral("F34"));
    EXPECT_EQ(target->GetE(), 21500);
    EXPECT_EQ(target->GetcostPer(), 1200);
    EXPECT_EQ(target->GetstrengthGroupLSSW(), sgt_SD2);
    EXPECT_EQ(target->GetsortingIndex(), 0);
    EXPECT_FALSE(target->Getimport());
    EXPECT_TRUE(target->Getmodified());
    EXPECT_EQ(ValuesOf(*target->GetlimitStateSW()), ValuesOf(*source->GetlimitStateSW()));
    EXPECT_EQ(ValuesOf(*target->GetchiCase2()), ValuesOf(*source->GetchiCase2()));
    EXPECT_NE(target->GetchiCase2(), source->GetchiCase2());
}

TEST(TimberGrade, NormalisationEntriesReturnToTheirOwnLists)
{
    const QString entries = QStringLiteral("<DepthNormalisationClass Fb=\"0.9\" dimensionindex=\"2\"/>"
                                           "<WidthNormalisationClass E=\"1.1\" DimensionIndex=\"1\"/>"
                                           "<DepthNormalisationClass G=\"0.8\" DimensionIndex=\"3\"/>");
    const auto read =
        ReadXml<TimberGradeClass>(XmlDocument(QStringLiteral("<TimberGradeClass UseInGrade=\"True\">") +
                                              entries + QStringLiteral("</TimberGradeClass>")));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->GetuseInGrade());
    const auto fromSnapshot = SnapshotRoundTrip(*read);
    const auto fromXml = XmlRoundTrip(*read);
    for (const TimberGradeClass* grade : {read.get(), fromSnapshot.get(), fromXml.get()}) {
        ASSERT_TRUE(grade);
        ASSERT_EQ(grade->GetnumberOfDepthNormalisation(), 2);
        ASSERT_EQ(grade->GetnumberOfWidthNormalisation(), 1);
        EXPECT_EQ(grade->GetDepthNormalisation(1)->GetFb(), 0.9);
        EXPECT_EQ(grade->GetDepthNormalisation(1)->GetdimensionIndex(), 2);
        EXPECT_EQ(grade->GetDepthNormalisation(2)->GetG(), 0.8);
        EXPECT_EQ(grade->GetWidthNormalisation(1)->GetE(), 1.1);
        EXPECT_EQ(grade->GetWidthNormalisation(1)->Getparent(), grade);
        EXPECT_EQ(grade->GetDepthNormalisation(3), nullptr);
        EXPECT_EQ(grade->GetWidthNormalisation(0), nullptr);
        // The six sets are still all there, after the entries.
        EXPECT_EQ(ValuesOf(*grade->GetchiCase3()), (Seven{1, 1, 1, 1, 1, 1, 0.5}));
    }
    read->ClearNormalisationLists();
    EXPECT_EQ(read->GetnumberOfDepthNormalisation(), 0);
    EXPECT_EQ(read->GetnumberOfWidthNormalisation(), 0);
}

TEST(TimberGrade, NormalisationEntryWritesItsDimensionAlways)
{
    auto entry = DorvCreate<DepthNormalisationClass>(nullptr);
    EXPECT_EQ(AttributeNames(*entry), QStringList{QStringLiteral("DimensionIndex")});
    // A new entry of a dimension scales nothing: every factor 1, Ftp too.
    entry->SetDefaultData(1.0);
    const QString xml = XmlOf(*entry);
    EXPECT_TRUE(xml.contains(QStringLiteral("<DepthNormalisationClass"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("Ftp=\"1\""))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("Fb="))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral(" E="))) << xml.toStdString();
}

namespace {

// The message of the EDBBlobSize that restoring `object`'s snapshot raises when the size of its last
// record, which is the object's own (`recordSize` bytes), is wrong.
QString BlobSizeMessage(DorvObjectClass& object, int32_t recordSize)
{
    DorvStream stream;
    object.SaveIt(stream);
    QByteArray bytes = stream.data();
    const int32_t wrongSize = recordSize + 4;
    std::memcpy(bytes.data() + bytes.size() - recordSize, &wrongSize, sizeof wrongSize);
    DorvStream damaged(bytes);
    try {
        DorvObjectClass::RestoreFromStream(damaged, nullptr, true);
    } catch (const EDBBlobSize& error) {
        return error.message();
    }
    return QStringLiteral("read");
}

} // namespace

TEST(TimberGrade, DamagedRecordNamesItsClass)
{
    const auto grade = GradeWithDefaults(fgt_F11);
    EXPECT_EQ(BlobSizeMessage(*grade, TimberGradeSaveDataType::Fields().RecordSize()),
              QStringLiteral("TimberGradeClass"));
    const auto set = DorvCreate<GradePropertiesClass>(nullptr);
    EXPECT_EQ(BlobSizeMessage(*set, GradePropertiesSaveDataType::Fields().RecordSize()),
              QStringLiteral("GradePropertiesClass"));
    const auto entry = DorvCreate<WidthNormalisationClass>(nullptr);
    EXPECT_EQ(BlobSizeMessage(*entry, NormalisationSaveDataType::Fields().RecordSize()),
              QStringLiteral("NormalisationClass"));
}

namespace {

// An in-grade grade of an in-grade material with the given dimensions.
struct InGradeFixture
{
    explicit InGradeFixture(std::initializer_list<double> depthSizes,
                            std::initializer_list<double> widthSizes)
    {
        material->usesInGrade = true;
        material->AddDimensions(depthSizes, widthSizes);
        grade->SetuseInGrade(true);
    }
    DorvDimensionsCollectionClass& dimensions() const { return material->dimensions(); }
    // Every depth and width given an entry, as the material does when its dimensions change.
    void AddAllEntries() const
    {
        for (int i = 1; i <= dimensions().GetnumberOfDepths(); ++i) {
            grade->UpdateNormalisationList(dimensions().GetDepth(i), true, true);
        }
        for (int i = 1; i <= dimensions().GetnumberOfWidths(); ++i) {
            grade->UpdateNormalisationList(dimensions().GetWidth(i), true, false);
        }
    }

    std::unique_ptr<TimberTestMaterial> material = DorvCreate<TimberTestMaterial>(nullptr);
    TimberGradeClass* grade = material->AddGrade();
};

// The sizes of the dimensions the depth entries are linked to, in list order; 0 for an entry without.
std::vector<double> DepthEntrySizes(const TimberGradeClass& grade)
{
    std::vector<double> sizes;
    for (int i = 1; i <= grade.GetnumberOfDepthNormalisation(); ++i) {
        const DimensionClass* dimension = grade.GetDepthNormalisation(i)->Getdimension();
        sizes.push_back(dimension ? dimension->Getsize() : 0);
    }
    return sizes;
}

} // namespace

TEST(TimberGrade, NormalisationEntriesFollowTheDimensions)
{
    const InGradeFixture fixture({90, 140}, {35});
    TimberGradeClass& grade = *fixture.grade;
    DepthDimensionClass* d140 = fixture.dimensions().GetDepth(2);

    grade.SetuseInGrade(false);
    grade.UpdateNormalisationList(d140, true, true);
    EXPECT_EQ(grade.GetnumberOfDepthNormalisation(), 0);

    grade.SetuseInGrade(true);
    grade.UpdateNormalisationList(d140, true, true);
    ASSERT_EQ(grade.GetnumberOfDepthNormalisation(), 1);
    const DepthNormalisationClass* entry = grade.GetDepthNormalisation(1);
    EXPECT_EQ(ValuesOf(*entry), (Seven{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(entry->GetE(), 1);
    EXPECT_EQ(entry->GetG(), 1);
    EXPECT_EQ(entry->Getdimension(), d140);
    EXPECT_EQ(entry->GetdimensionIndex(), 2);
    EXPECT_EQ(grade.GetDepthNormalisationForDimension(d140), entry);
    EXPECT_EQ(grade.GetDepthNormalisationForDimension(nullptr), nullptr);
    EXPECT_EQ(grade.GetWidthNormalisationForDimension(d140), nullptr);

    // Another dimension of the same size takes over the entry.
    DepthDimensionClass* another140 = fixture.dimensions().CreateAndAddDepth();
    another140->Setsize(140);
    grade.UpdateNormalisationList(another140, true, true);
    ASSERT_EQ(grade.GetnumberOfDepthNormalisation(), 1);
    EXPECT_EQ(entry->Getdimension(), another140);
    EXPECT_EQ(entry->GetdimensionIndex(), 3);

    // Removing frees only the entry of exactly that dimension.
    grade.UpdateNormalisationList(d140, false, true);
    EXPECT_EQ(grade.GetnumberOfDepthNormalisation(), 1);
    grade.UpdateNormalisationList(another140, false, true);
    EXPECT_EQ(grade.GetnumberOfDepthNormalisation(), 0);
}

TEST(TimberGrade, FixUpRelinksByNumberAndCheckDropsTheUnlinked)
{
    const InGradeFixture fixture({90, 140}, {35, 45});
    const QString entries = QStringLiteral("<DepthNormalisationClass Fb=\"0.8\" DimensionIndex=\"2\"/>"
                                           "<DepthNormalisationClass Fb=\"0.9\" DimensionIndex=\"1\"/>"
                                           "<DepthNormalisationClass Fb=\"0.7\" DimensionIndex=\"5\"/>"
                                           "<WidthNormalisationClass DimensionIndex=\"2\"/>");
    auto read = ReadXml<TimberGradeClass>(XmlDocument(QStringLiteral("<TimberGradeClass UseInGrade=\"-1\">") +
                                                      entries + QStringLiteral("</TimberGradeClass>")));
    ASSERT_TRUE(read);
    fixture.material->PutGrade(std::move(read));
    TimberGradeClass& grade = *fixture.material->GetGrade(2);
    grade.FixUp();
    // Sorted by size; the entry of a sixth dimension has none and keeps its place.
    EXPECT_EQ(DepthEntrySizes(grade), (std::vector<double>{90, 140, 0}));
    EXPECT_EQ(grade.GetDepthNormalisation(1)->GetFb(), 0.9);
    EXPECT_EQ(grade.GetWidthNormalisation(1)->Getdimension(), fixture.dimensions().GetWidth(2));

    grade.CheckNormalisationData();
    EXPECT_EQ(DepthEntrySizes(grade), (std::vector<double>{90, 140}));
    EXPECT_EQ(grade.GetnumberOfWidthNormalisation(), 1);

    // A freed dimension leaves its entry without one, for the check to drop.
    fixture.dimensions().RemoveDepth(fixture.dimensions().GetDepth(1));
    EXPECT_EQ(DepthEntrySizes(grade), (std::vector<double>{0, 140}));
    grade.CheckNormalisationData();
    EXPECT_EQ(DepthEntrySizes(grade), std::vector<double>{140});
    // Its number follows the dimension's when saved.
    grade.GetDepthNormalisation(1)->StoreSaveData();
    EXPECT_EQ(grade.GetDepthNormalisation(1)->GetdimensionIndex(), 1);
}

TEST(TimberGrade, SortingTheDimensionsSortsEveryGradesEntries)
{
    const InGradeFixture fixture({240, 90, 140}, {});
    TimberGradeClass* second = fixture.material->AddGrade();
    second->SetuseInGrade(true);
    fixture.AddAllEntries();
    second->UpdateNormalisationList(fixture.dimensions().GetDepth(3), true, true);
    second->UpdateNormalisationList(fixture.dimensions().GetDepth(1), true, true);
    // An entry without a dimension stays where it is.
    fixture.grade->UpdateNormalisationList(fixture.dimensions().GetDepth(2), false, true);
    auto loose = DorvCreate<DepthNormalisationClass>(nullptr);
    fixture.grade->RestoreObject(std::move(loose));
    fixture.grade->UpdateNormalisationList(fixture.dimensions().GetDepth(2), true, true);
    EXPECT_EQ(DepthEntrySizes(*fixture.grade), (std::vector<double>{240, 140, 0, 90}));

    fixture.dimensions().SortDepthsList();
    EXPECT_EQ(DepthEntrySizes(*fixture.grade), (std::vector<double>{90, 140, 0, 240}));
    EXPECT_EQ(DepthEntrySizes(*second), (std::vector<double>{140, 240}));
    fixture.grade->GetDepthNormalisation(4)->StoreSaveData();
    EXPECT_EQ(fixture.grade->GetDepthNormalisation(4)->GetdimensionIndex(), 3);
}

TEST(TimberGrade, FixUpDuplicatesKeepsOneEntryPerDimension)
{
    const InGradeFixture fixture({90, 140}, {35});
    const QString entries = QStringLiteral("<DepthNormalisationClass Fb=\"0.8\" DimensionIndex=\"2\"/>"
                                           "<DepthNormalisationClass Fb=\"0.6\" DimensionIndex=\"2\"/>"
                                           "<DepthNormalisationClass Fb=\"0.5\" DimensionIndex=\"0\"/>");
    for (const bool inGrade : {false, true}) {
        auto read = ReadXml<TimberGradeClass>(XmlDocument(QStringLiteral("<TimberGradeClass>") + entries +
                                                          QStringLiteral("</TimberGradeClass>")));
        ASSERT_TRUE(read);
        read->SetuseInGrade(inGrade);
        TimberGradeClass* grade = fixture.material->PutGrade(std::move(read));
        grade->FixUpDuplicates();
        if (!inGrade) {
            EXPECT_EQ(grade->GetnumberOfDepthNormalisation(), 3);
            EXPECT_EQ(grade->GetnumberOfWidthNormalisation(), 0);
            continue;
        }
        // 140 keeps its first entry, the loose one stays, 90 and the width get new ones.
        EXPECT_EQ(DepthEntrySizes(*grade), (std::vector<double>{140, 0, 90}));
        EXPECT_EQ(grade->GetDepthNormalisation(1)->GetFb(), 0.8);
        ASSERT_EQ(grade->GetnumberOfWidthNormalisation(), 1);
        EXPECT_EQ(grade->GetWidthNormalisation(1)->Getdimension(), fixture.dimensions().GetWidth(1));
    }
}

TEST(TimberGrade, PasteGivesTheTargetAnEntryPerSourceDimension)
{
    const InGradeFixture source({90, 140}, {35});
    source.AddAllEntries();
    source.grade->GetDepthNormalisation(2)->SetFb(0.85);
    source.grade->GetDepthNormalisation(2)->SetE(0.9);
    source.grade->GetWidthNormalisation(1)->SetG(1.1);
    // The target's material has fewer depths: the second entry has no dimension there.
    const InGradeFixture target({90}, {35, 45});

    source.grade->PastePropertiesTo(*target.grade, true);
    EXPECT_EQ(DepthEntrySizes(*target.grade), (std::vector<double>{90, 0}));
    EXPECT_EQ(target.grade->GetDepthNormalisation(1)->Getdimension(), target.dimensions().GetDepth(1));
    EXPECT_EQ(target.grade->GetDepthNormalisation(2)->GetFb(), 0.85);
    EXPECT_EQ(target.grade->GetDepthNormalisation(2)->GetE(), 0.9);
    ASSERT_EQ(target.grade->GetnumberOfWidthNormalisation(), 1);
    EXPECT_EQ(target.grade->GetWidthNormalisation(1)->GetG(), 1.1);

    // A material that does not work with in-grade values passes no entries on.
    const InGradeFixture other({90}, {});
    source.material->usesInGrade = false;
    source.grade->PastePropertiesTo(*other.grade, true);
    EXPECT_EQ(other.grade->GetnumberOfDepthNormalisation(), 0);
}

namespace {

// A legacy timber data file of the given text in a folder of its own.
class LegacyDataFile
{
public:
    explicit LegacyDataFile(const QString& text)
    {
        QFile file(fileName());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toLatin1());
        }
    }
    QString fileName() const { return folder_.filePath(QStringLiteral("Timber.dta")); }

private:
    QTemporaryDir folder_;
};

const QString legacyText = QStringLiteral("[AS1720 Properties]\n"
                                          "F17=17 10.2 1.45 13 14000 930 7.8 2.95 SD5 0 0\n"
                                          "F8=8.6 x 1\n"
                                          "[LS AS1720 Properties Softwood]\n"
                                          "F17=42 22 3.6 34 0 0 19 7.3 SD2\n"
                                          "[LS AS1720 Properties]\n"
                                          "F17=42 25 3.6 34 0 0 19 7.3 XX\n"
                                          "[Hardwood]\n"
                                          "FG Thi=0.95 0.94 0.93 0.92 0 0 0.85 0 0.84\n"
                                          "[Pine Ingrade Properties]\n"
                                          "MGP10=17 7.7 2.6 18 10000 670 10 4.2 S4\n"
                                          "[LS Pine Ingrade Properties]\n"
                                          "MGP10=17 7.7 2.6 18\n"
                                          "[Pine]\n"
                                          "IG Thi3=0.7 0.7 0.7 0.7 0 0 0.6 0 0.6\n"
                                          "[Pine Depth Normalisation MGP10]\n"
                                          "90=0.9 0.8 0.7 0.6 0.5 0.4 0.95 0.85\n");

} // namespace

TEST(TimberGrade, LegacyFileGivesAnFGradeItsValues)
{
    const LegacyDataFile file(legacyText);
    const auto material = DorvCreate<TimberTestMaterial>(nullptr);
    material->Setname(QStringLiteral("Hardwood"));
    TimberGradeClass* grade = material->AddGrade();
    grade->Setname(QStringLiteral("F17"));
    grade->LoadFromFile(file.fileName());

    EXPECT_EQ(ValuesOf(*grade->GetworkingStress()), (Seven{17, 10.2, 1.45, 13, 7.8, 2.95, 0.5}));
    EXPECT_EQ(grade->GetE(), 14000);
    EXPECT_EQ(grade->GetG(), 930);
    EXPECT_EQ(grade->GetstrengthGroupWS(), sgt_SD5);
    EXPECT_EQ(ValuesOf(*grade->GetlimitStateSW()), (Seven{42, 22, 3.6, 34, 19, 7.3, 0.5}));
    EXPECT_EQ(grade->GetstrengthGroupLSSW(), sgt_SD2);
    EXPECT_EQ(grade->GetstrengthGroupLSHW(), sgt_SD2);
    EXPECT_EQ(ValuesOf(*grade->GetlimitStateHW()), (Seven{42, 25, 3.6, 34, 19, 7.3, 0.5}));
    // Items 1 to 4, 7 and 9 of a factor list; a case the file lacks takes the default 0.8.
    EXPECT_EQ(ValuesOf(*grade->GetchiCase1()), (Seven{0.95, 0.94, 0.93, 0.92, 0.85, 0.84, 0.5}));
    EXPECT_EQ(ValuesOf(*grade->GetchiCase2()), (Seven{0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.5}));

    TimberGradeClass* damaged = material->AddGrade();
    damaged->Setname(QStringLiteral("F8"));
    EXPECT_THROW(damaged->LoadFromFile(file.fileName()), EConvertError);
}

TEST(TimberGrade, LegacyFileGivesAnInGradeGradeItsValuesAndFactors)
{
    const LegacyDataFile file(legacyText);
    const InGradeFixture fixture({90, 140}, {35});
    fixture.material->Setname(QStringLiteral("Pine"));
    TimberGradeClass& grade = *fixture.grade;
    grade.Setname(QStringLiteral("MGP10"));
    grade.LoadFromFile(file.fileName());

    EXPECT_EQ(ValuesOf(*grade.GetworkingStress()), (Seven{17, 7.7, 2.6, 18, 10, 4.2, 0.5}));
    EXPECT_EQ(grade.GetE(), 10000);
    EXPECT_EQ(grade.GetstrengthGroupWS(), sgt_S4);
    // A short list leaves the values it lacks as they were.
    EXPECT_EQ(ValuesOf(*grade.GetlimitStateSW()), (Seven{17, 7.7, 2.6, 18, 1, 1, 0.5}));
    EXPECT_EQ(grade.GetstrengthGroupLSSW(), sgt_SD3);
    EXPECT_EQ(ValuesOf(*grade.GetlimitStateHW()), (Seven{1, 1, 1, 1, 1, 1, 0.5}));
    EXPECT_EQ(ValuesOf(*grade.GetchiCase3()), (Seven{0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0.5}));

    fixture.AddAllEntries();
    grade.LoadNormalisationDataFromFile(file.fileName());
    const DepthNormalisationClass* d90 = grade.GetDepthNormalisation(1);
    EXPECT_EQ(ValuesOf(*d90), (Seven{0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 1}));
    EXPECT_EQ(d90->GetE(), 0.95);
    EXPECT_EQ(d90->GetG(), 0.85);
    EXPECT_EQ(ValuesOf(*grade.GetDepthNormalisation(2)), (Seven{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(grade.GetWidthNormalisation(1)->GetE(), 1);
}
