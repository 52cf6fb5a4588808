#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/progress.h"
#include "common/job/common_data.h"
#include "common/job/member.h"
#include "common/job/member_models.h"
#include "model_files_test_support.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <memory>
#include <vector>

namespace {

// A module's common data: it names its file and, when older data is upgraded, turns the members of
// its groups into member models whose member files go to its default-model folder.
class TestModuleCommonData : public DorvCommonDataCollectionClass
{
public:
    using DorvCommonDataCollectionClass::DorvCommonDataCollectionClass;

    static constexpr const char* FileName = "DorvTestCommonData.3dta";

    bool failWhileSaving = false;
    QStringList memberFilesWritten;

    QString GetdataExtensionXML() const override { return QString::fromLatin1(FileName); }

    void UpdateToVersion30(const DorvSystemDataClass* systemData, DorvProgressClass* progress) override
    {
        DorvCommonDataCollectionClass::UpdateToVersion30(systemData, progress);
        const QString folder = DorvDefaultModelFolder(GetdataPath(), QStringLiteral("Test"));
        QDir().mkpath(folder);
        ConvertMembersToMemberModels(
            folder, QStringLiteral(".3TST"),
            [this](DorvMemberClass& member, const QString& file) {
                QFile out(file);
                if (!out.open(QIODevice::WriteOnly)) {
                    return false;
                }
                out.write(member.Getname().toUtf8());
                memberFilesWritten << file;
                return true;
            },
            progress);
    }

    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvCommonDataCollectionClass::SaveXMLObjects(writer, progress);
        if (failWhileSaving) {
            throw EFCreateError(QStringLiteral("No space left on the device"));
        }
    }
};

void RegisterTestCommonData()
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<TestModuleCommonData>();
        return true;
    }();
    (void)registered;
}

class CommonDataTest : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        RegisterTestCommonData();
        ResetFileOpenErrors();
    }

    std::unique_ptr<TestModuleCommonData> NewCollection() const
    {
        auto collection = DorvCreate<TestModuleCommonData>(nullptr);
        collection->SetDataPaths(Database(), Database(), QString());
        return collection;
    }

    // The collection the module's file reads back as, its data paths set as the module sets them.
    std::unique_ptr<TestModuleCommonData> ReadCollection() const
    {
        auto collection = ReadModelFile<TestModuleCommonData>(Path(TestModuleCommonData::FileName));
        if (collection) {
            collection->SetDataPaths(Database(), Database(), QString());
        }
        return collection;
    }

    void WriteModuleFile(int version, const QString& body) const
    {
        WriteTextFile(Path(TestModuleCommonData::FileName),
                      DataFileText(QStringLiteral("TestModuleCommonData"), version, body));
    }

    static QStringList NoteNames(const DorvCommonDataCollectionClass& collection)
    {
        QStringList names;
        for (const DorvNotesClass* note : collection.GetnoteList()) {
            names << note->Getname();
        }
        return names;
    }

    static QStringList DescriptionTexts(const DorvCommonDataCollectionClass& collection)
    {
        QStringList texts;
        for (const DorvDescriptionClass* description : collection.GetdescriptionList()) {
            texts << description->Getdescription();
        }
        return texts;
    }

    RecordingMessageSink messages_;
};

// Two members of the group Beams and one of a group the data does not hold.
const QString olderMembers = QStringLiteral(
    "<DorvMemberModelGroupClass Name=\"Beams\"/>"
    "<DorvNotesClass Name=\"ROOF\" Description=\"Fix to rafters\"/>"
    "<DorvMemberClass Name=\"B1\" MarkName=\"B1\" ModelGroupName=\"Beams\" Description=\"Main beam\"/>"
    "<DorvMemberClass Name=\"B/2\" MarkName=\"B2\" ModelGroupName=\"Beams\" Note=\"Two@&amp;lines\"/>"
    "<DorvMemberClass Name=\"L1\" MarkName=\"L1\" ModelGroupName=\"Lintels\"/>");

} // namespace

