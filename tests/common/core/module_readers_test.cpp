#include <gtest/gtest.h>

#include "common/core/common_data.h"
#include "common/core/module_readers.h"
#include "common/core/progress.h"
#include "common/settings/module_sections.h"
#include "common/settings/report_selections.h"
#include "common/settings/settings_elements.h"
#include "common/settings/settings_record.h"
#include "common/settings/view_settings.h"
#include "support/model_round_trips.h"
#include "test_classes.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

// Members and model groups of a common-data collection, as the model-group step sees them.
class TestGroupCollectionClass : public DorvObjectClass, public DorvModelGroupAssignment
{
public:
    using DorvObjectClass::DorvObjectClass;

    std::vector<std::unique_ptr<DorvObjectClass>> groups;
    std::vector<std::unique_ptr<DorvObjectClass>> members;
    std::map<QString, QString> memberGroups; // member name to the group name it was given
    bool defaultsMade = false;

    // A member for each attribute "Member<i>", a group for each "Group<i>".
    void RestoreAttribute(const QString& name, const QString& value) override
    {
        if (name.startsWith(QLatin1StringView("Member"))) {
            members.push_back(Named(value));
        } else if (name.startsWith(QLatin1StringView("Group"))) {
            groups.push_back(Named(value));
        } else {
            DorvObjectClass::RestoreAttribute(name, value);
        }
    }

    int GetnumberOfModelGroups() const override { return static_cast<int>(groups.size()); }
    void SetModelGroupDefaults() override
    {
        defaultsMade = true;
        groups.push_back(Named(QStringLiteral("Roof")));
        groups.push_back(Named(QStringLiteral("Wall")));
    }
    DorvObjectClass* GetModelGroup(int index) const override
    {
        return groups.at(static_cast<size_t>(index - 1)).get();
    }
    DorvObjectClass* GetModelGroupByName(const QString& name) const override { return Find(groups, name); }
    DorvObjectClass* GetMemberByName(const QString& name) const override { return Find(members, name); }
    void SetMemberModelGroupName(DorvObjectClass& member, const QString& groupName) override
    {
        memberGroups[member.Getname()] = groupName;
    }

private:
    std::unique_ptr<DorvObjectClass> Named(const QString& name)
    {
        auto object = DorvCreate<TestLeafClass>(this);
        object->Setname(name);
        return object;
    }
    static DorvObjectClass* Find(const std::vector<std::unique_ptr<DorvObjectClass>>& list,
                                 const QString& name)
    {
        for (const auto& item : list) {
            if (item->Getname().compare(name, Qt::CaseInsensitive) == 0) {
                return item.get();
            }
        }
        return nullptr;
    }
};

namespace {

enum ReaderKind
{
    rk_Base,
    rk_Model,
    rk_Job,
    rk_Material,
    rk_TestMaterial, // the material reader with the tables of TestMaterialReader
    rk_Common,
    rk_CommonUnversionedOld // the settings reader told that a file without a version is of an old release
};

// Test classes stand for the member and collection classes of the member-design models, which give
// the base reader these tables.
class TestBaseReader : public DorvReadBaseModelClass
{
public:
    TestBaseReader(DorvObjectClass* readerObject, DorvObjectClass* parent)
        : DorvReadBaseModelClass(readerObject, parent)
    {
        AddTables({.steps = Steps, .attributeHooks = MarkHooks});
    }

private:
    static constexpr std::array<DorvAttributeHook, 1> MarkHooks{
        {{3017, "TestLeafClass", &DorvRecordMarkAttribute}}};
    static constexpr std::array<DorvUpgradeStep, 1> Steps{
        {{3017, "TestGroupCollectionClass", &DorvAssignModelGroups}}};
};

// What the upgrade steps of the material reader below were run on, in order.
std::vector<QString>& StepCalls()
{
    static std::vector<QString> calls;
    return calls;
}

template <const char* Step>
void RecordStep(DorvObjectClass& object, DorvReadVersionedClass& /*reader*/)
{
    StepCalls().push_back(QString::fromLatin1(Step) + u':' + object.ClassName());
}

constexpr char StressStep[] = "stress";
constexpr char GradesStep[] = "grades";

// A material reader given tables as the material subsystem gives its own: a retired element skipped,
// a step keyed on a version and one on every file read.
class TestMaterialReader : public DorvReadMaterialModelClass
{
public:
    TestMaterialReader(DorvObjectClass* readerObject, DorvObjectClass* parent)
        : DorvReadMaterialModelClass(readerObject, parent)
    {
        AddTables({.elements = Elements, .steps = Steps});
    }

private:
    static constexpr std::array<DorvElementSubstitution, 1> Elements{
        {{3002, "ZoruRadiMemberData1989Class", er_Skip}}};
    static constexpr std::array<DorvUpgradeStep, 2> Steps{{
        {3064, "TestLeafClass", &RecordStep<StressStep>},
        {CurrentDataVersion + 1, "TestNodeClass", &RecordStep<GradesStep>},
    }};
};

DorvReaderFactory FactoryOf(ReaderKind kind)
{
    switch (kind) {
    case rk_Base:
        return DorvReaderFactoryOf<DorvReadBaseModelClass>();
    case rk_Model:
        return DorvReaderFactoryOf<DorvReadModelClass>();
    case rk_Job:
        return DorvReaderFactoryOf<DorvReadJobModelClass>();
    case rk_Material:
        return DorvReaderFactoryOf<DorvReadMaterialModelClass>();
    case rk_TestMaterial:
        return DorvReaderFactoryOf<TestMaterialReader>();
    case rk_Common:
        return DorvReaderFactoryOf<DorvReadCommonModelClass>();
    case rk_CommonUnversionedOld:
        return [](DorvObjectClass* readerObject, DorvObjectClass* parent) {
            auto reader = std::make_unique<DorvReadCommonModelClass>(readerObject, parent);
            reader->SetunstatedVersion(uv_Oldest);
            return std::unique_ptr<DorvReadObjectClass>(std::move(reader));
        };
    }
    return nullptr;
}

// A data file: a test model of the stated version (an attribute such as VersionNumber="3013", or none)
// around `body`.
QString ModelFile(const QString& version, const QString& body)
{
    const QString attribute = version.isEmpty() ? QString() : QStringLiteral(" ") + version;
    return XmlDocument(
        QStringLiteral("<TestModelClass%1>\r\n%2\r\n</TestModelClass>\r\n").arg(attribute, body));
}

QByteArray Utf16Bytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The same document as UTF-8 with its declaration saying so, as files edited by hand may be.
QByteArray Utf8Bytes(QString text)
{
    text.replace(QStringLiteral("encoding=\"UTF-16\""), QStringLiteral("encoding=\"UTF-8\""));
    return text.toUtf8();
}

std::unique_ptr<DorvObjectClass> ReadBytes(QByteArray bytes, const DorvReaderFactory& factory,
                                           DorvProgressClass* progress = nullptr)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadObjectStream(buffer, factory, nullptr, nullptr, progress)->TakeTopObject();
}

