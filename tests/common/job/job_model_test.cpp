#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/file_helpers.h"
#include "common/core/file_open_error.h"
#include "common/core/job_archive.h"
#include "common/core/module_readers.h"
#include "common/core/object_reader.h"
#include "common/job/common_base_model.h"
#include "common/job/job_data.h"
#include "common/job/job_model.h"
#include "model_files_test_support.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

// A module model of the tests' own, standing for any of the eight: its loader gives it the extension of
// the module it stands for. It can be told to fail half way through writing, as a full disk would.
class TestJobModuleClass : public DorvCommonBaseModelClass
{
public:
    using DorvCommonBaseModelClass::DorvCommonBaseModelClass;

    QString extension;
    bool failsWriting = false;

    QString GetdataExtensionXML() const override { return extension; }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvCommonBaseModelClass::SaveXMLObjects(writer, progress);
        if (failsWriting) {
            throw EFCreateError(QStringLiteral("No space left on device."));
        }
    }
};

class JobModelTest : public DatabaseFolderFixture
{
protected:
    static void SetUpTestSuite() { DorvObjectClass::RegisterClass<TestJobModuleClass>(); }

    void SetUp() override
    {
        ResetFileOpenErrors();
        ASSERT_TRUE(QDir().mkpath(Data()));
        ASSERT_TRUE(QDir().mkpath(Recovery()));
        for (const DorvJobModule module : DorvModuleSaveOrder) {
            DorvRegisterModuleLoader(DorvModuleExtension(module), Loader(module));
        }
    }
    void TearDown() override
    {
        QFile::setPermissions(Data(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const DorvJobModule module : DorvModuleSaveOrder) {
            DorvUnregisterModuleLoader(DorvModuleExtension(module));
        }
    }

    QString Data() const { return Path(QStringLiteral("job/")); }
    QString Recovery() const { return Path(QStringLiteral("recovery/")); }
    QString JobFile(const QString& extension) const { return Data() + QStringLiteral("Job") + extension; }

    // Reads the module's file when the folder has it, else gives an empty module; records what it read.
    DorvModuleLoader Loader(DorvJobModule module)
    {
        return [this, module](const DorvModuleLoadRequest& request) {
            const QString extension = DorvModuleExtension(module);
            const QString file = FindFileIgnoringCase(request.folder, request.fileName + extension);
            loads_ << extension + (request.folder == Recovery() ? QStringLiteral(" recovered") : QString());
            std::unique_ptr<TestJobModuleClass> model = file.isEmpty()
                                                            ? DorvCreate<TestJobModuleClass>(request.parent)
                                                            : ReadModelFile<TestJobModuleClass>(file);
            if (!model) {
                throw EFOpenError(file);
            }
            model->extension = extension;
            model->SetDataPaths(request.databasePath, request.folder, request.fileName);
            model->ReSetModified();
            return std::unique_ptr<DorvCommonBaseModelClass>(std::move(model));
        };
    }

    // A module file holding a model named `name`.
    void WriteModule(const QString& folder, DorvJobModule module, const QString& name)
    {
        auto model = DorvCreate<TestJobModuleClass>(nullptr);
        model->extension = DorvModuleExtension(module);
        model->Setname(name);
        model->SaveToFile(folder + QStringLiteral("Job"), nullptr);
    }

    // A top model file of `version` holding one revision.
    void WriteTopModel(int version)
    {
        WriteTextFile(JobFile(QStringLiteral(".3MOD")),
                      DataFileText(QStringLiteral("DorvModelClass"), version,
                                   QStringLiteral("<DorvRevisionClass Name=\"A\" Description=\"Own\"/>")));
    }

    std::unique_ptr<DorvModelClass> Load(bool recover = false)
    {
        DorvJobModelLoad load;
        load.databasePath = Database();
        load.dataPath = Data();
        load.fileName = QStringLiteral("Job");
        load.job = job_.get();
        load.recover = recover;
        load.recoveryPath = Recovery();
        load.currentUserName = QStringLiteral("Ann Lee");
        return LoadJobModel(load);
    }

    static QString ModuleName(const DorvModelClass& model, DorvJobModule module)
    {
        const DorvCommonBaseModelClass* loaded = model.GetModule(module);
        return loaded ? loaded->Getname() : QStringLiteral("<none>");
    }

    // Job data read from an older job file, with one revision of its own.
    std::unique_ptr<DorvJobClass> job_ = ReadXml<DorvJobClass>(QStringLiteral(
        "<DorvJobClass VersionNumber=\"3048\"><DorvRevisionClass Name=\"B\" Description=\"Job's\"/>"
        "</DorvJobClass>"));
    QStringList loads_;
    RecordingMessageSink messages_;
};

TEST_F(JobModelTest, AJobOfDataAndMemberDesignOpensWithTheOtherModulesEmpty)
{
    struct Case
    {
        const char* label;
        bool readOnlyFolder;
    };
    for (const Case c : {Case{"writable folder", false}, Case{"read-only folder", true}}) {
        SCOPED_TRACE(c.label);
        QFile::remove(JobFile(QStringLiteral(".3MOD")));
        loads_.clear();
        job_->SaveToFile(Data() + QStringLiteral("Job"), nullptr);
        WriteModule(Data(), jm_Rorero, QStringLiteral("Beams"));
        if (c.readOnlyFolder) {
            QFile::setPermissions(Data(), QFile::ReadOwner | QFile::ExeOwner);
        }

        const auto model = Load();
        QFile::setPermissions(Data(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        EXPECT_EQ(ModuleName(*model, jm_Rorero), QStringLiteral("Beams"));
        for (const DorvJobModule module : DorvModuleSaveOrder) {
            if (module != jm_Rorero) {
                EXPECT_EQ(ModuleName(*model, module), QString()) << module;
                EXPECT_EQ(model->GetModule(module)->Getparent(), model.get());
            }
        }
        EXPECT_EQ(loads_,
                  (QStringList{".3FNT", ".3WND", ".3NLD", ".3NBM", ".3BRC", ".3BDK", ".3CON", ".3FOT"}));
        EXPECT_EQ(QFileInfo::exists(JobFile(QStringLiteral(".3MOD"))), !c.readOnlyFolder);
        EXPECT_EQ(model->GetcurrentUserName(), QStringLiteral("Ann Lee"));
        EXPECT_FALSE(model->Getmodified());
        EXPECT_TRUE(messages_.messages.isEmpty());
    }
}

TEST_F(JobModelTest, TheTopModelVersionDecidesUpgradeAndRefusal)
{
    struct Case
    {
        int version;
        bool refused;
        bool rewritten;
        QStringList revisions;
    };
    const Case cases[] = {
        {3065, true, false, {}},
        {3048, false, true, {"A", "B"}},
        {3049, false, false, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ResetFileOpenErrors();
        messages_.messages.clear();
        loads_.clear();
        WriteTopModel(c.version);
        const QByteArray before = FileBytes(JobFile(QStringLiteral(".3MOD")));

        std::unique_ptr<DorvModelClass> model;
        if (c.refused) {
            EXPECT_THROW(Load(), EWrongVersionNumberException);
            EXPECT_TRUE(loads_.isEmpty());
            ASSERT_EQ(messages_.messages.size(), 1);
            EXPECT_TRUE(messages_.messages.first().contains(QStringLiteral("newer version")));
            EXPECT_TRUE(messages_.messages.first().contains(QStringLiteral("Job.3MOD")));
        } else {
            model = Load();
            QStringList names;
            for (const DorvRevisionClass* revision : model->GetrevisionList()) {
                names << revision->Getname();
            }
            EXPECT_EQ(names, c.revisions);
        }

        const QByteArray after = FileBytes(JobFile(QStringLiteral(".3MOD")));
        EXPECT_EQ(after != before, c.rewritten);
        if (c.rewritten) {
            const auto reread = ReadModelFile<DorvModelClass>(JobFile(QStringLiteral(".3MOD")));
            ASSERT_TRUE(reread);
            EXPECT_EQ(reread->GetnumberOfRevisions(), 2);
            EXPECT_EQ(reread->GetversionNumber(), CurrentDataVersion);
        }
    }
}

TEST_F(JobModelTest, ADamagedTopModelIsToldAndNothingElseIsRead)
{
    WriteTextFile(JobFile(QStringLiteral(".3MOD")),
                  QStringLiteral("<DorvModelClass VersionNumber=\"3064\"><Dorv"));

    EXPECT_THROW(Load(), EDorvException);

    EXPECT_TRUE(loads_.isEmpty());
    ASSERT_EQ(messages_.messages.size(), 1);
    EXPECT_TRUE(messages_.messages.first().contains(QStringLiteral("cannot be opened")));
}

TEST_F(JobModelTest, RecoveryTakesOnlyTheModuleFilesTheRecoveryFolderHolds)
{
    WriteTopModel(3064);
    WriteModule(Data(), jm_Rorero, QStringLiteral("Saved beams"));
    WriteModule(Data(), jm_Load, QStringLiteral("Saved loads"));
    WriteModule(Recovery(), jm_Rorero, QStringLiteral("Recovered beams"));
    // The top model is never taken from the recovery folder.
    WriteTextFile(Recovery() + QStringLiteral("Job.3MOD"), QStringLiteral("not a model"));

    const auto recovered = Load(true);
    EXPECT_EQ(ModuleName(*recovered, jm_Rorero), QStringLiteral("Recovered beams"));
    EXPECT_EQ(ModuleName(*recovered, jm_Load), QStringLiteral("Saved loads"));
    EXPECT_EQ(recovered->GetnumberOfRevisions(), 1);
    EXPECT_EQ(loads_.filter(QStringLiteral("recovered")), QStringList{QStringLiteral(".3NBM recovered")});

    const auto saved = Load(false);
    EXPECT_EQ(ModuleName(*saved, jm_Rorero), QStringLiteral("Saved beams"));
}

// The job folder's files, by name.
QStringList FilesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

TEST_F(JobModelTest, SavingAllWritesOnlyTheModifiedModules)
{
    WriteTopModel(3064);
    const auto model = Load();
    const QStringList before = FilesOf(Data());
    model->GetModule(jm_Load)->SetModified();

    EXPECT_TRUE(model->SaveToFileAll(Data() + QStringLiteral("Job"), nullptr));

    QStringList added = FilesOf(Data());
    for (const QString& file : before) {
        added.removeOne(file);
    }
    EXPECT_EQ(added, QStringList{QStringLiteral("Job.3NLD")});
    EXPECT_FALSE(model->GetModule(jm_Load)->Getmodified());
}

TEST_F(JobModelTest, ASaveFailingHalfWayKeepsEveryFileReadableAndNamesTheFailedOne)
{
    struct Case
    {
        const char* label;
        bool readOnlyFile;
        bool writeError;
    };
    const Case cases[] = {
        {"read-only module file", true, false},
        {"write error", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        messages_.messages.clear();
        WriteTopModel(3064);
        WriteModule(Data(), jm_Rorero, QStringLiteral("Old beams"));
        QFile::remove(JobFile(QStringLiteral(".3BDK")));
        QFile::remove(JobFile(QStringLiteral(".3NLD")));
        const auto model = Load();
        const QString memberFile = JobFile(QStringLiteral(".3NBM"));
        if (c.readOnlyFile) {
            QFile::setPermissions(memberFile, QFile::ReadOwner);
        }
        static_cast<TestJobModuleClass*>(model->GetModule(jm_Rorero))->failsWriting = c.writeError;
        for (const DorvJobModule module : {jm_Comp, jm_Rorero, jm_Load}) {
            model->GetModule(module)->Setname(QStringLiteral("New"));
            model->GetModule(module)->SetModified();
        }

        EXPECT_FALSE(model->SaveToFileAll(Data() + QStringLiteral("Job"), nullptr));
        QFile::setPermissions(memberFile, QFile::ReadOwner | QFile::WriteOwner);

        // Composite slab comes before member design and was written whole; loads come after and were not.
        const auto slab = ReadModelFile<TestJobModuleClass>(JobFile(QStringLiteral(".3BDK")));
        ASSERT_TRUE(slab);
        EXPECT_EQ(slab->Getname(), QStringLiteral("New"));
        const auto beams = ReadModelFile<TestJobModuleClass>(memberFile);
        ASSERT_TRUE(beams);
        EXPECT_EQ(beams->Getname(), QStringLiteral("Old beams"));
        EXPECT_FALSE(QFileInfo::exists(JobFile(QStringLiteral(".3NLD"))));
        EXPECT_TRUE(model->GetModule(jm_Rorero)->Getmodified());
        ASSERT_EQ(messages_.messages.size(), 1);
        EXPECT_TRUE(messages_.messages.first().contains(memberFile))
            << qPrintable(messages_.messages.first());
    }
}

TEST_F(JobModelTest, RestoringFromABackupFolderUnpacksRereadsAndPacksAgain)
{
    const QString backup = Path(QStringLiteral("Job (Backup 2)/"));
    ASSERT_TRUE(QDir().mkpath(backup));
    WriteModule(backup, jm_Rorero, QStringLiteral("Backup beams"));
    WriteModule(backup, jm_Load, QStringLiteral("Backup loads"));
    ASSERT_TRUE(ZipJobFileSet(backup, QStringLiteral("Job"), true, false));
    ASSERT_FALSE(QFileInfo::exists(backup + QStringLiteral("Job.3NBM")));
    auto model = DorvCreate<DorvModelClass>(nullptr);
    model->SetModule(jm_Rorero, DorvCreate<TestJobModuleClass>(nullptr));
    model->SetcurrentModel(model->GetModule(jm_Rorero));

    model->RestoreModels(true, Database(), QStringLiteral("Job"), backup, nullptr);

    EXPECT_EQ(loads_, (QStringList{".3NLD", ".3NBM"}));
    EXPECT_EQ(ModuleName(*model, jm_Rorero), QStringLiteral("Backup beams"));
    EXPECT_EQ(ModuleName(*model, jm_Load), QStringLiteral("Backup loads"));
    EXPECT_EQ(model->GetcurrentModel(), model->GetModule(jm_Rorero));
    EXPECT_TRUE(model->GetModule(jm_Rorero)->Getmodified());
    EXPECT_TRUE(QFileInfo::exists(JobArchivePath(backup, QStringLiteral("Job"))));
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral("Job.3NBM")));
}

TEST_F(JobModelTest, RestoringTheCurrentModelOnlyLeavesTheOthers)
{
    WriteModule(Data(), jm_Rorero, QStringLiteral("Saved beams"));
    WriteModule(Data(), jm_Load, QStringLiteral("Saved loads"));
    auto model = DorvCreate<DorvModelClass>(nullptr);
    model->SetModule(jm_Rorero, DorvCreate<TestJobModuleClass>(nullptr));
    model->SetModule(jm_Load, DorvCreate<TestJobModuleClass>(nullptr));
    model->SetcurrentModel(model->GetModule(jm_Load));

    model->RestoreModels(false, Database(), QStringLiteral("Job"), Data(), nullptr);

    EXPECT_EQ(loads_, QStringList{QStringLiteral(".3NLD")});
    EXPECT_EQ(ModuleName(*model, jm_Load), QStringLiteral("Saved loads"));
    EXPECT_EQ(ModuleName(*model, jm_Rorero), QString());
}

TEST_F(JobModelTest, TheMaterialLibraryIsLoadedForTheJobsOwnCode)
{
    WriteTextFile(
        JobFile(QStringLiteral(".3MOD")),
        DataFileText(QStringLiteral("DorvModelClass"), 3064,
                     QStringLiteral("<DorvModelSystemDataClass MaterialCodeType=\"mct_NewZealand\"/>")));
    QStringList asked;
    DorvRegisterMaterialLibraryLoader([&asked](const DorvMaterialLibraryLoadRequest& request) {
        asked << QStringLiteral("%1 %2 %3")
                     .arg(request.databasePath)
                     .arg(static_cast<int>(request.materialCodeType))
                     .arg(request.autoSave);
        return std::unique_ptr<DorvObjectClass>(DorvCreate<DorvRevisionClass>(request.parent));
    });

    const auto model = Load();
    DorvRegisterMaterialLibraryLoader(nullptr);

    EXPECT_EQ(asked, QStringList{Database() + QStringLiteral(" 1 1")});
    ASSERT_NE(model->GetmaterialCollection(), nullptr);
    EXPECT_EQ(model->GetmaterialCollection()->Getparent(), model.get());
    EXPECT_FALSE(XmlOf(*model).contains(QStringLiteral("DorvRevisionClass")));
}

TEST_F(JobModelTest, AFileNameLeadingOutOfTheJobFolderIsRefused)
{
    DorvJobModelLoad load;
    load.databasePath = Database();
    load.dataPath = Data();
    load.fileName = QStringLiteral("../Job");

    EXPECT_THROW(LoadJobModel(load), EDorvException);
    EXPECT_TRUE(loads_.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("Job.3MOD"))));
}

TEST(JobModel, RevisionNamesAreFoundExactlyAndNumberedWithoutRegardToCase)
{
    auto model = DorvCreate<DorvModelClass>(nullptr);
    model->CreateAndAddRevision()->Setname(QStringLiteral("Rev_1"));
    model->CreateAndAddRevision()->Setname(QStringLiteral("rev_2"));

    EXPECT_EQ(model->GetNextRevisionName(QStringLiteral("Rev")), QStringLiteral("Rev_3"));
    EXPECT_EQ(model->GetRevisionByName(QStringLiteral("rev_1")), nullptr);
    EXPECT_EQ(model->GetRevisionByName(QStringLiteral("Rev_1")), model->GetRevision(1));
    EXPECT_TRUE(model->RevisionNameAlreadyExists(QStringLiteral("REV_2"), model->GetRevision(1)));
    EXPECT_FALSE(model->RevisionNameAlreadyExists(QStringLiteral("REV_2"), model->GetRevision(2)));
    EXPECT_EQ(model->GetRevision(2)->Getnumber(), 2);
}

TEST(JobModel, RevisionsSortInNaturalOrderEitherWay)
{
    struct Case
    {
        int sortIndex;
        QStringList expected;
    };
    const Case cases[] = {
        {0, {"Rev2", "Rev9", "Rev10"}},
        {1, {"Rev10", "Rev9", "Rev2"}},
        {7, {"Rev10", "Rev2", "Rev9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortIndex);
        auto model = DorvCreate<DorvModelClass>(nullptr);
        for (const char* name : {"Rev10", "Rev2", "Rev9"}) {
            model->CreateAndAddRevision()->Setname(QString::fromLatin1(name));
        }

        model->SortRevisions(c.sortIndex);

        QStringList names;
        for (const DorvRevisionClass* revision : model->GetrevisionList()) {
            names << revision->Getname();
        }
        EXPECT_EQ(names, c.expected);
    }
}

TEST(JobModel, TheTopModelFileHoldsItsRevisionsButNotTheUserOrTheModules)
{
    auto model = DorvCreate<DorvModelClass>(nullptr);
    model->CreateAndAddRevision()->Setdescription(QStringLiteral("First issue"));
    model->SetcurrentUserName(QStringLiteral("Ann Lee"));

    const auto read = XmlRoundTrip(*model);
    ASSERT_TRUE(read);

    ASSERT_EQ(read->GetnumberOfRevisions(), 1);
    EXPECT_EQ(read->GetRevision(1)->Getdescription(), QStringLiteral("First issue"));
    EXPECT_EQ(read->GetcurrentUserName(), QString());
    EXPECT_TRUE(XmlOf(*model).contains(QStringLiteral("VersionNumber=\"3064\"")));
}

} // namespace

namespace {

TEST(JobModel, TheCodeOfTheModelSettingsSetsItsRegion)
{
    struct Case
    {
        MaterialCodeTypeSet from;
        StateTypeSet stateBefore;
        MaterialCodeTypeSet to;
        StateTypeSet expected;
        bool modified;
    };
    const Case cases[] = {
        {mct_Australia, st_Qld, mct_NewZealand, st_Nz, true},
        {mct_NewZealand, st_Nz, mct_Australia, st_Vic, true},
        // No change of code leaves the state the user picked.
        {mct_Australia, st_Qld, mct_Australia, st_Qld, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.to));
        auto settings = DorvCreate<DorvModelSystemDataClass>(nullptr);
        settings->SetmaterialCodeType(c.from);
        settings->SetstateType(c.stateBefore);
        settings->ReSetModified();

        settings->SetmaterialCodeType(c.to);

        EXPECT_EQ(settings->GetstateType(), c.expected);
        EXPECT_EQ(settings->Getmodified(), c.modified);
    }
}

TEST(JobModel, TheModelSettingsComeFirstInTheFileAndOnlyTheirChangesAreWritten)
{
    auto model = DorvCreate<DorvModelClass>(nullptr);
    model->CreateAndAddRevision()->Setname(QStringLiteral("A"));
    DorvModelSystemDataClass& settings = model->GetmodelSystemData();
    settings.SetallowableStress(1.0000001);
    const QString defaults = XmlOf(*model);
    settings.SetmaterialCodeType(mct_NewZealand);
    settings.SetallowableStress(1.25);
    const QString changed = XmlOf(*model);

    EXPECT_FALSE(defaults.contains(QStringLiteral("AllowableStress")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("MaterialCodeType")));
    EXPECT_LT(changed.indexOf(QStringLiteral("<DorvModelSystemDataClass")),
              changed.indexOf(QStringLiteral("<DorvRevisionClass")));
    const auto read = ReadXml<DorvModelClass>(changed);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetmodelMaterialCodeType(), mct_NewZealand);
    EXPECT_DOUBLE_EQ(read->GetmodelAllowableStress(), 1.25);
    EXPECT_EQ(read->GetmodelSystemData().GetstateType(), st_Nz);
    EXPECT_EQ(read->GetnumberOfRevisions(), 1);
}

TEST(JobModel, ASnapshotKeepsRevisionsSettingsAndTheCurrentUser)
{
    auto model = DorvCreate<DorvModelClass>(nullptr);
    model->CreateAndAddRevision()->Setdescription(QStringLiteral("First issue"));
    model->GetmodelSystemData().SetallowableStress(0.9);
    model->SetcurrentUserName(QStringLiteral("Ann Lee"));

    const auto copy = SnapshotRoundTrip(*model);
    ASSERT_TRUE(copy);

    ASSERT_EQ(copy->GetnumberOfRevisions(), 1);
    EXPECT_EQ(copy->GetRevision(1)->Getdescription(), QStringLiteral("First issue"));
    EXPECT_DOUBLE_EQ(copy->GetmodelAllowableStress(), 0.9);
    EXPECT_EQ(copy->GetcurrentUserName(), QStringLiteral("Ann Lee"));
}

TEST(JobModel, APasteRecreatesTheRevisionsAndTakesTheModelSettings)
{
    auto source = DorvCreate<DorvModelClass>(nullptr);
    source->CreateAndAddRevision()->Setname(QStringLiteral("A"));
    source->CreateAndAddRevision()->Setname(QStringLiteral("B"));
    source->GetmodelSystemData().SetmaterialCodeType(mct_NewZealand);
    auto target = DorvCreate<DorvModelClass>(nullptr);
    target->CreateAndAddRevision()->Setname(QStringLiteral("Own"));

    source->PastePropertiesTo(*target, true);

    QStringList names;
    for (const DorvRevisionClass* revision : target->GetrevisionList()) {
        names << revision->Getname();
    }
    EXPECT_EQ(names, (QStringList{"Own", "A", "B"}));
    EXPECT_EQ(target->GetmodelMaterialCodeType(), mct_NewZealand);
    EXPECT_EQ(target->GetmodelSystemData().GetstateType(), st_Nz);
}

} // namespace
