#include <gtest/gtest.h>

#include "support/model_round_trips.h"

#include "base/dorv_exception.h"
#include "common/core/common_data.h"
#include "common/core/dorv_stream.h"
#include "common/core/object_reader.h"
#include "common/core/xml_writer.h"

#include <QBuffer>
#include <QtEndian>

namespace {

// Class ID, the terminator of the (empty) children, then the base record of 188 bytes.
constexpr qsizetype CommonRecordOffset = 4 + 4 + 188;

QString Repeated(const char* pattern, int times)
{
    return QString::fromLatin1(pattern).repeated(times);
}

} // namespace

TEST(CommonDataRecord, HasFiveHundredTwentyBytesFromItsLayout)
{
    // recordSize 4 bytes + (255 + 1) UTF-16 code units = 516, Import one byte = 517, rounded up to the
    // 4-byte alignment of the int32: 520.
    EXPECT_EQ(DorvCommonDataClass::RecordSize(), 520);

    auto note = DorvCreate<DorvNotesClass>(nullptr);
    note->Setdescription(QStringLiteral("Hi"));
    note->Setimport(true);
    const QByteArray bytes = SnapshotOf(*note);

    ASSERT_EQ(bytes.size(), CommonRecordOffset + 520);
    const QByteArray record = bytes.mid(CommonRecordOffset);
    EXPECT_EQ(Int32At(record, 0), 520);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 4), u'H');
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 6), u'i');
    EXPECT_EQ(record.mid(8, 508), QByteArray(508, '\0')) << "terminator and unused code units are zero";
    EXPECT_EQ(record[516], 1) << "Import";
    EXPECT_EQ(record.mid(517), QByteArray(3, '\0')) << "padding";
}

TEST(CommonDataRecord, SnapshotsRestoreEachClassWithItsFields)
{
    struct Case
    {
        std::unique_ptr<DorvCommonDataClass> object;
        const DorvClassType& type;
    };
    Case cases[] = {{DorvCreate<DorvNotesClass>(nullptr), DorvClassOf<DorvNotesClass>()},
                    {DorvCreate<DorvDescriptionClass>(nullptr), DorvClassOf<DorvDescriptionClass>()}};
    for (Case& c : cases) {
        c.object->Setname(QStringLiteral("Bracing"));
        c.object->Setdescription(Repeated("x", 254) + QStringLiteral("\u00e9"));
        c.object->Setimport(true);
        DorvStream stream(SnapshotOf(*c.object));

        const auto restored = DorvObjectClass::RestoreFromStream(stream, nullptr, false);
        ASSERT_TRUE(c.type.isInstance(restored.get())) << c.type.name.toStdString();
        const auto& data = dynamic_cast<const DorvCommonDataClass&>(*restored);
        EXPECT_EQ(data.ClassName(), c.type.name);
        EXPECT_EQ(data.Getname(), QStringLiteral("Bracing"));
        EXPECT_EQ(data.Getdescription(), c.object->Getdescription());
        EXPECT_TRUE(data.Getimport());
        EXPECT_TRUE(stream.atEnd());
    }
}

TEST(CommonDataRecord, ARecordOfAnotherSizeIsRefusedWithTheClassName)
{
    auto description = DorvCreate<DorvDescriptionClass>(nullptr);
    ExpectRecordSizeRefused(SnapshotOf(*description), CommonRecordOffset, 516,
                            QStringLiteral("DorvCommonDataClass"));

    DorvStream truncated(SnapshotOf(*description).left(CommonRecordOffset + 100));
    EXPECT_THROW(DorvObjectClass::RestoreFromStream(truncated, nullptr, false), EReadError);
}

TEST(CommonData, DescriptionsAreCutTo255AndOnlyARealChangeMarks)
{
    auto owner = DorvCreate<DorvObjectClass>(nullptr);
    auto note = DorvCreate<DorvNotesClass>(owner.get());
    EXPECT_TRUE(note->Getdescription().isEmpty());
    EXPECT_FALSE(note->Getmodified());

    const QString longText = Repeated("0123456789", 30); // 300 characters
    note->Setdescription(longText);
    EXPECT_EQ(note->Getdescription(), longText.left(255));
    EXPECT_TRUE(note->Getmodified());
    EXPECT_TRUE(owner->Getmodified()) << "the change travels up to the owner";

    struct Step
    {
        QString text;
        bool marks;
    };
    const Step steps[] = {
        {longText, false},           // the same over-long text again
        {longText.left(255), false}, // the stored text itself
        {longText.left(254), true},  // one character shorter
        {QStringLiteral("Note a"), true},
        {QStringLiteral("Note A"), true}, // case counts
        {QString(), true},
    };
    for (const Step& step : steps) {
        note->ReSetModified();
        note->Setdescription(step.text);
        EXPECT_EQ(note->Getmodified(), step.marks) << step.text.toStdString();
        EXPECT_EQ(note->Getdescription(), step.text.left(255));
    }
}

