#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/file_open_error.h"
#include "common/core/progress.h"
#include "materials/concrete_catalogue.h"
#include "materials/concrete_shapes.h"
#include "support/catalogue_files.h"
#include "support/model_round_trips.h"
#include "support/progress_text_recorder.h"
#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <typeindex>
#include <typeinfo>

namespace {

using C = DorvConcreteMaterialCollectionClass;

const QString& CannotOpenText = CatalogueCannotOpenText;
const QString& NewerVersionText = CatalogueNewerVersionText;

QStringList NamesOf(const C& catalogue)
{
    QStringList names;
    for (int i = 1; i <= catalogue.GetnumberOfMaterials(); ++i) {
        names << catalogue.GetMaterial(i)->Getname();
    }
    return names;
}

class ConcreteCatalogueTest : public ::testing::Test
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

    std::unique_ptr<C> Load(MaterialCodeTypeSet code = mct_Australia, DorvProgressClass* progress = nullptr)
    {
        LoadMaterialCollectionRecord options;
        options.MaterialCodeType = code;
        auto catalogue = LoadConcreteMaterialCollection(nullptr, folder, options, progress);
        catalogue->FixUp();
        return catalogue;
    }

    // Two families with sizes and grades, treatments linked from the materials, support grades and
    // missing-entry records of both kinds: every list of the file.
    static std::unique_ptr<C> Fixture()
    {
        auto catalogue = DorvCreate<C>(nullptr);
        catalogue->CreateAndAddTreatment()->Setname(QStringLiteral("Sealer"));
        catalogue->CreateAndAddTreatment()->Setname(QStringLiteral("Paint & wax"));

        ConcreteMaterialClass* beams = catalogue->CreateAndAddMaterial();
        beams->Setname(QStringLiteral("Precast beams"));
        beams->SettypeOfConcrete(ct_UB);
        beams->SetcostPerTonne(420.5);
        ConcreteMaterialSizeClass* beam = beams->CreateAndAddSize();
        beam->Setname(QStringLiteral("600x300"));
        beam->Setdepth(600);
        beam->Setwidth(300);
        beam->SetIxx(5400);
        beam->CreateAndAddGrade()->Setname(QStringLiteral("N32"));
        ConcreteMaterialGradeClass* n40 = beam->CreateAndAddGrade();
        n40->Setname(QStringLiteral("N40"));
        n40->Setstrength(40);
        beams->SetdefaultSize(beam);
        beams->UpdateTreatmentList();

        ConcreteMaterialClass* piles = catalogue->CreateAndAddMaterial();
        piles->Setname(QStringLiteral("Spun piles"));
        piles->SettypeOfConcrete(ct_CHS);
        ConcreteMaterialSizeClass* pile = piles->CreateAndAddSize();
        pile->Setname(QStringLiteral("CHS 100x5"));
        pile->Setdepth(100);
        pile->Setweb_thk(5);
        pile->RecalculateProperties();

        ConcreteMaterialGradeClass* support = catalogue->CreateAndAddGrade();
        support->Setname(QStringLiteral("Pad 1"));
        support->Setstrength(20);
        catalogue->FindMatchMissingMaterial(QStringLiteral("Old beams"), true)
            ->FindMatchMissingGrade(QStringLiteral("N20"), true);
        catalogue->FindMatchMissingSupportMaterial(QStringLiteral("Old pads"), true);
        catalogue->SetcurrentMaterial(piles);
        return catalogue;
    }

    QTemporaryDir dir;
    QString folder;
};

// -------------------- The file --------------------

