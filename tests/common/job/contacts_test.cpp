#include <gtest/gtest.h>

#include "common/job/contacts.h"
#include "common/settings/settings_collection.h"
#include "platform/legacy_ini.h"
#include "support/model_round_trips.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

using Contact = DorvClientDataClass;

// One text property of the contact, company and user records: how to make the record, its setter, its
// getter and its capacity in characters.
enum RecordLevel
{
    rl_Contact,
    rl_Company,
    rl_User
};

struct TextProperty
{
    const char* name;
    RecordLevel level;
    std::function<std::unique_ptr<DorvObjectClass>()> create;
    std::function<void(DorvObjectClass&, const QString&)> set;
    std::function<QString(const DorvObjectClass&)> get;
    int capacity;
};

template <class T>
TextProperty Text(const char* name, void (T::*setter)(const QString&), QString (T::*getter)() const,
                  int capacity)
{
    const RecordLevel level = std::is_same_v<T, DorvUserDataClass>      ? rl_User
                              : std::is_same_v<T, DorvCompanyDataClass> ? rl_Company
                                                                        : rl_Contact;
    return {
        name,
        level,
        [] { return std::unique_ptr<DorvObjectClass>(DorvCreate<T>(nullptr)); },
        [setter](DorvObjectClass& object, const QString& text) { (static_cast<T&>(object).*setter)(text); },
        [getter](const DorvObjectClass& object) { return (static_cast<const T&>(object).*getter)(); },
        capacity};
}

std::vector<TextProperty> TextProperties()
{
    using Company = DorvCompanyDataClass;
    using User = DorvUserDataClass;
    return {
        Text<Contact>("address", &Contact::Setaddress, &Contact::Getaddress, 60),
        Text<Contact>("address2", &Contact::Setaddress2, &Contact::Getaddress2, 60),
        Text<Contact>("suburb", &Contact::Setsuburb, &Contact::Getsuburb, 40),
        Text<Contact>("state", &Contact::Setstate, &Contact::Getstate, 8),
        Text<Contact>("postCode", &Contact::SetpostCode, &Contact::GetpostCode, 8),
        Text<Contact>("addressMap", &Contact::SetaddressMap, &Contact::GetaddressMap, 16),
        Text<Contact>("phone", &Contact::Setphone, &Contact::Getphone, 16),
        Text<Contact>("fax", &Contact::Setfax, &Contact::Getfax, 16),
        Text<Contact>("mobile", &Contact::Setmobile, &Contact::Getmobile, 16),
        Text<Contact>("emailAddress", &Contact::SetemailAddress, &Contact::GetemailAddress, 128),
        Text<Contact>("companyName", &Contact::SetcompanyName, &Contact::GetcompanyName, 128),
        Text<Contact>("companyNumber", &Contact::SetcompanyNumber, &Contact::GetcompanyNumber, 25),
        Text<Company>("userName", &Company::SetuserName, &Company::GetuserName, 80),
        Text<Company>("userInitials", &Company::SetuserInitials, &Company::GetuserInitials, 4),
        Text<Company>("userEmailAddress", &Company::SetuserEmailAddress, &Company::GetuserEmailAddress, 128),
        Text<User>("initials", &User::Setinitials, &User::Getinitials, 4),
        Text<User>("regNumber", &User::SetregNumber, &User::GetregNumber, 20),
        Text<User>("qualification", &User::Setqualification, &User::Getqualification, 80),
        Text<User>("user emailAddress", &User::SetemailAddress, &User::GetemailAddress, 128),
    };
}

// Every text keeps the characters that fit, marks its record only on an exact change (letter case
// included), and no field is left out of the marking.
TEST(Contacts, EveryTextIsCutToItsCapacityAndMarksOnlyAnExactChange)
{
    for (const TextProperty& p : TextProperties()) {
        SCOPED_TRACE(p.name);
        std::unique_ptr<DorvObjectClass> record = p.create();
        record->Setcalculated(true);
        const QString tooLong = QString(p.capacity, u'a') + QStringLiteral("XYZ");
        p.set(*record, tooLong);
        EXPECT_EQ(p.get(*record), QString(p.capacity, u'a'));
        EXPECT_TRUE(record->Getmodified());

        record->ReSetModified();
        p.set(*record, tooLong);
        EXPECT_FALSE(record->Getmodified()) << "the same text again";

        p.set(*record, QString(p.capacity, u'A'));
        EXPECT_TRUE(record->Getmodified()) << "a text differing in letter case only";
        EXPECT_TRUE(record->Getcalculated()) << "a text of these records asks for no calculation";
    }
}

