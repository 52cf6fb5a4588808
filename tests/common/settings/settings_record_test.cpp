#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/settings/company_data.h"
#include "common/settings/module_sections.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"
#include "settings_test_helpers.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

using R = DorvSystemDataSaveDataType;

std::unique_ptr<DorvSystemDataClass> NewRecord()
{
    return DorvCreate<DorvSystemDataClass>(nullptr);
}

// The attribute values of the root element of a written document, by name.
QMap<QString, QString> RootAttributes(const QByteArray& document)
{
    const QString text = DocumentText(document);
    const qsizetype start = text.indexOf(QStringLiteral("<DorvSystemDataClass"));
    const qsizetype end = text.indexOf(u'>', start);
    QMap<QString, QString> attributes;
    static const QRegularExpression attribute(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    auto matches = attribute.globalMatch(text.mid(start, end - start));
    while (matches.hasNext()) {
        const auto match = matches.next();
        attributes.insert(match.captured(1), match.captured(2));
    }
    return attributes;
}

// A value of the field's kind that differs from `record`'s.
QString AlteredValue(const DorvFieldRow<R>& field, const R& record)
{
    const QString name = QString::fromLatin1(field.name);
    if (name == QLatin1String("HintStyle")) {
        return QStringLiteral("hsRounded");
    }
    if (name == QLatin1String("StatusBarDataType")) {
        return QStringLiteral("sbd_ClientJobTitle");
    }
    if (name == QLatin1String("MaterialCodeType")) {
        return QStringLiteral("mct_NewZealand");
    }
    if (name == QLatin1String("CurrentReportType")) {
        return QStringLiteral("rt_WindCalculation");
    }
    if (name == QLatin1String("AutomaticUpdateDate")) {
        return QStringLiteral("03/04/2021 05:06:07");
    }
    if (field.ops.text) {
        return QStringLiteral("Value of ") + name;
    }
    const QString current = field.ops.toText(record);
    if (current == QLatin1String("-1")) {
        return QStringLiteral("0");
    }
    if (current == QLatin1String("0")) {
        return QStringLiteral("-1");
    }
    return current + QStringLiteral("1");
}

// Changes every field the rule selects (all: also the run-time fields) to another value.
void AlterFields(R& record, bool runTimeToo)
{
    for (const auto& field : R::Fields()) {
        if (!field.ops.fromText || (field.file == dfr_RunTime && !runTimeToo)) {
            continue;
        }
        const QString before = field.ops.toText(record);
        field.ops.fromText(record, AlteredValue(field, record));
        EXPECT_NE(field.ops.toText(record), before) << field.name;
    }
}

// A record with every file field (and, when asked, every run-time field) away from its default.
std::unique_ptr<DorvSystemDataClass> FilledRecord(bool runTimeToo)
{
    auto record = NewRecord();
    AlterFields(record->data(), runTimeToo);
    return record;
}

void FillOwnedObjects(DorvSystemDataClass& record)
{
    record.GetcompanyData()->SetcompanyName(QStringLiteral("Timber & Steel Pty Ltd"));
    record.GetcompanyData()->SetuserInitials(QStringLiteral("JS"));
    record.GetRounding(sdo_volumeRound)->SetRounding(3, 2, 100);
    record.GetmaterialSystemData()->SetName(&DorvMaterialSystemDataSaveDataType::SteelMaterialName,
                                            QStringLiteral("Hot rolled"));
    record.GetmaterialSystemData()->data().UBSteelColor = 0x123456;
    record.GetmaterialSystemData()->SetcrossLamPNMethodType(clpnmt_Gamma);
    for (const char* job : {"Job A", "Job B"}) {
        auto entry = DorvCreate<DorvFileDataClass>(&record);
        entry->SetlastFileName(QString::fromLatin1(job));
        entry->SetlastDataPath(QStringLiteral("/jobs/%1/").arg(QString::fromLatin1(job)));
        record.GetfileDataList().Add(std::move(entry));
    }
    auto projectType = DorvCreate<ProjectTypeClass>(&record);
    projectType->Setname(QStringLiteral("Residential"));
    record.GetprojectTypeList().Add(std::move(projectType));
}

TEST(SettingsRecord, NewRecordWritesTheStatedDefaults)
{
    const auto record = NewRecord();
    const auto attributes = RootAttributes(XmlBytesOf(*record));
    const struct
    {
        const char* name;
        const char* value;
    } cases[] = {
        {"BeforePageNumber", "C"},
        {"SummaryTitle", "C O N T E N T S"},
        {"LastFileCount", "4"},
        {"ShowFocusColor", "-1"},
        {"PrintDuplex", "0"},
        {"DimmerFormColor", "-16777201"},      // FF00000F as a signed 32-bit integer
        {"HintBackgroundColour", "-16777192"}, // FF000018
        {"BackgroundColour", "16777088"},      // 00FFFF80
        {"TransparencyIndex", "0.4"},
        {"NodeSize", "6"},
        {"HintStyle", "hsRectangle"},
        {"StatusBarDataType", "sbd_Client"},
        {"DisplayBoltInOrder", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(attributes.value(QString::fromLatin1(c.name)), QString::fromLatin1(c.value)) << c.name;
    }
    EXPECT_FALSE(attributes.contains(QStringLiteral("AllowableStress")));
    EXPECT_FALSE(attributes.contains(QStringLiteral("MaterialCodeType")));
}

TEST(SettingsRecord, WritesEveryFileFieldOnceAndNoRunTimeField)
{
    const auto record = FilledRecord(true);
    const auto attributes = RootAttributes(XmlBytesOf(*record));
    for (const auto& field : R::Fields()) {
        const QString name = QString::fromLatin1(field.name);
        EXPECT_EQ(attributes.contains(name), field.file == dfr_File) << field.name;
    }
    // The file order is a permutation of the file fields.
    int fileFields = 0;
    for (const auto& field : R::Fields()) {
        fileFields += field.file == dfr_File ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int>(R::Fields().fileOrder().size()), fileFields);
}

TEST(SettingsRecord, EveryFieldAndSectionReadsBackEqual)
{
    const auto record = FilledRecord(false);
    FillOwnedObjects(*record);
    const QByteArray written = XmlBytesOf(*record);
    const auto read = ReadXmlBytes<DorvSystemDataClass>(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(DocumentText(XmlBytesOf(*read)), DocumentText(written));

    EXPECT_EQ(read->GetsubHeading(), QStringLiteral("Value of SubHeading"));
    EXPECT_EQ(read->GetbeforePageNumber(), QStringLiteral("Value")); // cut to 5 characters
    EXPECT_EQ(read->GetmaterialCodeType(), mct_NewZealand);
    EXPECT_EQ(read->GethintStyle(), hsRounded);
    EXPECT_DOUBLE_EQ(read->GettransparencyIndex(), 0.41);
    EXPECT_EQ(read->GetautomaticUpdateDate(), TextToDateTime(QStringLiteral("03/04/2021 05:06:07")));
    ASSERT_EQ(read->GetfileDataList().count(), 2);
    EXPECT_EQ(read->GetfileDataList().GetItem(2)->GetlastDataPath(), QStringLiteral("/jobs/Job B/"));
    ASSERT_EQ(read->GetprojectTypeList().count(), 1);
    EXPECT_EQ(read->GetprojectTypeList().GetItem(1)->Getname(), QStringLiteral("Residential"));
    EXPECT_EQ(read->GetRounding(sdo_volumeRound)->GetsignficantDigits1(), 3);
    EXPECT_EQ(read->GetRounding(sdo_angleRound)->GetsignficantDigits2(), 0);
    EXPECT_EQ(read->GetmaterialSystemData()->data().SteelMaterialName, QStringLiteral("Hot rolled"));
    EXPECT_EQ(read->GetmaterialSystemData()->data().UBSteelColor, 0x123456);
    EXPECT_EQ(read->GetmaterialSystemData()->data().CrossLamPNMethodType, clpnmt_Gamma);
    // The company is never written to the settings file.
    EXPECT_FALSE(DocumentText(written).contains(QStringLiteral("DorvCompanyDataClass")));
    EXPECT_EQ(read->GetcompanyData()->GetcompanyName(), QString());
}

TEST(SettingsRecord, SnapshotRestoresEveryFieldAndOwnedObject)
{
    const auto record = FilledRecord(true);
    FillOwnedObjects(*record);
    record->FixUp(); // gives it its three hot keys, as the restored copy's fix-up does
    record->FindHotKey(hkt_Copy)->Setkey(67);
    const auto restored = SnapshotRoundTrip(*record);
    ASSERT_TRUE(restored);
    EXPECT_EQ(SnapshotOf(*restored), SnapshotOf(*record));
    EXPECT_TRUE(restored->GetjobInUse());
    EXPECT_EQ(restored->GetcurrentReportType(), rt_WindCalculation);
    EXPECT_EQ(restored->GetpastFileName(), QStringLiteral("Value of PastFileName"));
    EXPECT_EQ(restored->GetcompanyData()->GetcompanyName(), QStringLiteral("Timber & Steel Pty Ltd"));
    EXPECT_EQ(restored->GetcompanyData()->GetuserInitials(), QStringLiteral("JS"));
    EXPECT_EQ(restored->GetRounding(sdo_volumeRound)->GetroundUpTo(), 100);
    EXPECT_EQ(restored->GetfileDataList().count(), 2);
    EXPECT_EQ(restored->GethotKeyList().count(), 3);
    EXPECT_EQ(restored->FindHotKey(hkt_Copy)->Getkey(), 67);
}

TEST(SettingsRecord, SnapshotOfAnotherRecordSizeIsRejected)
{
    const auto record = NewRecord();
    DorvStream stream;
    record->SaveIt(stream);
    // The record's own save record is the last one of the snapshot; give its size field another value.
    QByteArray bytes = stream.data();
    const int32_t ownSize = SaveRecordSize([&](DorvRecordIo& io) { record->data().Transfer(io); });
    const qsizetype sizeAt = bytes.size() - ownSize;
    bytes[sizeAt] = static_cast<char>(bytes[sizeAt] + 8);
    DorvStream damaged(bytes);
    try {
        DorvObjectClass::RestoreFromStream(damaged, nullptr, false);
        FAIL() << "a record of another size was taken";
    } catch (const EDBBlobSize& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("DorvSystemDataClass")));
    }
}

TEST(SettingsRecord, ReadsTheOlderAttributeNamesAndAnyLetterCase)
{
    const struct
    {
        const char* attribute;
        const char* value;
        bool (DorvSystemDataClass::*read)() const;
        bool expected;
    } cases[] = {
        {"PageNumbers", "0", &DorvSystemDataClass::GetprintPageNumbers, false},
        {"RoundBorders", "0", &DorvSystemDataClass::GetprintRoundBorders, false},
        {"ShowDateOnPrintOuts", "-1", &DorvSystemDataClass::GetprintDate, true},
        {"ShowTimeOnPrintOuts", "-1", &DorvSystemDataClass::GetprintTime, true},
        {"ZipDorvCompCommonFiles", "0", &DorvSystemDataClass::GetzipDorvCommonFiles, false},
        {"printcolor", "-1", &DorvSystemDataClass::GetprintColor, true},
        {"PAGENUMBERS", "False", &DorvSystemDataClass::GetprintPageNumbers, false},
    };
    for (const auto& c : cases) {
        const auto record = ReadXmlBytes<DorvSystemDataClass>(ElementDocument(
            QStringLiteral("DorvSystemDataClass"), QStringLiteral("%1=\"%2\"").arg(c.attribute, c.value)));
        ASSERT_TRUE(record) << c.attribute;
        EXPECT_EQ(((*record).*(c.read))(), c.expected) << c.attribute;
    }
}

TEST(SettingsRecord, RunTimeNamesInAFileAreNotTaken)
{
    const auto record = ReadXmlBytes<DorvSystemDataClass>(ElementDocument(
        QStringLiteral("DorvSystemDataClass"),
        QStringLiteral(
            "JobInUse=\"-1\" CompRunningCount=\"3\" PastFileName=\"old\" PrintToDummyCanvas=\"0\"")));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->GetjobInUse());
    EXPECT_EQ(record->GetcompRunningCount(), 0);
    EXPECT_EQ(record->GetpastFileName(), QString());
    EXPECT_TRUE(record->GetprintToDummyCanvas());
}