TEST_F(ConcreteCatalogueTest, CatalogueRoundTripsThroughItsFileUnchanged)
{
    auto original = Fixture();
    original->SaveCollection(folder, mct_Australia, nullptr);
    const QByteArray written = FileBytes(PathOf(QStringLiteral("DorvConcreteMaterial.3dta")));
    ASSERT_FALSE(written.isEmpty());

    auto loaded = Load();
    ASSERT_EQ(NamesOf(*loaded), (QStringList{QStringLiteral("Precast beams"), QStringLiteral("Spun piles")}));
    EXPECT_FALSE(loaded->Getmodified());
    EXPECT_EQ(loaded->GetdataPath(), folder);
    EXPECT_EQ(loaded->GetfileName(), QStringLiteral("DorvConcreteMaterial.3dta"));
    EXPECT_EQ(loaded->GetnumberOfTreatments(), 2);
    EXPECT_EQ(loaded->GetnumberOfGrades(), 1);
    EXPECT_EQ(loaded->GetnumberOfMatchMissingMaterials(), 1);
    EXPECT_EQ(loaded->GetnumberOfMatchMissingSupportMaterials(), 1);
    const ConcreteMaterialClass* beams = loaded->GetMaterial(1);
    EXPECT_EQ(beams->GettypeOfConcrete(), ct_UB);
    EXPECT_EQ(std::type_index(typeid(*beams->GetSize(1))),
              std::type_index(typeid(ConcreteMaterialUniversalBeamSizeClass)));
    EXPECT_EQ(beams->GetSize(1)->GetnumberOfGrades(), 2);
    EXPECT_EQ(beams->GetdefaultSize(), beams->GetSize(1));
    ASSERT_EQ(beams->GetnumberOfTreatments(), 2);
    EXPECT_EQ(beams->GetTreatment(2)->Gettreatment(), loaded->GetTreatment(2))
        << "the links resolve against the catalogue read with them";
    EXPECT_EQ(loaded->GetcurrentMaterial(), nullptr) << "the file does not keep the current material";

    const QString again = dir.path() + QStringLiteral("/again/");
    ASSERT_TRUE(QDir().mkpath(again));
    loaded->SaveCollection(again, mct_Australia, nullptr);
    EXPECT_EQ(FileBytes(again + QStringLiteral("DorvConcreteMaterial.3dta")), written);
}

TEST_F(ConcreteCatalogueTest, FileHoldsVersionAndItsListsInOrder)
{
    auto catalogue = Fixture();
    const QString xml = XmlOf(*catalogue);
    EXPECT_TRUE(xml.contains(QStringLiteral("VersionNumber=\"3064\"")));
    EXPECT_FALSE(xml.contains(QStringLiteral("CurrentMaterialName")));
    const QStringList elements = ElementNames(xml);
    const QStringList order = {QStringLiteral("DorvConcreteMaterialCollectionClass"),
                               QStringLiteral("ConcreteMaterialClass"),
                               QStringLiteral("DorvConcreteTreatmentClass"),
                               QStringLiteral("ConcreteMaterialGradeClass"),
                               QStringLiteral("MatchMissingConcreteMaterialClass"),
                               QStringLiteral("MatchMissingSupportMaterialClass")};
    int last = -1;
    for (const QString& name : order) {
        // The support grade is the catalogue's own: the last grade element before the records.
        const int at = name == QStringLiteral("ConcreteMaterialGradeClass")
                           ? elements.lastIndexOf(name, elements.indexOf(order.last()))
                           : elements.indexOf(name, last + 1);
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }
}

TEST_F(ConcreteCatalogueTest, SavingShowsMaterialsTreatmentsAndSupportGradesInTurn)
{
    auto catalogue = Fixture();
    QStringList shown;
    {
        DorvProgressClass progress(std::make_unique<ProgressTextRecorder>(shown));
        catalogue->SaveCollection(folder, mct_Australia, &progress);
    }
    const QStringList expected = {
        "Saving Concrete material data...0%",      "Saving Concrete material data...50%",
        "Saving Concrete material data...100%",    "Saving Concrete treatment data...0%",
        "Saving Concrete treatment data...50%",    "Saving Concrete treatment data...100%",
        "Saving Concrete support grade data...0%", "Saving Concrete support grade data...100%",
    };
    EXPECT_EQ(shown.mid(0, expected.size()), expected);
}