// Each role is told by its class alone: a contact writes its twelve texts, empty ones included, under
// its class's element, and reads back as that class.
TEST(Contacts, EachRoleWritesEveryTextUnderItsOwnElement)
{
    const std::vector<std::unique_ptr<Contact>> roles = [] {
        std::vector<std::unique_ptr<Contact>> made;
        made.push_back(DorvCreate<DorvClientClass>(nullptr));
        made.push_back(DorvCreate<DorvJobDataClass>(nullptr));
        made.push_back(DorvCreate<DorvArchitectClass>(nullptr));
        made.push_back(DorvCreate<DorvGeologistClass>(nullptr));
        made.push_back(DorvCreate<DorvBuilderClass>(nullptr));
        made.push_back(DorvCreate<DorvBuildingSurveyorClass>(nullptr));
        return made;
    }();
    for (const auto& contact : roles) {
        SCOPED_TRACE(contact->ClassName().toStdString());
        const QString xml = XmlOf(*contact);
        EXPECT_TRUE(xml.contains(u'<' + contact->ClassName() + u' '));
        for (const char* name : {"Address", "Address2", "Suburb", "State", "PostCode", "AddressMap", "Phone",
                                 "Fax", "Mobile", "EmailAddress", "CompanyName", "CompanyNumber"}) {
            EXPECT_TRUE(xml.contains(QStringLiteral(" %1=\"\"").arg(QLatin1StringView(name)))) << name;
        }
        EXPECT_FALSE(xml.contains(QStringLiteral("Import"))) << "the import mark is not a file field";

        contact->Setname(QStringLiteral("Smith & Sons"));
        contact->Setfax(QStringLiteral("07 3333 4444"));
        contact->Setimport(true);
        const std::unique_ptr<Contact> read = ReadXml<Contact>(XmlOf(*contact));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->ClassName(), contact->ClassName());
        EXPECT_EQ(read->Getname(), QStringLiteral("Smith & Sons"));
        EXPECT_EQ(read->Getfax(), QStringLiteral("07 3333 4444"));
        EXPECT_FALSE(read->Getimport());

        const std::unique_ptr<Contact> restored = SnapshotRoundTrip(*contact);
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->ClassName(), contact->ClassName());
        EXPECT_TRUE(restored->Getimport()) << "snapshots keep the import mark";
    }
}

TEST(Contacts, ClearDataEmptiesNameAndTextsAndKeepsTheImportMark)
{
    auto contact = DorvCreate<DorvArchitectClass>(nullptr);
    contact->Setname(QStringLiteral("Jones"));
    for (const TextProperty& p : TextProperties()) {
        if (p.level == rl_Contact) {
            p.set(*contact, QStringLiteral("x"));
        }
    }
    contact->Setimport(true);
    contact->ReSetModified();

    contact->ClearData();

    EXPECT_TRUE(contact->Getname().isEmpty());
    for (const TextProperty& p : TextProperties()) {
        if (p.level == rl_Contact) {
            EXPECT_TRUE(p.get(*contact).isEmpty()) << p.name;
        }
    }
    EXPECT_TRUE(contact->Getimport());
    EXPECT_TRUE(contact->Getmodified());
}

// A section of the older INI client file fills a contact by its own key names; the company number is
// not among them.
TEST(Contacts, ALegacySectionFillsTheContactByItsKeyNames)
{
    const TDrvIniFile file = TDrvIniFile::FromText(QStringLiteral("[Smith Builders]\r\n"
                                                                  "Address=1 Short St\r\n"
                                                                  "Town=Carina\r\n"
                                                                  "Map=UBD 123 C4\r\n"
                                                                  "email=info@smith.example\r\n"
                                                                  "PostCode=4152\r\n"
                                                                  "CompanyNumber=ABN 1\r\n"
                                                                  "Suburb=not a key of the file\r\n"));
    auto contact = DorvCreate<DorvBuilderClass>(nullptr);
    contact->SetcompanyNumber(QStringLiteral("kept"));
    contact->Setphone(QStringLiteral("emptied"));

    contact->SetPropertiesFromFile(file, QStringLiteral("Smith Builders"));

    EXPECT_EQ(contact->Getname(), QStringLiteral("Smith Builders"));
    EXPECT_EQ(contact->Getaddress(), QStringLiteral("1 Short St"));
    EXPECT_EQ(contact->Getsuburb(), QStringLiteral("Carina"));
    EXPECT_EQ(contact->GetaddressMap(), QStringLiteral("UBD 123 C4"));
    EXPECT_EQ(contact->GetemailAddress(), QStringLiteral("info@smith.example"));
    EXPECT_EQ(contact->GetpostCode(), QStringLiteral("4152"));
    EXPECT_EQ(contact->GetcompanyNumber(), QStringLiteral("kept"));
    EXPECT_TRUE(contact->Getphone().isEmpty()) << "a missing key gives an empty text";
}

} // namespace