TEST(SettingsRecord, AllowableStressAndCodeAreWrittenOnlyAwayFromTheirDefaults)
{
    const auto record = NewRecord();
    record->SetallowableStress(1.0 + 5e-7); // within the tolerance: still the default
    auto attributes = RootAttributes(XmlBytesOf(*record));
    EXPECT_FALSE(attributes.contains(QStringLiteral("AllowableStress")));

    record->SetallowableStress(0.9);
    record->SetmaterialCodeType(mct_NewZealand);
    attributes = RootAttributes(XmlBytesOf(*record));
    EXPECT_EQ(attributes.value(QStringLiteral("AllowableStress")), QStringLiteral("0.9"));
    EXPECT_EQ(attributes.value(QStringLiteral("MaterialCodeType")), QStringLiteral("mct_NewZealand"));

    const auto withoutCode = ReadXmlBytes<DorvSystemDataClass>(
        ElementDocument(QStringLiteral("DorvSystemDataClass"), QStringLiteral("PrintColor=\"-1\"")));
    ASSERT_TRUE(withoutCode);
    EXPECT_EQ(withoutCode->GetmaterialCodeType(), mct_Australia);
    EXPECT_EQ(withoutCode->GetallowableStress(), 1.0);
}

TEST(SettingsRecord, UnreadableValues)
{
    const auto date = ReadXmlBytes<DorvSystemDataClass>(ElementDocument(
        QStringLiteral("DorvSystemDataClass"), QStringLiteral("AutomaticUpdateDate=\"not a date\"")));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->GetautomaticUpdateDate(), 0);
    EXPECT_THROW(ReadXmlBytes<DorvSystemDataClass>(ElementDocument(QStringLiteral("DorvSystemDataClass"),
                                                                   QStringLiteral("LeftMargin=\"wide\""))),
                 EConvertError);
}