TEST_F(ConcreteCatalogueTest, LoadingShowsItsCaption)
{
    Fixture()->SaveCollection(folder, mct_Australia, nullptr);
    QStringList shown;
    {
        DorvProgressClass progress(std::make_unique<ProgressTextRecorder>(shown));
        Load(mct_Australia, &progress);
    }
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith(QStringLiteral("Loading Concrete Material data")))
        << shown.join(u'|').toStdString();
}

struct CodeCase
{
    MaterialCodeTypeSet code;
    const char* fileName;
};

TEST_F(ConcreteCatalogueTest, EachMaterialCodeLoadsAndSavesItsOwnFile)
{
    const CodeCase cases[] = {{mct_Australia, "DorvConcreteMaterial.3dta"},
                              {mct_NewZealand, "DorvConcreteMaterialNZ.3dta"}};
    for (const CodeCase& test : cases) {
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
        EXPECT_EQ(loaded->GetnumberOfMaterials(), 2);
        EXPECT_EQ(loaded->GetfileName(), QString::fromLatin1(test.fileName));
    }
    EXPECT_EQ(Load(mct_Australia)->GetnumberOfMaterials(), 0)
        << "the Australian code does not read the New Zealand file";
}

TEST_F(ConcreteCatalogueTest, CombinedLibraryStandsInForTheMissingFile)
{
    const struct
    {
        const char* fileName;
        const char* root;
    } cases[] = {{"DorvMaterial.3dta", "DorvMaterialCollectionClass"},
                 {"DorvMaterial.3dt", "DorvCompMaterialCollectionClass"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.fileName);
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile::remove(PathOf(name));
        }
        const QString body =
            QStringLiteral("<%1 VersionNumber=\"3064\">"
                           "<DorvTimberTreatmentClass Name=\"CCA\"/>"
                           "<ConcreteMaterialClass Name=\"Walls\" TypeOfConcrete=\"ct_MSF\"/>"
                           "<DorvConcreteTreatmentClass Name=\"Sealer\"/>"
                           "</%1>")
                .arg(QLatin1StringView(test.root));
        WriteFile(PathOf(QString::fromLatin1(test.fileName)), body.toUtf8());
        auto loaded = Load();
        EXPECT_EQ(NamesOf(*loaded), QStringList{QStringLiteral("Walls")});
        EXPECT_EQ(loaded->GetnumberOfTreatments(), 1) << "only the concrete treatments are kept";
        EXPECT_EQ(loaded->GetfileName(), QStringLiteral("DorvConcreteMaterial.3dta"));
    }
}

// -------------------- Files that cannot be used --------------------

struct DamagedCase
{
    const char* what;
    const char* content;
};

TEST_F(ConcreteCatalogueTest, DamagedFileIsToldRaisesAndIsNeverReplaced)
{
    const DamagedCase cases[] = {
        {"cut short", "<DorvConcreteMaterialCollectionClass VersionNumber=\"3064\"><ConcreteMaterialClass"},
        {"not a catalogue", "<DorvBaseModelClass VersionNumber=\"3064\"/>"},
        {"bad value", "<DorvConcreteMaterialCollectionClass VersionNumber=\"3064\">"
                      "<ConcreteMaterialClass "
                      "DisplayMaterialSizeInOrder=\"many\"/></DorvConcreteMaterialCollectionClass>"},
        {"empty", ""},
    };
    const QString path = PathOf(QStringLiteral("DorvConcreteMaterial.3dta"));
    for (const DamagedCase& test : cases) {
        SCOPED_TRACE(test.what);
        ResetFileOpenErrors();
        WriteFile(path, QByteArray(test.content));
        RecordingMessageSink sink;
        EXPECT_THROW(Load(), EDorvException);
        EXPECT_EQ(sink.messages, QStringList{CannotOpenText.arg(path)});
        EXPECT_EQ(FileBytes(path), QByteArray(test.content));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  QStringList{QStringLiteral("DorvConcreteMaterial.3dta")});
    }
}

