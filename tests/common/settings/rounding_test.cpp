#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/settings/rounding.h"
#include "common/settings/settings_record.h"
#include "settings_test_helpers.h"

namespace {

std::unique_ptr<DorvRoundingClass> Rounding(int digits1, int digits2, double roundUpTo)
{
    auto rounding = DorvCreate<DorvRoundingClass>(nullptr);
    rounding->SetRounding(digits1, digits2, roundUpTo);
    return rounding;
}

// Values worked by hand: below the threshold the first count of decimals, from it up the second, and
// only the first while the threshold is 0.
TEST(Rounding, FormatsWithTheDecimalsOfItsRange)
{
    const struct
    {
        int digits1;
        int digits2;
        double roundUpTo;
        double value;
        const char* expected;
    } cases[] = {
        {2, 1, 10, 3.14159, "3.14"},                             // force
        {2, 1, 10, 12.34, "12.3"},   {1, 0, 10, 9.96, "10.0"},   // distance: 9.96 is below 10, so one decimal
        {1, 0, 10, 12.6, "13"},      {2, 0, 0, 12.347, "12.35"}, // stress ratio: threshold 0
        {2, 1, 10, -12.34, "-12.3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rounding(c.digits1, c.digits2, c.roundUpTo)->GetString(c.value),
                  QString::fromLatin1(c.expected))
            << c.value;
    }
    const auto force = Rounding(2, 1, 10);
    EXPECT_EQ(force->GetString(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(force->GetString(QStringLiteral("2.5")), QStringLiteral("2.50"));
}

TEST(Rounding, FileSnapshotAndCopy)
{
    const auto rounding = Rounding(3, 1, 2.5);
    const QString text = DocumentText(XmlBytesOf(*rounding));
    EXPECT_TRUE(
        text.contains(QStringLiteral("SignficantDigits1=\"3\" SignficantDigits2=\"1\" RoundUpTo=\"2.5\"")));
    const auto read = ReadXmlBytes<DorvRoundingClass>(XmlBytesOf(*rounding));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetsignficantDigits1(), 3);
    EXPECT_EQ(read->GetroundUpTo(), 2.5);
    const auto restored = SnapshotRoundTrip(*rounding);
    ASSERT_TRUE(restored);
    EXPECT_EQ(SnapshotOf(*restored), SnapshotOf(*rounding));
    const auto target = Rounding(1, 1, 1);
    rounding->PastePropertiesTo(*target, true);
    EXPECT_EQ(SnapshotOf(*target), SnapshotOf(*rounding));
    EXPECT_THROW(ReadXmlBytes<DorvRoundingClass>(ElementDocument(QStringLiteral("DorvRoundingClass"),
                                                                 QStringLiteral("RoundUpTo=\"ten\""))),
                 EConvertError);
}

// -------------------- Recent jobs --------------------

TEST(RecentFile, FolderLongerThanOneFieldContinuesInTheSecond)
{
    const auto entry = DorvCreate<DorvFileDataClass>(nullptr);
    const struct
    {
        qsizetype length;
        qsizetype first;
        qsizetype second;
    } cases[] = {{10, 10, 0}, {255, 255, 0}, {256, 255, 1}, {510, 255, 255}};
    for (const auto& c : cases) {
        const QString folder = QString(c.length - 1, u'd') + u'/';
        entry->SetlastDataPath(folder);
        EXPECT_EQ(entry->GetlastDataPath(), folder) << c.length;
        EXPECT_TRUE(entry->Getmodified()) << c.length; // writing the entry clears the mark again
        const QString text = DocumentText(XmlBytesOf(*entry));
        EXPECT_TRUE(text.contains(QStringLiteral("LastDataPath1=\"%1\"").arg(folder.left(c.first))))
            << c.length;
        EXPECT_TRUE(text.contains(QStringLiteral("LastDataPath2=\"%1\"").arg(folder.mid(c.first, c.second))))
            << c.length;
    }
}

TEST(RecentFile, ReadsBackAndCopies)
{
    const auto entry = DorvCreate<DorvFileDataClass>(nullptr);
    entry->SetlastFileName(QStringLiteral("House & Garage"));
    entry->SetlastDataPath(QStringLiteral("/jobs/2024/"));
    const auto read = ReadXmlBytes<DorvFileDataClass>(XmlBytesOf(*entry));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetlastFileName(), QStringLiteral("House & Garage"));
    EXPECT_EQ(read->GetlastDataPath(), QStringLiteral("/jobs/2024/"));
    const auto restored = SnapshotRoundTrip(*entry);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->GetlastFileName(), QStringLiteral("House & Garage"));
    const auto copy = DorvCreate<DorvFileDataClass>(nullptr);
    entry->PastePropertiesTo(*copy, true);
    EXPECT_EQ(copy->GetlastDataPath(), QStringLiteral("/jobs/2024/"));
    EXPECT_TRUE(copy->Getmodified());
}

