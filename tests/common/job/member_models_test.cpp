#include <gtest/gtest.h>

#include "common/core/file_open_error.h"
#include "common/job/common_data.h"
#include "common/job/member_models.h"
#include "model_files_test_support.h"
#include "support/model_round_trips.h"
#include "support/recording_message_sink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <memory>

namespace {

QStringList ModelNames(const DorvMemberModelGroupClass& group)
{
    QStringList names;
    for (const DorvMemberModelClass* model : group.GetmemberModelList()) {
        names << model->Getname();
    }
    return names;
}

QStringList GroupNames(const DorvMemberModelGroupListClass& groups)
{
    QStringList names;
    for (const DorvMemberModelGroupClass* group : groups) {
        names << group->Getname();
    }
    return names;
}

DorvMemberModelGroupClass* AddGroup(DorvCommonModelCollectionClass& collection, const QString& name)
{
    DorvMemberModelGroupClass* group = collection.CreateAndAddModelGroup();
    group->Setname(name);
    return group;
}

DorvMemberModelGroupClass* AddSubGroup(DorvMemberModelGroupClass& owner, const QString& name)
{
    DorvMemberModelGroupClass* group = owner.CreateAndAddMemberModelGroup();
    group->Setname(name);
    return group;
}

DorvMemberModelClass* AddModel(DorvMemberModelGroupClass& group, const QString& name,
                               const QString& description = QString())
{
    DorvMemberModelClass* model = group.CreateAndAddMemberModel();
    model->Setname(name);
    model->Setdescription(description);
    return model;
}

// A member-design model: its span layout gives its place in the generic order.
class TestSpanModel : public DorvMemberModelClass
{
public:
    using DorvMemberModelClass::DorvMemberModelClass;

    int32_t spans = 1;
    int32_t GetgenericIndex() const override { return spans; }
};

// A model of the span layout `spans`, added to `group` as a file would add it.
TestSpanModel* AddSpanModel(DorvMemberModelGroupClass& group, const QString& name, int32_t spans,
                            const QString& description)
{
    auto model = DorvCreate<TestSpanModel>(&group);
    TestSpanModel* added = model.get();
    added->Setname(name);
    added->Setdescription(description);
    added->spans = spans;
    group.RestoreObject(std::unique_ptr<DorvObjectClass>(model.release()));
    return added;
}

// A module's model tree.
class TestModelCollection : public DorvCommonModelCollectionClass
{
public:
    using DorvCommonModelCollectionClass::DorvCommonModelCollectionClass;
};

class TestCommonData : public DorvCommonDataCollectionClass
{
public:
    using DorvCommonDataCollectionClass::DorvCommonDataCollectionClass;
    QString GetdataExtensionXML() const override { return QStringLiteral("DorvTestCommonData.3dta"); }
};

std::unique_ptr<DorvCommonModelCollectionClass> MakeTestCollection()
{
    return DorvCreate<TestModelCollection>(nullptr);
}

void RegisterTestModelClasses()
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<TestSpanModel>();
        DorvObjectClass::RegisterClass<TestModelCollection>();
        DorvObjectClass::RegisterClass<TestCommonData>();
        return true;
    }();
    (void)registered;
}

class MemberModelsTest : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        RegisterTestModelClasses();
        ResetFileOpenErrors();
    }

    std::unique_ptr<TestModelCollection> collection_ = DorvCreate<TestModelCollection>(nullptr);
    RecordingMessageSink messages_;
};

} // namespace

// -------------------- The tree --------------------

TEST_F(MemberModelsTest, ACollectionWithoutGroupsGetsGroupAndTheNextGroupIsGroup1)
{
    collection_->FixUp();

    ASSERT_EQ(GroupNames(collection_->GetmodelGroupList()), QStringList{QStringLiteral("Group")});
    EXPECT_EQ(collection_->GetNextModelGroupName(QStringLiteral("Group")), QStringLiteral("Group1"));
    AddGroup(*collection_, QStringLiteral("GROUP1"));
    EXPECT_EQ(collection_->GetNextModelGroupName(QStringLiteral("Group")), QStringLiteral("Group2"));
    EXPECT_TRUE(collection_->Getmodified());
}