std::unique_ptr<TestModelClass> ReadModel(const QString& xml, ReaderKind kind)
{
    std::unique_ptr<DorvObjectClass> object = ReadBytes(Utf16Bytes(xml), FactoryOf(kind));
    auto* model = dynamic_cast<TestModelClass*>(object.get());
    if (!model) {
        return nullptr;
    }
    object.release();
    return std::unique_ptr<TestModelClass>(model);
}

// The model's child at 0-based `index` as a T, or nullptr.
template <class T>
T* ChildAs(const TestModelClass& model, int index)
{
    return index < model.items->count() ? dynamic_cast<T*>(model.items->GetItem(index + 1)) : nullptr;
}

class ModuleReaders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestClasses();
        static const bool registered = [] {
            DorvObjectClass::RegisterClass<TestGroupCollectionClass>();
            return true;
        }();
        (void)registered;
    }
};

// -------------------- Renamed attributes and values --------------------

struct RenameCase
{
    const char* title;
    ReaderKind reader;
    const char* version; // the root's version attribute
    const char* element; // the element under the root
    // Checks the first child of the model read.
    std::function<void(const TestModelClass&)> check;
};

template <class T, class V>
std::function<void(const TestModelClass&)> Expect(V (T::*getter)() const, V expected)
{
    return [getter, expected](const TestModelClass& model) {
        const T* child = ChildAs<T>(model, 0);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ((child->*getter)(), expected);
    };
}

double FootSafetyGravity(const TestModelClass& model)
{
    const auto* foot = ChildAs<DorvFootSystemDataClass>(model, 0);
    return foot ? foot->data().SafetyFactorGravity : -1;
}