TEST(SettingsRecord, TextsAreCutToTheirWidth)
{
    const auto record = NewRecord();
    const QString longName = QString(140, u'P');
    record->SetselectedPrinterName(longName);
    EXPECT_EQ(record->GetselectedPrinterName(), QString(128, u'P'));
    EXPECT_TRUE(record->Getmodified());

    const auto read = ReadXmlBytes<DorvSystemDataClass>(ElementDocument(
        QStringLiteral("DorvSystemDataClass"), QStringLiteral("SelectedPrinterName=\"%1\"").arg(longName)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetselectedPrinterName(), QString(128, u'P'));
    EXPECT_EQ(NewRecord()->GetselectedPrinterName(), QStringLiteral("Default Printer"));
}

TEST(SettingsRecord, TextSetterMarksOnlyARealChange)
{
    const auto record = NewRecord();
    record->SetsubHeading(QString());
    EXPECT_FALSE(record->Getmodified());
    record->SetsubHeading(QStringLiteral("Structural engineers"));
    EXPECT_TRUE(record->Getmodified());
    record->SetprintColor(true); // plain field
    EXPECT_TRUE(record->GetprintColor());
    // Compared after the cut: an over-long text set again is no change.
    record->SetselectedPrinterName(QString(140, u'P'));
    record->ReSetModified();
    record->SetselectedPrinterName(QString(140, u'P'));
    EXPECT_FALSE(record->Getmodified());
}

// -------------------- Owned objects read from a file --------------------

TEST(SettingsRecord, RoundingsFillTheirRolesInOrderAndAnEleventhIsIgnored)
{
    QString body;
    for (int i = 1; i <= 11; ++i) {
        body += QStringLiteral(
                    "<DorvRoundingClass SignficantDigits1=\"%1\" SignficantDigits2=\"0\" RoundUpTo=\"%1\"/>")
                    .arg(i);
    }
    const auto record = ReadXmlBytes<DorvSystemDataClass>(
        ElementDocument(QStringLiteral("DorvSystemDataClass"), QStringLiteral("PrintColor=\"0\""), body));
    ASSERT_TRUE(record);
    const DorvSystemDataObject roles[] = {
        sdo_forceRound,   sdo_momentRound,      sdo_pressureRound, sdo_distanceRound, sdo_areaRound,
        sdo_inertiaRound, sdo_stressRatioRound, sdo_stressRound,   sdo_volumeRound,   sdo_angleRound};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(record->GetRounding(roles[i])->GetsignficantDigits1(), i + 1);
        EXPECT_EQ(record->GetRounding(roles[i])->Getparent(), record.get());
    }
}

