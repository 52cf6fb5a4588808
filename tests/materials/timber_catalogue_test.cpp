#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/file_open_error.h"
#include "common/core/progress.h"
#include "materials/tecbeam_code.h"
#include "materials/timber_catalogue.h"
#include "support/catalogue_files.h"
#include "support/model_round_trips.h"
#include "support/progress_text_recorder.h"
#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using C = DorvTimberMaterialCollectionClass;

const QString& CannotOpenText = CatalogueCannotOpenText;
const QString& NewerVersionText = CatalogueNewerVersionText;

// The bytes of `text` as the file holds them, whether it was written as UTF-16 or as UTF-8.
QByteArray Utf16Bytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray WithVersion(QByteArray file, int version)
{
    const QString from = QStringLiteral("VersionNumber=\"3064\"");
    const QString to = QStringLiteral("VersionNumber=\"%1\"").arg(version);
    file.replace(Utf16Bytes(from), Utf16Bytes(to));
    file.replace(from.toUtf8(), to.toUtf8());
    return file;
}

QStringList NamesOf(const C& catalogue)
{
    QStringList names;
    for (int i = 1; i <= catalogue.GetnumberOfMaterials(); ++i) {
        names << catalogue.GetMaterial(i)->Getname();
    }
    return names;
}

QStringList ProfileNamesOf(const C& catalogue)
{
    QStringList names;
    for (int i = 1; i <= catalogue.GetnumberOfProfiles(); ++i) {
        names << catalogue.GetProfile(i)->Getname();
    }
    return names;
}

QString Body(const QString& children, int version = 3064)
{
    return QStringLiteral("<DorvTimberMaterialCollectionClass VersionNumber=\"%1\">%2"
                          "</DorvTimberMaterialCollectionClass>")
        .arg(version)
        .arg(children);
}

class TimberCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetFileOpenErrors();
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
    }
    void TearDown() override { ResetFileOpenErrors(); }

    QString PathOf(const QString& name) const { return folder + name; }
    QString OwnFile() const { return PathOf(QStringLiteral("DorvTimberMaterial.3dta")); }

    std::unique_ptr<C> Load(MaterialCodeTypeSet code = mct_Australia, DorvProgressClass* progress = nullptr)
    {
        LoadMaterialCollectionRecord options;
        options.MaterialCodeType = code;
        auto catalogue = LoadTimberMaterialCollection(nullptr, folder, options, progress);
        catalogue->FixUp();
        return catalogue;
    }

    // A sawn material with dimensions and a treatment link, a glulam and an I-beam family with a code,
    // treatments, a profile the sawn material names and missing-entry records of both kinds.
    static std::unique_ptr<C> Fixture()
    {
        auto catalogue = DorvCreate<C>(nullptr);
        catalogue->CreateAndAddTreatment()->Setname(QStringLiteral("CCA"));
        catalogue->CreateAndAddTreatment()->Setname(QStringLiteral("LOSP & wax"));
        catalogue->CreateAndAddProfile(QStringLiteral("Standard"));
        DorvTimberProfileClass* glulamProfile = catalogue->CreateAndAddProfile(QStringLiteral("GLTAA"));

        TimberMaterialClass* hardwood = catalogue->CreateAndAddMaterial();
        hardwood->Setname(QStringLiteral("Hardwood"));
        hardwood->SetsoftWood(false);
        hardwood->SettimberProfile(glulamProfile);
        hardwood->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(190);
        hardwood->GetdimensionsCollection()->CreateAndAddWidth()->Setsize(45);
        hardwood->UpdateTreatmentList();

        TimberMaterialClass* glulam = catalogue->CreateAndAddMaterial();
        glulam->Setname(QStringLiteral("Glulam GL17"));
        glulam->SettypeOfTimber(GLB);

        TimberMaterialClass* joists = catalogue->CreateAndAddMaterial();
        joists->Setname(QStringLiteral("I-joists"));
        joists->SettypeOfTimber(MIB);
        joists->CreateAndAddIBeamCode()->Setname(QStringLiteral("240x45"));

        catalogue->FindMatchMissingMaterial(QStringLiteral("Old oregon"), true);
        catalogue->SetcurrentMaterial(glulam);
        return catalogue;
    }

    QTemporaryDir dir;
    QString folder;
};

// -------------------- The file --------------------