const RenameCase RenameCases[] = {
    // The four report kinds renamed in 3014.
    {"report item 3013 connection", rk_Base, "VersionNumber=\"3013\"",
     "<DorvReportSelectItemClass ReportType=\"rt_Connection\"/>",
     Expect(&DorvReportSelectItemClass::GetreportType, rt_Connect)},
    {"report item 3014 keeps connection", rk_Base, "VersionNumber=\"3014\"",
     "<DorvReportSelectItemClass ReportType=\"rt_Connection\"/>",
     Expect(&DorvReportSelectItemClass::GetreportType, NoValidReportType)},
    {"report item value in other case", rk_Common, "VersionNumber=\"3000\"",
     "<DorvReportSelectItemClass ReportType=\"RT_VODOVACALCULATION\"/>",
     Expect(&DorvReportSelectItemClass::GetreportType, rt_RoreroCalculation)},
    {"STD form kind 3013", rk_Base, "VersionNumber=\"3013\"",
     "<DorvReportSTDSelectionClass FormReportType=\"rt_Vodova\"/>",
     Expect(&DorvReportSTDSelectionClass::GetformReportType, rt_Rorero)},
    {"oldest version attribute 3.013", rk_Base, "MVersionNumber=\"3.013\"",
     "<DorvReportSelectItemClass ReportType=\"rt_ConnectionCalculation\"/>",
     Expect(&DorvReportSelectItemClass::GetreportType, rt_ConnectCalculation)},
    {"oldest version attribute 3.014", rk_Base, "MVersionNumber=\"3.014\"",
     "<DorvReportSelectItemClass ReportType=\"rt_ConnectionCalculation\"/>",
     Expect(&DorvReportSelectItemClass::GetreportType, NoValidReportType)},
    // The bracing layout became the floor layout: 3046 for the job files, 3052 for the settings' STD forms.
    {"bracing layout 3045", rk_Base, "VersionNumber=\"3045\"",
     "<DorvReportSTDSelectionClass ReportType=\"rt_BracingLayout\"/>",
     Expect(&DorvReportSTDSelectionClass::GetreportType, rt_BracingFloorLayout)},
    {"bracing layout 3046 job file", rk_Base, "VersionNumber=\"3046\"",
     "<DorvReportSTDSelectionClass ReportType=\"rt_BracingLayout\"/>",
     Expect(&DorvReportSTDSelectionClass::GetreportType, NoValidReportType)},
    {"bracing layout 3051 settings", rk_Common, "VersionNumber=\"3051\"",
     "<DorvReportSTDSelectionClass ReportType=\"rt_BracingLayout\"/>",
     Expect(&DorvReportSTDSelectionClass::GetreportType, rt_BracingFloorLayout)},
    // Notes of the oldest files kept their line breaks as "@&" in escaped text.
    {"description 3001", rk_Base, "VersionNumber=\"3001\"",
     "<DorvNotesClass Description=\"first@&amp;second ^1^ more\"/>",
     Expect(&DorvCommonDataClass::Getdescription, QStringLiteral("first\r\nsecond & more"))},
    {"description 3002", rk_Base, "VersionNumber=\"3002\"",
     "<DorvNotesClass Description=\"first@&amp;second\"/>",
     Expect(&DorvCommonDataClass::Getdescription, QStringLiteral("first@&second"))},
    // Settings attributes spelt wrongly or named after the page letter.
    {"footing safety factor 3018", rk_Common, "VersionNumber=\"3018\"",
     "<DorvFootSystemDataClass SafteyFactorGravity=\"2.5\"/>",
     [](const TestModelClass& model) { EXPECT_DOUBLE_EQ(FootSafetyGravity(model), 2.5); }},
    {"footing safety factor 3019", rk_Common, "VersionNumber=\"3019\"",
     "<DorvFootSystemDataClass SafteyFactorGravity=\"2.5\"/>",
     [](const TestModelClass& model) { EXPECT_DOUBLE_EQ(FootSafetyGravity(model), 1.0); }},
    {"module section page letter 3018", rk_Common, "VersionNumber=\"3018\"",
     "<DorvLoadSystemDataClass PageLetter=\"L\"/>",
     Expect(&DorvSystemCommonDataClass::GetbeforePageNumber, QStringLiteral("L"))},
    // The oldest settings files stated no version; the current one never holds the old name.
    {"module section page letter unversioned", rk_Common, "", "<DorvLoadSystemDataClass PageLetter=\"L\"/>",
     Expect(&DorvSystemCommonDataClass::GetbeforePageNumber, QStringLiteral("L"))},
    {"module section page letter 3019", rk_Common, "VersionNumber=\"3019\"",
     "<DorvLoadSystemDataClass PageLetter=\"L\"/>",
     Expect(&DorvSystemCommonDataClass::GetbeforePageNumber, QStringLiteral("C"))},
    // The job files' reader knows no settings renames.
    {"settings rename not in job reader", rk_Base, "VersionNumber=\"3018\"",
     "<DorvLoadSystemDataClass PageLetter=\"L\"/>",
     Expect(&DorvSystemCommonDataClass::GetbeforePageNumber, QStringLiteral("C"))},
};

void PrintTo(const RenameCase& c, std::ostream* os)
{
    *os << c.title;
}

class ModuleReaderRenames : public ModuleReaders, public ::testing::WithParamInterface<RenameCase>
{};