TEST_F(MemberModelsTest, NameLookupsReachModelsTwoLevelsDownAfterTheGroupsAbove)
{
    DorvMemberModelGroupClass* roof = AddGroup(*collection_, QStringLiteral("Roof"));
    DorvMemberModelGroupClass* trusses = AddSubGroup(*roof, QStringLiteral("Trusses"));
    DorvMemberModelGroupClass* girders = AddSubGroup(*trusses, QStringLiteral("Girders"));
    DorvMemberModelClass* deep = AddModel(*girders, QStringLiteral("RAFTER"));
    DorvMemberModelGroupClass* walls = AddGroup(*collection_, QStringLiteral("Walls"));
    DorvMemberModelClass* stud = AddModel(*walls, QStringLiteral("Stud"));

    EXPECT_EQ(collection_->GetMemberModelByName(QStringLiteral("rafter")), deep);
    EXPECT_EQ(roof->GetMemberModelByName(QStringLiteral("rafter")), deep);
    EXPECT_EQ(collection_->GetMemberModelByName(QStringLiteral("STUD")), stud);
    EXPECT_EQ(collection_->GetMemberModelByName(QStringLiteral("Post")), nullptr);
    // A model higher up is found before one deeper down.
    DorvMemberModelClass* shallow = AddModel(*roof, QStringLiteral("Rafter"));
    EXPECT_EQ(collection_->GetMemberModelByName(QStringLiteral("rafter")), shallow);

    EXPECT_TRUE(collection_->MemberModelNameAlreadyExists(QStringLiteral("Rafter"), shallow));
    EXPECT_FALSE(walls->MemberModelNameAlreadyExists(QStringLiteral("stud"), stud));
    // Group names clash among direct sub-groups only.
    EXPECT_TRUE(roof->MemberModelGroupNameAlreadyExists(QStringLiteral("TRUSSES"), nullptr));
    EXPECT_FALSE(roof->MemberModelGroupNameAlreadyExists(QStringLiteral("Girders"), nullptr));
    EXPECT_FALSE(collection_->ModelGroupNameAlreadyExists(QStringLiteral("roof"), roof));
}

