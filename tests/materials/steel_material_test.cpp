#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "materials/steel_material.h"
#include "materials/steel_shapes.h"
#include "materials/treatments.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Counts the redraw requests that reach the material's owner.
class RedrawCounter : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;
    void SetToRedraw() override { ++requests; }
    int requests = 0;
};

class SteelMaterialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        material->Setname(QStringLiteral("Universal Beams"));
        material->ReSetModified();
    }

    SteelMaterialSizeClass* Add(const QString& name, double depth = 0, double width = 0)
    {
        SteelMaterialSizeClass* size = material->CreateAndAddSize();
        size->Setname(name);
        size->Setdepth(depth);
        size->Setwidth(width);
        return size;
    }

    QStringList SizeNames() const { return SizeNamesOf(*material); }
    static QStringList SizeNamesOf(const SteelMaterialClass& of)
    {
        QStringList names;
        for (int i = 1; i <= of.GetnumberOfSizes(); ++i) {
            names << of.GetSize(i)->Getname();
        }
        return names;
    }
    static QStringList FormatCodes(const SteelMaterialClass& of)
    {
        QStringList codes;
        for (int i = 1; i <= of.GetnumberOfSizeFormats(); ++i) {
            codes << of.GetSizeFormat(i)->Getname() + u'=' + of.GetSizeFormat(i)->Getcode();
        }
        return codes;
    }

    std::unique_ptr<SteelMaterialClass> material = DorvCreate<SteelMaterialClass>(nullptr);
};

const QStringList defaultFormats{QStringLiteral("Size=<SIZE>"), QStringLiteral("Grade=<GRADE>"),
                                 QStringLiteral("Material name=<MATERIAL_NAME>")};

// -------------------- Defaults, shape and captions --------------------

TEST_F(SteelMaterialTest, NewMaterialIsAnEqualAngleFamilyWithTheThreeSizeFormats)
{
    auto fresh = DorvCreate<SteelMaterialClass>(nullptr);
    EXPECT_EQ(fresh->GettypeOfSteel(), EA);
    EXPECT_EQ(fresh->GetresidualStressType(), rst_HR);
    EXPECT_EQ(fresh->GetdisplaySizeInOrder(), 3);
    EXPECT_EQ(fresh->GetnumberOfSizes(), 0);
    EXPECT_EQ(fresh->GetdefaultSize(), nullptr);
    EXPECT_EQ(FormatCodes(*fresh), defaultFormats);
    EXPECT_FALSE(fresh->Getmodified()) << "making the default formats is no change";
}