TEST_P(ModuleReaderRenames, ReadsOlderNamesIntoCurrentFields)
{
    const RenameCase& c = GetParam();
    const QString xml = ModelFile(QString::fromLatin1(c.version), QString::fromLatin1(c.element));
    for (const QByteArray& bytes : {Utf16Bytes(xml), Utf8Bytes(xml)}) {
        std::unique_ptr<DorvObjectClass> object = ReadBytes(bytes, FactoryOf(c.reader));
        const auto* model = dynamic_cast<const TestModelClass*>(object.get());
        ASSERT_NE(model, nullptr);
        c.check(*model);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleReaderRenames, ::testing::ValuesIn(RenameCases),
                         [](const auto& caseInfo) {
                             QString name = QString::fromLatin1(caseInfo.param.title);
                             for (QChar& c : name) {
                                 if (!c.isLetterOrNumber()) {
                                     c = u'_';
                                 }
                             }
                             return name.toStdString();
                         });

// -------------------- Versions refused and accepted --------------------

struct VersionCase
{
    const char* version;
    bool withChild;
    bool refused;
};

const VersionCase VersionCases[] = {
    {"VersionNumber=\"3065\"", true, true},
    {"VersionNumber=\"3064\"", true, false},
    // Refused at the root: a newer file without children is not read either.
    {"VersionNumber=\"3065\"", false, true},
    {"MVersionNumber=\"3.065\"", true, true},
    {"MVersionNumber=\"3.064\"", true, false},
    {"", true, false},
};

TEST_F(ModuleReaders, EveryVersionedReaderRefusesANewerFileOnly)
{
    for (const ReaderKind kind :
         {rk_Base, rk_Model, rk_Job, rk_Material, rk_Common, rk_CommonUnversionedOld}) {
        for (const VersionCase& c : VersionCases) {
            SCOPED_TRACE(testing::Message()
                         << "reader " << kind << ", " << c.version << ", child " << c.withChild);
            const QString body = c.withChild ? QStringLiteral("<TestLeafClass Value=\"2\"/>") : QString();
            const QString xml = ModelFile(QString::fromLatin1(c.version), body);
            if (c.refused) {
                EXPECT_THROW(ReadModel(xml, kind), EWrongVersionNumberException);
                continue;
            }
            const auto model = ReadModel(xml, kind);
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->items->count(), c.withChild ? 1 : 0);
        }
    }
}

TEST_F(ModuleReaders, ANewerFileIsRefusedEvenWhenItsFirstElementWouldBeRenamedOrSkipped)
{
    for (const char* element : {"<DorvCompNotesClass/>", "<DorvSystemUserDataClass/>"}) {
        const QString xml = ModelFile(QStringLiteral("VersionNumber=\"3070\""), QString::fromLatin1(element));
        EXPECT_THROW(ReadModel(xml, rk_Common), EWrongVersionNumberException) << element;
    }
}

TEST_F(ModuleReaders, TheVersionIsUnknownWhileTheRootIsReadAndKnownBelowIt)
{
    DorvReadBaseModelClass reader(nullptr, nullptr);
    QByteArray bytes =
        Utf16Bytes(ModelFile(QStringLiteral("VersionNumber=\"3013\""), QStringLiteral("<TestLeafClass/>")));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(reader.GetmodelVersionNumber().has_value());
    reader.ParseXmlStream(buffer);
    EXPECT_EQ(reader.GetmodelVersionNumber(), 3013);
}

// -------------------- Substituted and skipped elements --------------------

struct ElementCase
{
    const char* title;
    ReaderKind reader;
    const char* version;
    const char* element;
    const char* builtClass; // the class of the model's first child; nullptr: nothing built
};

const ElementCase ElementCases[] = {
    {"notes 3001", rk_Base, "VersionNumber=\"3001\"", "<DorvCompNotesClass Description=\"n\"/>",
     "DorvNotesClass"},
    {"notes 3002", rk_Base, "VersionNumber=\"3002\"", "<DorvCompNotesClass Description=\"n\"/>", nullptr},
    {"description 3001 settings", rk_Common, "VersionNumber=\"3001\"", "<DORVCOMPDESCRIPTIONCLASS/>",
     "DorvDescriptionClass"},
    // A class this build does not hold: the element is left to the ordinary handling.
    {"member schedule not in this build", rk_Base, "VersionNumber=\"3001\"", "<DorvCompMemberScheduleClass/>",
     nullptr},
    {"schedule view under no section", rk_Common, "VersionNumber=\"3051\"", "<DorvScheduleViewDataClass/>",
     "DorvScheduleViewDataClass"},
};

TEST_F(ModuleReaders, OlderClassNamesBuildTheirCurrentClasses)
{
    for (const ElementCase& c : ElementCases) {
        SCOPED_TRACE(c.title);
        const auto model =
            ReadModel(ModelFile(QString::fromLatin1(c.version), QString::fromLatin1(c.element)), c.reader);
        ASSERT_NE(model, nullptr);
        if (!c.builtClass) {
            EXPECT_EQ(model->items->count(), 0);
            continue;
        }
        ASSERT_EQ(model->items->count(), 1);
        EXPECT_EQ(model->items->GetItem(1)->ClassName(), QString::fromLatin1(c.builtClass));
    }
}

