#include <gtest/gtest.h>

#include "common/core/calculation_errors.h"
#include "materials/concrete_material.h"
#include "materials/concrete_outline_size.h"
#include "materials/concrete_shapes.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <QStringList>

#include <typeindex>
#include <typeinfo>

namespace {

using M = ConcreteMaterialClass;
using S = ConcreteMaterialSizeClass;

std::unique_ptr<M> MaterialOf(ConcreteType family)
{
    auto material = M::CreateMaterial(nullptr);
    material->Setname(QStringLiteral("Concrete"));
    material->SettypeOfConcrete(family);
    return material;
}

S* AddSize(M& material, const QString& name, double depth, double width = 0)
{
    S* size = material.CreateAndAddSize();
    size->Setname(name);
    size->Setdepth(depth);
    if (width > 0) {
        size->Setwidth(width);
    }
    return size;
}

QStringList SizeNames(const M& material)
{
    QStringList names;
    for (int i = 1; i <= material.GetnumberOfSizes(); ++i) {
        names << material.GetSize(i)->Getname();
    }
    return names;
}

QStringList FormatCodes(const M& material)
{
    QStringList codes;
    for (int i = 1; i <= material.GetnumberOfSizeFormats(); ++i) {
        codes << material.GetSizeFormat(i)->Getname() + u'=' + material.GetSizeFormat(i)->Getcode();
    }
    return codes;
}

// A family class made elsewhere, registered as the user-defined outline's.
class OutlineSizeForTest : public S
{
public:
    using S::S;
};

// -------------------- A new material --------------------

TEST(ConcreteMaterialTest, NewMaterialHasAnglesFamilyDefaultFactorsAndThreeSizeFormats)
{
    const auto material = M::CreateMaterial(nullptr);
    EXPECT_EQ(material->GettypeOfConcrete(), ct_EA);
    EXPECT_EQ(material->GetdisplaySizeInOrder(), 0);
    EXPECT_DOUBLE_EQ(material->GetdynamicFactor1(), 0.88);
    EXPECT_EQ(material->GetdynamicFactor6(), QStringLiteral("16500/spn^1.1"));
    EXPECT_EQ(FormatCodes(*material),
              (QStringList{QStringLiteral("Size=<SIZE>"), QStringLiteral("Grade=<GRADE>"),
                           QStringLiteral("Material name=<MATERIAL_NAME>")}));
}

TEST(ConcreteMaterialTest, FamilyChangeStartsSizeFormatsAgainAndMarksModified)
{
    auto material = M::CreateMaterial(nullptr);
    material->MoveSizeFormat(material->GetSizeFormat(3), true);
    material->ReSetModified();
    material->SettypeOfConcrete(ct_EA);
    EXPECT_FALSE(material->Getmodified()) << "the same family changes nothing";
    material->SettypeOfConcrete(ct_UB);
    EXPECT_TRUE(material->Getmodified());
    EXPECT_EQ(material->GettypeOfConcrete(), ct_UB);
    EXPECT_EQ(material->GetnumberOfSizeFormats(), 3);
    EXPECT_EQ(material->GetSizeFormat(3)->Getcode(), QStringLiteral("<MATERIAL_NAME>"));
}

// -------------------- Sizes by family --------------------

struct FamilyClassCase
{
    ConcreteType family;
    std::type_index sizeClass;
};

TEST(ConcreteMaterialTest, SizesAreMadeOfTheFamilysClass)
{
    const FamilyClassCase cases[] = {
        {ct_EA, typeid(ConcreteMaterialEqualAnglesSizeClass)},
        {ct_UB, typeid(ConcreteMaterialUniversalBeamSizeClass)},
        {ct_CH, typeid(ConcreteMaterialChannelsSizeClass)},
        {ct_CHS, typeid(ConcreteMaterialCirculiarHollowSectionSizeClass)},
        {ct_RHS, typeid(ConcreteMaterialRectangularHollowSectionSizeClass)},
        {ct_SHS, typeid(ConcreteMaterialSquareHollowSectionSizeClass)},
        {ct_IT, typeid(ConcreteMaterialInvertTSizeClass)},
        {ct_UA, typeid(ConcreteMaterialUnEqualAnglesSizeClass)},
        {ct_MSF, typeid(ConcreteMaterialMildFlatPlateSizeClass)},
        {ct_TFB, typeid(ConcreteMaterialTaperedFlangeBeamSizeClass)},
        {ct_UDO, typeid(ConcreteMaterialUserDefinedOutlineSizeClass)},
        {ct_SP, typeid(S)},
        {ct_NotDef, typeid(S)},
    };
    for (const FamilyClassCase& test : cases) {
        auto material = MaterialOf(test.family);
        const S* size = material->CreateAndAddSize();
        EXPECT_EQ(std::type_index(typeid(*size)), test.sizeClass) << EnumName(test.family).toStdString();
        EXPECT_EQ(size->GetParent<M>(), material.get());
    }
}

TEST(ConcreteMaterialTest, RegisteredFactoryMakesTheOutlineFamilysSizes)
{
    const ConcreteSizeFactory previous =
        RegisterConcreteSizeFactory(ct_UDO, &DorvCreateConcreteSize<OutlineSizeForTest>);
    auto material = MaterialOf(ct_UDO);
    const S* size = material->CreateAndAddSize();
    RegisterConcreteSizeFactory(ct_UDO, previous);
    EXPECT_EQ(std::type_index(typeid(*size)), std::type_index(typeid(OutlineSizeForTest)));
}

TEST(ConcreteMaterialTest, UpdateSizesRemakesEachSizeAsTheNewFamilyKeepingValuesAndGrades)
{
    const ConcreteSizeFactory previous =
        RegisterConcreteSizeFactory(ct_UDO, &DorvCreateConcreteSize<OutlineSizeForTest>);
    auto material = MaterialOf(ct_UB);
    S* first = AddSize(*material, QStringLiteral("310UB40"), 304, 165);
    first->SetIxx(86.4);
    first->CreateAndAddGrade()->Setname(QStringLiteral("N32"));
    AddSize(*material, QStringLiteral("250UB26"), 248, 124);

    material->SettypeOfConcrete(ct_UDO);
    material->UpdateSizes();
    ASSERT_EQ(material->GetnumberOfSizes(), 2);
    const S* outline = material->GetSize(1);
    EXPECT_EQ(std::type_index(typeid(*outline)), std::type_index(typeid(OutlineSizeForTest)));
    EXPECT_EQ(SizeNames(*material), (QStringList{QStringLiteral("310UB40"), QStringLiteral("250UB26")}));
    EXPECT_DOUBLE_EQ(outline->Getdepth(), 304);
    EXPECT_DOUBLE_EQ(outline->GetIxx(), 86.4);
    ASSERT_EQ(outline->GetnumberOfGrades(), 1);
    EXPECT_EQ(outline->GetGrade(1)->Getname(), QStringLiteral("N32"));

    material->SettypeOfConcrete(ct_UB);
    material->UpdateSizes();
    RegisterConcreteSizeFactory(ct_UDO, previous);
    EXPECT_EQ(std::type_index(typeid(*material->GetSize(2))),
              std::type_index(typeid(ConcreteMaterialUniversalBeamSizeClass)));
    EXPECT_DOUBLE_EQ(material->GetSize(2)->Getwidth(), 124);
}

// -------------------- Finding sizes --------------------

TEST(ConcreteMaterialTest, ClosestSizeIsTheFirstOfTheNearestWithin10000)
{
    auto material = MaterialOf(ct_UB);
    EXPECT_EQ(material->GetClosestSize(250), nullptr) << "no sizes";
    S* shallow = AddSize(*material, QStringLiteral("A"), 200);
    AddSize(*material, QStringLiteral("B"), 300);
    EXPECT_EQ(material->GetClosestSize(250), shallow);
    EXPECT_EQ(material->GetClosestSize(290)->Getname(), QStringLiteral("B"));
    EXPECT_EQ(material->GetClosestSize(10300), nullptr) << "exactly 10000 away is not nearer than 10000";
}

TEST(ConcreteMaterialTest, SizeNamesFindIgnoringCaseButClashOnlyExactly)
{
    auto material = MaterialOf(ct_UB);
    S* first = AddSize(*material, QStringLiteral("Beam A"), 200);
    S* second = AddSize(*material, QStringLiteral("Beam B"), 300);
    EXPECT_EQ(material->GetSizeByName(QStringLiteral("BEAM b")), second);
    EXPECT_EQ(material->GetSizeByName(QStringLiteral("Beam C")), nullptr);
    EXPECT_TRUE(material->SizeNameAlreadyExists(QStringLiteral("Beam A"), second));
    EXPECT_FALSE(material->SizeNameAlreadyExists(QStringLiteral("Beam A"), first));
    EXPECT_FALSE(material->SizeNameAlreadyExists(QStringLiteral("beam a"), second));
    EXPECT_EQ(material->GetNextSize(first), second);
    EXPECT_EQ(material->GetNextSize(second), nullptr);
}

TEST(ConcreteMaterialTest, DefaultSizeFallsBackToTheFirstAndMarksOnlyChanges)
{
    auto material = MaterialOf(ct_UB);
    EXPECT_EQ(material->GetdefaultSize(), nullptr);
    S* first = AddSize(*material, QStringLiteral("A"), 200);
    S* second = AddSize(*material, QStringLiteral("B"), 300);
    EXPECT_EQ(material->GetdefaultSize(), first);
    material->ReSetModified();
    material->SetdefaultSize(second);
    EXPECT_TRUE(material->Getmodified());
    material->ReSetModified();
    material->SetdefaultSize(second);
    EXPECT_FALSE(material->Getmodified());
    material->RemoveSize(second);
    EXPECT_EQ(material->GetdefaultSize(), first) << "a removed default leaves no dangling link";
}

// -------------------- Sorting --------------------

struct SortCase
{
    int order;
    QStringList expected;
};

TEST(ConcreteMaterialTest, SortSizesByEachOrder)
{
    // Names, depth, GJf and Ae chosen so that each order gives a different sequence.
    const SortCase cases[] = {
        {0, {"S2", "S9", "S10"}},  {1, {"S10", "S9", "S2"}},  {2, {"S9", "S2", "S10"}},
        {3, {"S10", "S2", "S9"}},  {61, {"S2", "S10", "S9"}}, {62, {"S10", "S9", "S2"}},
        {80, {"S9", "S2", "S10"}}, {64, {"S10", "S2", "S9"}}, {79, {"S10", "S2", "S9"}},
        {81, {"S10", "S2", "S9"}}, {-1, {"S10", "S2", "S9"}},
    };
    for (const SortCase& test : cases) {
        auto material = MaterialOf(ct_SP);
        S* s10 = AddSize(*material, QStringLiteral("S10"), 300);
        S* s2 = AddSize(*material, QStringLiteral("S2"), 200);
        S* s9 = AddSize(*material, QStringLiteral("S9"), 100);
        s10->SetGJf(5);
        s2->SetGJf(9);
        s9->SetGJf(1);
        s10->SetAe(1);
        s2->SetAe(7);
        s9->SetAe(3);
        material->SortSizes(test.order);
        EXPECT_EQ(SizeNames(*material), test.expected) << "order " << test.order;
    }
}

TEST(ConcreteMaterialTest, ActualSizeOrderBreaksDepthTiesByWidth)
{
    auto material = MaterialOf(ct_SP);
    AddSize(*material, QStringLiteral("wide"), 200, 150);
    AddSize(*material, QStringLiteral("deep"), 300, 100);
    AddSize(*material, QStringLiteral("narrow"), 200, 90);
    material->SortSizes(M::SortByActualSize);
    EXPECT_EQ(SizeNames(*material),
              (QStringList{QStringLiteral("narrow"), QStringLiteral("wide"), QStringLiteral("deep")}));
}

// -------------------- Import marks, checks --------------------

TEST(ConcreteMaterialTest, ResetImportFlagReachesSizesForAllAndSizeKindsOnly)
{
    const struct
    {
        ResetImportFlagTypeSet kind;
        bool marked;
    } cases[] = {{rift_All, true}, {rift_Size, true}, {rift_Grade, false}, {rift_Code, false}};
    for (const auto& test : cases) {
        auto material = MaterialOf(ct_UB);
        S* size = AddSize(*material, QStringLiteral("A"), 200);
        material->ResetImportFlag(test.kind, true);
        EXPECT_EQ(size->Getimport(), test.marked) << test.kind;
        EXPECT_FALSE(material->Getimport()) << "the material's own mark is the catalogue's to set";
    }
}

TEST(ConcreteMaterialTest, DynamicFactorCheckRecordsCode31AndTellsNoOne)
{
    RecordingMessageSink sink;
    auto material = MaterialOf(ct_UB);
    ValidationErrors().Clear();
    EXPECT_TRUE(material->ValidateDynamicFactors(true));
    EXPECT_FALSE(ValidationErrors().Contains(M::DynamicFactorsValidationCode));

    material->SetdynamicFactor1(6);
    EXPECT_FALSE(material->ValidateDynamicFactors(true));
    EXPECT_TRUE(ValidationErrors().Contains(M::DynamicFactorsValidationCode));
    EXPECT_TRUE(sink.messages.isEmpty());

    material->SetdynamicFactor1(1);
    EXPECT_TRUE(material->ValidateDynamicFactors(true));
    EXPECT_FALSE(ValidationErrors().Contains(M::DynamicFactorsValidationCode));
    ValidationErrors().Clear();
}

TEST(ConcreteMaterialTest, ValidateAllDataStopsAtTheFirstInvalidSize)
{
    RecordingMessageSink sink;
    auto material = MaterialOf(ct_SP);
    EXPECT_TRUE(material->ValidateAllData(false)) << "no sizes";
    AddSize(*material, QStringLiteral("bad one"), 0);
    AddSize(*material, QStringLiteral("bad two"), 0);
    EXPECT_FALSE(material->ValidateAllData(true));
    EXPECT_EQ(sink.messages.size(), 1) << sink.messages.join(u'|').toStdString();
    ValidationErrors().Clear();
}

// -------------------- Files, snapshots and copies --------------------

TEST(ConcreteMaterialTest, FileKeepsFamilySizeClassesAndNamedSizes)
{
    auto material = MaterialOf(ct_CHS);
    AddSize(*material, QStringLiteral("CHS 100"), 100);
    S* current = AddSize(*material, QStringLiteral("CHS 200"), 200);
    material->SetdefaultSize(current);
    material->SetcurrentSize(current);
    material->SetdisplaySizeInOrder(3);

    const QString xml = XmlOf(*material);
    EXPECT_TRUE(xml.contains(QStringLiteral("TypeOfConcrete=\"ct_CHS\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("DefaultConcreteMaterialSizeName=\"CHS 200\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("DisplayMaterialSizeInOrder=\"3\"")));
    const QStringList elements = ElementNames(xml);
    EXPECT_LT(elements.indexOf(QStringLiteral("ConcreteMaterialCirculiarHollowSectionSizeClass")),
              elements.indexOf(QStringLiteral("MaterialSizeFormatClass")))
        << "sizes come before the size formats";

    auto read = ReadXml<M>(xml);
    ASSERT_NE(read, nullptr);
    read->FixUp();
    EXPECT_EQ(read->GettypeOfConcrete(), ct_CHS);
    EXPECT_EQ(read->GetdisplaySizeInOrder(), 3);
    EXPECT_EQ(read->GetnumberOfSizeFormats(), 3) << "a read material does not add its defaults twice";
    ASSERT_EQ(read->GetnumberOfSizes(), 2);
    EXPECT_EQ(std::type_index(typeid(*read->GetSize(1))),
              std::type_index(typeid(ConcreteMaterialCirculiarHollowSectionSizeClass)));
    EXPECT_EQ(read->GetdefaultSize(), read->GetSize(2));
    EXPECT_EQ(read->GetcurrentSize(), read->GetSize(2));
    EXPECT_EQ(XmlOf(*read), xml);
}

TEST(ConcreteMaterialTest, UnknownFamilyNameReadsAsNoFamily)
{
    auto material = MaterialOf(ct_UB);
    QString xml = XmlOf(*material);
    xml.replace(QStringLiteral("\"ct_UB\""), QStringLiteral("\"ct_Future\""));
    auto read = ReadXml<M>(xml);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GettypeOfConcrete(), ct_NotDef);
}

