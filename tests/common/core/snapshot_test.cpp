#include <gtest/gtest.h>

#include "base/dorv_exception.h"
#include "common/core/dorv_stream.h"
#include "common/core/object.h"
#include "common/core/save_record.h"
#include "test_classes.h"

#include <QtEndian>

namespace {

class Snapshot : public ::testing::Test
{
protected:
    static QByteArray SnapshotOf(DorvObjectClass& object)
    {
        DorvStream stream;
        object.SaveIt(stream);
        return stream.data();
    }

    static int32_t Int32At(const QByteArray& bytes, qsizetype offset)
    {
        return qFromLittleEndian<int32_t>(bytes.constData() + offset);
    }

    // A sub-node owning a leaf in its own list and two nodes in its base class's list, one of them
    // with a grandchild.
    static std::unique_ptr<TestSubNodeClass> MakeTree()
    {
        auto root = DorvCreate<TestSubNodeClass>(nullptr);
        root->Setname(QStringLiteral("Root"));
        root->count = 3;
        root->label = QStringLiteral("root label");
        root->flag = true;
        auto leaf = DorvCreate<TestLeafClass>(root.get());
        leaf->value = 2.75;
        root->extras->Add(std::move(leaf));
        TestNodeClass* first = root->AddItem<TestNodeClass>();
        first->Setname(QStringLiteral("First"));
        first->SetsaveNumber(41);
        first->AddItem<TestLeafClass>()->value = -1e-9;
        TestNodeClass* second = root->AddItem<TestNodeClass>();
        second->Setcolor(0x00ABCDEF);
        second->Setselected(true);
        second->Setcalculated(true);
        return root;
    }
};

} // namespace

TEST_F(Snapshot, BaseRecordIs188BytesAtItsOffsets)
{
    auto plain = DorvCreate<DorvObjectClass>(nullptr);
    plain->Setname(QStringLiteral("AB"));
    plain->SetsaveNumber(7);
    plain->Setcolor(0x00112233);
    plain->Setselected(true);
    plain->Setprocess(true);
    plain->SetmodifyParent(false);
    const QByteArray bytes = SnapshotOf(*plain);

    ASSERT_EQ(bytes.size(), 4 + 4 + 188) << "class ID, terminator, base record";
    EXPECT_EQ(Int32At(bytes, 0), DorvObjectClass::GetClassID<DorvObjectClass>());
    EXPECT_EQ(Int32At(bytes, 4), 0);
    const QByteArray record = bytes.mid(8);
    EXPECT_EQ(Int32At(record, 0), 188);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 4), u'A');
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 6), u'B');
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 8), 0);
    EXPECT_EQ(Int32At(record, 168), 7);
    EXPECT_EQ(record[172], 1) << "Modified, set by Setname";
    EXPECT_EQ(record[173], 1) << "JustModified";
    EXPECT_EQ(record[174], 0) << "Calculated";
    EXPECT_EQ(Int32At(record, 176), 0x00112233);
    EXPECT_EQ(record[180], 1) << "Selected";
    EXPECT_EQ(record[181], 1) << "Visible";
    EXPECT_EQ(record[182], 1) << "Process";
    EXPECT_EQ(record[183], 1) << "ModifySelf";
    EXPECT_EQ(record[184], 0) << "ModifyParent";
    for (const qsizetype padding : {166, 167, 175, 185, 186, 187}) {
        EXPECT_EQ(record[padding], 0) << "padding at " << padding;
    }
}

TEST_F(Snapshot, SubclassRecordsFollowTheAlignmentRules)
{
    // int32 count at 4, 21 code units of text at 8..50, bool at 50, size rounded to 4: 52.
    TestNodeClass* node = nullptr;
    auto owner = DorvCreate<TestNodeClass>(nullptr);
    node = owner.get();
    EXPECT_EQ(SaveRecordSize([node](DorvRecordIo& io) {
                  io.Int32(node->count);
                  io.Text(node->label, 20);
                  io.Bool(node->flag);
              }),
              52);
    // A double after an int32 starts at 8; the record is rounded to 8.
    int32_t i = 0;
    double d = 0;
    bool b = false;
    EXPECT_EQ(SaveRecordSize([&](DorvRecordIo& io) {
                  io.Double(d);
                  io.Bool(b);
              }),
              24);
    EXPECT_EQ(SaveRecordSize([&](DorvRecordIo& io) { io.Int32(i); }), 8);
}