TEST_F(ModuleReaders, SkippedElementsHandTheirChildrenToTheEnclosingObject)
{
    struct Case
    {
        ReaderKind reader;
        const char* version;
        const char* skipped;
        bool skips;
    };
    const Case cases[] = {
        {rk_Common, "VersionNumber=\"3016\"", "DorvSystemUserDataClass", true},
        {rk_Common, "VersionNumber=\"3017\"", "DorvSystemUserDataClass", false},
        {rk_Common, "VersionNumber=\"3044\"", "DorvLastToolBarPositionClass", true},
        // A current settings file holds no such element: an unversioned one that does is of an old release.
        {rk_Common, "", "DorvSystemUserDataClass", true},
        {rk_TestMaterial, "VersionNumber=\"3001\"", "ZoruRadiMemberData1989Class", true},
        {rk_TestMaterial, "VersionNumber=\"3002\"", "ZoruRadiMemberData1989Class", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skipped << " " << c.version);
        const QString body = QStringLiteral("<TestNodeClass Count=\"1\">\r\n"
                                            "<%1 Width=\"7\">\r\n<TestLeafClass Value=\"3\"/>\r\n"
                                            "<%1>\r\n<TestLeafClass Value=\"4\"/>\r\n</%1>\r\n</%1>\r\n"
                                            "</TestNodeClass>\r\n<TestLeafClass Value=\"5\"/>")
                                 .arg(QString::fromLatin1(c.skipped));
        const auto model = ReadModel(ModelFile(QString::fromLatin1(c.version), body), c.reader);
        ASSERT_NE(model, nullptr);
        // The rest of the file reads normally either way.
        ASSERT_EQ(model->items->count(), 2);
        const auto* node = ChildAs<TestNodeClass>(*model, 0);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->count, 1);
        EXPECT_DOUBLE_EQ(ChildAs<TestLeafClass>(*model, 1)->value, 5);
        if (c.skips) {
            // Both leaves, the nested one too, belong to the node; the skipped attribute went nowhere.
            ASSERT_EQ(node->items->count(), 2);
            EXPECT_DOUBLE_EQ(static_cast<TestLeafClass*>(node->items->GetItem(1))->value, 3);
            EXPECT_DOUBLE_EQ(static_cast<TestLeafClass*>(node->items->GetItem(2))->value, 4);
            EXPECT_TRUE(node->recordCalls.isEmpty());
        } else {
            // An unknown element is a record of the node; objects inside it have no owner.
            EXPECT_EQ(node->items->count(), 0);
            EXPECT_EQ(node->recordCalls,
                      QStringList{QStringLiteral("%1:Width:first").arg(QString::fromLatin1(c.skipped))});
        }
    }
}

// Five plain pens in one view and one in the next: a view's first four are its horizontal, vertical,
// outside and header pens, and the count starts again with each view.
QString ViewsWithPlainPens()
{
    QString first;
    for (int color = 1; color <= 5; ++color) {
        first += QStringLiteral("<DorvPenClass Color=\"%1\"/>\r\n").arg(color);
    }
    return QStringLiteral("<DorvViewDataClass>\r\n%1</DorvViewDataClass>\r\n"
                          "<DorvViewDataClass>\r\n<DorvPenClass Color=\"9\"/>\r\n</DorvViewDataClass>")
        .arg(first);
}

TEST_F(ModuleReaders, PlainPensOfOlderSettingsBecomeTheViewsPensInOrder)
{
    struct Case
    {
        ReaderKind reader;
        const char* version;
        bool substituted;
    };
    const Case cases[] = {
        {rk_Common, "VersionNumber=\"3049\"", true},
        {rk_Common, "MVersionNumber=\"3.049\"", true},
        {rk_Common, "VersionNumber=\"3050\"", false},
        {rk_CommonUnversionedOld, "", true},
        // The settings file is written without a version, and so were the oldest: a current file holds
        // no plain pens, so an unversioned one that does is of an old release.
        {rk_Common, "", true},
    };
    const auto defaultView = DorvCreate<DorvViewDataClass>(nullptr);
    const TColor defaultColor = defaultView->GethorizontalLinePen()->Getcolor();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reader << " " << c.version);
        const auto model =
            ReadModel(ModelFile(QString::fromLatin1(c.version), ViewsWithPlainPens()), c.reader);
        ASSERT_NE(model, nullptr);
        const auto* first = ChildAs<DorvViewDataClass>(*model, 0);
        const auto* second = ChildAs<DorvViewDataClass>(*model, 1);
        ASSERT_TRUE(first && second);
        const std::array<TColor, 5> expected =
            c.substituted
                ? std::array<TColor, 5>{1, 2, 3, 4, 9}
                : std::array<TColor, 5>{defaultColor, defaultColor, defaultColor, defaultColor, defaultColor};
        EXPECT_EQ(first->GethorizontalLinePen()->Getcolor(), expected[0]);
        EXPECT_EQ(first->GetverticalLinePen()->Getcolor(), expected[1]);
        EXPECT_EQ(first->GetoutsideLinePen()->Getcolor(), expected[2]);
        EXPECT_EQ(first->GetheaderLinePen()->Getcolor(), expected[3]);
        EXPECT_EQ(second->GethorizontalLinePen()->Getcolor(), expected[4]);
    }
}

// -------------------- Upgrade steps --------------------