TEST_F(TimberCatalogueTest, CatalogueRoundTripsThroughItsFileUnchanged)
{
    auto original = Fixture();
    original->SaveCollection(folder, mct_Australia, nullptr);
    const QByteArray written = FileBytes(OwnFile());
    ASSERT_FALSE(written.isEmpty());

    auto loaded = Load();
    ASSERT_EQ(NamesOf(*loaded), (QStringList{QStringLiteral("Hardwood"), QStringLiteral("Glulam GL17"),
                                             QStringLiteral("I-joists")}));
    EXPECT_FALSE(loaded->Getmodified());
    EXPECT_EQ(loaded->GetfileName(), QStringLiteral("DorvTimberMaterial.3dta"));
    EXPECT_EQ(loaded->GetnumberOfTreatments(), 2);
    EXPECT_EQ(ProfileNamesOf(*loaded), (QStringList{QStringLiteral("Standard"), QStringLiteral("GLTAA")}));
    EXPECT_EQ(loaded->GetnumberOfMatchMissingMaterials(), 1);
    const TimberMaterialClass* hardwood = loaded->GetMaterial(1);
    EXPECT_EQ(hardwood->GettimberProfile(), loaded->GetProfile(2))
        << "the material's profile resolves against the catalogue read with it";
    ASSERT_EQ(hardwood->GetnumberOfTreatments(), 2);
    EXPECT_EQ(hardwood->GetTreatment(2)->Gettreatment(), loaded->GetTreatment(2));
    EXPECT_EQ(loaded->GetMaterial(2)->GettypeOfTimber(), GLB);
    EXPECT_EQ(loaded->GetMaterial(3)->GetnumberOfCodes(), 1);
    EXPECT_EQ(loaded->GetcurrentMaterial(), nullptr) << "the file does not keep the current material";

    const QString again = dir.path() + QStringLiteral("/again/");
    ASSERT_TRUE(QDir().mkpath(again));
    loaded->SaveCollection(again, mct_Australia, nullptr);
    EXPECT_EQ(FileBytes(again + QStringLiteral("DorvTimberMaterial.3dta")), written);
}

TEST_F(TimberCatalogueTest, FileHoldsVersionAndItsListsInOrder)
{
    auto catalogue = Fixture();
    const QString xml = XmlOf(*catalogue);
    EXPECT_TRUE(xml.contains(QStringLiteral("VersionNumber=\"3064\"")));
    EXPECT_FALSE(xml.contains(QStringLiteral("CurrentMaterialName")));
    const QStringList elements = ElementNames(xml);
    const QStringList order = {
        QStringLiteral("DorvTimberMaterialCollectionClass"), QStringLiteral("TimberMaterialClass"),
        QStringLiteral("DorvTimberTreatmentClass"), QStringLiteral("DorvTimberProfileClass"),
        QStringLiteral("MatchMissingTimberMaterialClass")};
    int last = -1;
    for (const QString& name : order) {
        const int at = elements.indexOf(name, last + 1);
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }
}

TEST_F(TimberCatalogueTest, SavingShowsMaterialsThenTreatments)
{
    auto catalogue = Fixture();
    QStringList shown;
    {
        DorvProgressClass progress(std::make_unique<ProgressTextRecorder>(shown));
        catalogue->SaveCollection(folder, mct_Australia, &progress);
    }
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), QStringLiteral("Saving timber material data...0%"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Saving timber material data...100%")));
    EXPECT_GT(shown.indexOf(QStringLiteral("Saving timber treatment data...100%")),
              shown.indexOf(QStringLiteral("Saving timber material data...100%")));
}

TEST_F(TimberCatalogueTest, EachMaterialCodeLoadsAndSavesItsOwnFile)
{
    const struct
    {
        MaterialCodeTypeSet code;
        const char* fileName;
    } cases[] = {{mct_Australia, "DorvTimberMaterial.3dta"}, {mct_NewZealand, "DorvTimberMaterialNZ.3dta"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.fileName);
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile::remove(PathOf(name));
        }
        auto empty = Load(test.code);
        EXPECT_EQ(empty->GetnumberOfMaterials(), 0);
        EXPECT_TRUE(empty->GetfileName().isEmpty()) << "no data paths without a file";
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << "nothing is written by the load";

        Fixture()->SaveCollection(folder, test.code, nullptr);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QString::fromLatin1(test.fileName)});
        auto loaded = Load(test.code);
        EXPECT_EQ(loaded->GetnumberOfMaterials(), 3);
        EXPECT_EQ(loaded->GetfileName(), QString::fromLatin1(test.fileName));
    }
    EXPECT_EQ(Load(mct_Australia)->GetnumberOfMaterials(), 0)
        << "the Australian code does not read the New Zealand file";
}

