#include <gtest/gtest.h>

#include "common/core/object_reader.h"
#include "common/core/xml_values.h"
#include "support/gsf_fixture.h"
#include "test_classes.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ObjectReader : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Writes a data file as the program does: UTF-16 little-endian, no byte-order mark.
    QString WriteXml(const char* name, const QString& xml) const
    {
        const QString path = Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
        return path;
    }

    static QString Document(const QString& body)
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n") + body;
    }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::unique_ptr<DorvObjectClass> Read(const QString& path, DorvObjectClass* parent = nullptr)
    {
        DorvReadResult result = ReadObjectFile(path, nullptr, nullptr, parent, nullptr);
        EXPECT_EQ(result.status, rs_Read) << result.message.toStdString();
        return result.reader ? result.reader->TakeTopObject() : nullptr;
    }

    static std::unique_ptr<TestModelClass> MakeModel()
    {
        auto model = DorvCreate<TestModelClass>(nullptr);
        model->Setname(QStringLiteral("Job & \"Co\" <1>"));
        TestNodeClass* beam = model->AddItem<TestNodeClass>();
        beam->Setname(QStringLiteral("B1"));
        beam->count = 3;
        beam->flag = true;
        beam->label = QStringLiteral("first\r\nsecond");
        beam->point = {1.5f, -2.0f, 0.25f};
        beam->AddItem<TestLeafClass>()->value = 1.0 / 3.0;
        beam->AddItem<TestLeafClass>()->value = 5e-5;
        model->AddItem<TestLeafClass>()->value = 1e16;
        return model;
    }
};

TestModelClass* AsModel(const std::unique_ptr<DorvObjectClass>& object)
{
    return dynamic_cast<TestModelClass*>(object.get());
}

} // namespace

TEST_F(ObjectReader, ATreeSavedAndReadBackIsEqual)
{
    const auto model = MakeModel();
    const QString first = Path("first.3TST");
    model->SaveToFile(first, nullptr);

    const auto read = Read(first);
    TestModelClass* copy = AsModel(read);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Getname(), "Job & \"Co\" <1>");
    EXPECT_EQ(copy->GetversionNumber(), CurrentDataVersion);
    ASSERT_EQ(copy->items->count(), 2);
    auto* beam = dynamic_cast<TestNodeClass*>(copy->items->GetItem(1));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->Getname(), "B1");
    EXPECT_EQ(beam->count, 3);
    EXPECT_TRUE(beam->flag);
    EXPECT_EQ(beam->label, "first\r\nsecond");
    EXPECT_EQ(beam->point, (TPoint3D{1.5f, -2.0f, 0.25f}));
    EXPECT_EQ(beam->Getparent(), copy);
    ASSERT_EQ(beam->items->count(), 2);
    EXPECT_DOUBLE_EQ(static_cast<TestLeafClass*>(beam->items->GetItem(1))->value, 0.333333333333333);
    EXPECT_EQ(static_cast<TestLeafClass*>(beam->items->GetItem(2))->value, 5e-5);
    EXPECT_EQ(static_cast<TestLeafClass*>(copy->items->GetItem(2))->value, 1e16);

    // Writing the copy gives the same file.
    const QString second = Path("second.3TST");
    copy->SaveToFile(second, nullptr);
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

TEST_F(ObjectReader, TheFileHasTheDocumentForm)
{
    const QString path = Path("form.3TST");
    MakeModel()->SaveToFile(path, nullptr);
    const QByteArray bytes = ReadBytes(path);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n"
                                       "<TestModelClass Name=\"Job ^1^ ^2^Co^2^ ^3^1^4^\" "
                                       "VersionNumber=\"3064\">\r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("  <TestNodeClass Name=\"B1\" Count=\"3\" Label=\"first@^1^second\" "
                                     "Flag=\"-1\">\r\n"
                                     "    <PointData X=\"1.5\" Y=\"-2\" Z=\"0.25\"/>\r\n"
                                     "    <TestLeafClass Value=\"0.333333333333333\"/>\r\n"
                                     "    <TestLeafClass Value=\"5E-5\"/>\r\n"
                                     "  </TestNodeClass>\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</TestModelClass>\r\n")));
}

