#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/settings/schedule_settings.h"
#include "settings_test_support.h"

#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

Rows HeaderRows(const DorvScheduleSystemDataClass& section)
{
    Rows rows;
    for (int index = 1; index <= section.GetnumberOfScheduleHeaders(); ++index) {
        const DorvScheduleHeaderClass* header = section.GetScheduleHeader(index);
        rows.emplace_back(header->Getname(), header->GetcaptionText());
    }
    return rows;
}

void AddHeaders(DorvScheduleSystemDataClass& section, const QString& prefix, int count)
{
    for (int index = 1; index <= count; ++index) {
        DorvScheduleHeaderClass* header = section.CreateAndAddScheduleHeader();
        header->Setname(prefix + QString::number(index));
        header->SetcaptionText(prefix.left(1) + QString::number(index));
    }
}

} // namespace

TEST(ScheduleHeader, WritesCaptionAndAlignmentAndKeepsSixtyCharacters)
{
    auto header = DorvCreate<DorvScheduleHeaderClass>(nullptr);
    EXPECT_EQ(header->GetcaptionAlignment(), taCenter);
    const DorvXmlAttributes defaults = AttributesOf(*header);
    ASSERT_EQ(defaults.count(), 2);
    EXPECT_EQ(defaults.value(QStringLiteral("CaptionText")), QString());
    EXPECT_EQ(defaults.value(QStringLiteral("CaptionAlignment")), QStringLiteral("taCenter"));

    const QString longCaption = QString(58, u'x') + QStringLiteral("&<>\"");
    header->SetcaptionText(longCaption);
    EXPECT_EQ(header->GetcaptionText(), longCaption.left(60));
    header->SetcaptionAlignment(taRightJustify);
    const auto copy = XmlRoundTrip(*header);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetcaptionText(), longCaption.left(60));
    EXPECT_EQ(copy->GetcaptionAlignment(), taRightJustify);

    const auto read = ReadXml<DorvScheduleHeaderClass>(
        QStringLiteral("<DorvScheduleHeaderClass CaptionText=\"%1\" CaptionAlignment=\"TALEFTJUSTIFY\"/>")
            .arg(QString(70, u'y')));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetcaptionText(), QString(60, u'y'));
    EXPECT_EQ(read->GetcaptionAlignment(), taLeftJustify);
}

TEST(ScheduleSettings, ANewSectionHasBothLayoutsAndNoHeaders)
{
    auto section = DorvCreate<DorvScheduleSystemDataClass>(nullptr);
    ASSERT_NE(section->GetviewData(), nullptr);
    ASSERT_NE(section->GetviewDataCAD(), nullptr);
    EXPECT_EQ(section->GetviewData()->ClassName(), QStringLiteral("DorvViewDataClass"));
    EXPECT_EQ(section->GetnumberOfScheduleHeaders(), 0);
    EXPECT_THROW(section->GetScheduleHeader(1), EListError);
    EXPECT_EQ(ElementNames(XmlOf(*section)).mid(0, 3),
              QStringList({"DorvScheduleSystemDataClass", "DorvViewDataClass", "DorvViewDataCADClass"}));
}

TEST(ScheduleSettings, ChildrenAreWrittenLayoutsFirstThenHeadersThenTheSection)
{
    auto section = DorvCreate<DorvScheduleSystemDataClass>(nullptr);
    AddHeaders(*section, QStringLiteral("Header "), 2);
    const QStringList names = ElementNames(XmlOf(*section));
    ASSERT_GE(names.size(), 6);
    EXPECT_EQ(names.mid(1, 5),
              QStringList({"DorvViewDataClass", "DorvViewDataCADClass", "DorvScheduleHeaderClass",
                           "DorvScheduleHeaderClass", "DorvApplicationSettingsClass"}));
}

TEST(ScheduleSettings, RestoredLayoutsGoByClassAndHeadersAreAppended)
{
    const auto section = ReadXml<DorvScheduleSystemDataClass>(
        QStringLiteral("<DorvScheduleSystemDataClass StartPageNumber=\"3\">"
                       "<DorvViewDataCADClass TotalWidth=\"0.5\"/>"
                       "<DorvScheduleHeaderClass Name=\"A\" CaptionText=\"a\"/>"
                       "<DorvViewDataClass TotalWidth=\"0.7\"/>"
                       "<DorvScheduleHeaderClass Name=\"B\" CaptionText=\"b\"/>"
                       "<DorvLastScreenPositionClass FormLeft=\"9\"/>"
                       "</DorvScheduleSystemDataClass>"));
    ASSERT_NE(section, nullptr);
    EXPECT_DOUBLE_EQ(section->GetviewData()->GettotalWidth(), 0.7);
    EXPECT_DOUBLE_EQ(section->GetviewDataCAD()->GettotalWidth(), 0.5);
    EXPECT_EQ(HeaderRows(*section), Rows({{"A", "a"}, {"B", "b"}}));
    EXPECT_EQ(section->GetScheduleHeader(2)->Getparent(), section.get());
    EXPECT_EQ(section->GetstartPageNumber(), 3);
    EXPECT_EQ(section->GetviewBitmapPosition()->GetformLeft(), 9);
}