TEST_F(TimberCatalogueTest, FileWithFewerThanTwoProfilesGetsTheDefaultOnes)
{
    const struct
    {
        const char* profiles;
        QStringList expected;
    } cases[] = {
        {"", {QStringLiteral("Standard"), QStringLiteral("GLTAA")}},
        {"<DorvTimberProfileClass Name=\"Standard\"/>",
         {QStringLiteral("Standard"), QStringLiteral("GLTAA")}},
        {"<DorvTimberProfileClass Name=\"Site\"/>", {QStringLiteral("Site"), QStringLiteral("GLTAA")}},
        {"<DorvTimberProfileClass Name=\"Site\"/><DorvTimberProfileClass Name=\"Roof\"/>",
         {QStringLiteral("Site"), QStringLiteral("Roof")}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.profiles);
        WriteFile(OwnFile(), Body(QString::fromLatin1(test.profiles)).toUtf8());
        EXPECT_EQ(ProfileNamesOf(*Load()), test.expected);
    }
}

// -------------------- Files that cannot be used --------------------

TEST_F(TimberCatalogueTest, DamagedFileIsToldRaisesAndIsNeverReplaced)
{
    const struct
    {
        const char* what;
        const char* content;
    } cases[] = {
        {"cut short", "<DorvTimberMaterialCollectionClass VersionNumber=\"3064\"><TimberMaterialClass"},
        {"not a catalogue", "<DorvBaseModelClass VersionNumber=\"3064\"/>"},
        {"another catalogue", "<DorvConcreteMaterialCollectionClass VersionNumber=\"3064\"/>"},
        {"bad value", "<DorvTimberMaterialCollectionClass VersionNumber=\"3064\">"
                      "<TimberMaterialClass ESteel=\"stiff\"/></DorvTimberMaterialCollectionClass>"},
        {"empty", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ResetFileOpenErrors();
        WriteFile(OwnFile(), QByteArray(test.content));
        RecordingMessageSink sink;
        EXPECT_THROW(Load(), EDorvException);
        EXPECT_EQ(sink.messages, QStringList{CannotOpenText.arg(OwnFile())});
        EXPECT_EQ(FileBytes(OwnFile()), QByteArray(test.content));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  QStringList{QStringLiteral("DorvTimberMaterial.3dta")});
    }
}

TEST_F(TimberCatalogueTest, NewerFileIsToldOnceAndRaisesEveryTime)
{
    const QByteArray content = Body(QString(), 3065).toUtf8();
    WriteFile(OwnFile(), content);
    RecordingMessageSink sink;
    EXPECT_THROW(Load(), EWrongVersionNumberException);
    EXPECT_EQ(sink.messages, QStringList{NewerVersionText.arg(OwnFile())});
    EXPECT_THROW(Load(), EWrongVersionNumberException);
    EXPECT_EQ(sink.messages.size(), 1) << "told once per run";
    EXPECT_EQ(FileBytes(OwnFile()), content);
}

// -------------------- Upgrades of older data --------------------

// A sawn material whose preferred F-grade has no sizes and no Gr yet, and a TecBeam family with a plain
// I-beam code: what the two upgrades fill in.
TEST_F(TimberCatalogueTest, OlderFilesRunTheUpgradesTheirVersionLacks)
{
    {
        auto catalogue = DorvCreate<C>(nullptr);
        TimberMaterialClass* sawn = catalogue->CreateAndAddMaterial();
        sawn->Setname(QStringLiteral("Sawn"));
        sawn->GetdimensionsCollection()->CreateAndAddDepth()->Setsize(190);
        sawn->GetdimensionsCollection()->CreateAndAddWidth()->Setsize(45);
        TimberGradeClass* grade = sawn->GetGrade(1);
        grade->Setpreference(true);
        grade->SetE(12000);
        grade->SetGr(0);
        grade->ClearTimberSizes();
        // A TecBeam family whose code older data kept as a plain I-beam code.
        TimberMaterialClass* tecBeams = catalogue->CreateAndAddMaterial();
        tecBeams->Setname(QStringLiteral("TecBeams"));
        tecBeams->SettypeOfTimber(MTB);
        tecBeams->CreateAndAddIBeamCode()->Setname(QStringLiteral("TB300"));
        catalogue->SaveCollection(folder, mct_Australia, nullptr);
    }
    const QByteArray current = FileBytes(OwnFile());
    const struct
    {
        int version;
        int sizes;
        // E / 12, rounded.
        double gr;
        bool tecBeamCode;
    } cases[] = {{3020, 1, 1000, true}, {3021, 0, 1000, true}, {3035, 0, 1000, true}, {3036, 0, 0, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.version);
        const QByteArray older = WithVersion(current, test.version);
        ASSERT_NE(older, current) << "the version was not found in the file";
        WriteFile(OwnFile(), older);
        auto loaded = Load();
        ASSERT_EQ(loaded->GetnumberOfMaterials(), 2);
        const TimberGradeClass* grade = loaded->GetMaterial(1)->GetGrade(1);
        EXPECT_EQ(grade->GetnumberOfTimberSizes(), test.sizes);
        EXPECT_DOUBLE_EQ(grade->GetGr(), test.gr);
        const TimberMaterialClass* tecBeams = loaded->GetMaterial(2);
        ASSERT_EQ(tecBeams->GetnumberOfCodes(), 1);
        EXPECT_EQ(tecBeams->GetCode(1)->Getname(), QStringLiteral("TB300"));
        EXPECT_EQ(dynamic_cast<const ZiruriRedBeamCodeClass*>(tecBeams->GetCode(1)) != nullptr,
                  test.tecBeamCode);
    }
}