TEST_F(ModuleReaders, ReportSelectionsAreRebuiltOnlyForOlderVersions)
{
    // A user's own tree: one group, no default items.
    const QString body =
        QStringLiteral("<DorvReportSelectClass>\r\n"
                       "<DorvReportSelectItemClass Name=\"Mine\" ReportType=\"rt_Wind\"/>\r\n"
                       "</DorvReportSelectClass>");
    struct Case
    {
        ReaderKind reader;
        const char* version;
        bool rebuilt;
    };
    const Case cases[] = {
        {rk_Common, "VersionNumber=\"3014\"", true},
        {rk_Base, "VersionNumber=\"3014\"", true},
        {rk_Common, "VersionNumber=\"3064\"", false},
        // The fault this guards: the settings file has no version and must not lose the user's tree at
        // every load.
        {rk_Common, "", false},
        {rk_CommonUnversionedOld, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reader << " " << c.version);
        const auto model = ReadModel(ModelFile(QString::fromLatin1(c.version), body), c.reader);
        ASSERT_NE(model, nullptr);
        const auto* tree = ChildAs<DorvReportSelectClass>(*model, 0);
        ASSERT_NE(tree, nullptr);
        const bool kept = tree->GetnumberOfSelectItems() == 1 && tree->GetSelectItem(1)->Getname() == "Mine";
        EXPECT_EQ(kept, !c.rebuilt);
        if (c.rebuilt) {
            EXPECT_NE(tree->FindItemByType(rt_BracingStudDetails), nullptr);
        }
    }
}

TEST_F(ModuleReaders, BracingItemsAreAddedToTreesOlderThanThem)
{
    // A tree holding the bracing group and its floor layout only.
    const QString body =
        QStringLiteral("<DorvReportSelectClass>\r\n"
                       "<DorvReportSelectItemClass Name=\"Bracing\" ReportType=\"rt_Bracing\">\r\n"
                       "<DorvReportSelectItemClass ReportType=\"rt_BracingFloorLayout\"/>\r\n"
                       "</DorvReportSelectItemClass>\r\n</DorvReportSelectClass>");
    struct Case
    {
        const char* version;
        bool planeLayout;
        bool studDetails;
    };
    for (const Case& c :
         {Case{"VersionNumber=\"3045\"", true, true}, Case{"VersionNumber=\"3046\"", false, true},
          Case{"VersionNumber=\"3047\"", false, false}}) {
        SCOPED_TRACE(c.version);
        const auto model = ReadModel(ModelFile(QString::fromLatin1(c.version), body), rk_Common);
        ASSERT_NE(model, nullptr);
        const auto* tree = ChildAs<DorvReportSelectClass>(*model, 0);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->FindItemByType(rt_BracingPlaneLayout) != nullptr, c.planeLayout);
        EXPECT_EQ(tree->FindItemByType(rt_BracingStudDetails) != nullptr, c.studDetails);
    }
}

TEST_F(ModuleReaders, HotKeysAndMovedMaterialDefaultsOfOlderSettings)
{
    const QString body =
        QStringLiteral("<DorvSystemDataClass>\r\n"
                       "<DorvCompSystemDataClass TimberMaterialName=\"MGP^1^10\" SteelColor=\"255\" "
                       "DefaultSpanMaterialType=\"smt_Steel\" Name=\"Comp\"/>\r\n"
                       "</DorvSystemDataClass>");
    struct Case
    {
        const char* version;
        bool materialsMoved;
        int hotKeys;
    };
    // Unversioned: the moved defaults are names no current file holds, so they move; the hot keys are an
    // upgrade step, which would put back the keys a user removed at every load.
    for (const Case& c : {Case{"VersionNumber=\"3053\"", true, 3}, Case{"VersionNumber=\"3056\"", true, 0},
                          Case{"VersionNumber=\"3057\"", false, 0}, Case{"", true, 0}}) {
        SCOPED_TRACE(c.version);
        const auto model = ReadModel(ModelFile(QString::fromLatin1(c.version), body), rk_Common);
        ASSERT_NE(model, nullptr);
        const auto* record = ChildAs<DorvSystemDataClass>(*model, 0);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GethotKeyList().count(), c.hotKeys);
        const DorvMaterialSystemDataClass* materials = record->GetmaterialSystemData();
        ASSERT_NE(materials, nullptr);
        const DorvMaterialSystemDataSaveDataType defaults;
        EXPECT_EQ(materials->data().TimberMaterialName,
                  c.materialsMoved ? QStringLiteral("MGP&10") : defaults.TimberMaterialName);
        EXPECT_EQ(materials->data().SteelColor, c.materialsMoved ? 255 : defaults.SteelColor);
        EXPECT_EQ(materials->data().DefaultSpanMaterialType,
                  c.materialsMoved ? smt_Steel : defaults.DefaultSpanMaterialType);
        // The section's own base attributes are not material defaults.
        EXPECT_NE(materials->Getname(), QStringLiteral("Comp"));
    }
}