TEST_F(Snapshot, AChildlessObjectRestoresEqualUnderANewParent)
{
    auto leaf = DorvCreate<TestLeafClass>(nullptr);
    leaf->value = 1.0 / 3.0;
    leaf->Setname(QStringLiteral("L1"));
    DorvStream stream;
    leaf->SaveIt(stream);
    EXPECT_EQ(Int32At(stream.data(), 4), 0) << "no children: the terminator follows the class ID";

    auto newParent = DorvCreate<TestNodeClass>(nullptr);
    const auto restored = DorvObjectClass::RestoreFromStream(stream, newParent.get(), true);
    auto* copy = dynamic_cast<TestLeafClass*>(restored.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getparent(), newParent.get());
    EXPECT_EQ(copy->value, 1.0 / 3.0);
    EXPECT_EQ(copy->Getname(), "L1");
    EXPECT_EQ(SnapshotOf(*copy), stream.data());
}

TEST_F(Snapshot, ATreeOfSeveralClassesComesBackEqual)
{
    const auto tree = MakeTree();
    DorvStream stream;
    tree->SaveIt(stream);

    const auto restored = DorvObjectClass::RestoreFromStream(stream, nullptr, true);
    auto* copy = dynamic_cast<TestSubNodeClass*>(restored.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getname(), "Root");
    EXPECT_EQ(copy->count, 3);
    EXPECT_EQ(copy->label, "root label");
    EXPECT_TRUE(copy->flag);
    ASSERT_EQ(copy->extras->count(), 1);
    EXPECT_EQ(static_cast<TestLeafClass*>(copy->extras->GetItem(1))->value, 2.75);
    ASSERT_EQ(copy->items->count(), 2);
    auto* first = static_cast<TestNodeClass*>(copy->items->GetItem(1));
    auto* second = static_cast<TestNodeClass*>(copy->items->GetItem(2));
    EXPECT_EQ(first->Getname(), "First");
    EXPECT_EQ(first->GetsaveNumber(), 41);
    EXPECT_EQ(first->Getnumber(), 1) << "children are renumbered";
    EXPECT_EQ(second->Getnumber(), 2);
    EXPECT_EQ(first->Getparent(), copy);
    ASSERT_EQ(first->items->count(), 1);
    EXPECT_EQ(static_cast<TestLeafClass*>(first->items->GetItem(1))->value, -1e-9);
    EXPECT_EQ(first->items->GetItem(1)->Getparent(), first);
    EXPECT_EQ(second->Getcolor(), 0x00ABCDEF);
    EXPECT_TRUE(second->Getselected());
    EXPECT_TRUE(second->Getcalculated());
    EXPECT_TRUE(copy->Getmodified()) << "flags come back as they were";

    EXPECT_EQ(SnapshotOf(*copy), stream.data());
}

TEST_F(Snapshot, TheMostDerivedClassesChildrenComeFirst)
{
    const auto tree = MakeTree();
    const QByteArray bytes = SnapshotOf(*tree);
    EXPECT_EQ(Int32At(bytes, 0), DorvObjectClass::GetClassID<TestSubNodeClass>());
    EXPECT_EQ(Int32At(bytes, 4), DorvObjectClass::GetClassID<TestLeafClass>())
        << "the sub-node's own leaf before its base class's nodes";
}

TEST_F(Snapshot, RestoringTheSameStreamTwiceGivesTwoEqualObjects)
{
    const auto tree = MakeTree();
    DorvStream stream;
    tree->SaveIt(stream);
    const auto a = DorvObjectClass::RestoreFromStream(stream, nullptr, false);
    const auto b = DorvObjectClass::RestoreFromStream(stream, nullptr, false);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(SnapshotOf(*a), SnapshotOf(*b));
}

TEST_F(Snapshot, AWrongRecordSizeRaisesNamingTheDeclaringClass)
{
    auto node = DorvCreate<TestNodeClass>(nullptr);
    const QByteArray good = SnapshotOf(*node);
    const qsizetype baseRecord = 8;
    const qsizetype nodeRecord = baseRecord + 188;

    struct Case
    {
        qsizetype offset;
        const char* className;
    };
    for (const Case& c : {Case{baseRecord, "DorvObjectClass"}, Case{nodeRecord, "TestNodeClass"}}) {
        QByteArray bad = good;
        qToLittleEndian<int32_t>(Int32At(bad, c.offset) + 4, bad.data() + c.offset);
        DorvStream stream(bad);
        try {
            DorvObjectClass::RestoreFromStream(stream, nullptr, true);
            FAIL() << c.className;
        } catch (const EDBBlobSize& e) {
            EXPECT_EQ(e.message(), c.className);
        }
    }
}

TEST_F(Snapshot, ATruncatedStreamRaisesInsteadOfReadingGarbage)
{
    const QByteArray good = SnapshotOf(*MakeTree());
    for (qsizetype length = 0; length < good.size(); length += 37) {
        DorvStream stream(good.left(length));
        EXPECT_THROW(DorvObjectClass::RestoreFromStream(stream, nullptr, true), EDorvException) << length;
    }
}