TEST(SteelTypeTexts, CodesAndCaptionsOfTheShapes)
{
    struct Case
    {
        SteelType type;
        const char* code;
        const char* caption;
    };
    const Case cases[] = {
        {EA, "EA", "Equal Angle"},
        {CH, "PFC", "Parallel Flange Channel"},
        {ZPR, "CFZS", "Cold Formed Z section"},
        {IT, "I-T", "Inverted T Section"},
        {UA, "UEA", "Unequal Angle"},
        {TH, "TH", "Top Hat"},
        {NotDef, "NDF", "Not Defined"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(SteelTypeCode(row.type), QString::fromLatin1(row.code));
        EXPECT_EQ(SteelTypeCaption(row.type), QString::fromLatin1(row.caption));
    }
    EXPECT_EQ(SteelTypesOffered, 17);
    EXPECT_EQ(ResidualStressCaption(rst_SR), QStringLiteral("Stress relieved"));
    EXPECT_EQ(ResidualStressCaption(rst_HW), QStringLiteral("Heavily welded"));
}

TEST_F(SteelMaterialTest, ChangeOfShapeRebuildsTheFormatsAndKeepsTheSizes)
{
    SteelMaterialSizeClass* size = Add(QStringLiteral("75x75x6EA"));
    material->GetSizeFormat(1)->Setcode(QStringLiteral("<DEPTH>"));
    material->ReSetModified();

    material->SettypeOfSteel(EA);
    EXPECT_FALSE(material->Getmodified());
    EXPECT_EQ(material->GetSizeFormat(1)->Getcode(), QStringLiteral("<DEPTH>"));

    material->SettypeOfSteel(UB);
    EXPECT_TRUE(material->Getmodified());
    EXPECT_EQ(FormatCodes(*material), defaultFormats);
    ASSERT_EQ(material->GetnumberOfSizes(), 1);
    EXPECT_EQ(material->GetSize(1), size);
    EXPECT_EQ(size->GettypeOfSteel(), UB) << "the size sees the family's shape";

    material->ReSetModified();
    material->SetresidualStressType(rst_HR);
    material->SetdisplaySizeInOrder(3);
    EXPECT_FALSE(material->Getmodified());
    material->SetresidualStressType(rst_CF);
    EXPECT_TRUE(material->Getmodified());
}

TEST_F(SteelMaterialTest, SizesSeeTheFamilyShapeAndRates)
{
    material->SettypeOfSteel(CH);
    material->SetcostPerTonne(2000);
    material->SetembodiedEnergy(30);
    SteelMaterialSizeClass* channel = Add(QStringLiteral("150PFC17"));
    EXPECT_DOUBLE_EQ(channel->GetMass_u(), 17) << "the mass per metre ends the designation";
    channel->Setmass(17.7);
    channel->SetapplyUserCost(false);
    // 2000 per tonne x 17.7 kg/m / 1000; 30 per kg x 17.7 kg/m.
    EXPECT_DOUBLE_EQ(channel->Getcost(), 35.4);
    EXPECT_DOUBLE_EQ(channel->Getenergy(), 531);
    channel->SetIxx(8.6);
    channel->SetIyy(1.0);
    EXPECT_DOUBLE_EQ(channel->GetIyy(), 1.0);

    material->SettypeOfSteel(SHS);
    EXPECT_DOUBLE_EQ(channel->GetIyy(), 8.6) << "a square section answers its minor axis from the major";
}

// -------------------- The size class of each shape --------------------

TEST_F(SteelMaterialTest, SizesAreMadeOfTheShapesClass)
{
    struct Case
    {
        SteelType type;
        const char* className;
    };
    const Case cases[] = {
        {UB, "SteelMaterialUniversalBeamSizeClass"},
        {UC, "SteelMaterialUniversalColumnSizeClass"},
        {CHS, "SteelMaterialCirculiarHollowSectionSizeClass"},
        {SP, "SteelMaterialSizeClass"},
        {NotDef, "SteelMaterialSizeClass"},
    };
    for (const Case& row : cases) {
        material->SettypeOfSteel(row.type);
        SteelMaterialSizeClass* size = material->CreateAndAddSize();
        EXPECT_EQ(size->ClassName(), QString::fromLatin1(row.className));
        EXPECT_EQ(size->Getparent(), material.get());
        const auto loose = material->CreateMaterialSize(material.get());
        EXPECT_EQ(loose->ClassName(), QString::fromLatin1(row.className));
    }
    EXPECT_EQ(material->GetnumberOfSizes(), 5) << "CreateMaterialSize adds to no list";
}

TEST_F(SteelMaterialTest, UpdateSizesRemakesEverySizeKeepingValuesOrderAndLinks)
{
    SteelMaterialSizeClass* first = Add(QStringLiteral("150UB14"), 150, 75);
    Add(QStringLiteral("150ub14"), 151, 76);
    SteelMaterialSizeClass* third = Add(QStringLiteral("310UB40.4"), 304, 165);
    first->SetIxx(6.66);
    third->CreateAndAddGrade()->Setname(QStringLiteral("300"));
    material->SetdefaultSize(material->GetSize(2));
    material->SetcurrentSize(third);

    material->SettypeOfSteel(UB);
    material->UpdateSizes();

    ASSERT_EQ(material->GetnumberOfSizes(), 3);
    EXPECT_EQ(SizeNames(), (QStringList{"150UB14", "150ub14", "310UB40.4"}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NE(dynamic_cast<SteelMaterialUniversalBeamSizeClass*>(material->GetSize(i)), nullptr);
        EXPECT_EQ(material->GetSize(i)->Getparent(), material.get());
    }
    EXPECT_DOUBLE_EQ(material->GetSize(1)->GetIxx(), 6.66);
    EXPECT_DOUBLE_EQ(material->GetSize(2)->Getdepth(), 151);
    EXPECT_DOUBLE_EQ(material->GetSize(3)->Getwidth(), 165);
    ASSERT_EQ(material->GetSize(3)->GetnumberOfGrades(), 1);
    EXPECT_EQ(material->GetSize(3)->GetGrade(1)->Getname(), QStringLiteral("300"));
    // The lower-case twin stays the default: a look-up by name would have found the first size.
    EXPECT_EQ(material->GetdefaultSize(), material->GetSize(2));
    EXPECT_EQ(material->GetcurrentSize(), material->GetSize(3));
}

// -------------------- Look-ups --------------------

TEST_F(SteelMaterialTest, NameLookupIgnoresCaseButTheDuplicateCheckDoesNot)
{
    SteelMaterialSizeClass* upper = Add(QStringLiteral("150UB14"));
    EXPECT_EQ(material->GetSizeByName(QStringLiteral("150ub14")), upper);
    EXPECT_EQ(material->GetSizeByName(QStringLiteral("150UB18")), nullptr);
    EXPECT_FALSE(material->SizeNameAlreadyExists(QStringLiteral("150ub14"), nullptr));
    EXPECT_TRUE(material->SizeNameAlreadyExists(QStringLiteral("150UB14"), nullptr));
    EXPECT_FALSE(material->SizeNameAlreadyExists(QStringLiteral("150UB14"), upper)) << "the size itself";
}

TEST_F(SteelMaterialTest, ClosestSizeByDepth)
{
    EXPECT_EQ(material->GetClosestSize(150), nullptr) << "no sizes";
    SteelMaterialSizeClass* s150 = Add(QStringLiteral("150"), 150);
    SteelMaterialSizeClass* s200 = Add(QStringLiteral("200"), 200);
    SteelMaterialSizeClass* s250 = Add(QStringLiteral("250"), 250);
    struct Case
    {
        double depth;
        SteelMaterialSizeClass* expected;
    };
    const Case cases[] = {
        {175, s150},                                                // equally close: the earlier wins
        {225, s200},      {260, s250}, {-500, s150}, {10149, s250}, // 9899 away
        {10250, nullptr},                                           // exactly 10000 away is too far
        {20000, nullptr},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(material->GetClosestSize(row.depth), row.expected) << row.depth;
    }
}

TEST_F(SteelMaterialTest, NextSizeAndRemoval)
{
    SteelMaterialSizeClass* a = Add(QStringLiteral("A"));
    SteelMaterialSizeClass* b = Add(QStringLiteral("B"));
    SteelMaterialSizeClass* c = Add(QStringLiteral("C"));
    auto stranger = DorvCreate<SteelMaterialSizeClass>(nullptr);
    EXPECT_EQ(material->GetNextSize(a), b);
    EXPECT_EQ(material->GetNextSize(c), nullptr);
    EXPECT_EQ(material->GetNextSize(stranger.get()), nullptr);
    EXPECT_EQ(material->GetSize(0), nullptr);
    EXPECT_EQ(material->GetSize(4), nullptr);

    material->SetdefaultSize(b);
    material->SetcurrentSize(b);
    material->ReSetModified();
    material->RemoveSize(b);
    EXPECT_TRUE(material->Getmodified());
    EXPECT_EQ(SizeNames(), (QStringList{"A", "C"}));
    EXPECT_EQ(material->GetcurrentSize(), nullptr);
    EXPECT_EQ(material->GetdefaultSize(), a) << "falls back to the first size";
    material->RenumberComponents();
    EXPECT_EQ(c->Getnumber(), 2);
}

// -------------------- Size orders --------------------

using SizeSetter = void (SteelMaterialSizeClass::*)(double);

struct KeyedOrder
{
    int32_t order;
    SizeSetter set;
};

// Each ascending order with the setter of its key; the size's width, cost and minor-axis values are
// those the setters give on a beam with its user cost applied.
// clang-format off
const KeyedOrder keyedOrders[] = {
    {2, &SteelMaterialSizeClass::Setdepth}, {4, &SteelMaterialSizeClass::Setwidth},
    {6, &SteelMaterialSizeClass::Setd}, {8, &SteelMaterialSizeClass::Setsp1},
    {10, &SteelMaterialSizeClass::Setmass}, {12, &SteelMaterialSizeClass::Setflange_thk},
    {14, &SteelMaterialSizeClass::Setweb_thk}, {16, &SteelMaterialSizeClass::Setymod},
    {18, &SteelMaterialSizeClass::Setcsa}, {20, &SteelMaterialSizeClass::SetuserCost},
    {22, &SteelMaterialSizeClass::SetIxx}, {24, &SteelMaterialSizeClass::SetZxx},
    {26, &SteelMaterialSizeClass::SetSxx}, {28, &SteelMaterialSizeClass::SetRxx},
    {30, &SteelMaterialSizeClass::SetCx}, {32, &SteelMaterialSizeClass::SetIyy},
    {34, &SteelMaterialSizeClass::SetZyy}, {36, &SteelMaterialSizeClass::SetSyy},
    {38, &SteelMaterialSizeClass::SetRyy}, {40, &SteelMaterialSizeClass::SetCy},
    {42, &SteelMaterialSizeClass::SetJxy}, {44, &SteelMaterialSizeClass::SetIw},
    {46, &SteelMaterialSizeClass::SetZmax}, {48, &SteelMaterialSizeClass::SetZmin},
    {50, &SteelMaterialSizeClass::SetRw}, {52, &SteelMaterialSizeClass::SetRo},
    {54, &SteelMaterialSizeClass::Setd1}, {56, &SteelMaterialSizeClass::SetXs},
    {58, &SteelMaterialSizeClass::SetAesa}, {60, &SteelMaterialSizeClass::SetGJf},
    {62, &SteelMaterialSizeClass::SetAe},
};
// clang-format on

TEST_F(SteelMaterialTest, EachKeyedOrderSortsItsKeyBothWays)
{
    material->SettypeOfSteel(UB);
    // Every other key is the same on all three sizes, so only the order's own key can sort them.
    const double keys[] = {20, 30, 10};
    for (const KeyedOrder& row : keyedOrders) {
        material->ClearLists();
        for (int i = 0; i < 3; ++i) {
            SteelMaterialSizeClass* size = Add(QString::number(keys[i]));
            size->Setwidth(0);
            (size->*row.set)(keys[i]);
        }
        material->SortSizes(row.order);
        EXPECT_EQ(SizeNames(), (QStringList{"10", "20", "30"})) << "order " << row.order;
        material->SortSizes(row.order + 1);
        EXPECT_EQ(SizeNames(), (QStringList{"30", "20", "10"})) << "order " << row.order + 1;
    }
}

TEST_F(SteelMaterialTest, NameOrderIsNaturalAndOtherNumbersLeaveTheList)
{
    for (const char* name : {"B10", "A1", "B2", "B02"}) {
        Add(QString::fromLatin1(name), 100);
    }
    material->SortSizes(0);
    // B2 and B02 are not separated by the natural order: they keep their places.
    EXPECT_EQ(SizeNames(), (QStringList{"A1", "B2", "B02", "B10"}));
    material->SortSizes(1);
    EXPECT_EQ(SizeNames(), (QStringList{"B10", "B2", "B02", "A1"}));
    for (const int32_t order : {-1, 64, 79, 81, 1000}) {
        material->SortSizes(order);
        EXPECT_EQ(SizeNames(), (QStringList{"B10", "B2", "B02", "A1"})) << order;
    }
}

TEST_F(SteelMaterialTest, ActualDepthOrderBreaksTiesByTheNarrowerWidth)
{
    // Beams: an equal angle's width is its depth.
    material->SettypeOfSteel(UB);
    Add(QStringLiteral("deep"), 300, 100);
    Add(QStringLiteral("wide"), 200, 150);
    Add(QStringLiteral("narrow"), 200, 90);
    Add(QStringLiteral("shallow"), 100, 200);
    material->SortSizes(SteelMaterialClass::ActualDepthOrder);
    EXPECT_EQ(SizeNames(), (QStringList{"shallow", "narrow", "wide", "deep"}));
}

TEST_F(SteelMaterialTest, KeysThatAreNotNumbersSortLast)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double depths[] = {nan, 300, nan, 100, 200};
    for (int i = 0; i < 5; ++i) {
        Add(QString::number(i), depths[i]);
    }
    material->SortSizes(2);
    EXPECT_EQ(SizeNames(), (QStringList{"3", "4", "1", "0", "2"}));
}

// -------------------- Links, files and snapshots --------------------

TEST_F(SteelMaterialTest, DefaultsWriteNoSteelAttributesAndEachChangeWritesOne)
{
    const QStringList steelNames{"TypeOfSteel", "ResidualStressType", "DefaultSteelMaterialSizeName",
                                 "CurrentSteelMaterialSizeName", "DisplayMaterialSizeInOrder"};
    for (const QString& name : AttributeNames(*material)) {
        EXPECT_FALSE(steelNames.contains(name)) << name.toStdString();
    }
    material->SettypeOfSteel(SHS);
    material->SetresidualStressType(rst_CF);
    material->SetdisplaySizeInOrder(80);
    material->SetdefaultSize(Add(QStringLiteral("100x100x4SHS")));
    material->SetcurrentSize(Add(QStringLiteral("50x50x3SHS")));
    material->StoreSaveData();
    const DorvXmlAttributes attributes = AttributesOf(*material);
    EXPECT_EQ(attributes.value(QStringLiteral("TypeOfSteel")), QStringLiteral("SHS"));
    EXPECT_EQ(attributes.value(QStringLiteral("ResidualStressType")), QStringLiteral("rst_CF"));
    EXPECT_EQ(attributes.value(QStringLiteral("DisplayMaterialSizeInOrder")), QStringLiteral("80"));
    EXPECT_EQ(attributes.value(QStringLiteral("CurrentSteelMaterialSizeName")), QStringLiteral("50x50x3SHS"));
    EXPECT_EQ(attributes.value(QStringLiteral("DefaultSteelMaterialSizeName")),
              QStringLiteral("100x100x4SHS"));
}

TEST_F(SteelMaterialTest, FileAndSnapshotKeepTheFamilyItsSizesAndLinks)
{
    material->SettypeOfSteel(UB);
    material->SetresidualStressType(rst_LW);
    material->SetdisplaySizeInOrder(22);
    Add(QStringLiteral("150UB14"), 150, 75);
    // Markup characters in a linked name come back whole.
    SteelMaterialSizeClass* deep = Add(QStringLiteral("310UB<40.4>&\"x\""), 304, 165);
    deep->CreateAndAddGrade()->Setname(QStringLiteral("300"));
    material->SetdefaultSize(deep);
    material->SetcurrentSize(material->GetSize(1));
    material->CreateAndAddRevision()->Setname(QStringLiteral("R1"));
    material->GetSizeFormat(1)->Setcode(QStringLiteral("<DEPTH>"));

    const QStringList elements = ElementNames(XmlOf(*material));
    EXPECT_LT(elements.lastIndexOf(QStringLiteral("SteelMaterialSizeClass")),
              elements.indexOf(QStringLiteral("MaterialSizeFormatClass")))
        << "the sizes come before the base class's children";

    const auto check = [](SteelMaterialClass* copy) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GettypeOfSteel(), UB);
        EXPECT_EQ(copy->GetresidualStressType(), rst_LW);
        EXPECT_EQ(copy->GetdisplaySizeInOrder(), 22);
        EXPECT_EQ(SizeNamesOf(*copy), (QStringList{"150UB14", "310UB<40.4>&\"x\""}));
        EXPECT_DOUBLE_EQ(copy->GetSize(2)->Getdepth(), 304);
        EXPECT_EQ(copy->GetSize(2)->GetnumberOfGrades(), 1);
        EXPECT_EQ(copy->GetdefaultSize(), copy->GetSize(2));
        EXPECT_EQ(copy->GetcurrentSize(), copy->GetSize(1));
        EXPECT_EQ(copy->GetnumberOfRevisions(), 1);
        // The formats read take the place of those the material was made with.
        EXPECT_EQ(FormatCodes(*copy),
                  (QStringList{"Size=<DEPTH>", "Grade=<GRADE>", "Material name=<MATERIAL_NAME>"}));
        EXPECT_EQ(copy->GetSize(2)->GettypeOfSteel(), UB);
    };
    const auto fromFile = XmlRoundTrip(*material);
    ASSERT_TRUE(fromFile);
    fromFile->FixUp();
    check(fromFile.get());
    check(SnapshotRoundTrip(*material).get());
}