// -------------------- Snapshots, undo and copies --------------------

TEST_F(TimberCatalogueTest, SnapshotKeepsTheCurrentMaterialAndTheSortOrder)
{
    auto catalogue = Fixture();
    catalogue->GetMaterial(2)->Setname(QStringLiteral("Glulam &amp; beams"));
    catalogue->SortMaterials(1);
    auto copy = SnapshotRoundTrip(*catalogue);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(NamesOf(*copy), NamesOf(*catalogue));
    EXPECT_EQ(copy->GetcurrentMaterial()->Getname(), QStringLiteral("Glulam &amp; beams"));
    EXPECT_EQ(copy->GetlastSortingIndex(), 1);
    EXPECT_EQ(ProfileNamesOf(*copy), ProfileNamesOf(*catalogue));
    EXPECT_EQ(copy->GetnumberOfMatchMissingMaterials(), 1);
}

TEST_F(TimberCatalogueTest, SnapshotRefusesACatalogueRecordOfAnotherSize)
{
    auto catalogue = DorvCreate<C>(nullptr);
    const QByteArray bytes = SnapshotOf(*catalogue);
    const qsizetype offset = bytes.size() - DorvTimberMaterialCollectionSaveDataType::Fields().RecordSize();
    ExpectRecordSizeRefused(bytes, offset, 12, QStringLiteral("DorvTimberMaterialCollectionClass"));
}

TEST_F(TimberCatalogueTest, UndoOfTheMaterialsBringsThemBackResolved)
{
    auto catalogue = Fixture();
    DorvStream materials;
    catalogue->SaveItUndoRedoMaterials(materials);
    catalogue->RemoveMaterial(catalogue->GetMaterial(1));
    catalogue->RemoveMaterial(catalogue->GetMaterial(1));

    materials.seek(0);
    catalogue->RestoreItUndoRedoMaterials(materials);
    ASSERT_EQ(catalogue->GetnumberOfMaterials(), 3);
    const TimberMaterialClass* hardwood = catalogue->GetMaterial(1);
    EXPECT_EQ(hardwood->GettimberProfile(), catalogue->GetProfileByName(QStringLiteral("gltaa")));
    EXPECT_EQ(hardwood->GetTreatment(1)->Gettreatment(), catalogue->GetTreatment(1));
}

TEST_F(TimberCatalogueTest, CopyTakesMaterialsButNotTheOtherLists)
{
    auto source = Fixture();
    auto target = DorvCreate<C>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(NamesOf(*target), NamesOf(*source));
    EXPECT_EQ(target->GetMaterial(3)->GetnumberOfCodes(), 1);
    EXPECT_EQ(target->GetnumberOfTreatments(), 0);
    EXPECT_EQ(target->GetnumberOfProfiles(), 0);
    EXPECT_EQ(target->GetnumberOfMatchMissingMaterials(), 0);
}

// -------------------- Catalogue operations --------------------

struct SortCase
{
    int order;
    const char* expected;
};

TEST_F(TimberCatalogueTest, SortOrdersOfTheMaterials)
{
    const struct
    {
        const char* name;
        TimberType type;
    } materials[] = {{"Box 2", PWB}, {"Pine 10", SST}, {"Box 1", PWB}, {"Pine 9", GLB}};
    const SortCase cases[] = {
        {0, "Box 1|Box 2|Pine 9|Pine 10"},
        {1, "Pine 10|Pine 9|Box 2|Box 1"},
        {2, "Box 2|Pine 10|Box 1|Pine 9"},
        // Equal ranks have no defined order: only where the product boxes fall is checked.
        {3, "Pine|Pine|Box|Box"},
        {4, "Box|Box|Pine|Pine"},
        {7, "Box 2|Pine 10|Box 1|Pine 9"},
    };
    for (const SortCase& test : cases) {
        SCOPED_TRACE(test.order);
        auto catalogue = DorvCreate<C>(nullptr);
        for (const auto& material : materials) {
            TimberMaterialClass* added = catalogue->CreateAndAddMaterial();
            added->Setname(QString::fromLatin1(material.name));
            added->SettypeOfTimber(material.type);
        }
        catalogue->SortMaterials(test.order);
        EXPECT_EQ(catalogue->GetlastSortingIndex(), test.order);
        const QStringList expected = QString::fromLatin1(test.expected).split(u'|');
        const QStringList names = NamesOf(*catalogue);
        for (int i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(names[i].startsWith(expected[i])) << names.join(u'|').toStdString();
        }
    }
}