TEST_F(ConcreteCatalogueTest, NewerFileIsToldOnceAndRaisesEveryTime)
{
    const QString path = PathOf(QStringLiteral("DorvConcreteMaterial.3dta"));
    const QByteArray content = "<DorvConcreteMaterialCollectionClass VersionNumber=\"3065\"/>";
    WriteFile(path, content);
    RecordingMessageSink sink;
    EXPECT_THROW(Load(), EWrongVersionNumberException);
    EXPECT_EQ(sink.messages, QStringList{NewerVersionText.arg(path)});
    EXPECT_THROW(Load(), EWrongVersionNumberException);
    EXPECT_EQ(sink.messages.size(), 1) << "told once per run";
    EXPECT_EQ(FileBytes(path), content);
}

TEST_F(ConcreteCatalogueTest, SizesOlderThan3054LoseTheirUnnamedGrades)
{
    const struct
    {
        int version;
        int grades;
    } cases[] = {{3053, 1}, {3054, 2}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.version);
        const QString body =
            QStringLiteral("<DorvConcreteMaterialCollectionClass VersionNumber=\"%1\">"
                           "<ConcreteMaterialClass Name=\"M\" TypeOfConcrete=\"ct_UB\">"
                           "<ConcreteMaterialUniversalBeamSizeClass Name=\"S\">"
                           "<ConcreteMaterialGradeClass Name=\"\"/><ConcreteMaterialGradeClass Name=\"N32\"/>"
                           "</ConcreteMaterialUniversalBeamSizeClass></ConcreteMaterialClass>"
                           "</DorvConcreteMaterialCollectionClass>")
                .arg(test.version);
        WriteFile(PathOf(QStringLiteral("DorvConcreteMaterial.3dta")), body.toUtf8());
        auto loaded = Load();
        ASSERT_EQ(loaded->GetnumberOfMaterials(), 1);
        EXPECT_EQ(loaded->GetMaterial(1)->GetSize(1)->GetnumberOfGrades(), test.grades);
    }
}

// -------------------- Snapshots and copies --------------------

TEST_F(ConcreteCatalogueTest, SnapshotKeepsTheCurrentMaterialByItsVeryName)
{
    auto catalogue = Fixture();
    // A name that reads like an escape must not be changed on its way through the record.
    catalogue->GetMaterial(2)->Setname(QStringLiteral("Piles &amp; posts"));
    auto copy = SnapshotRoundTrip(*catalogue);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(NamesOf(*copy), NamesOf(*catalogue));
    EXPECT_EQ(copy->GetcurrentMaterial(), copy->GetMaterial(2));
    EXPECT_EQ(copy->GetnumberOfMatchMissingMaterials(), 1);
    EXPECT_EQ(copy->GetnumberOfMatchMissingSupportMaterials(), 1);
}

TEST_F(ConcreteCatalogueTest, SnapshotRefusesACatalogueRecordOfAnotherSize)
{
    auto catalogue = DorvCreate<C>(nullptr);
    const QByteArray bytes = SnapshotOf(*catalogue);
    const qsizetype offset = bytes.size() - DorvConcreteMaterialCollectionSaveDataType::Fields().RecordSize();
    ExpectRecordSizeRefused(bytes, offset, 12, QStringLiteral("DorvConcreteMaterialCollectionClass"));
}