TEST_F(SteelMaterialTest, UnmatchedDefaultNameFallsBackToTheFirstSizeAndIsKept)
{
    const auto read = ReadXml<SteelMaterialClass>(XmlDocument(
        QStringLiteral(
            "<SteelMaterialClass typeofsteel=\"RHS\" RESIDUALSTRESSTYPE=\"rst_XX\" "
            "DefaultSteelMaterialSizeName=\"Gone\""
            " CurrentSteelMaterialSizeName=\"%1\" DisplayMaterialSizeInOrder=\"7\">"
            "<SteelMaterialSizeClass Name=\"50x25x2RHS\"/><SteelMaterialSizeClass Name=\"75x25x2RHS\"/>"
            "</SteelMaterialClass>")
            .arg(QString(90, u'x'))));
    ASSERT_TRUE(read);
    read->FixUp();
    EXPECT_EQ(read->GettypeOfSteel(), RHS);
    EXPECT_EQ(read->GetresidualStressType(), rst_HR) << "a name of no category keeps the default";
    EXPECT_EQ(read->GetdisplaySizeInOrder(), 7);
    EXPECT_EQ(read->GetsaveData().CurrentSteelMaterialSizeName, QString(80, u'x'));
    ASSERT_EQ(read->GetnumberOfSizes(), 2);
    EXPECT_EQ(read->GetdefaultSize(), read->GetSize(1));
    EXPECT_EQ(read->GetcurrentSize(), nullptr);
    read->StoreSaveData();
    EXPECT_EQ(AttributesOf(*read).value(QStringLiteral("DefaultSteelMaterialSizeName")),
              QStringLiteral("Gone"));
}

