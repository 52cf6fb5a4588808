// Reading and writing an XML data file of real model classes against the rates the bytes themselves allow.
//
// A data file of about 48 MB is generated once: a plan model holding settings records (the settings
// record of a company and user with all its sections, hundreds of attributes each), nodes (a record
// element each) and spans (with their cutting planes). Reading it into objects should reach at least 0.6
// of expat's raw parse rate (no handlers) on the same bytes, also when it is the first read of a process,
// whose heap is still to grow; a second figure includes freeing the objects. Writing it back should reach
// at least half the rate of writing the same bytes to a temporary file, syncing it and renaming it over
// the target, which is what an atomic save needs at least.
//
// The first read of a process is timed in a fresh child process (this program started again with
// --first-read, --first-read-free or --first-expat and the file), so that nothing the parent did warms
// the child's heap; the steady rates are timed in this process. All times are wall times; the ratios are
// printed at the end.

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include "all_classes.h"
#include "common/core/base_model.h"
#include "common/core/object_list.h"
#include "common/core/object_reader.h"
#include "common/core/xml_writer.h"
#include "common/geometry/node.h"
#include "common/geometry/span.h"
#include "common/settings/settings_record.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <expat.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The root of the file: a plan model with settings records, nodes and spans.
class BenchPlanModelClass : public DorvBaseModelClass
{
public:
    using DorvBaseModelClass::DorvBaseModelClass;
    std::unique_ptr<DorvOwnedList<DorvSystemDataClass>> settings;
    std::unique_ptr<DorvOwnedList<DorvNodeClass>> nodes;
    std::unique_ptr<DorvOwnedList<DorvSpanClass>> spans;

    void CreateLists() override
    {
        DorvBaseModelClass::CreateLists();
        settings = std::make_unique<DorvOwnedList<DorvSystemDataClass>>(this);
        nodes = std::make_unique<DorvOwnedList<DorvNodeClass>>(this);
        spans = std::make_unique<DorvOwnedList<DorvSpanClass>>(this);
    }
    void RestoreObject(std::unique_ptr<DorvObjectClass> object) override
    {
        if (!nodes->TakeIfOfClass(object) && !settings->TakeIfOfClass(object)) {
            spans->TakeIfOfClass(object);
        }
    }
    void SaveXMLAttributes(DorvXmlAttributes& attributes) override
    {
        DorvBaseModelClass::SaveXMLAttributes(attributes);
        AddVersionNumber(attributes);
    }
    void SaveXMLObjects(DorvXmlDocumentWriter& writer, DorvProgressClass* progress) override
    {
        DorvBaseModelClass::SaveXMLObjects(writer, progress);
        for (DorvObjectClass* record : *settings) {
            record->SaveToXML(writer);
        }
        for (DorvObjectClass* node : *nodes) {
            node->SaveToXML(writer);
        }
        for (DorvObjectClass* span : *spans) {
            span->SaveToXML(writer);
        }
    }
};

// About a third of the bytes in settings records, the rest in nodes and spans.
constexpr int SettingsRecords = 600;
constexpr int Nodes = 75000;
constexpr int Spans = 75000;

void RegisterBenchClasses()
{
    RegisterAllClasses();
    DorvObjectClass::RegisterClass<BenchPlanModelClass>();
}

std::unique_ptr<BenchPlanModelClass> MakePlan()
{
    auto model = DorvCreate<BenchPlanModelClass>(nullptr);
    for (int index = 0; index < SettingsRecords; ++index) {
        auto record = DorvCreate<DorvSystemDataClass>(model.get());
        record->Setname(QStringLiteral("Engineers & Partners %1").arg(index));
        record->SetlastCADDataPath(QStringLiteral("/home/engineer/jobs/%1/cad/").arg(index));
        model->settings->Add(std::move(record));
    }
    for (int index = 0; index < Nodes; ++index) {
        auto node = DorvCreate<DorvNodeClass>(model.get());
        node->Setnumber(index + 1);
        node->Setpoint({static_cast<float>(index % 400) * 600.0f, static_cast<float>(index / 400) * 450.5f,
                        static_cast<float>(index % 7) * 3000.0f});
        node->Setbase(index * 0.25);
        model->nodes->Add(std::move(node));
    }
    for (int index = 0; index < Spans; ++index) {
        auto span = DorvCreate<DorvSpanClass>(model.get());
        span->Setname(QStringLiteral("S%1").arg(index + 1));
        span->SetINodeIndex(index % Nodes + 1);
        span->SetJNodeIndex((index + 1) % Nodes + 1);
        model->spans->Add(std::move(span));
    }
    return model;
}

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    std::unique_ptr<BenchPlanModelClass> model;

    Fixture()
    {
        path = dir.filePath(QStringLiteral("plan.3TST"));
        model = MakePlan();
        model->SaveToFile(path, nullptr);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
        }
    }
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