// -------------------- The older notes file --------------------

TEST_F(CommonDataTest, LegacyNoteFileJoinsTheNumberedPartsUpToTheFirstGap)
{
    // Written on a system that ignores case: the file is found whatever the case of its name.
    WriteTextFile(Path(QStringLiteral("NOTEFILE.DTA")),
                  QStringLiteral("[Names]\r\nSEAL=\r\nROOF=\r\n"
                                 "[SEAL]\r\n1=Apply\r\n2=sealer\r\n4=twice\r\n"
                                 "[ROOF]\r\n1=Fix to \r\n2=rafters\r\n"
                                 "[Descriptions]\r\nBeam 1=\r\nLintel=\r\n"));
    auto collection = NewCollection();

    DorvProgressClass progress;
    collection->LoadFromFile(Database(), &progress, false, nullptr);

    ASSERT_EQ(NoteNames(*collection), (QStringList{QStringLiteral("SEAL"), QStringLiteral("ROOF")}));
    EXPECT_EQ(collection->GetNoteByName(QStringLiteral("SEAL"))->Getdescription(),
              QStringLiteral("Applysealer"));
    // Blanks inside the parts are part of the text; the INI reader trims only around the value.
    EXPECT_EQ(collection->GetNoteByName(QStringLiteral("ROOF"))->Getdescription(),
              QStringLiteral("Fix torafters"));
    EXPECT_EQ(DescriptionTexts(*collection),
              (QStringList{QStringLiteral("Beam 1"), QStringLiteral("Lintel")}));
    EXPECT_EQ(progress.GetCaption(), QStringLiteral("Loading description data"));
    EXPECT_EQ(progress.GetPosition(), 2);
    EXPECT_TRUE(collection->Getmodified());
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST_F(CommonDataTest, NoLegacyNoteFileLeavesTheCollectionEmptyWithoutComplaint)
{
    auto collection = NewCollection();

    collection->LoadFromFile(Database(), nullptr, false, nullptr);

    EXPECT_EQ(collection->GetnumberOfNotes(), 0);
    EXPECT_EQ(collection->GetnumberOfDescriptions(), 0);
    EXPECT_TRUE(messages_.messages.isEmpty());
}

// -------------------- Lookups --------------------

TEST_F(CommonDataTest, NextDescriptionNameTakesTheSmallestNumberFreeWhateverTheCase)
{
    struct Case
    {
        QStringList existing;
        QString expected;
    };
    const Case cases[] = {
        {{QStringLiteral("Beam 1"), QStringLiteral("beam 2")}, QStringLiteral("Beam 3")},
        {{}, QStringLiteral("Beam 1")},
        {{QStringLiteral("Beam 2"), QStringLiteral("Beam")}, QStringLiteral("Beam 1")},
        {{QStringLiteral("BEAM 1"), QStringLiteral("Beam 3")}, QStringLiteral("Beam 2")},
    };
    for (const Case& c : cases) {
        auto collection = NewCollection();
        for (const QString& text : c.existing) {
            collection->CreateAndAddDescription()->Setdescription(text);
        }
        EXPECT_EQ(collection->GetNextDescriptionName(QStringLiteral("Beam")), c.expected)
            << c.existing.join(u',').toStdString();
    }
}

TEST_F(CommonDataTest, NoteNamesClashWithoutRegardToCaseButAreFoundOnlyExactly)
{
    auto collection = NewCollection();
    DorvNotesClass* roof = collection->CreateAndAddNote();
    roof->Setname(QStringLiteral("ROOF"));

    EXPECT_TRUE(collection->NoteNameAlreadyExists(QStringLiteral("roof")));
    EXPECT_FALSE(collection->NoteNameAlreadyExists(QStringLiteral("roofs")));
    EXPECT_EQ(collection->GetNoteByName(QStringLiteral("roof")), nullptr);
    EXPECT_EQ(collection->GetNoteByName(QStringLiteral("ROOF")), roof);
}

TEST_F(CommonDataTest, DescriptionClashSkipsTheDescriptionBeingEdited)
{
    auto collection = NewCollection();
    DorvDescriptionClass* beam = collection->CreateAndAddDescription();
    beam->Setdescription(QStringLiteral("Beam"));

    EXPECT_FALSE(collection->DescriptionDescriptionAlreadyExists(QStringLiteral("BEAM"), beam));
    EXPECT_TRUE(collection->DescriptionDescriptionAlreadyExists(QStringLiteral("BEAM"), nullptr));
    EXPECT_EQ(collection->GetDescriptionByDescriptin(QStringLiteral("beam")), nullptr);
    EXPECT_EQ(collection->GetDescriptionByDescriptin(QStringLiteral("Beam")), beam);
}

TEST_F(CommonDataTest, NotesAndDescriptionsSortInNaturalOrder)
{
    struct Case
    {
        int index;
        QStringList expected;
    };
    const QStringList names{QStringLiteral("N10"), QStringLiteral("N2"), QStringLiteral("N1")};
    const Case cases[] = {
        {0, {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N10")}},
        {1, {QStringLiteral("N10"), QStringLiteral("N2"), QStringLiteral("N1")}},
        {5, names},
    };
    for (const Case& c : cases) {
        auto collection = NewCollection();
        for (const QString& name : names) {
            collection->CreateAndAddNote()->Setname(name);
            collection->CreateAndAddDescription()->Setdescription(name);
        }
        collection->SortNoteses(c.index);
        collection->SortDescriptions(c.index);
        EXPECT_EQ(NoteNames(*collection), c.expected) << c.index;
        EXPECT_EQ(DescriptionTexts(*collection), c.expected) << c.index;
    }
}

TEST_F(CommonDataTest, ImportCountsFollowTheResetOfTheImportFlags)
{
    auto collection = NewCollection();
    collection->CreateAndAddNote();
    collection->CreateAndAddNote();
    collection->CreateAndAddDescription();
    DorvMemberClass* member = collection->CreateAndAddMember();
    EXPECT_EQ(collection->GetnumberOfNotesesToImport(), 0);

    collection->ResetImportFlag();

    EXPECT_EQ(collection->GetnumberOfNotesesToImport(), 2);
    EXPECT_EQ(collection->GetnumberOfDescriptionsToImport(), 1);
    EXPECT_TRUE(member->Getimport());
}

// -------------------- Model groups and members --------------------

TEST_F(CommonDataTest, FixUpGivesACollectionWithoutGroupsTheDefaultGroupOnly)
{
    auto empty = NewCollection();
    empty->FixUp();
    ASSERT_EQ(empty->GetnumberOfModelGroups(), 1);
    EXPECT_EQ(empty->GetModelGroup(1)->Getname(), QStringLiteral("Group"));

    auto grouped = NewCollection();
    grouped->CreateAndAddModelGroup()->Setname(QStringLiteral("Beams"));
    grouped->FixUp();
    ASSERT_EQ(grouped->GetnumberOfModelGroups(), 1);
    EXPECT_EQ(grouped->GetModelGroup(1)->Getname(), QStringLiteral("Beams"));
}

TEST_F(CommonDataTest, MemberModelsAreFoundThroughTheGroupsInOrder)
{
    auto collection = NewCollection();
    DorvMemberModelGroupClass* first = collection->CreateAndAddModelGroup();
    DorvMemberModelGroupClass* second = collection->CreateAndAddModelGroup();
    DorvMemberModelClass* rafter = second->CreateAndAddMemberModelGroup()->CreateAndAddMemberModel();
    rafter->Setname(QStringLiteral("RAFTER"));
    DorvMemberModelClass* beam = first->CreateAndAddMemberModel();
    beam->Setname(QStringLiteral("Beam"));

    EXPECT_EQ(collection->GetMemberModelByName(QStringLiteral("rafter")), rafter);
    EXPECT_TRUE(collection->MemberModelNameAlreadyExists(QStringLiteral("BEAM"), nullptr));
    EXPECT_FALSE(collection->MemberModelNameAlreadyExists(QStringLiteral("BEAM"), beam));
}

TEST_F(CommonDataTest, PasteCopiesGroupsNotesAndDescriptionsButNoMembers)
{
    auto source = NewCollection();
    DorvMemberModelGroupClass* group = source->CreateAndAddModelGroup();
    group->Setname(QStringLiteral("Beams"));
    group->CreateAndAddMemberModel()->Setname(QStringLiteral("Single"));
    DorvNotesClass* note = source->CreateAndAddNote();
    note->Setname(QStringLiteral("SEAL"));
    note->Setdescription(QStringLiteral("Apply sealer"));
    source->CreateAndAddDescription()->Setdescription(QStringLiteral("Beam"));
    source->CreateAndAddMember()->Setname(QStringLiteral("B1"));
    auto target = NewCollection();
    target->CreateAndAddNote()->Setname(QStringLiteral("OLD"));

    source->PastePropertiesTo(*target, true);

    ASSERT_EQ(target->GetnumberOfModelGroups(), 1);
    EXPECT_EQ(target->GetModelGroup(1)->Getname(), QStringLiteral("Beams"));
    ASSERT_EQ(target->GetModelGroup(1)->GetnumberOfMemberModels(), 1);
    EXPECT_EQ(target->GetModelGroup(1)->GetMemberModel(1)->Getname(), QStringLiteral("Single"));
    EXPECT_EQ(NoteNames(*target), QStringList{QStringLiteral("SEAL")});
    EXPECT_EQ(target->GetNote(1)->Getdescription(), QStringLiteral("Apply sealer"));
    EXPECT_EQ(DescriptionTexts(*target), QStringList{QStringLiteral("Beam")});
    EXPECT_EQ(target->GetnumberOfMembers(), 0);
}

// -------------------- Files and snapshots --------------------

TEST_F(CommonDataTest, FileHoldsGroupsNotesAndDescriptionsInOrderButNoMembers)
{
    auto collection = NewCollection();
    collection->CreateAndAddDescription()->Setdescription(QStringLiteral("Beam"));
    collection->CreateAndAddNote()->Setname(QStringLiteral("SEAL"));
    collection->CreateAndAddModelGroup()->Setname(QStringLiteral("Beams"));
    collection->CreateAndAddMember()->Setname(QStringLiteral("B1"));

    const QString xml = XmlOf(*collection);

    EXPECT_EQ(
        ElementNames(xml),
        (QStringList{QStringLiteral("TestModuleCommonData"), QStringLiteral("DorvMemberModelGroupClass"),
                     QStringLiteral("DorvNotesClass"), QStringLiteral("DorvDescriptionClass")}));
    EXPECT_TRUE(xml.contains(QStringLiteral("VersionNumber=\"3064\"")));
    auto read = ReadXml<TestModuleCommonData>(xml);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetModelGroup(1)->Getname(), QStringLiteral("Beams"));
    EXPECT_EQ(NoteNames(*read), QStringList{QStringLiteral("SEAL")});
    EXPECT_EQ(DescriptionTexts(*read), QStringList{QStringLiteral("Beam")});
}

TEST_F(CommonDataTest, SnapshotRestoresGroupsNotesAndDescriptionsButNoMembers)
{
    auto collection = NewCollection();
    collection->CreateAndAddModelGroup()->Setname(QStringLiteral("Beams"));
    collection->CreateAndAddNote()->Setname(QStringLiteral("SEAL"));
    collection->CreateAndAddDescription()->Setdescription(QStringLiteral("Beam"));
    collection->CreateAndAddMember()->Setname(QStringLiteral("B1"));

    auto copy = SnapshotRoundTrip(*collection, false);

    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetnumberOfModelGroups(), 1);
    EXPECT_EQ(copy->GetModelGroup(1)->Getname(), QStringLiteral("Beams"));
    EXPECT_EQ(NoteNames(*copy), QStringList{QStringLiteral("SEAL")});
    EXPECT_EQ(DescriptionTexts(*copy), QStringList{QStringLiteral("Beam")});
    EXPECT_EQ(copy->GetnumberOfMembers(), 0);
}

TEST_F(CommonDataTest, OldestFilesPlaceTheirMembersInTheGroupsOfTheirLocations)
{
    // Before 3017 a member's group was the location of its mark.
    WriteTextFile(Path(QStringLiteral("old.3dta")),
                  DataFileText(QStringLiteral("DorvCommonDataCollectionClass"), 3016,
                               QStringLiteral("<DorvMemberModelGroupClass Name=\"Roof\"/>"
                                              "<DorvMemberModelGroupClass Name=\"Wall\"/>"
                                              "<DorvMemberClass Name=\"S1\" LocationType=\"lt_Wall\"/>"
                                              "<DorvMemberClass Name=\"F1\" LocationType=\"lt_Floor\"/>")));

    auto collection = ReadModelFile<DorvCommonDataCollectionClass>(Path(QStringLiteral("old.3dta")));

    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->GetnumberOfMembers(), 2);
    EXPECT_EQ(collection->GetMemberByName(QStringLiteral("S1"))->GetmodelGroupName(), QStringLiteral("Wall"));
    // No group Floor: the first group takes the member.
    EXPECT_EQ(collection->GetMemberByName(QStringLiteral("F1"))->GetmodelGroupName(), QStringLiteral("Roof"));
}