TEST(SteelMaterialFileTest, SnapshotRecordOfAnotherSizeIsRefused)
{
    auto material = DorvCreate<SteelMaterialClass>(nullptr);
    // The steel record is the last of the snapshot.
    const int32_t recordSize = SteelMaterialSaveDataType::Fields().RecordSize();
    const QByteArray snapshot = SnapshotOf(*material);
    const qsizetype offset = snapshot.size() - recordSize;
    ASSERT_EQ(Int32At(snapshot, offset), recordSize);
    ExpectRecordSizeRefused(snapshot, offset, recordSize + 8, QStringLiteral("SteelMaterialClass"));
}

// -------------------- Copies --------------------

TEST_F(SteelMaterialTest, PasteReplacesTheTargetsSizesAndKeepsTheFormats)
{
    material->SettypeOfSteel(UB);
    material->SetresidualStressType(rst_HW);
    material->SetdisplaySizeInOrder(10);
    material->GetSizeFormat(2)->Setapply(true);
    material->GetSizeFormat(2)->Settext(QStringLiteral("grade"));
    Add(QStringLiteral("150UB14"), 150)->SetIxx(6.66);
    material->SetdefaultSize(Add(QStringLiteral("310UB40.4"), 304));

    auto target = DorvCreate<SteelMaterialClass>(nullptr);
    SteelMaterialSizeClass* old = target->CreateAndAddSize();
    old->Setname(QStringLiteral("old"));
    material->PastePropertiesTo(*target, false);

    EXPECT_EQ(target->GettypeOfSteel(), UB);
    EXPECT_EQ(target->GetresidualStressType(), rst_HW);
    EXPECT_EQ(target->GetdisplaySizeInOrder(), 10);
    EXPECT_EQ(SizeNamesOf(*target), (QStringList{"150UB14", "310UB40.4"}));
    EXPECT_DOUBLE_EQ(target->GetSize(1)->GetIxx(), 6.66);
    EXPECT_EQ(target->GetdefaultSize(), target->GetSize(2));
    EXPECT_EQ(target->GetdisplayFormat(), QStringLiteral("<GRADE> grade"))
        << "the copied formats survive the change of the target's shape";
    EXPECT_TRUE(target->Getmodified());
}

