// Reading and writing XML data files against expat's own parse rate on the same bytes.
//
// A data file of about 50 MB is generated once: a file-level model holding nodes with several
// attributes, a record element and two leaves each. Reading it into objects should reach at least half
// of expat's raw parse rate (no handlers) on the same bytes; writing it back should be no slower than
// reading it. Both rates and the two ratios are printed at the end.

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include "all_classes.h"
#include "common/core/base_model.h"
#include "common/core/object_list.h"
#include "common/core/object_reader.h"
#include "common/core/xml_values.h"
#include "common/core/xml_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <expat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Classes shaped like the model's own: a member with several attributes, a record element and loads.
class BenchLoadClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;
    double magnitude = 0;
    double location = 0;

    void SaveXMLAttributes(DorvXmlAttributes& attributes) override
    {
        DorvObjectClass::SaveXMLAttributes(attributes);
        attributes.setAttribute(QStringLiteral("Magnitude"), XmlRealText(magnitude));
        attributes.setAttribute(QStringLiteral("Location"), XmlRealText(location));
    }
    void RestoreAttribute(const QString& name, const QString& value) override
    {
        if (SameXmlName(name, QLatin1StringView("Magnitude"))) {
            magnitude = XmlToReal(value);
        } else if (SameXmlName(name, QLatin1StringView("Location"))) {
            location = XmlToReal(value);
        } else {
            DorvObjectClass::RestoreAttribute(name, value);
        }
    }
};

class BenchMemberClass : public DorvObjectClass
{
public:
    using DorvObjectClass::DorvObjectClass;
    int32_t plies = 0;
    QString description;
    bool braced = false;
    double x = 0, y = 0, z = 0;
    std::unique_ptr<DorvOwnedList<BenchLoadClass>> loads;

    void CreateLists() override
    {
        DorvObjectClass::CreateLists();
        loads = std::make_unique<DorvOwnedList<BenchLoadClass>>(this);
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override { loads->TakeIfOfClass(object); }
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override
    {
        DorvObjectClass::SaveXMLAttributes(attributes);
        attributes.setAttribute(QStringLiteral("Plies"), XmlIntegerText(plies));
        attributes.setAttribute(QStringLiteral("Description"), XmlTextValue(description, true));
        attributes.setAttribute(QStringLiteral("Braced"), XmlBooleanText(braced));
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvObjectClass::SaveXMLObjects(writer, progress);
        DorvXmlAttributes point;
        point.setAttribute(QStringLiteral("X"), XmlRealText(x));
        point.setAttribute(QStringLiteral("Y"), XmlRealText(y));
        point.setAttribute(QStringLiteral("Z"), XmlRealText(z));
        writer.WriteRecordElement(QStringLiteral("PointData"), point);
        for (DorvObjectClass* load : *loads) {
            load->SaveToXML(writer);
        }
    }
    void RestoreAttribute(const QString& name, const QString& value) override
    {
        if (SameXmlName(name, QLatin1StringView("Plies"))) {
            plies = XmlToInteger(value);
        } else if (SameXmlName(name, QLatin1StringView("Description"))) {
            description = XmlToText(value, 255, true);
        } else if (SameXmlName(name, QLatin1StringView("Braced"))) {
            braced = XmlToBoolean(value);
        } else {
            DorvObjectClass::RestoreAttribute(name, value);
        }
    }
    void RestoreRecord(const QString& recordName, bool, const QString& name, const QString& value) override
    {
        if (!SameXmlName(recordName, QLatin1StringView("PointData"))) {
            return;
        }
        if (SameXmlName(name, QLatin1StringView("X"))) {
            x = XmlToReal(value);
        } else if (SameXmlName(name, QLatin1StringView("Y"))) {
            y = XmlToReal(value);
        } else if (SameXmlName(name, QLatin1StringView("Z"))) {
            z = XmlToReal(value);
        }
    }
};

class BenchModelClass : public DorvBaseModelClass
{
public:
    using DorvBaseModelClass::DorvBaseModelClass;
    std::unique_ptr<DorvOwnedList<BenchMemberClass>> members;