TEST(ScheduleSettings, AnUndoRestoreReplacesTheHeaders)
{
    auto section = DorvCreate<DorvScheduleSystemDataClass>(nullptr);
    AddHeaders(*section, QStringLiteral("Old "), 3);
    auto other = DorvCreate<DorvScheduleSystemDataClass>(nullptr);
    AddHeaders(*other, QStringLiteral("New "), 2);
    DorvStream stream(SnapshotOf(*other));
    section->RestoreItUndoRedo(stream);
    EXPECT_EQ(HeaderRows(*section), Rows({{"New 1", "N1"}, {"New 2", "N2"}}));
}

TEST(ScheduleSettings, PasteChangesTheHeadersOfTheSourcesPositionsAndKeepsTheRest)
{
    auto source = DorvCreate<DorvScheduleSystemDataClass>(nullptr);
    AddHeaders(*source, QStringLiteral("Source "), 4);
    source->GetviewDataCAD()->SetthirdColWidth(0.3);

    auto longer = DorvCreate<DorvScheduleSystemDataClass>(nullptr);
    AddHeaders(*longer, QStringLiteral("Target "), 6);
    source->PastePropertiesTo(*longer, true);
    EXPECT_EQ(HeaderRows(*longer), Rows({{"Source 1", "S1"},
                                         {"Source 2", "S2"},
                                         {"Source 3", "S3"},
                                         {"Source 4", "S4"},
                                         {"Target 5", "T5"},
                                         {"Target 6", "T6"}}));
    EXPECT_DOUBLE_EQ(longer->GetviewDataCAD()->GetthirdColWidth(), 0.3);

    auto shorter = DorvCreate<DorvScheduleSystemDataClass>(nullptr);
    AddHeaders(*shorter, QStringLiteral("Target "), 1);
    source->PastePropertiesTo(*shorter, true);
    EXPECT_EQ(HeaderRows(*shorter), HeaderRows(*source));
}

TEST(ScheduleSettings, RevisionSettingsGainTheMissingStandardHeaders)
{
    const Rows standard{{"Revision name", "Name"},
                        {"Revision description", "Description"},
                        {"Revision date", "Date"},
                        {"User Initials", "User Init"}};

    auto empty = DorvCreate<DorvRevisionSystemDataClass>(nullptr);
    empty->FixUp();
    EXPECT_EQ(HeaderRows(*empty), standard);
    for (int index = 1; index <= 4; ++index) {
        EXPECT_EQ(empty->GetScheduleHeader(index)->GetcaptionAlignment(), taCenter);
    }
    empty->FixUp();
    EXPECT_EQ(empty->GetnumberOfScheduleHeaders(), 4);

    // Headers already there stay as they are; only positions 3 and 4 are added.
    const auto two = ReadXml<DorvRevisionSystemDataClass>(QStringLiteral(
        "<DorvRevisionSystemDataClass>"
        "<DorvScheduleHeaderClass Name=\"Rev\" CaptionText=\"R\" CaptionAlignment=\"taLeftJustify\"/>"
        "<DorvScheduleHeaderClass Name=\"Text\" CaptionText=\"T\"/>"
        "</DorvRevisionSystemDataClass>"));
    ASSERT_NE(two, nullptr);
    two->FixUp();
    EXPECT_EQ(HeaderRows(*two), Rows({{"Rev", "R"}, {"Text", "T"}, standard[2], standard[3]}));
    EXPECT_EQ(two->GetScheduleHeader(1)->GetcaptionAlignment(), taLeftJustify);
}

TEST(ScheduleSettings, TreatmentSettingsStartWithTheirOwnWidthsAndHeaders)
{
    auto section = DorvCreate<DorvTreatmentSystemDataClass>(nullptr);
    EXPECT_FALSE(section->Getmodified());
    for (DorvViewDataClass* layout :
         {section->GetviewData(), static_cast<DorvViewDataClass*>(section->GetviewDataCAD())}) {
        EXPECT_DOUBLE_EQ(layout->GetfirstColWidth(), 0.1);
        EXPECT_DOUBLE_EQ(layout->GetsecondColWidth(), 0.9);
        EXPECT_FALSE(layout->Getmodified());
        // The layout's own default second width is 0.6, so 0.9 is written; the first width is not.
        EXPECT_EQ(AttributeNames(*layout), QStringList({"SecondColWidth"}));
        EXPECT_EQ(AttributesOf(*layout).value(QStringLiteral("SecondColWidth")), QStringLiteral("0.9"));
    }

    section->FixUp();
    EXPECT_EQ(HeaderRows(*section),
              Rows({{"Treatment name", "Name"}, {"Treatment description", "Description"}}));
}