TEST(SettingsRecord, NewRecordRoundings)
{
    const auto record = NewRecord();
    const struct
    {
        DorvSystemDataObject role;
        int digits1;
        int digits2;
        double roundUpTo;
    } cases[] = {
        {sdo_forceRound, 2, 1, 10},      {sdo_momentRound, 2, 1, 10}, {sdo_pressureRound, 2, 1, 10},
        {sdo_distanceRound, 1, 0, 10},   {sdo_areaRound, 1, 0, 10},   {sdo_inertiaRound, 2, 1, 10},
        {sdo_stressRatioRound, 2, 0, 0}, {sdo_stressRound, 1, 0, 10}, {sdo_volumeRound, 1, 0, 10},
        {sdo_angleRound, 1, 0, 10},
    };
    for (const auto& c : cases) {
        const DorvRoundingClass* rounding = record->GetRounding(c.role);
        ASSERT_TRUE(rounding);
        EXPECT_EQ(rounding->GetsignficantDigits1(), c.digits1) << c.role;
        EXPECT_EQ(rounding->GetsignficantDigits2(), c.digits2) << c.role;
        EXPECT_EQ(rounding->GetroundUpTo(), c.roundUpTo) << c.role;
    }
}

// -------------------- Scales, paths, recent-job bound --------------------

