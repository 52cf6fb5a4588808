#include <gtest/gtest.h>

#include "common/core/base_model.h"
#include "common/core/module_readers.h"
#include "common/geometry/cutting_plane.h"
#include "common/geometry/drawing_plane.h"
#include "common/geometry/span.h"

#include <QBuffer>

#include <memory>
#include <vector>

// A job file's model as far as these tests need one: it keeps what it is given.
class GeometryReadTestModel : public DorvBaseModelClass
{
public:
    using DorvBaseModelClass::DorvBaseModelClass;

    std::vector<std::unique_ptr<DorvObjectClass>> read;

    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        read.push_back(std::move(object));
    }
};

namespace {

std::unique_ptr<GeometryReadTestModel> ReadJobFile(const QString& version, const QString& body)
{
    static const bool registered = [] {
        DorvObjectClass::RegisterClass<GeometryReadTestModel>();
        return true;
    }();
    (void)registered;
    QByteArray bytes = QStringLiteral("<?xml version=\"1.0\"?><GeometryReadTestModel VersionNumber=\"%1\">%2"
                                      "</GeometryReadTestModel>")
                           .arg(version, body)
                           .toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<DorvObjectClass> top =
        ReadObjectStream(buffer, DorvReaderFactoryOf<DorvReadBaseModelClass>(), nullptr, nullptr, nullptr)
            ->TakeTopObject();
    return std::unique_ptr<GeometryReadTestModel>(dynamic_cast<GeometryReadTestModel*>(top.release()));
}

template <class T>
T* ReadAs(const GeometryReadTestModel& model, size_t index)
{
    return index < model.read.size() ? dynamic_cast<T*>(model.read[index].get()) : nullptr;
}

} // namespace

TEST(GeometryReaders, SpansOfOlderFilesTakeTheirFirstTwoCuttingPlanesAsTheirEnds)
{
    // Three plain cutting planes in the first span, one in the second.
    const QString body =
        QStringLiteral("<DorvSpanClass><DorvCuttingPlaneClass Name=\"a\"/>"
                       "<DorvCompCuttingPlaneClass Name=\"b\"/><DorvCuttingPlaneClass Name=\"c\"/>"
                       "</DorvSpanClass><DorvSpanClass><DorvCuttingPlaneClass Name=\"d\"/>"
                       "</DorvSpanClass>");
    struct Case
    {
        const char* version;
        const char* firstI;
        const char* firstJ;
        const char* secondI;
    };
    const auto defaults = DorvCreate<DorvSpanClass>(nullptr);
    const QString defaultName = defaults->GetICuttingPlane()->Getname();
    for (const Case& c : {Case{"3049", "a", "b", "d"}, Case{"3050", nullptr, nullptr, nullptr}}) {
        SCOPED_TRACE(c.version);
        const auto model = ReadJobFile(QString::fromLatin1(c.version), body);
        ASSERT_NE(model, nullptr);
        const auto* first = ReadAs<DorvSpanClass>(*model, 0);
        const auto* second = ReadAs<DorvSpanClass>(*model, 1);
        ASSERT_TRUE(first && second);
        const auto expected = [&defaultName](const char* name) {
            return name ? QString::fromLatin1(name) : defaultName;
        };
        EXPECT_EQ(first->GetICuttingPlane()->Getname(), expected(c.firstI));
        EXPECT_EQ(first->GetJCuttingPlane()->Getname(), expected(c.firstJ));
        EXPECT_EQ(second->GetICuttingPlane()->Getname(), expected(c.secondI));
    }
}

TEST(GeometryReaders, DrawingPlanesOfOlderFilesSaveToCAD)
{
    const QString body = QStringLiteral("<DorvDrawingPlaneClass SaveToDXF=\"0\" DXFFileName=\"Plan\"/>");
    const auto defaults = DorvCreate<DorvDrawingPlaneClass>(nullptr);
    for (const auto& [version, renamed] : {std::pair{"3059", true}, std::pair{"3060", false}}) {
        SCOPED_TRACE(version);
        const auto model = ReadJobFile(QString::fromLatin1(version), body);
        ASSERT_NE(model, nullptr);
        const auto* plane = ReadAs<DorvDrawingPlaneClass>(*model, 0);
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->GetsaveToCAD(), renamed ? false : defaults->GetsaveToCAD());
        EXPECT_EQ(plane->GetCADFileName(), renamed ? QStringLiteral("Plan") : defaults->GetCADFileName());
    }
}