TEST_F(SteelMaterialTest, ImportCopiesTheMarkedSizesIntoTheTarget)
{
    material->SettypeOfSteel(CHS);
    material->SetresidualStressType(rst_CF);
    material->SetdisplaySizeInOrder(5);
    SteelMaterialSizeClass* marked = Add(QStringLiteral("101.6x4.0CHS"), 101.6);
    Add(QStringLiteral("88.9x3.2CHS"), 88.9);
    SteelMaterialSizeClass* added = Add(QStringLiteral("60.3x3.6CHS"), 60.3);
    material->ResetImportFlag(rift_All, false);
    marked->Setimport(true);
    added->Setimport(true);

    auto target = DorvCreate<SteelMaterialClass>(nullptr);
    target->SettypeOfSteel(CHS);
    target->SetdisplaySizeInOrder(2);
    SteelMaterialSizeClass* same = target->CreateAndAddSize();
    same->Setname(QStringLiteral("101.6X4.0chs"));
    target->CreateAndAddSize()->Setname(QStringLiteral("own"));
    material->PastePropertiesToImport(*target, true);

    EXPECT_EQ(target->Getname(), QStringLiteral("Universal Beams"));
    EXPECT_EQ(target->GetresidualStressType(), rst_CF);
    EXPECT_EQ(target->GetdisplaySizeInOrder(), 2) << "the target keeps its display order";
    EXPECT_EQ(SizeNamesOf(*target), (QStringList{"101.6x4.0CHS", "own", "60.3x3.6CHS"}));
    EXPECT_EQ(target->GetSize(1), same);
    EXPECT_DOUBLE_EQ(same->Getdepth(), 101.6);
}