TEST_F(ConcreteCatalogueTest, UndoOfAListBringsItsItemsBackResolved)
{
    auto catalogue = Fixture();
    DorvStream materials;
    catalogue->SaveItUndoRedoMaterials(materials);
    DorvStream grades;
    catalogue->SaveItUndoRedoGrades(grades);
    catalogue->RemoveMaterial(catalogue->GetMaterial(1));
    catalogue->RemoveGrade(catalogue->GetGrade(1));

    materials.seek(0);
    catalogue->RestoreItUndoRedoMaterials(materials);
    grades.seek(0);
    catalogue->RestoreItUndoRedoGrades(grades);
    ASSERT_EQ(NamesOf(*catalogue),
              (QStringList{QStringLiteral("Precast beams"), QStringLiteral("Spun piles")}));
    const ConcreteMaterialClass* beams = catalogue->GetMaterial(1);
    EXPECT_EQ(beams->GetSize(1)->GetnumberOfGrades(), 2);
    EXPECT_EQ(beams->GetdefaultSize(), beams->GetSize(1));
    EXPECT_EQ(beams->GetTreatment(1)->Gettreatment(), catalogue->GetTreatment(1));
    EXPECT_EQ(catalogue->GetcurrentMaterial(), catalogue->GetMaterial(2));
    ASSERT_EQ(catalogue->GetnumberOfGrades(), 1);
    EXPECT_EQ(catalogue->GetGrade(1)->Getname(), QStringLiteral("Pad 1"));
}

TEST_F(ConcreteCatalogueTest, CopyTakesMaterialsWithSizesButNotTheOtherLists)
{
    auto source = Fixture();
    auto target = DorvCreate<C>(nullptr);
    source->PastePropertiesTo(*target, true);
    EXPECT_EQ(NamesOf(*target), NamesOf(*source));
    EXPECT_EQ(target->GetMaterial(1)->GetSize(1)->GetnumberOfGrades(), 2);
    EXPECT_EQ(target->GetMaterial(2)->GettypeOfConcrete(), ct_CHS);
    EXPECT_EQ(target->GetnumberOfTreatments(), 0);
    EXPECT_EQ(target->GetnumberOfGrades(), 0);
    EXPECT_EQ(target->GetnumberOfMatchMissingMaterials(), 0);
    EXPECT_EQ(target->GetnumberOfMatchMissingSupportMaterials(), 0);
}

// -------------------- Catalogue operations --------------------

TEST_F(ConcreteCatalogueTest, NextNamesTakeTheSmallestFreeNumberIgnoringCase)
{
    auto catalogue = DorvCreate<C>(nullptr);
    catalogue->CreateAndAddGrade()->Setname(QStringLiteral("N 1"));
    catalogue->CreateAndAddGrade()->Setname(QStringLiteral("n 2"));
    EXPECT_EQ(catalogue->GetNextGradeName(QStringLiteral("N")), QStringLiteral("N 3"));
    catalogue->CreateAndAddTreatment()->Setname(QStringLiteral("coat_1"));
    EXPECT_EQ(catalogue->GetNextTreatmentName(QStringLiteral("Coat")), QStringLiteral("Coat_2"));
    EXPECT_TRUE(catalogue->GradeNameAlreadyExists(QStringLiteral("N 2"), nullptr));
    EXPECT_FALSE(catalogue->GradeNameAlreadyExists(QStringLiteral("N 2"), catalogue->GetGrade(2)));
}

TEST_F(ConcreteCatalogueTest, MaterialsAreNumberedAndSortedByEachOrder)
{
    const struct
    {
        int order;
        QStringList expected;
    } cases[] = {{0, {"M2", "M9", "M10"}},
                 {1, {"M10", "M9", "M2"}},
                 {2, {"M9", "M10", "M2"}},
                 {3, {"M10", "M2", "M9"}}};
    for (const auto& test : cases) {
        auto catalogue = DorvCreate<C>(nullptr);
        for (const char* name : {"M10", "M2", "M9"}) {
            catalogue->CreateAndAddMaterial()->Setname(QString::fromLatin1(name));
        }
        EXPECT_EQ(catalogue->GetMaterial(3)->GetsortNumber(), 3);
        catalogue->GetMaterial(1)->SetsortNumber(2);
        catalogue->GetMaterial(2)->SetsortNumber(3);
        catalogue->GetMaterial(3)->SetsortNumber(1);
        catalogue->SortMaterials(test.order);
        EXPECT_EQ(NamesOf(*catalogue), test.expected) << "order " << test.order;
    }
}