TEST_F(ObjectReader, ANameLikeTheDefaultNameIsNotWritten)
{
    auto model = DorvCreate<TestModelClass>(nullptr);
    model->Setname(QStringLiteral("  TEST MODEL "));
    const QString path = Path("default.3TST");
    model->SaveToFile(path, nullptr);
    EXPECT_FALSE(ReadBytes(path).contains(QByteArray("N\0a\0m\0e\0", 8)));
    EXPECT_EQ(Read(path)->Getname(), "Test model") << "reading leaves the default name";
}

TEST_F(ObjectReader, NamesHoldingTheEscapeMarkersReadBackAsWritten)
{
    auto model = DorvCreate<TestModelClass>(nullptr);
    model->Setname(QStringLiteral("a^1^b ^ c"));
    const QString path = Path("markers.3TST");
    model->SaveToFile(path, nullptr);
    EXPECT_EQ(Read(path)->Getname(), "a^1^b ^ c");
}

TEST_F(ObjectReader, NewerFilesAndVersionsThatAreNoVersionAreRefusedAtTheRoot)
{
    enum Outcome
    {
        Reads,
        Newer,
        NotValid
    };
    struct Case
    {
        const char* root;
        bool hasChild;
        Outcome outcome;
        int32_t version;
    };
    const Case cases[] = {
        {"<TestModelClass VersionNumber=\"3065\">", true, Newer, 0},
        // Refused before anything is read, so a childless newer file is never read and saved over.
        {"<TestModelClass VersionNumber=\"3065\">", false, Newer, 0},
        {"<TestModelClass VersionNumber=\"3064\">", true, Reads, 3064},
        {"<TestModelClass MVersionNumber=\"3.05\">", true, Reads, 3050},
        {"<TestModelClass>", true, Reads, 0},
        // Read as version 0 they would pass every upgrade.
        {"<TestModelClass MVersionNumber=\"INF\">", true, NotValid, 0},
        {"<TestModelClass MVersionNumber=\"NAN\">", false, NotValid, 0},
        {"<TestModelClass MVersionNumber=\"1e300\">", true, NotValid, 0},
        {"<TestModelClass MVersionNumber=\"-3000000\">", true, NotValid, 0},
        {"<TestModelClass MVersionNumber=\"three\">", true, NotValid, 0},
        {"<TestModelClass VersionNumber=\"99999999999\">", true, NotValid, 0},
        {"<TestModelClass VersionNumber=\"1e300\">", true, NotValid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        const QString body = QString::fromLatin1(c.root) + QStringLiteral("\r\n") +
                             (c.hasChild ? QStringLiteral("  <TestLeafClass Value=\"1\"/>\r\n") : QString()) +
                             QStringLiteral("</TestModelClass>\r\n");
        const QString path = WriteXml("version.3TST", Document(body));
        switch (c.outcome) {
        case Newer:
            EXPECT_THROW(ReadObjectFile(path, nullptr, nullptr, nullptr, nullptr),
                         EWrongVersionNumberException);
            break;
        case NotValid: {
            const DorvReadResult result = ReadObjectFile(path, nullptr, nullptr, nullptr, nullptr);
            EXPECT_EQ(result.status, rs_NotWellFormed);
            EXPECT_EQ(result.reader, nullptr);
            EXPECT_TRUE(result.message.contains(QStringLiteral("not a valid data file")))
                << result.message.toStdString();
            break;
        }
        case Reads: {
            const auto read = Read(path);
            ASSERT_NE(AsModel(read), nullptr);
            EXPECT_EQ(AsModel(read)->GetversionNumber(), c.version);
            break;
        }
        }
    }
}

TEST_F(ObjectReader, AnUnregisteredRootBuildsNothing)
{
    const QString path = WriteXml("unknown.3TST", Document(QStringLiteral("<NoSuchClass A=\"1\">\r\n"
                                                                          "  <TestLeafClass Value=\"1\"/>\r\n"
                                                                          "</NoSuchClass>\r\n")));
    DorvReadResult result = ReadObjectFile(path, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(result.status, rs_Read);
    EXPECT_EQ(result.reader->topObject(), nullptr);
}

TEST_F(ObjectReader, RecordElementsGoToTheirOwnerFirstAttributeFlagged)
{
    const QString path =
        WriteXml("record.3TST", Document(QStringLiteral("<TestNodeClass>\r\n"
                                                        "  <PointData X=\"1\" Y=\"2\" Z=\"3\"/>\r\n"
                                                        "  <OtherData A=\"x\"/>\r\n"
                                                        "</TestNodeClass>\r\n")));
    const auto read = Read(path);
    auto* node = dynamic_cast<TestNodeClass*>(read.get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->recordCalls, (QStringList{"PointData:X:first", "PointData:Y:next", "PointData:Z:next",
                                              "OtherData:A:first"}));
    EXPECT_EQ(node->point, (TPoint3D{1, 2, 3}));
}

TEST_F(ObjectReader, DeepNestingGrowsTheStack)
{
    constexpr int depth = 25;
    QString body;
    for (int level = 0; level < depth; ++level) {
        body += QString(level * 2, u' ') + QStringLiteral("<TestNodeClass Count=\"%1\">\r\n").arg(level + 1);
    }
    for (int level = depth - 1; level >= 0; --level) {
        body += QString(level * 2, u' ') + QStringLiteral("</TestNodeClass>\r\n");
    }
    const auto read = Read(WriteXml("deep.3TST", Document(body)));
    auto* node = dynamic_cast<TestNodeClass*>(read.get());
    for (int level = 1; level <= depth; ++level) {
        ASSERT_NE(node, nullptr) << level;
        EXPECT_EQ(node->count, level);
        node = node->items->isEmpty() ? nullptr : dynamic_cast<TestNodeClass*>(node->items->GetItem(1));
    }
    EXPECT_EQ(node, nullptr);
}

TEST_F(ObjectReader, SiblingsArriveInDocumentOrderEachComplete)
{
    const QString path = WriteXml("order.3TST", Document(QStringLiteral("<TestNodeClass>\r\n"
                                                                        "  <TestNodeClass Name=\"A\">\r\n"
                                                                        "    <TestLeafClass Value=\"1\"/>\r\n"
                                                                        "  </TestNodeClass>\r\n"
                                                                        "  <TestNodeClass Name=\"B\"/>\r\n"
                                                                        "</TestNodeClass>\r\n")));
    const auto read = Read(path);
    auto* root = dynamic_cast<TestNodeClass*>(read.get());
    ASSERT_EQ(root->items->count(), 2);
    EXPECT_EQ(root->items->GetItem(1)->Getname(), "A");
    EXPECT_EQ(static_cast<TestNodeClass*>(root->items->GetItem(1))->items->count(), 1);
    EXPECT_EQ(root->items->GetItem(2)->Getname(), "B");
}

// The reader reuses its attribute buffers from element to element and finds names again by where the
// parser hands them: texts an object kept, and names, stay what their own element said whatever the
// elements before and after held (names and lengths that differ, classes in turn, values not ASCII).
TEST_F(ObjectReader, KeptTextsAndNamesStayThoseOfTheirOwnElement)
{
    struct Sibling
    {
        const char* element;
        QString name;
        QString label;
    };
    const Sibling siblings[] = {
        {"TestNodeClass", QStringLiteral("a long name that fills the buffer of its place"),
         QStringLiteral("L1")},
        {"TestLeafClass", QStringLiteral("B"), QString()},
        {"TestNodeClass", QStringLiteral("C"), QStringLiteral("longer label three")},
        {"TestNodeClass", QStringLiteral("D\u00e9"), QStringLiteral("x")},
        {"TestLeafClass", QStringLiteral("E"), QString()},
        {"TestNodeClass", QStringLiteral("F"), QStringLiteral("L6")},
    };
    QString body = QStringLiteral("<TestNodeClass>\r\n");
    for (const Sibling& sibling : siblings) {
        const QString label =
            sibling.label.isEmpty() ? QString() : QStringLiteral(" Label=\"%1\"").arg(sibling.label);
        body += QStringLiteral("  <%1 Name=\"%2\"%3/>\r\n")
                    .arg(QString::fromLatin1(sibling.element), sibling.name, label);
    }
    body += QStringLiteral("</TestNodeClass>\r\n");
    const auto read = Read(WriteXml("siblings.3TST", Document(body)));
    auto* root = dynamic_cast<TestNodeClass*>(read.get());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->items->count(), static_cast<int>(std::size(siblings)));
    for (int index = 1; index <= root->items->count(); ++index) {
        const Sibling& sibling = siblings[index - 1];
        DorvObjectClass* item = root->items->GetItem(index);
        EXPECT_EQ(item->ClassName(), QString::fromLatin1(sibling.element)) << index;
        EXPECT_EQ(item->Getname(), sibling.name) << index;
        if (auto* node = dynamic_cast<TestNodeClass*>(item)) {
            EXPECT_EQ(node->label, sibling.label) << index;
        }
    }
}

TEST_F(ObjectReader, UnknownAttributesAreIgnoredAndBadNumbersEndTheRead)
{
    const QString good = WriteXml("unknown-attribute.3TST",
                                  Document(QStringLiteral("<TestNodeClass Colour=\"x\" Count=\"2\"/>\r\n")));
    EXPECT_EQ(dynamic_cast<TestNodeClass*>(Read(good).get())->count, 2);

    // The failure comes inside a child, after objects were built: they are freed with the reader.
    const QString bad =
        WriteXml("bad-number.3TST", Document(QStringLiteral("<TestNodeClass>\r\n"
                                                            "  <TestNodeClass Count=\"1\"/>\r\n"
                                                            "  <TestNodeClass Count=\"two\"/>\r\n"
                                                            "</TestNodeClass>\r\n")));
    EXPECT_THROW(ReadObjectFile(bad, nullptr, nullptr, nullptr, nullptr), EConvertError);
}

namespace {

// Test nodes nested `depth` elements deep.
QByteArray NestedNodes(int depth)
{
    return QByteArray("<TestNodeClass>").repeated(depth) + QByteArray("</TestNodeClass>").repeated(depth);
}

} // namespace

TEST_F(ObjectReader, FilesThatCannotBeReadGiveNoReaderAndSayWhy)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        DorvReadStatus status;
    };
    const Case cases[] = {
        {"empty.3TST", QByteArray(), rs_NotWellFormed},
        {"text.3TST", QByteArray("this is not XML at all"), rs_NotWellFormed},
        {"cut.3TST", QByteArray("<TestNodeClass><TestLeafClass Value=\"1\"/>"), rs_NotWellFormed},
        // Well-formed, but no data file of the program: an entity would bring in a child the text does
        // not show; nesting this deep would exhaust the stack when the tree is freed.
        {"doctype.3TST",
         QByteArray(
             "<!DOCTYPE n [<!ENTITY e \"<TestLeafClass Value='9'/>\">]><TestNodeClass>&e;</TestNodeClass>"),
         rs_NotWellFormed},
        {"deep.3TST", NestedNodes(DorvMaxNestingDepth + 1), rs_NotWellFormed},
        {"deepest.3TST", NestedNodes(DorvMaxNestingDepth), rs_Read},
    };
    for (const Case& c : cases) {
        QFile file(Path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const DorvReadResult result = ReadObjectFile(Path(c.name), nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(result.status, c.status) << c.name;
        if (c.status == rs_Read) {
            EXPECT_NE(result.reader->topObject(), nullptr);
            continue;
        }
        EXPECT_EQ(result.reader, nullptr) << c.name;
        EXPECT_TRUE(result.message.contains(QString::fromLatin1(c.name))) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(QStringLiteral("line"))) << result.message.toStdString();
    }

    const DorvReadResult missing = ReadObjectFile(Path("missing.3TST"), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(missing.reader, nullptr);
    EXPECT_EQ(missing.status, rs_CannotOpen);
}

TEST_F(ObjectReader, TheRootIsCreatedUnderTheCallersParent)
{
    const auto owner = DorvCreate<TestNodeClass>(nullptr);
    const auto read = Read(
        WriteXml("parent.3TST", Document(QStringLiteral("<TestLeafClass Value=\"2\"/>\r\n"))), owner.get());
    EXPECT_EQ(read->Getparent(), owner.get());
}

TEST_F(ObjectReader, DamagedFilesNeverCrashTheReader)
{
    const QString path = Path("good.3TST");
    MakeModel()->SaveToFile(path, nullptr);
    const QByteArray good = ReadBytes(path);
    int readable = 0;
    for (qsizetype cut = 0; cut < good.size(); cut += 97) {
        for (const bool flip : {false, true}) {
            QByteArray damaged = good.left(cut);
            if (flip) {
                damaged = good;
                damaged[cut] = static_cast<char>(damaged[cut] ^ 0x5A);
            }
            const QString damagedPath = Path("damaged.3TST");
            QFile file(damagedPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
            file.close();
            try {
                DorvReadResult result = ReadObjectFile(damagedPath, nullptr, nullptr, nullptr, nullptr);
                readable += result.status == rs_Read ? 1 : 0;
            } catch (const EDorvException&) {
                // A value that no longer converts: reported, not a crash.
            }
        }
    }
    EXPECT_GT(readable, 0) << "some flips land in text values and still read";
}

TEST_F(ObjectReader, StreamsAreReadFromTheirCurrentPosition)
{
    const QString xml = QStringLiteral("<TestLeafClass Value=\"7\"/>");
    QByteArray bytes = QByteArray("skip") + xml.toUtf8();
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    buffer.seek(4);
    const auto reader = ReadObjectStream(buffer, nullptr, nullptr, nullptr, nullptr);
    const auto leaf = reader->TakeTopObject();
    EXPECT_EQ(dynamic_cast<TestLeafClass*>(leaf.get())->value, 7);
    EXPECT_THROW(
        {
            QBuffer broken;
            broken.setData("<TestLeafClass");
            broken.open(QIODevice::ReadOnly);
            ReadObjectStream(broken, nullptr, nullptr, nullptr, nullptr);
        },
        ESAXParseException);
}

TEST_F(ObjectReader, ACompoundFileReadsLikeThePlainFile)
{
    if (!GsfAvailable()) {
        GTEST_SKIP() << "gsf (Debian package libgsf-bin) writes the compound-file fixture";
    }
    const QString plain = Path("plain.3TST");
    MakeModel()->SaveToFile(plain, nullptr);
    const QString compound =
        MakeWithGsf(dir, QStringLiteral("compound.3TST"), {{QStringLiteral("model"), ReadBytes(plain)}});
    ASSERT_FALSE(compound.isEmpty());
    const QByteArray compoundBefore = ReadBytes(compound);

    const auto fromCompound = Read(compound);
    ASSERT_NE(AsModel(fromCompound), nullptr);
    const QString rewritten = Path("rewritten.3TST");
    AsModel(fromCompound)->SaveToFile(rewritten, nullptr);
    EXPECT_EQ(ReadBytes(rewritten), ReadBytes(plain)) << "the same tree as the plain file";
    EXPECT_EQ(ReadBytes(compound), compoundBefore) << "reading never writes into the user's file";

    const QString withoutModel =
        MakeWithGsf(dir, QStringLiteral("other.3TST"), {{QStringLiteral("Contents"), ReadBytes(plain)}});
    ASSERT_FALSE(withoutModel.isEmpty());
    const QByteArray withoutModelBefore = ReadBytes(withoutModel);
    EXPECT_THROW(ReadObjectFile(withoutModel, nullptr, nullptr, nullptr, nullptr), EFOpenError);
    EXPECT_EQ(ReadBytes(withoutModel), withoutModelBefore) << "no empty \"model\" stream is created";
}