// --- What a child process times: one parse of the file, as the first thing the process does.

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool ParseRaw(const QByteArray& bytes)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    const bool parsed =
        XML_Parse(parser, bytes.constData(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

// Prints the seconds the first read took, and the seconds it took with freeing the objects; -1 on error.
int ChildFirstRead(const QString& path)
{
    const Clock::time_point start = Clock::now();
    DorvReadResult result = ReadObjectFile(path, nullptr, nullptr, nullptr, nullptr);
    const double read = SecondsSince(start);
    const bool ok = result.status == rs_Read && result.reader->topObject();
    result.reader.reset();
    const double readAndFree = SecondsSince(start);
    std::printf("%.9f %.9f\n", ok ? read : -1.0, ok ? readAndFree : -1.0);
    return ok ? 0 : 1;
}

int ChildFirstExpat(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const Clock::time_point start = Clock::now();
    const bool ok = ParseRaw(bytes);
    const double seconds = SecondsSince(start);
    std::printf("%.9f %.9f\n", ok ? seconds : -1.0, ok ? seconds : -1.0);
    return ok ? 0 : 1;
}

// Runs this program as a child on the file and gives the child's figure at `field` (0: as timed, 1: with
// freeing); -1 when the child failed.
double TimeInChild(const char* mode, int field)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), Data().path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        return -1;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    return figures.size() == 2 ? figures[field].toDouble() : -1;
}

// --- The benchmarks

void BM_ExpatRawParse(benchmark::State& state)
{
    for (auto _ : state) {
        if (!ParseRaw(Data().bytes)) {
            state.SkipWithError("expat could not parse the file");
        }
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes.size());
}

void BM_FirstExpatRawParseOfAProcess(benchmark::State& state)
{
    for (auto _ : state) {
        const double seconds = TimeInChild("--first-expat", 0);
        if (seconds < 0) {
            state.SkipWithError("the child process could not parse the file");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes.size());
}

void ReadSteadily(benchmark::State& state, bool timeFreeing)
{
    for (auto _ : state) {
        DorvReadResult result = ReadObjectFile(Data().path, nullptr, nullptr, nullptr, nullptr);
        if (result.status != rs_Read || !result.reader->topObject()) {
            static std::string error;
            error = "the file could not be read: " + result.message.toStdString();
            state.SkipWithError(error.c_str());
            break;
        }
        if (!timeFreeing) {
            state.PauseTiming();
        }
        result.reader.reset();
        if (!timeFreeing) {
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes.size());
}

void BM_ReadObjectFile(benchmark::State& state)
{
    ReadSteadily(state, false);
}

void BM_ReadObjectFileAndFree(benchmark::State& state)
{
    ReadSteadily(state, true);
}

void FirstReadInChild(benchmark::State& state, int field)
{
    for (auto _ : state) {
        const double seconds = TimeInChild("--first-read", field);
        if (seconds < 0) {
            state.SkipWithError("the child process could not read the file");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes.size());
}

void BM_FirstReadOfAProcess(benchmark::State& state)
{
    FirstReadInChild(state, 0);
}

void BM_FirstReadOfAProcessAndFree(benchmark::State& state)
{
    FirstReadInChild(state, 1);
}

void BM_SaveToFile(benchmark::State& state)
{
    const QString target = Data().dir.filePath(QStringLiteral("saved.3TST"));
    for (auto _ : state) {
        Data().model->SaveToFile(target, nullptr);
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes.size());
}

// What any atomic save of the bytes costs: a temporary file beside the target, written, synced to the disk
// and renamed over the target.
void BM_AtomicWriteOfTheBytes(benchmark::State& state)
{
    const std::string target = Data().dir.filePath(QStringLiteral("atomic.3TST")).toStdString();
    const std::string temporary = target + ".tmp";
    const QByteArray& bytes = Data().bytes;
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok =
            fd >= 0 && ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size() &&
            ::fdatasync(fd) == 0 && ::close(fd) == 0 && ::rename(temporary.c_str(), target.c_str()) == 0;
        if (!ok) {
            state.SkipWithError(std::strerror(errno));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The same bytes through a plain buffered write, for comparison.
void BM_PlainWriteOfTheBytes(benchmark::State& state)
{
    const QString target = Data().dir.filePath(QStringLiteral("plain.3TST"));
    for (auto _ : state) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(Data().bytes) != Data().bytes.size()) {
            state.SkipWithError("the file could not be written");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes.size());
}

// Repeated and interleaved at random (see main), so that a slow spell of the machine falls on all alike;
// the medians are compared. Each child-process benchmark starts one process per repetition.
BENCHMARK(BM_ExpatRawParse)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_FirstExpatRawParseOfAProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_ReadObjectFile)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ReadObjectFileAndFree)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_FirstReadOfAProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_FirstReadOfAProcessAndFree)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_AtomicWriteOfTheBytes)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_PlainWriteOfTheBytes)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