TEST_F(ModuleReaders, MembersOfTheOldestFilesGoToTheGroupsOfTheirLocations)
{
    // Three marks: one on a wall, one in a location no group has, one whose member the collection lacks.
    const QString marks = QStringLiteral("<TestLeafClass Name=\"B1\" LocationType=\"lt_Wall\"/>\r\n"
                                         "<TestLeafClass Name=\"B2\" LocationType=\"LT_SPECIAL\"/>\r\n"
                                         "<TestLeafClass Name=\"B9\" LocationType=\"lt_Floor\"/>\r\n");
    struct Case
    {
        const char* version;
        const char* groups; // attributes of the collection
        std::map<QString, QString> expected;
        bool defaultsMade;
    };
    const Case cases[] = {
        {"VersionNumber=\"3016\"",
         "",
         {{QStringLiteral("B1"), QStringLiteral("Wall")}, {QStringLiteral("B2"), QStringLiteral("Roof")}},
         true},
        {"VersionNumber=\"3016\"",
         " Group1=\"Upper\" Group2=\"Wall\"",
         {{QStringLiteral("B1"), QStringLiteral("Wall")}, {QStringLiteral("B2"), QStringLiteral("Upper")}},
         false},
        {"VersionNumber=\"3017\"", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << c.groups);
        const QString body =
            marks +
            QStringLiteral("<TestGroupCollectionClass Member1=\"B1\" Member2=\"B2\" Member3=\"B3\"%1/>")
                .arg(QString::fromLatin1(c.groups));
        QByteArray bytes = Utf16Bytes(ModelFile(QString::fromLatin1(c.version), body));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TestBaseReader reader(nullptr, nullptr);
        reader.ParseXmlStream(buffer);
        auto model = reader.TakeTopObject();
        auto* read = dynamic_cast<TestModelClass*>(model.get());
        ASSERT_NE(read, nullptr);
        const auto* collection = ChildAs<TestGroupCollectionClass>(*read, 3);
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(collection->memberGroups, c.expected);
        EXPECT_EQ(collection->defaultsMade, c.defaultsMade);
        // The lists are emptied once the collection has taken them.
        if (reader.GetListMarkNames()) {
            EXPECT_TRUE(reader.GetListMarkNames()->isEmpty());
        }
    }
}

TEST_F(ModuleReaders, MarkListsOfDifferentLengthsAssignNothing)
{
    // The second mark's location is none of the five: the lists no longer pair up.
    const QString body = QStringLiteral("<TestLeafClass Name=\"B1\" LocationType=\"lt_Wall\"/>\r\n"
                                        "<TestLeafClass Name=\"B2\" LocationType=\"lt_Basement\"/>\r\n"
                                        "<TestGroupCollectionClass Member1=\"B1\" Group1=\"Wall\"/>");
    QByteArray bytes = Utf16Bytes(ModelFile(QStringLiteral("VersionNumber=\"3010\""), body));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TestBaseReader reader(nullptr, nullptr);
    reader.ParseXmlStream(buffer);
    auto model = reader.TakeTopObject();
    const auto* collection =
        ChildAs<TestGroupCollectionClass>(*dynamic_cast<TestModelClass*>(model.get()), 2);
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(collection->memberGroups.empty());
    EXPECT_FALSE(collection->defaultsMade);
}