TEST_F(SteelMaterialTest, ImportMarksReachTheSizesOnlyForSizeKinds)
{
    Add(QStringLiteral("A"));
    Add(QStringLiteral("B"));
    struct Case
    {
        ResetImportFlagTypeSet kind;
        bool reaches;
    };
    const Case cases[] = {{rift_All, true},    {rift_Size, true},   {rift_Code, false},
                          {rift_Depth, false}, {rift_Width, false}, {rift_Grade, false}};
    for (const Case& row : cases) {
        material->ResetImportFlag(rift_All, false);
        material->ResetImportFlag(row.kind, true);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(material->GetSize(i)->Getimport(), row.reaches) << static_cast<int>(row.kind);
        }
        EXPECT_FALSE(material->Getimport()) << "the material's own mark is the catalogue's";
    }
}

// -------------------- Checks --------------------

TEST_F(SteelMaterialTest, AllDataStopsAtTheFirstFailingSize)
{
    RecordingMessageSink sink;
    EXPECT_TRUE(material->ValidateAllData(true)) << "no sizes";
    Add(QStringLiteral("first"), 0);
    Add(QStringLiteral("second"), 0);
    EXPECT_FALSE(material->ValidateAllData(true));
    EXPECT_EQ(sink.messages, QStringList{QStringLiteral(
                                 "Steel material size first - The value for Depth must be greater than 0.")});
    EXPECT_TRUE(ValidationErrors().Contains(SteelMaterialSizeClass::ValidationCode));
    EXPECT_TRUE(material->Validate(true));
    EXPECT_TRUE(material->GetValidationMessage().isEmpty());
}