TEST_F(Snapshot, ASnapshotNestedDeeperThanAModelHoldsIsRefused)
{
    for (const int depth : {DorvMaxNestingDepth, DorvMaxNestingDepth + 1}) {
        SCOPED_TRACE(depth);
        auto top = DorvCreate<TestNodeClass>(nullptr);
        TestNodeClass* deepest = top.get();
        for (int level = 1; level < depth; ++level) {
            deepest = AddChild<TestNodeClass>(deepest, *deepest->items);
        }
        DorvStream stream(SnapshotOf(*top));
        if (depth > DorvMaxNestingDepth) {
            EXPECT_THROW(DorvObjectClass::RestoreFromStream(stream, nullptr, false), EReadError);
        } else {
            EXPECT_NE(DorvObjectClass::RestoreFromStream(stream, nullptr, false), nullptr);
        }
    }
}

TEST_F(Snapshot, RestoreItUndoRedoReplacesTheContentInPlace)
{
    auto tree = MakeTree();
    DorvStream stream;
    tree->SaveIt(stream);
    const QByteArray before = stream.data();

    tree->AddItem<TestNodeClass>();
    tree->count = 99;
    tree->Setname(QStringLiteral("Changed"));
    TestSubNodeClass* const identity = tree.get();

    tree->RestoreItUndoRedo(stream);
    EXPECT_EQ(tree.get(), identity);
    EXPECT_EQ(tree->items->count(), 2) << "exactly the children of the snapshot";
    EXPECT_EQ(tree->count, 3);
    EXPECT_EQ(tree->Getname(), "Root");
    EXPECT_TRUE(tree->Getmodified()) << "Modified was true when the snapshot was taken";
    EXPECT_FALSE(tree->Getcalculated()) << "a restored object is to be calculated";
    EXPECT_EQ(SnapshotOf(*tree), before);
}

TEST_F(Snapshot, RestoreItUndoRedoKeepsTheParent)
{
    auto owner = DorvCreate<TestNodeClass>(nullptr);
    TestNodeClass* child = owner->AddItem<TestNodeClass>();
    child->Setcalculated(true);
    owner->Setcalculated(true);
    DorvStream stream;
    child->SaveIt(stream);
    child->RestoreItUndoRedo(stream);
    EXPECT_EQ(child->Getparent(), owner.get());
    EXPECT_FALSE(owner->Getcalculated()) << "the parent learns that it must be calculated";
}

TEST_F(Snapshot, ItemListSnapshotsRestoreTheItemsOnly)
{
    auto owner = DorvCreate<TestNodeClass>(nullptr);
    DorvStream empty;
    owner->SaveItUndoRedoItems(empty, *owner->items);
    EXPECT_EQ(empty.data(), QByteArray(4, '\0')) << "an empty list is the single int32 0";
    owner->RestoreItUndoRedoItems(empty);
    EXPECT_EQ(owner->items->count(), 0);

    owner->AddItem<TestLeafClass>()->value = 5;
    owner->AddItem<TestNodeClass>()->Setname(QStringLiteral("N"));
    DorvStream items;
    owner->SaveItUndoRedoItems(items, *owner->items);
    owner->items->Clear();
    owner->RestoreItUndoRedoItems(items);
    ASSERT_EQ(owner->items->count(), 2);
    EXPECT_EQ(static_cast<TestLeafClass*>(owner->items->GetItem(1))->value, 5);
    EXPECT_EQ(owner->items->GetItem(2)->Getname(), "N");
    EXPECT_EQ(owner->items->GetItem(2)->Getparent(), owner.get());
}

TEST_F(Snapshot, AnEightyCharacterNameSurvivesWithItsTerminator)
{
    auto plain = DorvCreate<DorvObjectClass>(nullptr);
    const QString name(80, QChar(u'x'));
    plain->Setname(name);
    DorvStream stream;
    plain->SaveIt(stream);
    const QByteArray record = stream.data().mid(8);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 4 + 79 * 2), u'x');
    EXPECT_EQ(qFromLittleEndian<uint16_t>(record.constData() + 4 + 80 * 2), 0) << "the 81st code unit";
    const auto copy = DorvObjectClass::RestoreFromStream(stream, nullptr, true);
    EXPECT_EQ(copy->Getname(), name);
}

TEST_F(Snapshot, WritingAnUnregisteredClassRaises)
{
    auto stranger = DorvCreate<TestUnregisteredClass>(nullptr);
    DorvStream stream;
    EXPECT_THROW(stranger->SaveIt(stream), EDorvException);
}