TEST_F(ModuleReaders, StepsASubsystemGivesRunForTheirVersions)
{
    struct Case
    {
        const char* version;
        std::vector<QString> expected;
    };
    const Case cases[] = {
        {"VersionNumber=\"3063\"",
         {QStringLiteral("stress:TestLeafClass"), QStringLiteral("grades:TestNodeClass")}},
        // The step keyed beyond the current version runs whatever the version.
        {"VersionNumber=\"3064\"", {QStringLiteral("grades:TestNodeClass")}},
        {"", {QStringLiteral("stress:TestLeafClass"), QStringLiteral("grades:TestNodeClass")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        StepCalls().clear();
        const QString xml =
            ModelFile(QString::fromLatin1(c.version), QStringLiteral("<TestLeafClass/>\r\n<TestNodeClass/>"));
        ReadBytes(Utf16Bytes(xml), DorvReaderFactoryOf<TestMaterialReader>());
        EXPECT_EQ(StepCalls(), c.expected);
    }
    // A reader without those tables runs none of them.
    StepCalls().clear();
    ReadBytes(
        Utf16Bytes(ModelFile(QStringLiteral("VersionNumber=\"3000\""), QStringLiteral("<TestLeafClass/>"))),
        DorvReaderFactoryOf<DorvReadMaterialModelClass>());
    EXPECT_TRUE(StepCalls().empty());
}

// -------------------- Tables registered by subsystems --------------------

int& SubNodeStepRuns()
{
    static int runs = 0;
    return runs;
}

void CountSubNodeStep(DorvObjectClass& /*object*/, DorvReadVersionedClass& /*reader*/)
{
    ++SubNodeStepRuns();
}

constexpr std::array<DorvAttributeRename, 1> RegisteredRenames{
    {{CurrentDataVersion + 1, "TestLeafClass", "OldValue", "Value"}}};
constexpr std::array<DorvUpgradeStep, 1> RegisteredSteps{{{3010, "TestSubNodeClass", &CountSubNodeStep}}};
constexpr DorvReaderTables RegisteredTables{.renames = RegisteredRenames, .steps = RegisteredSteps};

TEST_F(ModuleReaders, TablesASubsystemRegistersApplyToTheReadersMadeAfterwardsOnce)
{
    const QString xml = ModelFile(QStringLiteral("VersionNumber=\"3009\""),
                                  QStringLiteral("<TestLeafClass OldValue=\"7\"/>\r\n<TestSubNodeClass/>"));
    DorvRegisterReaderTables(mr_Model, RegisteredTables);
    // As a subsystem whose registration runs twice.
    DorvRegisterReaderTables(mr_Model, RegisteredTables);
    SubNodeStepRuns() = 0;
    const auto model = ReadModel(xml, rk_Model);
    ASSERT_NE(model, nullptr);
    const auto* leaf = ChildAs<TestLeafClass>(*model, 0);
    ASSERT_NE(leaf, nullptr);
    EXPECT_DOUBLE_EQ(leaf->value, 7);
    EXPECT_EQ(SubNodeStepRuns(), 1);
    // Only the reader they were given to applies them.
    const auto other = ReadModel(xml, rk_Base);
    ASSERT_NE(other, nullptr);
    EXPECT_DOUBLE_EQ(ChildAs<TestLeafClass>(*other, 0)->value, 0);
    EXPECT_EQ(SubNodeStepRuns(), 1);
}

// A single library read into the catalogue its reader object is: the root substitution the material
// subsystem gives, with test classes for the library and the catalogues.
class TestLibraryReader : public DorvReadMaterialModelClass
{
public:
    TestLibraryReader(DorvObjectClass* readerObject, DorvObjectClass* parent)
        : DorvReadMaterialModelClass(readerObject, parent)
    {
        AddTables({.roots = Roots});
    }

private:
    static constexpr std::array<DorvRootSubstitution, 1> Roots{{{"TestLibraryClass", "TestNodeClass"}}};
};

TEST_F(ModuleReaders, ASingleLibraryRootIsBuiltAsTheCatalogueAskedFor)
{
    QByteArray bytes = Utf16Bytes(XmlDocument(QStringLiteral(
        "<TestLibraryClass Count=\"4\">\r\n<TestLeafClass Value=\"2\"/>\r\n</TestLibraryClass>\r\n")));
    struct Case
    {
        std::unique_ptr<DorvObjectClass> readerObject;
        const char* built; // nullptr: nothing
    };
    Case cases[] = {{DorvCreate<TestSubNodeClass>(nullptr), "TestSubNodeClass"},
                    {DorvCreate<TestNodeClass>(nullptr), "TestNodeClass"},
                    {DorvCreate<TestLeafClass>(nullptr), nullptr},
                    {nullptr, nullptr}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.built ? c.built : "none");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        auto reader = ReadObjectStream(buffer, DorvReaderFactoryOf<TestLibraryReader>(), c.readerObject.get(),
                                       nullptr, nullptr);
        const auto top = reader->TakeTopObject();
        if (!c.built) {
            EXPECT_EQ(top, nullptr);
            continue;
        }
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->ClassName(), QString::fromLatin1(c.built));
        const auto* node = dynamic_cast<const TestNodeClass*>(top.get());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->count, 4);
    }
}

// -------------------- Progress --------------------

class RecordingProgressView : public DorvProgressView
{
public:
    explicit RecordingProgressView(std::vector<int32_t>& repaints) : repaints_(repaints) {}
    void setMessageText(const QString&) override {}
    void repaintProgress(const DorvProgressClass& progress) override
    {
        repaints_.push_back(progress.GetPosition());
    }
    void clear() override {}

private:
    std::vector<int32_t>& repaints_;
};

TEST_F(ModuleReaders, ProgressFollowsTheParsedPartOfTheFile)
{
    QString body;
    for (int i = 0; i < 40; ++i) {
        body += QStringLiteral("<TestLeafClass Value=\"%1\"/>\r\n").arg(i);
    }
    const QByteArray bytes = Utf16Bytes(ModelFile(QStringLiteral("VersionNumber=\"3064\""), body));
    std::vector<int32_t> repaints;
    DorvProgressClass progress(std::make_unique<RecordingProgressView>(repaints));
    // The object reader tells the reader how large its input is; no factory of its own is needed.
    ReadBytes(bytes, DorvReaderFactoryOf<DorvReadJobModelClass>(), &progress);
    // The last end tag starts 19 UTF-16 characters ("</TestModelClass>" and CR LF) before the end.
    const qint64 lastTag = bytes.size() - 2 * 19;
    const auto expected =
        static_cast<int32_t>(std::lround(static_cast<double>(lastTag) / bytes.size() * 100));
    EXPECT_EQ(progress.GetPosition(), expected);
    EXPECT_EQ(progress.GetMax(), 100);
    ASSERT_FALSE(repaints.empty());
    // Repainted only on a change of the percentage, and never backwards.
    EXPECT_TRUE(std::is_sorted(repaints.begin(), repaints.end()));
    EXPECT_EQ(std::adjacent_find(repaints.begin(), repaints.end()), repaints.end());
}

} // namespace