// The ten roundings of a new settings record, checked through the values they format. Worked by hand:
// below the threshold the first count of decimals applies, from it up the second, and with a
// threshold of 0 the first count for every value.
TEST(Rounding, SettingsRecordRoundingsFormatWithTheirDefaults)
{
    const auto record = DorvCreate<DorvSystemDataClass>(nullptr);
    const struct
    {
        DorvSystemDataObject role;
        double value;
        const char* expected;
    } cases[] = {
        {sdo_forceRound, 3.14159, "3.14"},
        {sdo_forceRound, 12.34, "12.3"},
        {sdo_momentRound, 9.999, "10.00"},
        {sdo_pressureRound, 10.0, "10.0"},
        {sdo_distanceRound, 9.96, "10.0"},
        {sdo_distanceRound, 12.6, "13"},
        {sdo_areaRound, 0.04, "0.0"},
        {sdo_inertiaRound, 250.06, "250.1"},
        {sdo_stressRatioRound, 12.347, "12.35"},
        {sdo_stressRatioRound, 0.5, "0.50"},
        {sdo_stressRound, -15.5, "-16"},
        {sdo_volumeRound, 1.25, "1.2"}, // halves to even
        {sdo_angleRound, 45.0, "45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(record->GetRounding(c.role)->GetString(c.value), QString::fromLatin1(c.expected))
            << c.role << " " << c.value;
    }
}

// -------------------- The recent-job list of a settings record --------------------

// The jobs of the record's list, newest first, as folder + name.
QStringList RecentJobs(const DorvSystemDataClass& record)
{
    QStringList jobs;
    for (int i = 1; i <= record.GetnumberOfLastFiles(); ++i) {
        jobs << record.GetLastFile(i)->GetlastDataPath() + record.GetLastFile(i)->GetlastFileName();
    }
    return jobs;
}

// A record whose list holds the jobs given, the first given first, with room for `bound` jobs.
std::unique_ptr<DorvSystemDataClass> RecordWithJobs(const QStringList& jobs, int32_t bound = 4)
{
    auto record = DorvCreate<DorvSystemDataClass>(nullptr);
    record->SetlastFileCount(bound);
    for (qsizetype i = jobs.size() - 1; i >= 0; --i) {
        const qsizetype slash = jobs[i].lastIndexOf(u'\\');
        record->SetLastFileData(jobs[i].left(slash + 1), jobs[i].mid(slash + 1));
    }
    return record;
}

TEST(RecentJobs, AJobUsedGoesFirstWithinTheBound)
{
    const QStringList start{"C:\\JOBS\\A", "C:\\JOBS\\B", "C:\\JOBS\\C", "C:\\JOBS\\D"};
    const struct
    {
        const char* folder;
        const char* name;
        QStringList expected;
    } cases[] = {
        // A new job pushes the oldest out.
        {"C:\\JOBS\\", "E", {"C:\\JOBS\\E", "C:\\JOBS\\A", "C:\\JOBS\\B", "C:\\JOBS\\C"}},
        // A listed job moves to the front; nothing is lost.
        {"C:\\JOBS\\", "C", {"C:\\JOBS\\C", "C:\\JOBS\\A", "C:\\JOBS\\B", "C:\\JOBS\\D"}},
        // Letter case does not make another job; the entry takes the spelling used now.
        {"c:\\jobs\\", "a", {"c:\\jobs\\a", "C:\\JOBS\\B", "C:\\JOBS\\C", "C:\\JOBS\\D"}},
        // The folder and the name are compared joined, as the job's path.
        {"C:\\JOBS\\B", "", {"C:\\JOBS\\B", "C:\\JOBS\\A", "C:\\JOBS\\C", "C:\\JOBS\\D"}},
    };
    for (const auto& c : cases) {
        const auto record = RecordWithJobs(start);
        ASSERT_EQ(RecentJobs(*record), start);
        record->SetLastFileData(QString::fromLatin1(c.folder), QString::fromLatin1(c.name));
        EXPECT_EQ(RecentJobs(*record), c.expected) << c.folder << c.name;
        EXPECT_EQ(record->GetlastFileName(), QString::fromLatin1(c.name));
        EXPECT_EQ(record->GetlastDataPath(), QString::fromLatin1(c.folder));
    }
}

TEST(RecentJobs, BoundShortensOnlyThroughItsSetter)
{
    const auto record = RecordWithJobs({"C:\\JOBS\\A", "C:\\JOBS\\B", "C:\\JOBS\\C", "C:\\JOBS\\D"});
    record->SetlastFileCount(2);
    EXPECT_EQ(RecentJobs(*record), (QStringList{"C:\\JOBS\\A", "C:\\JOBS\\B"}));

    // A list already longer than its bound (a bound lowered by hand in the file) keeps its length.
    const auto longer = RecordWithJobs({"C:\\JOBS\\A", "C:\\JOBS\\B", "C:\\JOBS\\C", "C:\\JOBS\\D"});
    longer->data().LastFileCount = 2;
    longer->SetLastFileData(QStringLiteral("C:\\JOBS\\"), QStringLiteral("E"));
    EXPECT_EQ(longer->GetnumberOfLastFiles(), 5);

    // A bound below 1 still keeps the job just used, and only it.
    const auto none = RecordWithJobs({});
    none->data().LastFileCount = 0;
    none->SetLastFileData(QStringLiteral("/jobs/"), QStringLiteral("A"));
    none->SetLastFileData(QStringLiteral("/jobs/"), QStringLiteral("B"));
    EXPECT_EQ(RecentJobs(*none), QStringList{"/jobs/B"});
}

TEST(RecentJobs, ClearingKeepsTheNewestJob)
{
    const struct
    {
        QStringList jobs;
        QStringList expected;
    } cases[] = {
        {{"C:\\JOBS\\A", "C:\\JOBS\\B", "C:\\JOBS\\C"}, {"C:\\JOBS\\A"}},
        {{"C:\\JOBS\\A"}, {"C:\\JOBS\\A"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto record = RecordWithJobs(c.jobs);
        record->ClearLastFiles();
        EXPECT_EQ(RecentJobs(*record), c.expected);
    }
    const auto record = RecordWithJobs({"C:\\JOBS\\A", "C:\\JOBS\\B"});
    record->ClearFileData();
    EXPECT_EQ(record->GetnumberOfLastFiles(), 0);
    EXPECT_TRUE(record->GetlastFileName().isEmpty());
    EXPECT_TRUE(record->GetlastDataPath().isEmpty());
    DorvFileDataClass* added = record->CreateAndAddFileData();
    EXPECT_EQ(record->GetLastFile(1), added);
    EXPECT_TRUE(added->GetlastFileName().isEmpty());
}

TEST(RecentJobs, JobsInBackupFoldersAreDroppedAfterTheFirst)
{
    const auto record = RecordWithJobs({"C:\\House (Backup 1)\\House", "C:\\JOBS\\A",
                                        "C:\\Shed (backups)\\Shed", "C:\\JOBS\\B", "C:\\BACKUP\\C"},
                                       6);
    record->ClearBackupDirFromFileData();
    // "C:\BACKUP\" has no opening parenthesis: not a folder of the backup commands.
    EXPECT_EQ(RecentJobs(*record),
              (QStringList{"C:\\House (Backup 1)\\House", "C:\\JOBS\\A", "C:\\JOBS\\B", "C:\\BACKUP\\C"}));
}

} // namespace