// -------------------- Upgrading older data --------------------

TEST_F(CommonDataTest, OlderDataLosesItsMembersAndIsRewrittenOnlyWhenItMayBe)
{
    struct Case
    {
        const char* label;
        int version;
        bool autoSave;
        bool readOnlyFolder;
        int membersLeft;
        bool rewritten;
    };
    const Case cases[] = {
        {"3028 with auto-save", 3028, true, false, 0, true},
        {"3028 without auto-save", 3028, false, false, 0, false},
        {"3028 in a read-only folder", 3028, true, true, 0, false},
        {"3029 is current", 3029, true, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WriteModuleFile(c.version, olderMembers);
        const QByteArray before = FileBytes(Path(TestModuleCommonData::FileName));
        auto collection = ReadCollection();
        ASSERT_NE(collection, nullptr);
        if (c.readOnlyFolder) {
            QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
        }

        collection->FixUpAfterLoading(Database(), nullptr, c.autoSave, nullptr);
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        EXPECT_EQ(collection->GetnumberOfMembers(), c.membersLeft);
        const QByteArray after = FileBytes(Path(TestModuleCommonData::FileName));
        EXPECT_EQ(after != before, c.rewritten);
        auto reread = ReadCollection();
        ASSERT_NE(reread, nullptr);
        EXPECT_EQ(reread->GetversionNumber(), c.rewritten ? 3064 : c.version);
        if (c.rewritten) {
            // The upgraded data is what the file now holds: the models made of the members, no members.
            EXPECT_EQ(reread->GetnumberOfMembers(), 0);
            EXPECT_EQ(reread->GetModelGroupByName(QStringLiteral("Beams"))->GetnumberOfMemberModels(), 2);
            EXPECT_EQ(NoteNames(*reread), QStringList{QStringLiteral("ROOF")});
        }
    }
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST_F(CommonDataTest, UpgradeTurnsTheMembersOfKnownGroupsIntoModelsWithFilesInTheModelFolder)
{
    WriteModuleFile(3028, olderMembers);
    auto collection = ReadCollection();
    ASSERT_NE(collection, nullptr);

    collection->FixUpAfterLoading(Database(), nullptr, false, nullptr);

    DorvMemberModelGroupClass* beams = collection->GetModelGroupByName(QStringLiteral("Beams"));
    ASSERT_NE(beams, nullptr);
    ASSERT_EQ(beams->GetnumberOfMemberModels(), 2);
    EXPECT_EQ(beams->GetMemberModel(1)->Getname(), QStringLiteral("B1"));
    EXPECT_EQ(beams->GetMemberModel(1)->Getdescription(), QStringLiteral("Main beam"));
    // A separator cannot be part of a file name.
    EXPECT_EQ(beams->GetMemberModel(2)->Getname(), QStringLiteral("B_2"));
    EXPECT_EQ(beams->GetMemberModel(2)->Getnote(), QStringLiteral("Two\r\nlines"));
    const QString modelFolder = Path(QStringLiteral("DorvTestDefaultModels/"));
    EXPECT_EQ(collection->memberFilesWritten, (QStringList{modelFolder + QStringLiteral("B1.3TST"),
                                                           modelFolder + QStringLiteral("B_2.3TST")}));
    EXPECT_EQ(FileBytes(modelFolder + QStringLiteral("B_2.3TST")), QByteArray("B/2"));
    // The member of a group the data does not hold is not converted, and gone all the same.
    EXPECT_EQ(collection->GetMemberModelByName(QStringLiteral("L1")), nullptr);
    EXPECT_EQ(collection->GetnumberOfMembers(), 0);
}

TEST_F(CommonDataTest, MemberNamesThatLeadOutOfTheModelFolderAreNotConverted)
{
    WriteModuleFile(3028, QStringLiteral("<DorvMemberModelGroupClass Name=\"Beams\"/>"
                                         "<DorvMemberClass Name=\"..\" ModelGroupName=\"Beams\"/>"
                                         "<DorvMemberClass Name=\" \" ModelGroupName=\"Beams\"/>"
                                         "<DorvMemberClass Name=\"../..\" ModelGroupName=\"Beams\"/>"));
    auto collection = ReadCollection();
    ASSERT_NE(collection, nullptr);

    collection->FixUpAfterLoading(Database(), nullptr, false, nullptr);

    // "../.." becomes ".._..", a plain name inside the folder.
    ASSERT_EQ(collection->memberFilesWritten.size(), 1);
    EXPECT_EQ(collection->memberFilesWritten.first(),
              Path(QStringLiteral("DorvTestDefaultModels/.._...3TST")));
    EXPECT_EQ(collection->GetModelGroupByName(QStringLiteral("Beams"))->GetnumberOfMemberModels(), 1);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral(".3TST"))));
}