void PrintRatio(const char* what, double rate, double baseline, const char* baselineName, const char* goal)
{
    if (rate > 0 && baseline > 0) {
        std::printf("%-36s %8.1f MB/s  %.2f of %s%s\n", what, rate / 1e6, rate / baseline, baselineName,
                    goal);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 &&
        (std::strcmp(argv[1], "--first-read") == 0 || std::strcmp(argv[1], "--first-expat") == 0)) {
        QCoreApplication app(argc, argv);
        const QString path = QString::fromLocal8Bit(argv[2]);
        if (std::strcmp(argv[1], "--first-expat") == 0) {
            return ChildFirstExpat(path);
        }
        RegisterBenchClasses();
        return ChildFirstRead(path);
    }
    // Leaves the data file at the path given, to profile a read of it on its own (--first-read).
    if (argc == 3 && std::strcmp(argv[1], "--write-file") == 0) {
        QCoreApplication app(argc, argv);
        RegisterBenchClasses();
        MakePlan()->SaveToFile(QString::fromLocal8Bit(argv[2]), nullptr);
        return 0;
    }
    QCoreApplication app(argc, argv);
    RegisterBenchClasses();
    // Defaults that the command line may override: 7 repetitions in random order, medians shown.
    BenchArguments arguments(argc, argv, 7);
    // The file is made before anything is timed, and read a few times so that this process's heap has
    // grown to its working size: the steady rates are compared here, the first read in child processes.
    Data();
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        ReadObjectFile(Data().path, nullptr, nullptr, nullptr, nullptr);
    }
    arguments.Initialize();
    MedianCounterReporter reporter("bytes_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto rate = [&reporter](const char* name) { return reporter.medians[name]; };
    const double expat = rate("BM_ExpatRawParse");
    const double firstExpat = rate("BM_FirstExpatRawParseOfAProcess");
    std::printf("\n== XML data files ==\nFile of %.1f MB: %d settings records, %d nodes, %d spans (wall "
                "time, medians)\n",
                static_cast<double>(Data().bytes.size()) / 1e6, SettingsRecords, Nodes, Spans);
    PrintRatio("expat raw parse", expat, expat, "expat", "");
    PrintRatio("expat raw parse, first of a process", firstExpat, expat, "expat", "");
    PrintRatio("read into objects", rate("BM_ReadObjectFile"), expat, "expat", "; goal at least 0.60");
    PrintRatio("read, first of a process", rate("BM_FirstReadOfAProcess"), expat, "expat",
               "; goal at least 0.60");
    PrintRatio("read, first of a process", rate("BM_FirstReadOfAProcess"), firstExpat,
               "expat first of a process", "");
    PrintRatio("read and free", rate("BM_ReadObjectFileAndFree"), expat, "expat", "");
    PrintRatio("read and free, first of a process", rate("BM_FirstReadOfAProcessAndFree"), expat, "expat",
               "");
    const double atomic = rate("BM_AtomicWriteOfTheBytes");
    PrintRatio("write + fdatasync + rename", atomic, atomic, "itself", "");
    PrintRatio("save to file", rate("BM_SaveToFile"), atomic, "write + fdatasync + rename",
               "; goal at least 0.50");
    PrintRatio("save to file", rate("BM_SaveToFile"), rate("BM_PlainWriteOfTheBytes"),
               "a plain buffered write", "");
    benchmark::Shutdown();
    return 0;
}
