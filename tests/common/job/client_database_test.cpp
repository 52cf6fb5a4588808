#include <gtest/gtest.h>

#include "common/core/file_open_error.h"
#include "common/core/progress.h"
#include "common/job/client_database.h"
#include "model_files_test_support.h"
#include "support/model_round_trips.h"
#include "support/progress_text_recorder.h"
#include "support/recording_message_sink.h"

#include <QFile>

#include <memory>

namespace {

using ClientDatabase = DorvClientCollectionClass;

// The older front-page database as the older program wrote it: each role's section lists its contacts
// as key names, and the details of each stand in a section named as the contact. The architects'
// section name ends in a blank.
const QString LegacyFixture = QStringLiteral("[Client]\r\n"
                                             "Smith=1\r\n"
                                             "Brown=1\r\n"
                                             "[Architect ]\r\n"
                                             "Jones Design=1\r\n"
                                             "[Geologist]\r\n"
                                             "Rock Solid=1\r\n"
                                             "[Builder]\r\n"
                                             "Hammer Homes=1\r\n"
                                             "[BuildingSurveyor]\r\n"
                                             "Certain Certifiers=1\r\n"
                                             "[Smith]\r\n"
                                             "Address=12 Main St\r\n"
                                             "Town=Carina\r\n"
                                             "[Brown]\r\n"
                                             "Phone=07 3333 1111\r\n"
                                             "[Jones Design]\r\n"
                                             "email=studio@jones.example\r\n"
                                             "[Rock Solid]\r\n"
                                             "Map=UBD 12 A1\r\n"
                                             "[Hammer Homes]\r\n"
                                             "CompanyName=Hammer Homes Pty Ltd\r\n"
                                             "[Certain Certifiers]\r\n"
                                             "State=QLD\r\n");

class ClientDatabaseTest : public DatabaseFolderFixture
{
protected:
    void SetUp() override { ResetFileOpenErrors(); }

    QString DatabaseFile() const { return Path(QString::fromLatin1(ClientDatabase::FileName)); }
    QString LegacyFile() const { return Path(QString::fromLatin1(ClientDatabase::LegacyFileName)); }