TEST(ConcreteMaterialTest, SnapshotKeepsSizesOfTheirClassWithGrades)
{
    auto material = MaterialOf(ct_RHS);
    S* size = AddSize(*material, QStringLiteral("RHS"), 150, 50);
    size->CreateAndAddGrade()->Setname(QStringLiteral("N40"));
    material->SetcurrentSize(size);
    auto copy = SnapshotRoundTrip(*material);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetnumberOfSizes(), 1);
    EXPECT_EQ(std::type_index(typeid(*copy->GetSize(1))),
              std::type_index(typeid(ConcreteMaterialRectangularHollowSectionSizeClass)));
    EXPECT_EQ(copy->GetSize(1)->GetGrade(1)->Getname(), QStringLiteral("N40"));
    EXPECT_EQ(copy->GetcurrentSize(), copy->GetSize(1));
    EXPECT_EQ(copy->GettypeOfConcrete(), ct_RHS);
}

TEST(ConcreteMaterialTest, SnapshotRefusesAMaterialRecordOfAnotherSize)
{
    auto material = MaterialOf(ct_UB);
    const QByteArray bytes = SnapshotOf(*material);
    const qsizetype offset = bytes.size() - ConcreteMaterialSaveDataType::Fields().RecordSize();
    ExpectRecordSizeRefused(bytes, offset, 12, QStringLiteral("ConcreteMaterialClass"));
}