TEST(CommonData, PastingCopiesTheDescriptionAndTheNameWhenAsked)
{
    auto source = DorvCreate<DorvDescriptionClass>(nullptr);
    source->Setname(QStringLiteral("Timber"));
    source->Setdescription(QStringLiteral("Seasoned hardwood F17"));
    source->Setimport(true);

    for (const bool copyName : {true, false}) {
        auto target = DorvCreate<DorvDescriptionClass>(nullptr);
        source->PastePropertiesTo(*target, copyName);
        EXPECT_EQ(target->Getdescription(), source->Getdescription());
        EXPECT_EQ(target->Getname(), copyName ? source->Getname() : QString());
        EXPECT_FALSE(target->Getimport()) << "the import selection belongs to the collection";
    }

    // Onto an object that has no description only the base properties go.
    auto plain = DorvCreate<DorvObjectClass>(nullptr);
    source->PastePropertiesTo(*plain, true);
    EXPECT_EQ(plain->Getname(), QStringLiteral("Timber"));
}

TEST(CommonData, DescriptionAttributeIsAlwaysWrittenAndEscaped)
{
    struct Case
    {
        QString description;
        QString attribute; // as EscapeXmlText stores it: & " < > ^ become ^1^ ^2^ ^3^ ^4^ ^0^
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("Plain"), QStringLiteral("Plain")},
        {QStringLiteral("A & B <2> \"x\" ^"), QStringLiteral("A ^1^ B ^3^2^4^ ^2^x^2^ ^0^")},
    };
    for (const Case& c : cases) {
        auto note = DorvCreate<DorvNotesClass>(nullptr);
        note->Setdescription(c.description);
        DorvXmlAttributes attributes;
        note->SaveXMLAttributes(attributes);
        ASSERT_EQ(attributes.count(), 1) << "no Name for an object without one, Description always";
        EXPECT_EQ(attributes.name(0), QStringLiteral("Description"));
        EXPECT_EQ(attributes.value(0), c.attribute);
    }
}

TEST(CommonData, ADescriptionWithAnAmpersandAndALineBreakSurvivesADataFile)
{
    auto note = DorvCreate<DorvNotesClass>(nullptr);
    note->Setname(QStringLiteral("N1"));
    note->Setdescription(QStringLiteral("Bolts & nuts\r\nsecond line\nthird"));

    const auto restored = XmlRoundTrip(*note);
    const auto* notes = dynamic_cast<const DorvNotesClass*>(restored.get());
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Getname(), QStringLiteral("N1"));
    EXPECT_EQ(notes->Getdescription(), note->Getdescription());
    EXPECT_FALSE(note->Getmodified()) << "writing the object marks it saved";
}

TEST(CommonData, RestoringAttributesIgnoresCaseAndCutsTheText)
{
    auto description = DorvCreate<DorvDescriptionClass>(nullptr);
    description->RestoreAttribute(QStringLiteral("dEsCrIpTiOn"), QStringLiteral("x ^1^ y"));
    EXPECT_EQ(description->Getdescription(), QStringLiteral("x & y"));
    EXPECT_FALSE(description->Getmodified()) << "reading a file is no change";

    description->RestoreAttribute(QStringLiteral("Description"), Repeated("ab", 200));
    EXPECT_EQ(description->Getdescription(), Repeated("ab", 200).left(255));

    description->RestoreAttribute(QStringLiteral("Name"), QStringLiteral("Wall"));
    EXPECT_EQ(description->Getname(), QStringLiteral("Wall")) << "other attributes go to the base";
    EXPECT_EQ(description->Getdescription(), Repeated("ab", 200).left(255));
}

TEST(CommonDataRegistration, DescriptionIsRegisteredBeforeNotes)
{
    const int32_t descriptionID = DorvObjectClass::GetClassID<DorvDescriptionClass>();
    const int32_t notesID = DorvObjectClass::GetClassID<DorvNotesClass>();
    EXPECT_EQ(notesID, descriptionID + 1);
    EXPECT_EQ(DorvObjectClass::GetClassReferenceByName(QStringLiteral("DORVNOTESCLASS")),
              &DorvClassOf<DorvNotesClass>());
    EXPECT_EQ(DorvObjectClass::GetClassReferenceByID(descriptionID), &DorvClassOf<DorvDescriptionClass>());
}

TEST(CommonDataLists, HandOutTheirItemsByOneBasedPosition)
{
    DorvNotesListClass notes(nullptr);
    DorvDescriptionListClass descriptions(nullptr);
    for (const char* text : {"first", "second"}) {
        auto note = DorvCreate<DorvNotesClass>(nullptr);
        note->Setdescription(QString::fromLatin1(text));
        notes.Add(std::move(note));
        auto description = DorvCreate<DorvDescriptionClass>(nullptr);
        description->Setdescription(QString::fromLatin1(text).toUpper());
        descriptions.Add(std::move(description));
    }
    EXPECT_EQ(notes.GetItem(1)->Getdescription(), QStringLiteral("first"));
    EXPECT_EQ(notes.GetItem(2)->Getdescription(), QStringLiteral("second"));
    EXPECT_EQ(descriptions.GetItem(2)->Getdescription(), QStringLiteral("SECOND"));
    EXPECT_THROW(notes.GetItem(0), EListError);
    EXPECT_THROW(descriptions.GetItem(3), EListError);
}