TEST_F(ConcreteCatalogueTest, ImportMarksReachMaterialsAndSizesByKind)
{
    auto catalogue = Fixture();
    EXPECT_EQ(catalogue->GetnumberOfMaterialsToImport(), 0);
    catalogue->ResetImportFlag(rift_All, true);
    EXPECT_EQ(catalogue->GetnumberOfMaterialsToImport(), 2);
    EXPECT_TRUE(catalogue->GetMaterial(2)->GetSize(1)->Getimport());
    catalogue->ResetImportFlag(rift_Size, false);
    EXPECT_EQ(catalogue->GetnumberOfMaterialsToImport(), 2);
    EXPECT_FALSE(catalogue->GetMaterial(1)->GetSize(1)->Getimport());
    catalogue->GetMaterial(1)->Setimport(false);
    EXPECT_EQ(catalogue->GetnumberOfMaterialsToImport(), 1);
}

TEST_F(ConcreteCatalogueTest, MissingMaterialRecordsAreFoundIgnoringCaseOrMade)
{
    auto catalogue = DorvCreate<C>(nullptr);
    EXPECT_EQ(catalogue->FindMatchMissingMaterial(QStringLiteral("Gone"), false), nullptr);
    MatchMissingMaterialClass* made = catalogue->FindMatchMissingMaterial(QStringLiteral("Gone"), true);
    ASSERT_NE(dynamic_cast<MatchMissingConcreteMaterialClass*>(made), nullptr);
    EXPECT_EQ(made->GetorigName(), QStringLiteral("Gone"));
    EXPECT_EQ(catalogue->FindMatchMissingMaterial(QStringLiteral("GONE"), true), made);
    EXPECT_EQ(catalogue->GetnumberOfMatchMissingMaterials(), 1);
    EXPECT_EQ(catalogue->GetnumberOfMatchMissingSupportMaterials(), 0);
}

TEST_F(ConcreteCatalogueTest, TreatmentListsFollowTheCatalogue)
{
    auto catalogue = Fixture();
    ConcreteMaterialClass* beams = catalogue->GetMaterial(1);
    beams->GetTreatment(1)->SettoApply(true);
    catalogue->RemoveTreatment(catalogue->GetTreatment(2));
    catalogue->CreateAndAddTreatment()->Setname(QStringLiteral("Membrane"));
    catalogue->UpdateMaterialsTreatmentList();
    ASSERT_EQ(beams->GetnumberOfTreatments(), 2);
    EXPECT_EQ(beams->GetTreatment(1)->GettreatmentName(), QStringLiteral("Sealer"));
    EXPECT_TRUE(beams->GetTreatment(1)->GettoApply()) << "a kept link keeps its settings";
    EXPECT_EQ(beams->GetTreatment(2)->Gettreatment(), catalogue->GetTreatment(2));
    EXPECT_EQ(beams->GetTreatment(2)->GetmaterialType(), smt_Concrete);
}

TEST_F(ConcreteCatalogueTest, SupportGradeCheckStopsAtTheFirstFailure)
{
    RecordingMessageSink sink;
    auto catalogue = DorvCreate<C>(nullptr);
    EXPECT_TRUE(catalogue->ValidateGrades(true));
    catalogue->CreateAndAddGrade()->Setname(QStringLiteral("Good"));
    for (const char* name : {"Weak", "Weaker"}) {
        ConcreteMaterialGradeClass* grade = catalogue->CreateAndAddGrade();
        grade->Setname(QString::fromLatin1(name));
        grade->Setstrength(0);
    }
    EXPECT_FALSE(catalogue->ValidateGrades(true));
    EXPECT_EQ(sink.messages.size(), 1) << sink.messages.join(u'|').toStdString();
}

} // namespace