TEST_F(MemberModelsTest, CountsAndDepthCoverEveryLevel)
{
    struct Case
    {
        const char* label;
        int chainDepth; // sub-groups nested under the first group
        int downLevel;
    };
    const Case cases[] = {
        {"no sub-groups", 0, 1}, {"one sub-group", 1, 1}, {"a sub-group with its own", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto collection = DorvCreate<TestModelCollection>(nullptr);
        DorvMemberModelGroupClass* group = AddGroup(*collection, QStringLiteral("A"));
        AddGroup(*collection, QStringLiteral("B"));
        AddModel(*group, QStringLiteral("M0"))->Setselected(true);
        for (int level = 1; level <= c.chainDepth; ++level) {
            group = AddSubGroup(*group, QStringLiteral("S%1").arg(level));
            AddModel(*group, QStringLiteral("M%1").arg(level))->Setselected(true);
        }
        EXPECT_EQ(collection->GetdownLevel(), c.downLevel);
        EXPECT_EQ(collection->GettotalOfModelGroups(), 2 + c.chainDepth);
        EXPECT_EQ(collection->GettotalOfMemberModels(), 1 + c.chainDepth);
        EXPECT_EQ(collection->GetnumberOfSelectedMemberModels(), 1 + c.chainDepth);
    }
}

TEST_F(MemberModelsTest, RemovingSelectedModelsReachesSubGroupsAndMarksEachGroupThatLostOne)
{
    DorvMemberModelGroupClass* roof = AddGroup(*collection_, QStringLiteral("Roof"));
    DorvMemberModelGroupClass* trusses = AddSubGroup(*roof, QStringLiteral("Trusses"));
    DorvMemberModelGroupClass* walls = AddGroup(*collection_, QStringLiteral("Walls"));
    AddModel(*roof, QStringLiteral("Rafter"));
    AddModel(*trusses, QStringLiteral("Girder"))->Setselected(true);
    AddModel(*trusses, QStringLiteral("Web"));
    AddModel(*walls, QStringLiteral("Stud"));
    for (DorvObjectClass* object : std::initializer_list<DorvObjectClass*>{roof, trusses, walls}) {
        object->ReSetModified();
    }
    QStringList deleted;
    collection_->UpdateDeletedMemberModelsList(deleted);

    collection_->RemoveSelectedMemberModels();

    EXPECT_EQ(deleted, QStringList{QStringLiteral("Girder")});
    EXPECT_EQ(ModelNames(*trusses), QStringList{QStringLiteral("Web")});
    EXPECT_EQ(ModelNames(*roof), QStringList{QStringLiteral("Rafter")});
    EXPECT_TRUE(trusses->Getmodified());
    EXPECT_FALSE(walls->Getmodified());
}

TEST_F(MemberModelsTest, MovingGroupsExchangesNeighboursAndAlwaysMarksTheOwner)
{
    DorvMemberModelGroupClass* first = AddGroup(*collection_, QStringLiteral("First"));
    DorvMemberModelGroupClass* second = AddGroup(*collection_, QStringLiteral("Second"));
    DorvMemberModelGroupClass* inner = AddSubGroup(*second, QStringLiteral("Inner"));
    collection_->ReSetModified();

    first->MoveMemberModelGroup(true);
    EXPECT_EQ(GroupNames(collection_->GetmodelGroupList()),
              (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    EXPECT_TRUE(collection_->Getmodified());
    EXPECT_FALSE(first->GetcanMoveUp());
    EXPECT_TRUE(first->GetcanMoveDown());
    // A group alone among its owner's can move neither way.
    EXPECT_FALSE(inner->GetcanMoveUp());
    EXPECT_FALSE(inner->GetcanMoveDown());

    first->MoveMemberModelGroup(false);
    EXPECT_EQ(GroupNames(collection_->GetmodelGroupList()),
              (QStringList{QStringLiteral("Second"), QStringLiteral("First")}));
    EXPECT_TRUE(first->GetcanMoveUp());
    EXPECT_FALSE(first->GetcanMoveDown());

    second->ReSetModified();
    inner->MoveMemberModelGroup(true);
    EXPECT_TRUE(second->Getmodified());
}

TEST_F(MemberModelsTest, ModelsSortByTheKeyOfTheIndexInEveryGroup)
{
    struct Case
    {
        int index;
        QStringList expected;
    };
    // Names with numbers in natural order; descriptions ordered otherwise; spans otherwise again.
    const Case cases[] = {
        {0, {QStringLiteral("B2"), QStringLiteral("B10"), QStringLiteral("C1")}},
        {11, {QStringLiteral("B2"), QStringLiteral("B10"), QStringLiteral("C1")}},
        {1, {QStringLiteral("C1"), QStringLiteral("B10"), QStringLiteral("B2")}},
        {21, {QStringLiteral("C1"), QStringLiteral("B10"), QStringLiteral("B2")}},
        {12, {QStringLiteral("B2"), QStringLiteral("B10"), QStringLiteral("C1")}},
        {22, {QStringLiteral("C1"), QStringLiteral("B10"), QStringLiteral("B2")}},
        {13, {QStringLiteral("C1"), QStringLiteral("B2"), QStringLiteral("B10")}},
        {23, {QStringLiteral("B10"), QStringLiteral("B2"), QStringLiteral("C1")}},
        {14, {QStringLiteral("B2"), QStringLiteral("C1"), QStringLiteral("B10")}},
        {24, {QStringLiteral("B10"), QStringLiteral("C1"), QStringLiteral("B2")}},
        {5, {QStringLiteral("B10"), QStringLiteral("C1"), QStringLiteral("B2")}},
    };
    for (const Case& c : cases) {
        auto collection = DorvCreate<TestModelCollection>(nullptr);
        // Two levels down, so that the sort is seen to reach sub-groups.
        DorvMemberModelGroupClass* spans =
            AddSubGroup(*AddGroup(*collection, QStringLiteral("Top")), QStringLiteral("Spans"));
        AddSpanModel(*spans, QStringLiteral("B10"), 3, QStringLiteral("Two span"));
        AddSpanModel(*spans, QStringLiteral("C1"), 2, QStringLiteral("Cantilever"));
        AddSpanModel(*spans, QStringLiteral("B2"), 1, QStringLiteral("Single span"));

        collection->SortMemberModels(c.index);

        EXPECT_EQ(ModelNames(*spans), c.expected) << c.index;
    }
}

TEST_F(MemberModelsTest, GroupsSortByNameAtEveryLevel)
{
    DorvMemberModelGroupClass* walls = AddGroup(*collection_, QStringLiteral("Walls"));
    AddGroup(*collection_, QStringLiteral("Roof10"));
    AddGroup(*collection_, QStringLiteral("Roof2"));
    AddSubGroup(*walls, QStringLiteral("Studs"));
    AddSubGroup(*walls, QStringLiteral("Lintels"));

    collection_->SortModelGroups(0);
    EXPECT_EQ(GroupNames(collection_->GetmodelGroupList()),
              (QStringList{QStringLiteral("Roof2"), QStringLiteral("Roof10"), QStringLiteral("Walls")}));
    EXPECT_EQ(GroupNames(walls->GetmemberModelGroupList()),
              (QStringList{QStringLiteral("Lintels"), QStringLiteral("Studs")}));

    collection_->SortModelGroups(1);
    EXPECT_EQ(GroupNames(collection_->GetmodelGroupList()),
              (QStringList{QStringLiteral("Walls"), QStringLiteral("Roof10"), QStringLiteral("Roof2")}));
    EXPECT_EQ(GroupNames(walls->GetmemberModelGroupList()),
              (QStringList{QStringLiteral("Studs"), QStringLiteral("Lintels")}));
}

TEST_F(MemberModelsTest, PastingAGroupStructureCopiesNamesColoursAndSubGroupsButNoModels)
{
    DorvMemberModelGroupClass* source = AddGroup(*collection_, QStringLiteral("Roof"));
    source->Setcolor(0x00FF00);
    DorvMemberModelGroupClass* trusses = AddSubGroup(*source, QStringLiteral("Trusses"));
    trusses->Setcolor(0x0000FF);
    AddModel(*trusses, QStringLiteral("Girder"));
    AddModel(*source, QStringLiteral("Rafter"));
    DorvMemberModelGroupClass* target = AddGroup(*collection_, QStringLiteral("Target"));
    AddSubGroup(*target, QStringLiteral("Stale"));

    source->PasteGroupPropertiesTo(*target, true);

    EXPECT_EQ(target->Getname(), QStringLiteral("Roof"));
    EXPECT_EQ(target->Getcolor(), 0x00FF00);
    ASSERT_EQ(GroupNames(target->GetmemberModelGroupList()), QStringList{QStringLiteral("Trusses")});
    EXPECT_EQ(target->GetMemberModelGroup(1)->Getcolor(), 0x0000FF);
    EXPECT_EQ(target->GettotalOfMemberModels(), 0);

    // A full paste brings the models along, at every level.
    DorvMemberModelGroupClass* copy = AddGroup(*collection_, QStringLiteral("Copy"));
    source->PastePropertiesTo(*copy, true);
    EXPECT_EQ(ModelNames(*copy), QStringList{QStringLiteral("Rafter")});
    ASSERT_EQ(copy->GetnumberOfMemberModelGroups(), 1);
    EXPECT_EQ(ModelNames(*copy->GetMemberModelGroup(1)), QStringList{QStringLiteral("Girder")});
}

// -------------------- Files and snapshots --------------------

TEST_F(MemberModelsTest, ModelWritesOnlyWhatDiffersFromItsDefaultsAndReadsAnyCase)
{
    DorvMemberModelGroupClass* group = AddGroup(*collection_, QStringLiteral("Beams"));
    DorvMemberModelClass* plain = AddModel(*group, QStringLiteral("Plain"));
    EXPECT_EQ(AttributeNames(AttributesOf(*plain)), QStringList{QStringLiteral("Name")});

    DorvMemberModelClass* full = AddModel(*group, QStringLiteral("Full"), QStringLiteral("A & B"));
    full->Setnote(QStringLiteral("Line 1\r\nLine 2"));
    full->SetmemberBitmap(QStringLiteral("full.bmp"));
    full->SetsaveBitmap(false);
    const DorvXmlAttributes attributes = AttributesOf(*full);
    EXPECT_EQ(attributes.value(QStringLiteral("Description")), QStringLiteral("A ^1^ B"));
    EXPECT_FALSE(attributes.value(QStringLiteral("Note")).contains(u'\n'));
    EXPECT_TRUE(attributes.value(QStringLiteral("Note")).startsWith(QStringLiteral("Line 1@")));
    auto written = XmlRoundTrip(*full);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->Getnote(), QStringLiteral("Line 1\r\nLine 2"));
    EXPECT_EQ(written->Getdescription(), QStringLiteral("A & B"));
    EXPECT_EQ(attributes.value(QStringLiteral("SaveBitmap")), QStringLiteral("0"));

    auto read = ReadXml<DorvMemberModelClass>(QStringLiteral(
        "<DorvMemberModelClass Name=\"R\" description=\"A ^1^ B\" NOTE=\"x@&amp;y\" memberbitmap=\"p.bmp\" "
        "savebitmap=\"0\"/>"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Getdescription(), QStringLiteral("A & B"));
    EXPECT_EQ(read->Getnote(), QStringLiteral("x\r\ny"));
    EXPECT_EQ(read->GetmemberBitmap(), QStringLiteral("p.bmp"));
    EXPECT_FALSE(read->GetsaveBitmap());
}

TEST_F(MemberModelsTest, TextsAreCutToTheirWidthsAndOnlyAChangeMarksTheModel)
{
    struct Case
    {
        const char* label;
        void (DorvMemberModelClass::*set)(const QString&);
        QString (DorvMemberModelClass::*get)() const;
        int width;
    };
    const Case cases[] = {
        {"description", &DorvMemberModelClass::Setdescription, &DorvMemberModelClass::Getdescription, 80},
        {"note", &DorvMemberModelClass::Setnote, &DorvMemberModelClass::Getnote, 1000},
        {"picture", &DorvMemberModelClass::SetmemberBitmap, &DorvMemberModelClass::GetmemberBitmap, 255},
    };
    const QString tooLong(1200, u'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DorvMemberModelClass* model =
            AddModel(*AddGroup(*collection_, QStringLiteral("G")), QStringLiteral("M"));
        model->ReSetModified();
        (model->*c.set)(tooLong);
        EXPECT_EQ((model->*c.get)().size(), c.width);
        EXPECT_TRUE(model->Getmodified());
        model->ReSetModified();
        (model->*c.set)(tooLong);
        EXPECT_FALSE(model->Getmodified());
    }
}

TEST_F(MemberModelsTest, CollectionFileAndSnapshotKeepTheWholeTree)
{
    DorvMemberModelGroupClass* roof = AddGroup(*collection_, QStringLiteral("Roof"));
    AddModel(*roof, QStringLiteral("Rafter"), QStringLiteral("Two span"));
    AddModel(*AddSubGroup(*roof, QStringLiteral("Trusses")), QStringLiteral("Girder"));
    AddGroup(*collection_, QStringLiteral("Walls"));

    const QString xml = XmlOf(*collection_);
    EXPECT_TRUE(xml.contains(QStringLiteral("VersionNumber=\"3064\"")));
    auto fromFile = ReadXml<TestModelCollection>(xml);
    auto fromSnapshot = SnapshotRoundTrip(*collection_, false);

    for (const TestModelCollection* copy : {fromFile.get(), fromSnapshot.get()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(GroupNames(copy->GetmodelGroupList()),
                  (QStringList{QStringLiteral("Roof"), QStringLiteral("Walls")}));
        const DorvMemberModelGroupClass* copiedRoof = copy->GetModelGroup(1);
        EXPECT_EQ(ModelNames(*copiedRoof), QStringList{QStringLiteral("Rafter")});
        EXPECT_EQ(copiedRoof->GetMemberModel(1)->Getdescription(), QStringLiteral("Two span"));
        ASSERT_EQ(copiedRoof->GetnumberOfMemberModelGroups(), 1);
        EXPECT_EQ(ModelNames(*copiedRoof->GetMemberModelGroup(1)), QStringList{QStringLiteral("Girder")});
    }
}

TEST_F(MemberModelsTest, ModelSnapshotOfAnotherSizeIsRefused)
{
    DorvMemberModelClass* model = AddModel(*AddGroup(*collection_, QStringLiteral("G")), QStringLiteral("M"));
    const QByteArray bytes = SnapshotOf(*model);
    // The model's record is the last of its snapshot; its size field sits at its start.
    const int32_t size = DorvMemberModelSaveDataType::Fields().RecordSize();

    ExpectRecordSizeRefused(bytes, bytes.size() - size, size + 1, QStringLiteral("DorvMemberModelClass"));
}

// -------------------- Default-model folders --------------------

TEST_F(MemberModelsTest, ModelFilesStayInsideTheirFolder)
{
    const QString folder = Path(QStringLiteral("DorvTestDefaultModels/Australia"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("outside.3TST")), folder + QStringLiteral("/Escape.3TST")));
    struct Case
    {
        QString name;
        bool accepted;
    };
    const Case cases[] = {
        {QStringLiteral("Beam 1"), true},
        {QStringLiteral("..."), true},
        {QStringLiteral(".."), false},
        {QStringLiteral("."), false},
        {QStringLiteral(""), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("../Beam"), false},
        {QStringLiteral("..\\Beam"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("Sub/Beam"), false},
        {QStringLiteral("Beam\n"), false},
        {QStringLiteral("Escape"), false},
    };
    for (const Case& c : cases) {
        const QString path = DorvMemberModelFilePath(folder, c.name, QStringLiteral(".3TST"));
        EXPECT_EQ(!path.isEmpty(), c.accepted) << c.name.toStdString();
        if (c.accepted) {
            EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(folder).canonicalFilePath());
        }
    }
}

TEST_F(MemberModelsTest, ModelFileOfAnotherCaseIsFound)
{
    const QString folder = Path(QStringLiteral("models"));
    WriteTextFile(folder + QStringLiteral("/beam.3tst"), QStringLiteral("x"));

    EXPECT_EQ(DorvMemberModelFilePath(folder, QStringLiteral("BEAM"), QStringLiteral(".3TST")),
              QFileInfo(folder).canonicalFilePath() + QStringLiteral("/beam.3tst"));
}

TEST_F(MemberModelsTest, EachMaterialCodeLoadsTheTreeOfItsRegionFolder)
{
    struct Case
    {
        MaterialCodeTypeSet code;
        QString file; // as the folder holds it, in a case of its own
        QString group;
    };
    const Case cases[] = {
        {mct_Australia, QStringLiteral("DorvTestDefaultModels/Australia/DorvTestCommonModelData.3dta"),
         QStringLiteral("Australian")},
        {mct_NewZealand, QStringLiteral("dorvtestdefaultmodels/NEWZEALAND/DorvTestCommonModelDataNZ.3DTA"),
         QStringLiteral("Kiwi")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        QDir(Path(QStringLiteral("DorvTestDefaultModels"))).removeRecursively();
        QDir(Path(QStringLiteral("dorvtestdefaultmodels"))).removeRecursively();
        WriteTextFile(Path(c.file), DataFileText(QStringLiteral("TestModelCollection"), 3064,
                                                 QStringLiteral("<DorvMemberModelGroupClass Name=\"%1\">"
                                                                "<DorvMemberModelClass Name=\"M\"/>"
                                                                "</DorvMemberModelGroupClass>")
                                                     .arg(c.group)));
        std::unique_ptr<DorvCommonModelCollectionClass> collection = MakeTestCollection();

        DorvLoadModelCollection(collection, Database(), QStringLiteral("Test"), c.code,
                                DorvReaderFactoryOf<DorvReadBaseModelClass>(), nullptr, false, nullptr);

        ASSERT_NE(dynamic_cast<TestModelCollection*>(collection.get()), nullptr);
        EXPECT_EQ(GroupNames(collection->GetmodelGroupList()), QStringList{c.group});
        EXPECT_NE(collection->GetMemberModelByName(QStringLiteral("m")), nullptr);
        EXPECT_FALSE(collection->Getmodified());
        EXPECT_EQ(collection->GetdataPath(), QFileInfo(Path(c.file)).path() + u'/');
    }
    EXPECT_TRUE(messages_.messages.isEmpty());
}

TEST_F(MemberModelsTest, ARegionFileWithoutGroupsLoadsWithTheDefaultGroupUnmodified)
{
    WriteTextFile(Path(QStringLiteral("DorvTestDefaultModels/Australia/DorvTestCommonModelData.3dta")),
                  DataFileText(QStringLiteral("TestModelCollection"), 3064, QString()));
    std::unique_ptr<DorvCommonModelCollectionClass> collection = MakeTestCollection();

    DorvLoadModelCollection(collection, Database(), QStringLiteral("Test"), mct_Australia,
                            DorvReaderFactoryOf<DorvReadBaseModelClass>(), nullptr, false, nullptr);

    EXPECT_EQ(GroupNames(collection->GetmodelGroupList()), QStringList{QStringLiteral("Group")});
    EXPECT_FALSE(collection->Getmodified());
}

TEST_F(MemberModelsTest, WithoutItsFileTheTreeStaysEmptyWithoutGroups)
{
    std::unique_ptr<DorvCommonModelCollectionClass> collection = MakeTestCollection();

    DorvLoadModelCollection(collection, Database(), QStringLiteral("Test"), mct_NewZealand,
                            DorvReaderFactoryOf<DorvReadBaseModelClass>(), nullptr, false, nullptr);

    EXPECT_EQ(collection->GetnumberOfModelGroups(), 0);
    EXPECT_EQ(collection->GetdataPath(), Path(QStringLiteral("DorvTestDefaultModels/NewZealand/")));
}

TEST_F(MemberModelsTest, ANewerOrDamagedTreeIsToldAndRaisesLeavingTheCollection)
{
    const QString file = Path(QStringLiteral("DorvTestDefaultModels/Australia/DorvTestCommonModelData.3dta"));
    for (const RefusedFile& c : RefusedFiles(QStringLiteral("TestModelCollection"))) {
        SCOPED_TRACE(c.label);
        ResetFileOpenErrors();
        messages_.messages.clear();
        WriteTextFile(file, c.text);
        std::unique_ptr<DorvCommonModelCollectionClass> collection = MakeTestCollection();
        DorvCommonModelCollectionClass* before = collection.get();
        AddGroup(*collection, QStringLiteral("Kept"));

        EXPECT_THROW(DorvLoadModelCollection(collection, Database(), QStringLiteral("Test"), mct_Australia,
                                             DorvReaderFactoryOf<DorvReadBaseModelClass>(), nullptr, false,
                                             nullptr),
                     EDorvException);

        EXPECT_EQ(collection.get(), before);
        EXPECT_EQ(GroupNames(collection->GetmodelGroupList()), QStringList{QStringLiteral("Kept")});
        ASSERT_EQ(messages_.messages.size(), 1);
        EXPECT_TRUE(messages_.messages.first().contains(QLatin1StringView(c.message)));
        EXPECT_TRUE(messages_.messages.first().contains(QStringLiteral("DorvTestCommonModelData.3dta")));
    }
}

TEST_F(MemberModelsTest, OlderDefaultModelsMoveIntoBothRegionsKeepingWhatIsThere)
{
    const QString models = Path(QStringLiteral("DorvTestDefaultModels/"));
    WriteTextFile(models + QStringLiteral("Beam.3TST"), QStringLiteral("older beam"));
    WriteTextFile(models + QStringLiteral("Lintel.3TST"), QStringLiteral("older lintel"));
    // Australia has a newer Beam already, and a tree of its own.
    WriteTextFile(models + QStringLiteral("Australia/beam.3TST"), QStringLiteral("newer beam"));
    const QString australianTree = models + QStringLiteral("Australia/DorvTestCommonModelData.3dta");
    WriteTextFile(australianTree, QStringLiteral("newer tree"));
    auto commonData = DorvCreate<TestCommonData>(nullptr);
    DorvMemberModelGroupClass* beams = commonData->CreateAndAddModelGroup();
    beams->Setname(QStringLiteral("Beams"));
    AddModel(*beams, QStringLiteral("Beam"));

    EXPECT_TRUE(DorvMoveDefaultModelsToRegions(*commonData, Database(), QStringLiteral("Test"),
                                               &MakeTestCollection, nullptr));

    EXPECT_EQ(FileBytes(models + QStringLiteral("Australia/beam.3TST")), QByteArray("newer beam"));
    EXPECT_FALSE(QFileInfo::exists(models + QStringLiteral("Australia/Beam.3TST")));
    EXPECT_EQ(FileBytes(models + QStringLiteral("Australia/Lintel.3TST")), QByteArray("older lintel"));
    EXPECT_EQ(FileBytes(models + QStringLiteral("NewZealand/Beam.3TST")), QByteArray("older beam"));
    EXPECT_EQ(FileBytes(models + QStringLiteral("NewZealand/Lintel.3TST")), QByteArray("older lintel"));
    EXPECT_EQ(FileBytes(australianTree), QByteArray("newer tree"));
    auto kiwiTree = ReadModelFile<TestModelCollection>(
        models + QStringLiteral("NewZealand/DorvTestCommonModelDataNZ.3dta"));
    ASSERT_NE(kiwiTree, nullptr);
    EXPECT_EQ(GroupNames(kiwiTree->GetmodelGroupList()), QStringList{QStringLiteral("Beams")});
    EXPECT_NE(kiwiTree->GetMemberModelByName(QStringLiteral("Beam")), nullptr);
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("DorvTestCommonData.3dta"))));
    EXPECT_TRUE(messages_.messages.isEmpty());
}
