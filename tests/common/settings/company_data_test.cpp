#include <gtest/gtest.h>

#include "common/settings/company_data.h"
#include "settings_test_helpers.h"

namespace {

TEST(CompanyData, EveryTextIsWrittenCutAndReadBack)
{
    auto company = DorvCreate<DorvCompanyDataClass>(nullptr);
    const QString emptyText = DocumentText(XmlBytesOf(*company));
    for (const char* name :
         {"Address", "Suburb", "CompanyNumber", "UserName", "UserInitials", "UserEmailAddress"}) {
        EXPECT_TRUE(emptyText.contains(QStringLiteral(" %1=\"\"").arg(QString::fromLatin1(name)))) << name;
    }
    company->SetcompanyName(QStringLiteral("Structures <&> Co"));
    company->Setstate(QStringLiteral("Queensland")); // 8 characters kept
    company->SetuserInitials(QStringLiteral("ABCDEF"));
    company->Setimport(true);
    EXPECT_EQ(company->Getstate(), QStringLiteral("Queensla"));
    EXPECT_EQ(company->GetuserInitials(), QStringLiteral("ABCD"));
    company->ReSetModified();
    company->Setstate(QStringLiteral("Queensland"));
    EXPECT_FALSE(company->Getmodified()) << "the same over-long text again is no change";

    const auto read = ReadXmlBytes<DorvCompanyDataClass>(XmlBytesOf(*company));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetcompanyName(), QStringLiteral("Structures <&> Co"));
    EXPECT_EQ(read->GetuserInitials(), QStringLiteral("ABCD"));
    EXPECT_FALSE(read->Getimport()); // in memory and snapshots only

    const auto restored = SnapshotRoundTrip(*company);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->Getimport());
    EXPECT_EQ(SnapshotOf(*restored), SnapshotOf(*company));
}

// Pasting copies the texts of both levels and marks the target modified only when a text of either
// level changes; the run-time import mark stays the target's.
TEST(CompanyData, PasteCopiesTextsAndMarksOnlyAChange)
{
    auto source = DorvCreate<DorvCompanyDataClass>(nullptr);
    source->Setsuburb(QStringLiteral("Fortitude Valley"));
    source->SetuserName(QStringLiteral("J. Citizen"));
    source->Setimport(true);
    struct Case
    {
        const char* what;
        void (*prepare)(DorvCompanyDataClass&);
        bool marked;
    };
    const Case cases[] = {
        {"all texts differ", [](DorvCompanyDataClass&) {}, true},
        {"only the contact level differs",
         [](DorvCompanyDataClass& target) { target.SetuserName(QStringLiteral("J. Citizen")); }, true},
        {"only the company level differs",
         [](DorvCompanyDataClass& target) { target.Setsuburb(QStringLiteral("Fortitude Valley")); }, true},
        {"nothing differs",
         [](DorvCompanyDataClass& target) {
             target.Setsuburb(QStringLiteral("Fortitude Valley"));
             target.SetuserName(QStringLiteral("J. Citizen"));
         },
         false},
    };
    for (const Case& c : cases) {
        auto target = DorvCreate<DorvCompanyDataClass>(nullptr);
        c.prepare(*target);
        target->ReSetModified();
        source->PastePropertiesTo(*target, false);
        EXPECT_EQ(target->Getmodified(), c.marked) << c.what;
        EXPECT_EQ(target->Getsuburb(), QStringLiteral("Fortitude Valley")) << c.what;
        EXPECT_EQ(target->GetuserName(), QStringLiteral("J. Citizen")) << c.what;
        EXPECT_FALSE(target->Getimport()) << c.what;
    }
}

} // namespace