TEST(SettingsRecord, ScaleSettersKeepTheRange)
{
    const auto record = NewRecord();
    record->SetnodeSize(20);
    EXPECT_EQ(record->Getdata().NodeSize, 12);
    record->SetlabelSize(1);
    EXPECT_EQ(record->Getdata().LabelSize, 4);
    record->SetlineDiameter(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(record->Getdata().LineDiameter, 0.1);
    record->SetspanDepthCoefficient(1.5);
    record->SetuseMinimumScale(true);
    EXPECT_EQ(record->GetspanDepthCoefficient(), 0.5);
    EXPECT_EQ(record->Getdata().SpanDepthCoefficient, 1.5);
    record->SetuseMinimumScale(false);
    EXPECT_EQ(record->GetspanDepthCoefficient(), 1.5);
    // A stored value outside the picture ranges reads as the bound.
    record->data().PictureSizeRep = 3;
    EXPECT_EQ(record->GetpictureSizeRep(), 1);
    record->data().PictureSizeScr = 0.2;
    EXPECT_EQ(record->GetpictureSizeScr(), 1);
}

TEST(SettingsRecord, DatabaseFolder)
{
    qputenv("DORV_PROGRAM_DIR", "/opt/dorv");
    const auto record = NewRecord();
    EXPECT_EQ(record->GetdataBaseSystemPath(), QStringLiteral("/opt/dorv/database/"));
    EXPECT_EQ(record->Getdata().DataBaseSystemPath1, QStringLiteral("/opt/dorv/database/"));
    EXPECT_FALSE(record->Getmodified());
    record->SetdataBaseSystemPath(QStringLiteral("/opt/dorv/database/"));
    EXPECT_FALSE(record->GetdbSystemPathChanged());

    // A folder longer than one field continues in the second.
    const QString longFolder = QStringLiteral("/data/") + QString(300, u'x') + u'/';
    record->SetdataBaseSystemPath(longFolder);
    EXPECT_TRUE(record->GetdbSystemPathChanged());
    EXPECT_TRUE(record->Getmodified());
    EXPECT_EQ(record->Getdata().DataBaseSystemPath1.size(), 255);
    EXPECT_EQ(record->GetdataBaseSystemPath(), longFolder);
    qunsetenv("DORV_PROGRAM_DIR");

    const auto windows = NewRecord();
    windows->RestoreAttribute(QStringLiteral("DataBaseSystemPath1"), QStringLiteral("C:\\Jobs\\Data\\"));
    EXPECT_EQ(windows->GetdataBaseSystemPath(), QStringLiteral("C:\\Jobs\\Data\\"));
    EXPECT_EQ(windows->GetdataBaseSystemPath1(), QStringLiteral("C:\\Jobs\\Data"));
    // The folders the record stores here end in "/"; the root stays itself.
    for (const auto& [stored, folder] : {std::pair{"/srv/dorv/database/", "/srv/dorv/database"},
                                         std::pair{"/srv/dorv//", "/srv/dorv"}, std::pair{"/", "/"}}) {
        const auto here = NewRecord();
        here->RestoreAttribute(QStringLiteral("DataBaseSystemPath1"), QString::fromLatin1(stored));
        EXPECT_EQ(here->GetdataBaseSystemPath1(), QString::fromLatin1(folder)) << stored;
    }
}

// A paste takes the source's folder as the source reads it, without storing anything in the source; the
// target's changed mark is the source's, set as well when the folder really changes.
TEST(SettingsRecord, PasteTakesTheDatabaseFolderAndLeavesTheSourceAsItWas)
{
    qputenv("DORV_PROGRAM_DIR", "/opt/dorv");
    const struct
    {
        const char* stored; // in the source
        bool sourceChanged;
        const char* pasted; // the target's folder after the paste
        bool targetChanged;
    } cases[] = {
        {"", false, "/opt/dorv/database/", false}, // what a record without a folder reads
        {"", true, "/opt/dorv/database/", true},   // the mark itself is copied
        {"/srv/data/", false, "/srv/data/", true}, // a real change marks the target
        {"/srv/data/old.3dta", false, "/srv/data/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto source = NewRecord();
        source->data().DataBaseSystemPath1 = QString::fromLatin1(c.stored);
        source->data().DBSystemPathChanged = c.sourceChanged;
        const auto target = NewRecord();
        source->PastePropertiesTo(*target, true);
        EXPECT_EQ(target->GetdataBaseSystemPath(), QString::fromLatin1(c.pasted));
        EXPECT_EQ(target->GetdbSystemPathChanged(), c.targetChanged);
        EXPECT_EQ(source->Getdata().DataBaseSystemPath1, QString::fromLatin1(c.stored));
    }
    qunsetenv("DORV_PROGRAM_DIR");
}

TEST(SettingsRecord, LoweringTheRecentJobBoundDropsTheOldestEntries)
{
    const auto record = NewRecord();
    FillOwnedObjects(*record);
    record->SetlastFileCount(1);
    ASSERT_EQ(record->GetfileDataList().count(), 1);
    EXPECT_EQ(record->GetfileDataList().GetItem(1)->GetlastFileName(), QStringLiteral("Job A"));
}

// -------------------- Users --------------------

class TestUserListClass : public DorvObjectClass, public DorvSettingsUserLookup
{
public:
    using DorvObjectClass::DorvObjectClass;
    std::vector<std::unique_ptr<DorvObjectClass>> users;

    DorvObjectClass* FindSettingsUser(const QString& name) const override
    {
        for (const auto& user : users) {
            if (user->Getname().compare(name, Qt::CaseInsensitive) == 0) {
                return user.get();
            }
        }
        return nullptr;
    }
};

TEST(SettingsRecord, FixUpLinksTheUserOfTheStoredName)
{
    auto owner = DorvCreate<TestUserListClass>(nullptr);
    owner->users.push_back(DorvCreate<ProjectTypeClass>(owner.get())); // any named object stands for a user
    owner->users.back()->Setname(QStringLiteral("Jane Citizen"));
    auto record = DorvCreate<DorvSystemDataClass>(owner.get());
    EXPECT_EQ(record->GetcurrentUserName(), QStringLiteral("Default user"));

    record->RestoreAttribute(QStringLiteral("UserName"), QStringLiteral("JANE CITIZEN"));
    record->FixUp();
    EXPECT_EQ(record->Getuser(), owner->users.back().get());
    EXPECT_EQ(record->GetcurrentUserName(), QStringLiteral("Jane Citizen"));
    // The linked user's name is what the file gets.
    EXPECT_EQ(RootAttributes(XmlBytesOf(*record)).value(QStringLiteral("UserName")),
              QStringLiteral("Jane Citizen"));

    record->RestoreAttribute(QStringLiteral("UserName"), QStringLiteral("Nobody"));
    record->FixUp();
    EXPECT_EQ(record->Getuser(), nullptr);
    EXPECT_EQ(RootAttributes(XmlBytesOf(*record)).value(QStringLiteral("UserName")),
              QStringLiteral("Nobody"));
}

// -------------------- Copy --------------------

TEST(SettingsRecord, CopyTakesTheSettingsAndLeavesTheTargetsOwnState)
{
    auto source = FilledRecord(true);
    FillOwnedObjects(*source);
    source->SetselectedPrinterName(QStringLiteral("   "));
    source->SetuseMinimumScale(true);
    source->data().NodeSize = 10;
    source->SetdataBaseSystemPath(QStringLiteral("/srv/catalogues/"));

    auto target = NewRecord();
    target->GetcompanyData()->SetcompanyName(QStringLiteral("Target company"));
    const R targetBefore = target->Getdata();

    source->PastePropertiesTo(*target, true);
    const R& copied = target->Getdata();
    for (const auto& field : R::Fields()) {
        if (!field.ops.toText) {
            continue;
        }
        const QString name = QString::fromLatin1(field.name);
        if (field.copy == dcr_Copy) {
            EXPECT_EQ(field.ops.toText(copied), field.ops.toText(source->Getdata())) << field.name;
        } else if (field.copy == dcr_Keep) {
            EXPECT_EQ(field.ops.toText(copied), field.ops.toText(targetBefore)) << field.name;
        }
    }
    EXPECT_EQ(copied.MissingDataType, targetBefore.MissingDataType);
    // The special rules: a blank printer arrives as the default printer, scales read in minimum mode.
    EXPECT_EQ(copied.SelectedPrinterName, QStringLiteral("Default Printer"));
    EXPECT_EQ(copied.NodeSize, 3);
    EXPECT_EQ(copied.LabelSize, 4);
    EXPECT_EQ(copied.PictureSizeRep,
              source->Getdata().PictureSizeRep <= 1 ? source->Getdata().PictureSizeRep : 1);
    EXPECT_EQ(target->GetdataBaseSystemPath(), QStringLiteral("/srv/catalogues/"));
    EXPECT_TRUE(copied.DBSystemPathChanged);
    EXPECT_EQ(copied.AllowableStress, source->Getdata().AllowableStress);
    EXPECT_EQ(copied.MaterialCodeType, mct_NewZealand);
    EXPECT_EQ(copied.LastFileCount, source->Getdata().LastFileCount);
    EXPECT_TRUE(target->Getmodified());

    // Owned objects paste into the target's own; the company is not copied.
    EXPECT_EQ(target->GetcompanyData()->GetcompanyName(), QStringLiteral("Target company"));
    EXPECT_EQ(target->GetRounding(sdo_volumeRound)->GetsignficantDigits1(), 3);
    EXPECT_NE(target->GetRounding(sdo_volumeRound), source->GetRounding(sdo_volumeRound));
    EXPECT_EQ(target->GetmaterialSystemData()->data().SteelMaterialName, QStringLiteral("Hot rolled"));
    EXPECT_EQ(target->GetmaterialSystemData()->data().UBSteelColor, 0x123456);
    EXPECT_EQ(target->Getuser(), nullptr);

    // The lists are copies, in order, owned by the target.
    ASSERT_EQ(target->GetfileDataList().count(), 2);
    EXPECT_EQ(target->GetfileDataList().GetItem(1)->GetlastFileName(), QStringLiteral("Job A"));
    EXPECT_EQ(target->GetfileDataList().GetItem(1)->Getparent(), target.get());
    ASSERT_EQ(target->GetprojectTypeList().count(), 1);
    EXPECT_EQ(target->GetprojectTypeList().GetItem(1)->Getname(), QStringLiteral("Residential"));
}

} // namespace

namespace {

// -------------------- Fonts, hot keys and sections inside the record --------------------

TEST(SettingsRecordFonts, NewRecordTitleFonts)
{
    const auto record = NewRecord();
    const struct
    {
        DorvSystemDataObject role;
        int size;
        TFontStyles style;
    } cases[] = {
        {sdo_systemFont, 8, {}},
        {sdo_summaryTitleFont, 12, {fsBold, fsUnderline}},
        {sdo_appTitleFont, 10, {fsBold}},
        {sdo_reportTitleFont, 9, {fsBold}},
        {sdo_hintFont, 8, {}},
    };
    for (const auto& c : cases) {
        const auto* font = dynamic_cast<DorvFontClass*>(record->GetOwned(c.role));
        ASSERT_TRUE(font) << c.role;
        EXPECT_EQ(font->Getsize(), c.size) << c.role;
        EXPECT_EQ(font->Getstyle(), c.style) << c.role;
    }
    EXPECT_TRUE(dynamic_cast<DorvScheduleFontClass*>(record->GetOwned(sdo_scheduleFont)));
    EXPECT_FALSE(record->Getmodified());
}

// Plain fonts fill, in the order they arrive, systemFont, summaryTitleFont, appTitleFont,
// reportTitleFont, itemTitleFont, hintFont and systemCADFont; the schedule font goes by its class.
TEST(SettingsRecordFonts, RestoredFontsFillTheirRolesByPosition)
{
    const DorvSystemDataObject plainOrder[] = {sdo_systemFont,      sdo_summaryTitleFont, sdo_appTitleFont,
                                               sdo_reportTitleFont, sdo_itemTitleFont,    sdo_hintFont,
                                               sdo_systemCADFont};
    QString nine;
    for (int size = 11; size <= 19; ++size) {
        nine += QStringLiteral("<DorvFontClass Size=\"%1\"/>").arg(size);
    }
    const auto record = ReadXmlBytes<DorvSystemDataClass>(
        ElementDocument(QStringLiteral("DorvSystemDataClass"), QStringLiteral("PrintColor=\"0\""), nine));
    ASSERT_TRUE(record);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(static_cast<DorvFontClass*>(record->GetOwned(plainOrder[i]))->Getsize(), 11 + i);
    }
    EXPECT_EQ(static_cast<DorvFontClass*>(record->GetOwned(sdo_scheduleFont))->Getsize(), 8);

    const auto scheduleFirst = ReadXmlBytes<DorvSystemDataClass>(
        ElementDocument(QStringLiteral("DorvSystemDataClass"), QStringLiteral("PrintColor=\"0\""),
                        QStringLiteral("<DorvScheduleFontClass Size=\"7\"/><DorvFontClass Size=\"14\"/>")));
    ASSERT_TRUE(scheduleFirst);
    EXPECT_EQ(static_cast<DorvFontClass*>(scheduleFirst->GetOwned(sdo_scheduleFont))->Getsize(), 7);
    EXPECT_EQ(static_cast<DorvFontClass*>(scheduleFirst->GetOwned(sdo_systemFont))->Getsize(), 14);
    EXPECT_EQ(static_cast<DorvFontClass*>(scheduleFirst->GetOwned(sdo_summaryTitleFont))->Getsize(), 12);
}

TEST(SettingsRecordHotKeys, FixUpAndCopyLeaveExactlyOneHotKeyOfEachKind)
{
    const auto record = ReadXmlBytes<DorvSystemDataClass>(
        ElementDocument(QStringLiteral("DorvSystemDataClass"), QStringLiteral("PrintColor=\"0\""),
                        QStringLiteral("<DorvHotKeyClass Key=\"68\" Ctrl=\"-1\" KeyType=\"hkt_Delete\"/>")));
    ASSERT_TRUE(record);
    record->FixUp();
    ASSERT_EQ(record->GethotKeyList().count(), 3);
    // The one read stays first; the missing kinds follow in kind order.
    EXPECT_EQ(record->GethotKeyList().GetItem(1)->GetkeyType(), hkt_Delete);
    EXPECT_EQ(record->GethotKeyList().GetItem(2)->GetkeyType(), hkt_Add);
    EXPECT_EQ(record->GethotKeyList().GetItem(3)->GetkeyType(), hkt_Copy);

    // The copy makes the three kinds afresh and pastes the source's keys position by position.
    const auto target = NewRecord();
    record->PastePropertiesTo(*target, true);
    ASSERT_EQ(target->GethotKeyList().count(), 3);
    EXPECT_EQ(target->GethotKeyList().GetItem(1)->GetkeyType(), hkt_Add);
    EXPECT_EQ(target->GethotKeyList().GetItem(1)->Getkey(), 68);
    EXPECT_TRUE(target->GethotKeyList().GetItem(1)->Getctrl());
    EXPECT_EQ(target->GethotKeyList().GetItem(1)->Getparent(), target.get());
}

TEST(SettingsRecordSections, SectionsAreWrittenInTheirOrderAndReplacedWhenRead)
{
    const auto record = NewRecord();
    auto* foot = static_cast<DorvFootSystemDataClass*>(record->GetOwned(sdo_footSystemData));
    foot->data().SafetyFactorUpLift = 2.5;
    foot->SetbeforePageNumber(QStringLiteral("F"));
    static_cast<DorvBracingSystemDataClass*>(record->GetOwned(sdo_bracingSystemData))->data().ShowNode3D =
        false;
    static_cast<DorvCompSystemDataClass*>(record->GetOwned(sdo_compSystemData))
        ->data()
        .DeflectionDiagramScale = 25;

    const QByteArray written = XmlBytesOf(*record);
    const QString text = DocumentText(written);
    const char* elementOrder[] = {"<DorvFileDataClass",           "<DorvFontClass",
                                  "<DorvScheduleFontClass",       "<DorvRoundingClass",
                                  "<DorvFootSystemDataClass",     "<ZoruRadiSystemDataClass",
                                  "<DorvLoadSystemDataClass",     "<DaroDadoveSystemDataClass",
                                  "<DorvConnectSystemDataClass",  "<DorvDraftSystemDataClass",
                                  "<DorvFrontSystemDataClass",    "<DorvBracingSystemDataClass",
                                  "<DorvReportSelectClass",       "<DorvCompSystemDataClass",
                                  "<DorvRevisionSystemDataClass", "<DorvTreatmentSystemDataClass",
                                  "<DorvMaterialSystemDataClass"};
    qsizetype last = -1;
    for (const char* element : elementOrder) {
        const qsizetype at = text.indexOf(QString::fromLatin1(element));
        if (at < 0 && QLatin1String(element) == QLatin1String("<DorvFileDataClass")) {
            continue; // no recent jobs in a new record
        }
        ASSERT_GT(at, last) << element;
        last = at;
    }

    const auto read = ReadXmlBytes<DorvSystemDataClass>(written);
    ASSERT_TRUE(read);
    const auto* readFoot = static_cast<DorvFootSystemDataClass*>(read->GetOwned(sdo_footSystemData));
    EXPECT_EQ(readFoot->data().SafetyFactorUpLift, 2.5);
    EXPECT_EQ(readFoot->GetbeforePageNumber(), QStringLiteral("F"));
    EXPECT_EQ(readFoot->Getparent(), read.get());
    EXPECT_FALSE(
        static_cast<DorvBracingSystemDataClass*>(read->GetOwned(sdo_bracingSystemData))->data().ShowNode3D);
    EXPECT_EQ(static_cast<DorvCompSystemDataClass*>(read->GetOwned(sdo_compSystemData))
                  ->data()
                  .DeflectionDiagramScale,
              25);
    EXPECT_EQ(DocumentText(XmlBytesOf(*read)), text);
}

// -------------------- Parts made when first needed --------------------

// Every role of a record, for the parts below.
std::vector<DorvSystemDataObject> AllRoles()
{
    std::vector<DorvSystemDataObject> roles;
    for (int role = 0; role < sdo_Count; ++role) {
        roles.push_back(static_cast<DorvSystemDataObject>(role));
    }
    return roles;
}

TEST(SettingsRecordParts, ARecordNotYetAskedForItsPartsWritesAndSnapshotsThemAll)
{
    const auto untouched = NewRecord();
    const auto touched = NewRecord();
    for (const DorvSystemDataObject role : AllRoles()) {
        ASSERT_TRUE(touched->GetOwned(role)) << role;
    }
    EXPECT_EQ(XmlOf(*untouched), XmlOf(*touched));
    EXPECT_EQ(SnapshotOf(*untouched), SnapshotOf(*touched));

    const auto restored = SnapshotRoundTrip(*NewRecord());
    ASSERT_TRUE(restored);
    for (const DorvSystemDataObject role : AllRoles()) {
        EXPECT_EQ(restored->GetOwned(role)->Getparent(), restored.get()) << role;
    }
    touched->FixUp(); // as the restored copy's fix-up does
    EXPECT_EQ(SnapshotOf(*restored), SnapshotOf(*touched));
}

// A record whose every part tells its role by its values, written the same on every day and machine.
std::unique_ptr<DorvSystemDataClass> RecordWithEveryPartDistinct()
{
    auto record = FilledRecord(true);
    FillOwnedObjects(*record);
    record->data().PrintDateTime = 45000.25;
    record->FixUp(); // three hot keys
    record->FindHotKey(hkt_Delete)->Setkey(46);
    int32_t size = 20;
    for (const DorvSystemDataObject role : AllRoles()) {
        if (auto* font = dynamic_cast<DorvFontClass*>(record->GetOwned(role))) {
            font->Setsize(size++);
        } else if (DorvRoundingClass* rounding = record->GetRounding(role)) {
            rounding->SetRounding(size++ % 7, 1, 10);
        }
    }
    return record;
}

// The children's order is pinned: the file text by its digest, taken from the record's writing before
// its parts were declared in a table, and the snapshot as the record's class ID, the lists' items, the
// parts in their snapshot order (fonts, schedule font, company, roundings, module sections) and the end
// of the children.
TEST(SettingsRecordParts, ChildrenKeepTheirFileTextAndSnapshotOrder)
{
    const auto record = RecordWithEveryPartDistinct();
    const QString text = DocumentText(XmlBytesOf(*record));
    EXPECT_EQ(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString(),
              std::string("09e4afb9df8c423871fe5b831edcfab9d3db5ae03e096b51e78e3022eae8c08f"));

    std::vector<DorvObjectClass*> children;
    for (const DorvOwnedListBase* list : std::initializer_list<const DorvOwnedListBase*>{
             &record->GetfileDataList(), &record->GetprojectTypeList(), &record->GethotKeyList()}) {
        for (DorvObjectClass* item : *list) {
            children.push_back(item);
        }
    }
    for (const DorvSystemDataObject role :
         {sdo_systemFont,        sdo_summaryTitleFont,   sdo_appTitleFont,        sdo_reportTitleFont,
          sdo_itemTitleFont,     sdo_hintFont,           sdo_systemCADFont,       sdo_scheduleFont,
          sdo_companyData,       sdo_forceRound,         sdo_momentRound,         sdo_pressureRound,
          sdo_distanceRound,     sdo_areaRound,          sdo_inertiaRound,        sdo_stressRatioRound,
          sdo_stressRound,       sdo_volumeRound,        sdo_angleRound,          sdo_roreroSystemData,
          sdo_bracingSystemData, sdo_connectSystemData,  sdo_draftSystemData,     sdo_footSystemData,
          sdo_frontSystemData,   sdo_loadSystemData,     sdo_windSystemData,      sdo_reportSelect,
          sdo_compSystemData,    sdo_revisionSystemData, sdo_treatmentSystemData, sdo_materialSystemData}) {
        children.push_back(record->GetOwned(role));
    }
    ASSERT_EQ(children.size(), 2u + 1u + 3u + sdo_Count);
    DorvStream end;
    end.writeInt32(0);
    const QByteArray head = SnapshotHead(record->GetClassID(), children) + end.data();
    const QByteArray snapshot = SnapshotOf(*record);
    EXPECT_EQ(snapshot.left(head.size()), head);
}

TEST(SettingsRecordParts, PartsAFileLacksAreMadeAndFixedUpWithTheRecord)
{
    const auto read = ReadXmlBytes<DorvSystemDataClass>(
        ElementDocument(QStringLiteral("DorvSystemDataClass"), QStringLiteral("PrintColor=\"0\"")));
    ASSERT_TRUE(read);
    read->FixUp();
    for (const DorvSystemDataObject role : AllRoles()) {
        ASSERT_TRUE(read->GetOwned(role)) << role;
        EXPECT_EQ(read->GetOwned(role)->Getparent(), read.get()) << role;
    }
    const auto made = NewRecord();
    made->FixUp();
    EXPECT_EQ(XmlOf(*read), XmlOf(*made));
}

TEST(SettingsRecordParts, CopyFromARecordNotYetAskedForItsPartsResetsTheTargetsParts)
{
    const auto target = NewRecord();
    static_cast<DorvFootSystemDataClass*>(target->GetOwned(sdo_footSystemData))->data().SafetyFactorUpLift =
        2.5;
    target->GetRounding(sdo_volumeRound)->SetRounding(3, 2, 100);
    static_cast<DorvFontClass*>(target->GetOwned(sdo_hintFont))->Setsize(31);

    NewRecord()->PastePropertiesTo(*target, true);
    const auto reference = NewRecord();
    for (const DorvSystemDataObject role : AllRoles()) {
        if (role != sdo_companyData) {
            EXPECT_EQ(XmlOf(*target->GetOwned(role)), XmlOf(*reference->GetOwned(role))) << role;
        }
    }
}

} // namespace