    void CreateLists() override
    {
        DorvBaseModelClass::CreateLists();
        members = std::make_unique<DorvOwnedList<BenchMemberClass>>(this);
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override { members->TakeIfOfClass(object); }
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override
    {
        DorvBaseModelClass::SaveXMLAttributes(attributes);
        AddVersionNumber(attributes);
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvBaseModelClass::SaveXMLObjects(writer, progress);
        for (DorvObjectClass* member : *members) {
            member->SaveToXML(writer);
        }
    }
};

constexpr qint64 TargetFileBytes = 50LL * 1024 * 1024;
constexpr qint64 BytesPerMember = 660; // UTF-16 bytes one member and its loads take in the file

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    std::unique_ptr<BenchModelClass> model;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("bench.3TST"));
        model = DorvCreate<BenchModelClass>(nullptr);
        const int count = static_cast<int>(TargetFileBytes / BytesPerMember);
        for (int index = 0; index < count; ++index) {
            auto member = DorvCreate<BenchMemberClass>(model.get());
            member->Setname(QStringLiteral("B%1").arg(index));
            member->plies = index % 3 + 1;
            member->description = QStringLiteral("Floor joist & bearer %1").arg(index);
            member->braced = index % 2 == 0;
            member->x = index * 0.5;
            member->y = -1.25;
            member->z = 3000;
            for (int l = 0; l < 2; ++l) {
                auto load = DorvCreate<BenchLoadClass>(member.get());
                load->magnitude = index / 3.0;
                load->location = 1e-5 * index + l;
                member->loads->Add(std::move(load));
            }
            model->members->Add(std::move(member));
        }
        model->SaveToFile(path, nullptr);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void BM_ExpatRawParse(benchmark::State& state)
{
    const QByteArray& bytes = Data().bytes;
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        if (XML_Parse(parser, bytes.constData(), static_cast<int>(bytes.size()), XML_TRUE) != XML_STATUS_OK) {
            static std::string error;
            error = std::string("expat: ") + XML_ErrorString(XML_GetErrorCode(parser)) + " at line " +
                    std::to_string(XML_GetCurrentLineNumber(parser));
            state.SkipWithError(error.c_str());
        }
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ReadObjectFile(benchmark::State& state)
{
    for (auto _ : state) {
        DorvReadResult result = ReadObjectFile(Data().path, nullptr, nullptr, nullptr, nullptr);
        if (result.status != rs_Read || !result.reader->topObject()) {
            static std::string error;
            error = "the file could not be read: " + result.message.toStdString();
            state.SkipWithError(error.c_str());
        }
        // Freeing the objects is not part of reading them.
        state.PauseTiming();
        result.reader.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes.size());
}

void BM_SaveToFile(benchmark::State& state)
{
    const QString target = Data().dir.filePath(QStringLiteral("written.3TST"));
    for (auto _ : state) {
        Data().model->SaveToFile(target, nullptr);
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes.size());
}

// Repeated and interleaved at random (see main), so that a slow spell of the machine falls on all three
// alike; the medians are compared.
BENCHMARK(BM_ExpatRawParse)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReadObjectFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RegisterAllClasses();
    DorvObjectClass::RegisterClass<BenchLoadClass>();
    DorvObjectClass::RegisterClass<BenchMemberClass>();
    DorvObjectClass::RegisterClass<BenchModelClass>();
    // Defaults that the command line may override: 7 repetitions in random order, medians shown.
    BenchArguments arguments(argc, argv, 7);
    // The file is made before anything is timed, and read a few times so that the allocator's heap has
    // grown to its working size: the benchmarks compare steady rates, not the first touch of memory.
    Data();
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        ReadObjectFile(Data().path, nullptr, nullptr, nullptr, nullptr);
    }
    arguments.Initialize();
    MedianCounterReporter reporter("bytes_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double expat = reporter.medians["BM_ExpatRawParse"];
    const double read = reporter.medians["BM_ReadObjectFile"];
    const double write = reporter.medians["BM_SaveToFile"];
    if (expat > 0 && read > 0 && write > 0) {
        std::printf("\nFile of %.1f MB\n", static_cast<double>(Data().bytes.size()) / 1e6);
        std::printf("expat raw parse  : %8.1f MB/s\n", expat / 1e6);
        std::printf("read into objects: %8.1f MB/s  (%.2f of expat; goal at least 0.50)\n", read / 1e6,
                    read / expat);
        std::printf("write back       : %8.1f MB/s  (%.2f of reading; goal at least 1.00)\n", write / 1e6,
                    write / read);
    }
    benchmark::Shutdown();
    return 0;
}