TEST_F(CommonDataTest, AFailedRewriteKeepsTheOldFileAndTellsTheUser)
{
    WriteModuleFile(3028, olderMembers);
    const QByteArray before = FileBytes(Path(TestModuleCommonData::FileName));
    auto collection = ReadCollection();
    ASSERT_NE(collection, nullptr);
    collection->failWhileSaving = true;

    collection->FixUpAfterLoading(Database(), nullptr, true, nullptr);

    EXPECT_EQ(FileBytes(Path(TestModuleCommonData::FileName)), before);
    ASSERT_EQ(messages_.messages.size(), 1);
    EXPECT_TRUE(messages_.messages.first().contains(QStringLiteral("DorvTestCommonData.3dta")));
    EXPECT_TRUE(messages_.messages.first().contains(QStringLiteral("No space left on the device")));
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
              QStringList{QString::fromLatin1(TestModuleCommonData::FileName)});
}

TEST_F(CommonDataTest, ACollectionThatNamesNoFileIsNotWritten)
{
    auto collection = DorvCreate<DorvCommonDataCollectionClass>(nullptr);
    collection->CreateAndAddMember();

    collection->FixUpAfterLoading(Database(), nullptr, true, nullptr);

    EXPECT_EQ(collection->GetnumberOfMembers(), 0);
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files).isEmpty());
}