    RecordingMessageSink messages_;
};

// The class names of the contacts of every role, role by role.
QStringList ContactsOf(const ClientDatabase& database)
{
    QStringList contacts;
    for (const ClientDataTypeSet role : AllClientDataTypes) {
        for (int i = 1; i <= database.GetNumberOfClientData(role); ++i) {
            const DorvClientDataClass* contact = database.GetClientData(role, i);
            contacts << QStringLiteral("%1:%2:%3")
                            .arg(static_cast<int>(role))
                            .arg(contact->ClassName(), contact->Getname());
        }
    }
    return contacts;
}

TEST_F(ClientDatabaseTest, TheLegacyFileImportsIntoTheRightRolesAndIsSavedOnce)
{
    // Kept on a file system that ignored case, the file's name may be spelt in any case.
    const QString legacyFile = Path(QStringLiteral("dorvfrontdatabase.DTA"));
    WriteTextFile(legacyFile, LegacyFixture);
    QStringList shown;
    std::unique_ptr<ClientDatabase> database;
    {
        DorvProgressClass progress(std::make_unique<ProgressTextRecorder>(shown));
        database = LoadClientCollection(Database(), &progress, true);
    }
    ASSERT_TRUE(database);

    const QStringList expected = {
        "0:DorvClientDataClass:Smith",       "0:DorvClientDataClass:Brown",
        "1:DorvArchitectClass:Jones Design", "2:DorvGeologistClass:Rock Solid",
        "3:DorvBuilderClass:Hammer Homes",   "4:DorvBuildingSurveyorClass:Certain Certifiers"};
    EXPECT_EQ(ContactsOf(*database), expected);
    EXPECT_EQ(database->GetClientData(cdt_Client, 1)->Getaddress(), QStringLiteral("12 Main St"));
    EXPECT_EQ(database->GetClientData(cdt_Client, 1)->Getsuburb(), QStringLiteral("Carina"));
    EXPECT_EQ(database->GetClientData(cdt_Client, 2)->Getphone(), QStringLiteral("07 3333 1111"));
    EXPECT_EQ(database->GetClientData(cdt_Architect, 1)->GetemailAddress(),
              QStringLiteral("studio@jones.example"));
    EXPECT_EQ(database->GetClientData(cdt_Geologist, 1)->GetaddressMap(), QStringLiteral("UBD 12 A1"));
    EXPECT_EQ(database->GetClientData(cdt_Builder, 1)->GetcompanyName(),
              QStringLiteral("Hammer Homes Pty Ltd"));
    EXPECT_EQ(database->GetClientData(cdt_BuildingSurveyor, 1)->Getstate(), QStringLiteral("QLD"));
    EXPECT_EQ(database->GetClientData(cdt_BuildingSurveyor, 1)->Getnumber(), 1);
    EXPECT_TRUE(shown.filter(QStringLiteral("Loading Architect  data")).size() > 0)
        << shown.join(u'|').toStdString();
    EXPECT_TRUE(messages_.messages.isEmpty());

    // Written at once, so the next load reads the database file and not the older file.
    ASSERT_TRUE(QFileInfo::exists(DatabaseFile()));
    ASSERT_TRUE(QFile::remove(legacyFile));
    const std::unique_ptr<ClientDatabase> reloaded = LoadClientCollection(Database(), nullptr, true);
    EXPECT_EQ(ContactsOf(*reloaded), expected);
    EXPECT_EQ(reloaded->GetClientData(cdt_Client, 1)->Getsuburb(), QStringLiteral("Carina"));
    EXPECT_FALSE(reloaded->Getmodified());
}

// A legacy file that a crash left with zeros is told and not written as the database: the next load
// tries the import again, once the older file is whole.
TEST_F(ClientDatabaseTest, AFailedLegacyImportIsToldAndNotSavedAsComplete)
{
    QByteArray damaged = LegacyFixture.toLatin1();
    damaged.append(QByteArray(64, '\0'));
    QFile file(LegacyFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    const std::unique_ptr<ClientDatabase> database = LoadClientCollection(Database(), nullptr, true);

    ASSERT_TRUE(database);
    EXPECT_EQ(messages_.messages, QStringList{QStringLiteral("Error reading Client data.")});
    EXPECT_FALSE(QFileInfo::exists(DatabaseFile()));

    WriteTextFile(LegacyFile(), LegacyFixture);
    const std::unique_ptr<ClientDatabase> retried = LoadClientCollection(Database(), nullptr, true);
    EXPECT_EQ(retried->GetNumberOfClientData(cdt_Client), 2);
    EXPECT_TRUE(QFileInfo::exists(DatabaseFile()));
}

// Without either file the database is empty, and written at once only when asked and where it may be.
TEST_F(ClientDatabaseTest, AnEmptyDatabaseIsWrittenOnlyWhenAskedInAWritableFolder)
{
    struct Case
    {
        const char* what;
        bool saveAfterImport;
        bool readOnlyFolder;
        bool written;
    };
    const Case cases[] = {
        {"asked, writable", true, false, true},
        {"not asked", false, false, false},
        {"asked, read-only folder", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(DatabaseFile());
        if (c.readOnlyFolder) {
            QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
        }
        const std::unique_ptr<ClientDatabase> database =
            LoadClientCollection(Database(), nullptr, c.saveAfterImport);
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        EXPECT_TRUE(ContactsOf(*database).isEmpty());
        EXPECT_EQ(QFileInfo::exists(DatabaseFile()), c.written);
        EXPECT_TRUE(messages_.messages.isEmpty());
        if (c.written) {
            const std::unique_ptr<ClientDatabase> read = ReadModelFile<ClientDatabase>(DatabaseFile());
            ASSERT_TRUE(read) << "an empty database file";
            EXPECT_TRUE(ContactsOf(*read).isEmpty());
        }
    }
}

// The file keeps every role's contacts in role order; a contact of another contact class read from the
// file joins the clients; snapshots keep the roles too.
TEST_F(ClientDatabaseTest, SavedAndLoadedContactsKeepTheirRolesAndOrder)
{
    auto database = DorvCreate<ClientDatabase>(nullptr);
    // Created in an order other than the file's.
    database->CreateAndAddClientData(cdt_BuildingSurveyor)->Setname(QStringLiteral("Surveyor"));
    database->CreateAndAddClientData(cdt_Architect)->Setname(QStringLiteral("Architect"));
    DorvClientDataClass* client = database->CreateAndAddClientData(cdt_Client);
    client->Setname(QStringLiteral("Client <1>"));
    client->Setaddress2(QStringLiteral("Level 2 & 3"));
    database->CreateAndAddClientData(cdt_Builder)->Setname(QStringLiteral("Builder"));
    database->CreateAndAddClientData(cdt_Geologist)->Setname(QStringLiteral("Geologist"));
    database->CreateAndAddClientData(cdt_Client)->Setname(QStringLiteral("client <1>"));
    const QStringList expected = ContactsOf(*database);

    ASSERT_TRUE(database->SaveCollection(Database(), nullptr));
    const QString text = DocumentText(FileBytes(DatabaseFile()));
    EXPECT_TRUE(text.contains(QStringLiteral("VersionNumber=\"3064\"")));
    EXPECT_LT(text.indexOf(QStringLiteral("<DorvClientDataClass")),
              text.indexOf(QStringLiteral("<DorvArchitectClass")));
    EXPECT_LT(text.indexOf(QStringLiteral("<DorvArchitectClass")),
              text.indexOf(QStringLiteral("<DorvGeologistClass")));
    EXPECT_LT(text.indexOf(QStringLiteral("<DorvBuilderClass")),
              text.indexOf(QStringLiteral("<DorvBuildingSurveyorClass")));

    QStringList shown;
    std::unique_ptr<ClientDatabase> loaded;
    {
        DorvProgressClass progress(std::make_unique<ProgressTextRecorder>(shown));
        loaded = LoadClientCollection(Database(), &progress, true);
    }
    EXPECT_TRUE(shown.filter(QStringLiteral("Loading Client data")).size() > 0)
        << shown.join(u'|').toStdString();
    EXPECT_EQ(ContactsOf(*loaded), expected);
    EXPECT_EQ(loaded->GetClientData(cdt_Client, 1)->Getaddress2(), QStringLiteral("Level 2 & 3"));
    EXPECT_EQ(XmlOf(*loaded), XmlOf(*database));

    const std::unique_ptr<ClientDatabase> restored = SnapshotRoundTrip(*database);
    ASSERT_TRUE(restored);
    EXPECT_EQ(ContactsOf(*restored), expected);

    WriteTextFile(DatabaseFile(), DataFileText(QStringLiteral("DorvClientCollectionClass"), 3064,
                                               QStringLiteral("<DorvArchitectClass Name=\"A\"/>"
                                                              "<DorvClientClass Name=\"Job client\"/>"
                                                              "<DorvJobDataClass Name=\"Site\"/>")));
    const std::unique_ptr<ClientDatabase> mixed = LoadClientCollection(Database(), nullptr, true);
    EXPECT_EQ(ContactsOf(*mixed), (QStringList{"0:DorvClientClass:Job client", "0:DorvJobDataClass:Site",
                                               "1:DorvArchitectClass:A"}));
}

// A database file that is damaged, of another kind or made by a newer version is told through the
// message sink and raises; the file is left as it was, even when the load was asked to save.
TEST_F(ClientDatabaseTest, ADamagedOrNewerFileIsToldAndNeverReplaced)
{
    for (const RefusedFile& c : RefusedFiles(QStringLiteral("DorvClientCollectionClass"))) {
        SCOPED_TRACE(c.label);
        ResetFileOpenErrors();
        messages_.messages.clear();
        WriteTextFile(LegacyFile(), LegacyFixture);
        WriteTextFile(DatabaseFile(), c.text);
        const QByteArray before = FileBytes(DatabaseFile());

        EXPECT_THROW(LoadClientCollection(Database(), nullptr, true), EDorvException);

        EXPECT_EQ(FileBytes(DatabaseFile()), before);
        ASSERT_EQ(messages_.messages.size(), 1);
        EXPECT_TRUE(messages_.messages.first().contains(QLatin1StringView(c.message)));
        EXPECT_TRUE(messages_.messages.first().contains(QString::fromLatin1(ClientDatabase::FileName)));
    }
}

TEST(ClientDatabase, NamesAreFoundExactlyAndOnlyInTheirRole)
{
    auto database = DorvCreate<ClientDatabase>(nullptr);
    DorvClientDataClass* smith = database->CreateAndAddClientData(cdt_Builder);
    smith->Setname(QStringLiteral("Smith"));
    database->CreateAndAddClientData(cdt_Client)->Setname(QStringLiteral("Smith"));
    const auto outside = static_cast<ClientDataTypeSet>(5);

    EXPECT_EQ(database->GetClientDataByName(QStringLiteral("Smith"), cdt_Builder), smith);
    EXPECT_EQ(database->GetClientDataByName(QStringLiteral("SMITH"), cdt_Builder), nullptr);
    EXPECT_EQ(database->GetClientDataByName(QStringLiteral("Smith"), cdt_Architect), nullptr);
    EXPECT_TRUE(database->ClientDataNameAlreadyExists(QStringLiteral("Smith"), cdt_Builder, nullptr));
    EXPECT_FALSE(database->ClientDataNameAlreadyExists(QStringLiteral("smith"), cdt_Builder, nullptr));
    EXPECT_FALSE(database->ClientDataNameAlreadyExists(QStringLiteral("Smith"), cdt_Builder, smith))
        << "the contact being edited does not clash with itself";

    EXPECT_EQ(database->CreateAndAddClientData(outside), nullptr);
    EXPECT_EQ(database->GetClientData(outside, 1), nullptr);
    EXPECT_EQ(database->GetNumberOfClientData(outside), 0);
    EXPECT_EQ(database->GetClientDataByName(QStringLiteral("Smith"), outside), nullptr);
    EXPECT_THROW(database->GetClientData(cdt_Builder, 2), EDorvException);
}

TEST(ClientDatabase, RemovingAndFlaggingActOnTheirRolesWithoutMarkingTheDatabase)
{
    auto database = DorvCreate<ClientDatabase>(nullptr);
    for (const ClientDataTypeSet role : AllClientDataTypes) {
        database->CreateAndAddClientData(role)->Setname(QStringLiteral("One"));
        database->CreateAndAddClientData(role)->Setname(QStringLiteral("Two"));
    }
    database->ReSetModified();

    database->RemoveClientData(cdt_Builder, database->GetClientData(cdt_Builder, 1));
    database->RemoveClientData(cdt_Architect, database->GetClientData(cdt_Builder, 1)); // not an architect
    EXPECT_EQ(database->GetNumberOfClientData(cdt_Builder), 1);
    EXPECT_EQ(database->GetClientData(cdt_Builder, 1)->Getname(), QStringLiteral("Two"));
    EXPECT_EQ(database->GetNumberOfClientData(cdt_Architect), 2);
    EXPECT_FALSE(database->Getmodified());

    EXPECT_EQ(database->GetNumberOfClientDataToImport(cdt_Client), 0);
    database->ResetImportFlag();
    for (const ClientDataTypeSet role : AllClientDataTypes) {
        EXPECT_EQ(database->GetNumberOfClientDataToImport(role), database->GetNumberOfClientData(role))
            << role;
    }
    database->GetClientData(cdt_Geologist, 2)->Setimport(false);
    EXPECT_EQ(database->GetNumberOfClientDataToImport(cdt_Geologist), 1);

    database->SetClientsSelected(cdt_Client, true);
    database->SetClientsVisible(cdt_Builder, false);
    EXPECT_TRUE(database->GetClientData(cdt_Client, 2)->Getselected());
    EXPECT_FALSE(database->GetClientData(cdt_Architect, 1)->Getselected());
    EXPECT_FALSE(database->GetClientData(cdt_Builder, 1)->Getvisible());
    EXPECT_TRUE(database->GetClientData(cdt_Client, 1)->Getvisible());
}

// Order 0 sorts by name in natural order with letter case set aside; names equal but for case keep
// their order; any other order leaves the list and still answers true.
TEST(ClientDatabase, SortingByNameIsNaturalAndIgnoresLetterCase)
{
    auto database = DorvCreate<ClientDatabase>(nullptr);
    for (const char* name : {"lot 10", "Lot 9", "beta", "ALPHA", "Beta"}) {
        database->CreateAndAddClientData(cdt_Client)->Setname(QString::fromLatin1(name));
        database->CreateAndAddClientData(cdt_Geologist)->Setname(QString::fromLatin1(name));
    }
    const auto names = [&](ClientDataTypeSet role) {
        QStringList list;
        for (int i = 1; i <= database->GetNumberOfClientData(role); ++i) {
            list << database->GetClientData(role, i)->Getname();
        }
        return list;
    };

    EXPECT_TRUE(database->SortClientList(1, cdt_Client));
    EXPECT_EQ(names(cdt_Client), (QStringList{"lot 10", "Lot 9", "beta", "ALPHA", "Beta"}));

    EXPECT_TRUE(database->SortClientList(0, cdt_Client));
    const QStringList sorted = {"ALPHA", "beta", "Beta", "Lot 9", "lot 10"};
    EXPECT_EQ(names(cdt_Client), sorted);
    EXPECT_EQ(names(cdt_Geologist), (QStringList{"lot 10", "Lot 9", "beta", "ALPHA", "Beta"}))
        << "one role only";

    database->SortClients(0);
    EXPECT_EQ(names(cdt_Geologist), sorted);
}

} // namespace