TEST_F(TimberCatalogueTest, RecalculationKeepsTheSortOrderTheUserChose)
{
    auto catalogue = DorvCreate<C>(nullptr);
    for (const char* name : {"B", "A", "C"}) {
        catalogue->CreateAndAddMaterial()->Setname(QString::fromLatin1(name));
    }
    catalogue->GetMaterial(1)->SettypeOfTimber(PWB);
    catalogue->SortMaterials(1);
    catalogue->RecalculateProperties(LoadMaterialCollectionRecord{});
    EXPECT_EQ(catalogue->GetlastSortingIndex(), 1);
    EXPECT_EQ(NamesOf(*catalogue),
              (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
}

TEST_F(TimberCatalogueTest, FirstSupportMaterialIsAPlainSawnGluedOrPoleMaterial)
{
    const struct
    {
        TimberType type;
        bool inGrade;
    } candidates[] = {{MIB, false}, {GLB, true}, {CST, false}, {LVL, false}, {SST, false}};
    auto catalogue = DorvCreate<C>(nullptr);
    EXPECT_TRUE(catalogue->GetFirstSupportMaterialName().isEmpty());
    int number = 0;
    for (const auto& candidate : candidates) {
        TimberMaterialClass* material = catalogue->CreateAndAddMaterial();
        material->Setname(QStringLiteral("M%1").arg(++number));
        material->SettypeOfTimber(candidate.type);
        material->SetuseInGrade(candidate.inGrade);
    }
    EXPECT_EQ(catalogue->GetFirstSupportMaterialName(), QStringLiteral("M4"));
    EXPECT_EQ(catalogue->GetFirstMaterialByType(CST), catalogue->GetMaterial(3));
    EXPECT_EQ(catalogue->GetFirstMaterialByType(MCL), nullptr);
}

TEST_F(TimberCatalogueTest, NamesAreFoundWithoutRegardToCase)
{
    auto catalogue = Fixture();
    EXPECT_EQ(catalogue->GetMaterialByName(QStringLiteral("HARDWOOD")), catalogue->GetMaterial(1));
    EXPECT_EQ(catalogue->GetTreatmentByName(QStringLiteral("cca")), catalogue->GetTreatment(1));
    EXPECT_EQ(catalogue->FindTreatment(smt_Timber, QStringLiteral("cca")), catalogue->GetTreatment(1));
    EXPECT_EQ(catalogue->FindTreatment(smt_Steel, QStringLiteral("CCA")), nullptr)
        << "other kinds come from a library above, and there is none";
    EXPECT_TRUE(catalogue->MaterialNameAlreadyExists(QStringLiteral("hardwood"), catalogue->GetMaterial(2)));
    EXPECT_FALSE(catalogue->MaterialNameAlreadyExists(QStringLiteral("hardwood"), catalogue->GetMaterial(1)));
    catalogue->CreateAndAddTreatment()->Setname(QStringLiteral("CCA_1"));
    EXPECT_EQ(catalogue->GetNextTreatmentName(QStringLiteral("CCA")), QStringLiteral("CCA_2"));
}

TEST_F(TimberCatalogueTest, ClearingKeepsProfilesAndRecords)
{
    auto catalogue = Fixture();
    catalogue->ClearLists();
    EXPECT_EQ(catalogue->GetnumberOfMaterials(), 0);
    EXPECT_EQ(catalogue->GetnumberOfTreatments(), 0);
    EXPECT_EQ(catalogue->GetnumberOfProfiles(), 2);
    EXPECT_EQ(catalogue->GetnumberOfMatchMissingMaterials(), 1);
    EXPECT_EQ(catalogue->GetlastSortingIndex(), 3);
    EXPECT_EQ(catalogue->GetcurrentMaterial(), nullptr);
}

} // namespace

namespace {

// -------------------- Older INI timber data --------------------

// Four species written as the older program wrote them: the flags decide each family, "Oak" lists only
// five K1 values (one of them 0), and "Pine" has an in-grade grade that is also a product code.
const char* const legacyTimberData = R"([Species List]
Pine=1
Glulam=1
Poles=1
Joists=1
Oak=1

[Pine]
Use Ingrade=1
GlueLam=0
 Softwood=1
J2=2.5
J2_2=x
End Bearing=40
K12=1.2 -1
Default Grade=MGP10
Density=550
TimberDisplayFormat=<DEPTH> x <WIDTH>   <GRADE> grade

[Pine UnderSize Limits]
Depth=2.6
Width=abc

[Pine Depth]
90=1
140=1
deep=1

[Pine Width]
45=1

[Pine Ingrade Properties]
MGP10=17 7.7 2.6 18 10000 670 10 5 sgt_SD5

[LS Pine Ingrade Properties]
MGP10=17 7.7 2.6 18 10000 670 10 5 sgt_SD5

[Glulam]
Use Ingrade=0

[Poles]
Use Ingrade=0
Round Timber=1
GlueLam=0

[Joists]
Manufactured=1
Round Timber=1
Fb Flange LS=48.5
E Flange=14000
TimberDisplayFormat=<SIZE> deep

[Joists Ingrade Properties]
H300=301.6 90 39 9.5 4.2 21.3 12.4 845.6 0 77.4 8.1 15.2 22.6 0 24.5 5100.6
H240=240 90 35 9 3 15 9 600 0 x

[LS Joists Ingrade Properties]
H300=0 0 0 0 0 38.3 22.3 0 0 0 14.6 27.4 40.7 0 0 0
H240=240 0 0 0 0 30

[Oak]
GlueLam=0
K1 Values=0.6 0 1.2 1.5 1.8
CHI=0.9
CHI2=-1

[AS1720 Properties]
F17=42 25 3.1 34 14000 930 10.5 4.2 sgt_SD4
)";

class TimberLegacyImportTest : public TimberCatalogueTest
{
protected:
    std::unique_ptr<C> Import(const QByteArray& text, bool useSystemFile = false)
    {
        WriteFile(PathOf(useSystemFile ? QStringLiteral("TimbProp.dta") : QStringLiteral("Timber.dta")),
                  text);
        auto catalogue = DorvCreate<C>(nullptr);
        catalogue->ImportFromLegacyFile(folder, useSystemFile, nullptr);
        return catalogue;
    }
};

TEST_F(TimberLegacyImportTest, SpeciesTakeTheFamilyTheirFlagsName)
{
    auto catalogue = Import(legacyTimberData);
    ASSERT_EQ(NamesOf(*catalogue),
              (QStringList{QStringLiteral("Pine"), QStringLiteral("Glulam"), QStringLiteral("Poles"),
                           QStringLiteral("Joists"), QStringLiteral("Oak")}));
    const TimberType expected[] = {SST, GLB, RT, MIB, SST};
    for (int i = 1; i <= catalogue->GetnumberOfMaterials(); ++i) {
        SCOPED_TRACE(catalogue->GetMaterial(i)->Getname().toStdString());
        EXPECT_EQ(catalogue->GetMaterial(i)->GettypeOfTimber(), expected[i - 1]);
    }
    EXPECT_EQ(catalogue->GetversionNumber(), 0) << "the next fix-up upgrades what was imported";
}

TEST_F(TimberLegacyImportTest, MaterialKeysAreTakenOnlyWhereTheyHoldUsableNumbers)
{
    auto catalogue = Import(legacyTimberData);
    const TimberMaterialClass* pine = catalogue->GetMaterialByName(QStringLiteral("Pine"));
    ASSERT_NE(pine, nullptr);
    EXPECT_TRUE(pine->GetuseInGrade());
    EXPECT_TRUE(pine->GetsoftWood());
    EXPECT_DOUBLE_EQ(pine->Getj21(), 2.5);
    EXPECT_DOUBLE_EQ(pine->Getj22(), 2.0) << "a J2 that is not a number keeps the material's own";
    EXPECT_EQ(pine->GetendBearLengthMin(), 40);
    EXPECT_EQ(pine->GetinterBearLengthMin(), 70) << "a missing key takes its default";
    EXPECT_DOUBLE_EQ(pine->GetlaminationThickness(), 10);
    EXPECT_DOUBLE_EQ(pine->GetK12(1), 1.2);
    EXPECT_DOUBLE_EQ(pine->GetK12(2), 1.0) << "a K12 item not greater than 0 is ignored";

    const TimberMaterialClass* oak = catalogue->GetMaterialByName(QStringLiteral("Oak"));
    ASSERT_NE(oak, nullptr);
    const std::array<double, 6> defaults = ManufacturedDataRecord().K1;
    const std::array<double, 6> k1 = oak->GetworkingStressData().K1;
    EXPECT_DOUBLE_EQ(k1[0], 0.6);
    EXPECT_DOUBLE_EQ(k1[1], defaults[1]) << "an item of 0 keeps the value before";
    EXPECT_DOUBLE_EQ(k1[4], 1.8);
    EXPECT_DOUBLE_EQ(k1[5], defaults[5]) << "a sixth value the list does not give stays as it was";
    const std::array<double, 3> chi = oak->GetlimitStateData().ChiShear;
    EXPECT_DOUBLE_EQ(chi[0], 0.9);
    EXPECT_DOUBLE_EQ(chi[1], ManufacturedDataRecord::LimitStateDefaults().ChiShear[1]);
    EXPECT_DOUBLE_EQ(chi[2], 0.8) << "a missing third value takes the default 0.8";
}

TEST_F(TimberLegacyImportTest, GradesCodesAndDimensionsComeFromTheirSections)
{
    auto catalogue = Import(legacyTimberData);
    const TimberMaterialClass* pine = catalogue->GetMaterialByName(QStringLiteral("Pine"));
    ASSERT_NE(pine, nullptr);
    ASSERT_EQ(pine->GetnumberOfGrades(), 2) << "the default F-grades give way to the file's";
    const TimberGradeClass* f17 = pine->GetGradeByName(QStringLiteral("F17"));
    ASSERT_NE(f17, nullptr);
    EXPECT_DOUBLE_EQ(f17->GetworkingStress()->GetFb(), 42);
    EXPECT_DOUBLE_EQ(f17->GetE(), 14000);
    const TimberGradeClass* mgp10 = pine->GetGradeByName(QStringLiteral("MGP10"));
    ASSERT_NE(mgp10, nullptr);
    EXPECT_TRUE(mgp10->GetuseInGrade());
    EXPECT_DOUBLE_EQ(mgp10->GetworkingStress()->GetFb(), 17);
    EXPECT_EQ(mgp10->Getdensity(), 550);
    EXPECT_EQ(pine->GetdefaultGrade(), mgp10);
    ASSERT_EQ(pine->GetnumberOfCodes(), 1);
    EXPECT_EQ(pine->GetCode(1)->Getname(), QStringLiteral("MGP10"));

    const DorvDimensionsCollectionClass& dimensions = *pine->GetdimensionsCollection();
    ASSERT_EQ(dimensions.GetnumberOfDepths(), 2) << "a key that is not a number gives no depth";
    EXPECT_DOUBLE_EQ(dimensions.GetDepth(2)->Getsize(), 140);
    EXPECT_DOUBLE_EQ(dimensions.GetDepth(2)->GetunderSize(), 3) << "2.6 rounded";
    ASSERT_EQ(dimensions.GetnumberOfWidths(), 1);
    EXPECT_DOUBLE_EQ(dimensions.GetWidth(1)->GetunderSize(), 0) << "an under-size that is not a number";
}

TEST_F(TimberLegacyImportTest, ProductCodesTakeTheirItemsAndTheMaterialsFlangeValues)
{
    auto catalogue = Import(legacyTimberData);
    const TimberMaterialClass* joists = catalogue->GetMaterialByName(QStringLiteral("Joists"));
    ASSERT_NE(joists, nullptr);
    ASSERT_EQ(joists->GetnumberOfCodes(), 2);
    const auto* h300 = dynamic_cast<const TimberIBeamCodeClass*>(joists->GetCode(1));
    const auto* h240 = dynamic_cast<const TimberIBeamCodeClass*>(joists->GetCode(2));
    ASSERT_NE(h300, nullptr);
    ASSERT_NE(h240, nullptr);
    const auto fresh = DorvCreate<TimberIBeamCodeClass>(nullptr);
    const struct
    {
        const char* what;
        double actual;
        double expected;
    } cases[] = {
        {"H300 depth, rounded", double(h300->Getdepth()), 302},
        {"H300 weight", h300->Getweight(), 4.2},
        {"H300 flange width", double(h300->GetflangeWidth()), 90},
        {"H300 top flange", double(h300->GetflangeDepthTop()), 39},
        {"H300 bottom flange", double(h300->GetflangeDepthBottom()), 39},
        {"H300 web", h300->GetwebThick(), 9.5},
        {"H300 EI, rounded", h300->GetEI(), 846},
        {"H300 GJ, rounded", h300->GetGJ(), 77},
        {"H300 GAW", h300->GetGAW(), 5100.6},
        {"H300 E of a code giving 0 is the material's", h300->GetY_Mod(), 14000},
        {"H300 moment", h300->GetworkingStressData().MomentMax, 21.3},
        {"H300 shear", h300->GetworkingStressData().ShearMax, 12.4},
        {"H300 end reaction", h300->GetworkingStressData().EndReactMax, 8.1},
        {"H300 reaction unstiffened", h300->GetworkingStressData().InterReactMaxNoStiff, 15.2},
        {"H300 reaction stiffened", h300->GetworkingStressData().InterReactMaxStiff, 22.6},
        {"H300 flange strength", h300->GetworkingStressData().F_B, 24.5},
        {"H300 limit-state moment", h300->GetlimitStateData().MomentMax, 38.3},
        {"H300 limit-state shear", h300->GetlimitStateData().ShearMax, 22.3},
        {"H300 limit-state end reaction", h300->GetlimitStateData().EndReactMax, 14.6},
        {"H300 limit-state reaction unstiffened", h300->GetlimitStateData().InterReactMaxNoStiff, 27.4},
        {"H300 limit-state reaction stiffened", h300->GetlimitStateData().InterReactMaxStiff, 40.7},
        {"H300 limit-state flange strength giving 0 is the material's", h300->GetlimitStateData().F_B, 48.5},
        {"H240 GJ that is not a number", h240->GetGJ(), fresh->GetGJ()},
        {"H240 missing end reaction", h240->GetworkingStressData().EndReactMax,
         fresh->GetworkingStressData().EndReactMax},
        {"H240 missing flange strength is no 0", h240->GetworkingStressData().F_B,
         fresh->GetworkingStressData().F_B},
        {"H240 missing E is no 0", h240->GetY_Mod(), fresh->GetY_Mod()},
        {"H240 limit-state moment", h240->GetlimitStateData().MomentMax, 30},
        {"H240 limit-state flange strength", h240->GetlimitStateData().F_B, fresh->GetlimitStateData().F_B},
    };
    for (const auto& test : cases) {
        EXPECT_DOUBLE_EQ(test.actual, test.expected) << test.what;
    }
}

TEST_F(TimberLegacyImportTest, DisplayFormatAppliesTheCodesItNamesWithTheirWords)
{
    auto catalogue = Import(legacyTimberData);
    const struct
    {
        const char* material;
        const char* code;
        bool apply;
        const char* text;
    } cases[] = {
        {"Pine", "<DEPTH>", true, "x"},     {"Pine", "<WIDTH>", true, nullptr},
        {"Pine", "<GRADE>", true, "grade"}, {"Pine", "<MATERIAL_NAME>", false, nullptr},
        {"Joists", "<SIZE>", true, "deep"}, {"Joists", "<MATERIAL_NAME>", false, nullptr},
        {"Oak", "<DEPTH>", false, nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.material) + " " + test.code);
        const TimberMaterialClass* material =
            catalogue->GetMaterialByName(QString::fromLatin1(test.material));
        ASSERT_NE(material, nullptr);
        const MaterialSizeFormatClass* format = nullptr;
        for (int i = 1; i <= material->GetnumberOfSizeFormats(); ++i) {
            if (material->GetSizeFormat(i)->Getcode() == QString::fromLatin1(test.code)) {
                format = material->GetSizeFormat(i);
            }
        }
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->Getapply(), test.apply);
        // Without words of its own an entry keeps the text it had.
        EXPECT_EQ(format->Gettext(), test.text ? QString::fromLatin1(test.text) : QString());
    }
}

TEST_F(TimberLegacyImportTest, EachSettingReadsItsOwnFileOnly)
{
    const struct
    {
        const char* fileName;
        bool useSystemFile;
        int materials;
    } cases[] = {{"TimbProp.dta", true, 5},
                 {"TimbProp.dta", false, 0},
                 {"Timber.dta", false, 5},
                 {"Timber.dta", true, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.fileName) + (test.useSystemFile ? " system" : " user"));
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile::remove(PathOf(name));
        }
        WriteFile(PathOf(QString::fromLatin1(test.fileName)), legacyTimberData);
        auto catalogue = DorvCreate<C>(nullptr);
        catalogue->ImportFromLegacyFile(folder, test.useSystemFile, nullptr);
        EXPECT_EQ(catalogue->GetnumberOfMaterials(), test.materials);
    }
}

TEST_F(TimberLegacyImportTest, GradeValueThatIsNotANumberStopsTheImport)
{
    QByteArray damaged(legacyTimberData);
    damaged.replace("F17=42 25", "F17=42 lots");
    EXPECT_THROW(Import(damaged), EConvertError);
}

} // namespace