// -------------------- Loading from the database folder --------------------

namespace {

const QStringList moduleFileNames{QString::fromLatin1(TestModuleCommonData::FileName),
                                  QStringLiteral("CommonData.3dta")};

} // namespace

TEST_F(CommonDataTest, LoadingReadsTheModuleFileOrElseItsOlderName)
{
    struct Case
    {
        const char* label;
        QString file;
    };
    const Case cases[] = {
        {"module file", QString::fromLatin1(TestModuleCommonData::FileName)},
        {"older name in another case", QStringLiteral("COMMONDATA.3DTA")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(folder_.path()).removeRecursively();
        QDir().mkpath(folder_.path());
        WriteTextFile(Path(c.file), DataFileText(QStringLiteral("TestModuleCommonData"), 3064,
                                                 QStringLiteral("<DorvNotesClass Name=\"SEAL\"/>")));
        std::unique_ptr<DorvCommonDataCollectionClass> collection = DorvCreate<TestModuleCommonData>(nullptr);

        DorvLoadCommonData(collection, Database(), moduleFileNames,
                           DorvReaderFactoryOf<DorvReadBaseModelClass>(), true, false, nullptr, nullptr);

        ASSERT_NE(dynamic_cast<TestModuleCommonData*>(collection.get()), nullptr);
        EXPECT_EQ(NoteNames(*collection), QStringList{QStringLiteral("SEAL")});
        EXPECT_EQ(collection->GetNote(1)->Getnumber(), 1);
        // A file without groups loads with the default group, as loaded.
        EXPECT_EQ(collection->GetModelGroup(1)->Getname(), QStringLiteral("Group"));
        EXPECT_FALSE(collection->Getmodified());
        EXPECT_EQ(collection->GetdataPath(), Database());
        // A current file read under its older name is not written again under the module's.
        const bool readOlderName = c.file != QString::fromLatin1(TestModuleCommonData::FileName);
        EXPECT_EQ(QFileInfo::exists(Path(TestModuleCommonData::FileName)), !readOlderName);
    }
}

TEST_F(CommonDataTest, WithoutItsFileTheModuleImportsTheNotesFileAndWritesItsOwn)
{
    WriteTextFile(Path(QStringLiteral("NoteFile.Dta")),
                  QStringLiteral("[Names]\r\nSEAL=\r\n[SEAL]\r\n1=Apply\r\n"));
    std::unique_ptr<DorvCommonDataCollectionClass> collection = DorvCreate<TestModuleCommonData>(nullptr);

    DorvLoadCommonData(collection, Database(), moduleFileNames, DorvReaderFactoryOf<DorvReadBaseModelClass>(),
                       true, false, nullptr, nullptr);

    EXPECT_EQ(collection->GetNoteByName(QStringLiteral("SEAL"))->Getdescription(), QStringLiteral("Apply"));
    auto written = ReadCollection();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetversionNumber(), 3064);
    EXPECT_EQ(NoteNames(*written), QStringList{QStringLiteral("SEAL")});
}

TEST_F(CommonDataTest, ANewerOrDamagedFileIsToldAndRaisesLeavingTheCollection)
{
    for (const RefusedFile& c : RefusedFiles(QStringLiteral("TestModuleCommonData"))) {
        SCOPED_TRACE(c.label);
        ResetFileOpenErrors();
        messages_.messages.clear();
        WriteTextFile(Path(TestModuleCommonData::FileName), c.text);
        const QByteArray before = FileBytes(Path(TestModuleCommonData::FileName));
        std::unique_ptr<DorvCommonDataCollectionClass> collection = DorvCreate<TestModuleCommonData>(nullptr);
        const DorvCommonDataCollectionClass* kept = collection.get();

        EXPECT_THROW(DorvLoadCommonData(collection, Database(), moduleFileNames,
                                        DorvReaderFactoryOf<DorvReadBaseModelClass>(), true, false, nullptr,
                                        nullptr),
                     EDorvException);

        EXPECT_EQ(collection.get(), kept);
        EXPECT_EQ(FileBytes(Path(TestModuleCommonData::FileName)), before);
        ASSERT_EQ(messages_.messages.size(), 1);
        EXPECT_TRUE(messages_.messages.first().contains(QLatin1StringView(c.message)));
    }
}
