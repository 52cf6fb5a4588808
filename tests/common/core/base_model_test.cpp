#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/base_model.h"
#include "common/core/dorv_stream.h"
#include "test_classes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

TEST(BaseModel, ANewModelHasNoVersionAndNoFile)
{
    const auto model = DorvCreate<TestModelClass>(nullptr);
    EXPECT_EQ(model->GetversionNumber(), 0);
    EXPECT_EQ(model->GetfullFileName(), ".3TST");
    EXPECT_FALSE(model->GetmodifyParent()) << "change marks stop at the file";
}

TEST(BaseModel, SetDataPathsKeepsTheFirst255Characters)
{
    const auto model = DorvCreate<TestModelClass>(nullptr);
    const QString longFolder(300, QChar(u'f'));
    model->SetDataPaths(longFolder, QStringLiteral("/jobs/J1"), QStringLiteral("J1"));
    EXPECT_EQ(model->GetdataBaseSystemPath(), longFolder.left(255));
    EXPECT_EQ(model->GetdataPath(), "/jobs/J1");
    EXPECT_EQ(model->GetfullFileName(), "J1.3TST");
    EXPECT_FALSE(model->Getmodified()) << "paths mark nothing";
}

TEST(BaseModel, ChangesInsideMarkTheModelAndStopThere)
{
    const auto owner = DorvCreate<TestNodeClass>(nullptr);
    auto* model = owner->AddItem<TestModelClass>();
    TestNodeClass* node = model->AddItem<TestNodeClass>();
    node->SetModified();
    EXPECT_TRUE(model->Getmodified());
    EXPECT_FALSE(owner->Getmodified());
}

TEST(BaseModel, SnapshotsKeepVersionAndPathsAndCheckTheRecordSize)
{
    const auto model = DorvCreate<TestModelClass>(nullptr);
    model->SetversionNumber(3050);
    model->SetDataPaths(QStringLiteral("/db"), QStringLiteral("/jobs"), QStringLiteral("J7"));
    model->AddItem<TestLeafClass>()->value = 4;
    DorvStream stream;
    model->SaveIt(stream);

    const auto copy = DorvObjectClass::RestoreFromStream(stream, nullptr, true);
    auto* restored = dynamic_cast<TestModelClass*>(copy.get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetversionNumber(), 3050);
    EXPECT_EQ(restored->GetdataBaseSystemPath(), "/db");
    EXPECT_EQ(restored->GetdataPath(), "/jobs");
    EXPECT_EQ(restored->GetfileName(), "J7");
    EXPECT_EQ(restored->items->count(), 1);

    // The model's record is the last one: its size field stands 4 + 3 * 512 bytes from the end.
    QByteArray damaged = stream.data();
    const qsizetype recordStart = damaged.size() - (4 + 4 + 3 * 256 * 2);
    EXPECT_EQ(qFromLittleEndian<int32_t>(damaged.constData() + recordStart), 4 + 4 + 3 * 512);
    qToLittleEndian<int32_t>(12, damaged.data() + recordStart);
    DorvStream bad(damaged);
    try {
        DorvObjectClass::RestoreFromStream(bad, nullptr, true);
        FAIL();
    } catch (const EDBBlobSize& e) {
        EXPECT_EQ(e.message(), "DorvBaseModelClass");
    }
}

TEST(BaseModel, PastePropertiesCopiesVersionAndPathsWithoutMarks)
{
    const auto source = DorvCreate<TestModelClass>(nullptr);
    source->SetversionNumber(3010);
    source->SetDataPaths(QStringLiteral("/db"), QStringLiteral("/jobs"), QStringLiteral("J2"));
    const auto target = DorvCreate<TestModelClass>(nullptr);
    source->PastePropertiesTo(*target, false);
    EXPECT_EQ(target->GetversionNumber(), 3010);
    EXPECT_EQ(target->GetfullFileName(), "J2.3TST");
    EXPECT_FALSE(target->Getmodified());
}

TEST(BaseModel, SaveToFileReplacesTheFileAndClearsModified)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("J1.3TST"));
    const auto model = DorvCreate<TestModelClass>(nullptr);
    TestNodeClass* node = model->AddItem<TestNodeClass>();
    node->Setname(QStringLiteral("B1"));
    model->SaveToFile(path, nullptr);
    const qint64 firstSize = QFileInfo(path).size();

    node->Setname(QStringLiteral("B1 with a longer name"));
    EXPECT_TRUE(model->Getmodified());
    model->SaveToFile(path, nullptr);
    EXPECT_GT(QFileInfo(path).size(), firstSize) << "the second save replaced the first";
    EXPECT_FALSE(model->Getmodified());
    EXPECT_FALSE(node->Getmodified()) << "every object written is marked saved";

    EXPECT_THROW(model->SaveToFile(dir.filePath(QStringLiteral("missing/J1.3TST")), nullptr), EFCreateError);
}