TEST(ConcreteMaterialTest, PasteCopiesFamilySizesGradesAndOrder)
{
    auto source = MaterialOf(ct_SHS);
    S* size = AddSize(*source, QStringLiteral("SHS 100"), 100);
    size->CreateAndAddGrade()->Setname(QStringLiteral("N25"));
    source->SetdefaultSize(size);
    source->SetdisplaySizeInOrder(5);
    auto target = MaterialOf(ct_EA);
    source->PastePropertiesTo(*target, true);
    target->FixUp();
    EXPECT_EQ(target->Getname(), QStringLiteral("Concrete"));
    EXPECT_EQ(target->GettypeOfConcrete(), ct_SHS);
    EXPECT_EQ(target->GetdisplaySizeInOrder(), 5);
    ASSERT_EQ(target->GetnumberOfSizes(), 1);
    EXPECT_EQ(std::type_index(typeid(*target->GetSize(1))),
              std::type_index(typeid(ConcreteMaterialSquareHollowSectionSizeClass)));
    EXPECT_EQ(target->GetSize(1)->GetGrade(1)->Getname(), QStringLiteral("N25"));
    EXPECT_EQ(target->GetdefaultSize(), target->GetSize(1));
}

TEST(ConcreteMaterialTest, ImportCopiesOnlyMarkedSizesOntoSameNamedOnes)
{
    auto source = MaterialOf(ct_UB);
    AddSize(*source, QStringLiteral("310UB40"), 310)->Setimport(true);
    AddSize(*source, QStringLiteral("250UB26"), 250);
    AddSize(*source, QStringLiteral("200UB18"), 200)->Setimport(true);
    auto target = MaterialOf(ct_UB);
    S* existing = AddSize(*target, QStringLiteral("310ub40"), 300);
    AddSize(*target, QStringLiteral("kept"), 100);

    source->PastePropertiesToImport(*target, true);
    EXPECT_EQ(SizeNames(*target),
              (QStringList{QStringLiteral("310UB40"), QStringLiteral("kept"), QStringLiteral("200UB18")}));
    EXPECT_EQ(target->GetSize(1), existing);
    EXPECT_DOUBLE_EQ(existing->Getdepth(), 310);
}

} // namespace