TEST_F(SteelMaterialTest, DynamicFactorsRecordTheirCodeAndTellTheUserWhenAsked)
{
    RecordingMessageSink sink;
    ValidationErrors().Include(SteelMaterialClass::DynamicFactorsValidationCode);
    EXPECT_TRUE(material->ValidateDynamicFactors(true));
    EXPECT_FALSE(ValidationErrors().Contains(SteelMaterialClass::DynamicFactorsValidationCode));

    material->SetdynamicFactor6(QStringLiteral("16500/(spn"));
    EXPECT_FALSE(material->ValidateDynamicFactors(false));
    EXPECT_TRUE(ValidationErrors().Contains(SteelMaterialClass::DynamicFactorsValidationCode));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_FALSE(material->ValidateDynamicFactors(true));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].startsWith(QStringLiteral("Universal Beams - dynamic factors - ")));
}

// -------------------- Redraw and treatments --------------------

TEST(SteelMaterialRedraw, SizesAskOnceThroughTheMaterial)
{
    auto owner = DorvCreate<RedrawCounter>(nullptr);
    auto material = DorvCreate<SteelMaterialClass>(owner.get());
    material->CreateAndAddSize();
    material->CreateAndAddSize();
    material->SetToRedraw();
    EXPECT_EQ(owner->requests, 1);
    EXPECT_TRUE(material->GetmodifySelf());
    material->SetmodifySelf(false);
    material->SetToRedraw();
    EXPECT_EQ(owner->requests, 1);
}

TEST_F(SteelMaterialTest, TreatmentListOutsideACatalogueLosesEveryLink)
{
    material->CreateAndAddTreatment();
    material->CreateAndAddTreatment();
    material->UpdateTreatmentList();
    EXPECT_EQ(material->GetnumberOfTreatments(), 0);
}

} // namespace
