// Loading, sorting and saving a module model of 1,000, 5,000, 10,000 and 20,000 marks, each against
// expat's raw parse (no handlers) of the same file.
//
// Every fifth mark is a size alternative of the primary mark before it, a tenth of the marks are deleted,
// and the members carry descriptions, notes and dates as users' marks do. Loading is the read of the file
// into objects and the re-linking of members, alternatives and schedules (FixUp); sorting is the member
// list sorted by mark name (natural order) and by edit date, families regrouped; saving is the file
// written. The ratio of each step to the raw parse of its own file should stay about the same from 1,000
// to 20,000 marks: a step whose time grows faster than n log n shows in the growth figures printed at the
// end. The members of 1,000 marks stay in the processor's caches and those of 10,000 do not, so a step
// that reads every member grows faster than its count between those sizes even when it is linear; the
// growth from 10,000 to 20,000 marks, both beyond the caches, is the figure to judge.
// All times are wall times.

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include "all_classes.h"
#include "common/core/object_reader.h"
#include "common/job/common_base_model.h"
#include "common/job/member.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <expat.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace {

class BenchMemberClass : public DorvMemberClass
{
public:
    using DorvMemberClass::DorvMemberClass;
    MemberTypeSet GetPrimaryMemberType() const override { return mt_Comp; }
};

class BenchModuleModelClass : public DorvCommonBaseModelClass
{
public:
    using DorvCommonBaseModelClass::DorvCommonBaseModelClass;
    QString GetdataExtensionXML() const override { return QStringLiteral(".3BEN"); }
    DorvMemberClass* CreateAndAddMember(bool deleted) override
    {
        return AddCreatedMember(DorvCreate<BenchMemberClass>(this), deleted);
    }
};

// 20,000 marks beside the sizes of real modules, so that growth is judged between two sizes beyond the
// caches.
constexpr int Sizes[] = {1000, 5000, 10000, 20000};

std::unique_ptr<BenchModuleModelClass> MakeModule(int marks)
{
    BenchRandom random;
    auto model = DorvCreate<BenchModuleModelClass>(nullptr);
    for (const char* name : {"ALL SCHEDULES", "SCHEDULE", "LINTELS", "ROOF"}) {
        model->CreateAndAddMemberSchedule()->Setname(QString::fromLatin1(name));
    }
    DorvMemberClass* primary = nullptr;
    int alternatives = 0;
    for (int index = 0; index < marks; ++index) {
        DorvMemberClass* member = model->CreateAndAddMember(false);
        if (index % 5 == 4 && primary) {
            member->SetmemberType(mt_CompAltSize);
            member->SetsourceMember(primary);
            member->SetmarkName(QStringLiteral("B%1~S%2").arg(random.Below(marks)).arg(++alternatives));
        } else {
            primary = member;
            alternatives = 0;
            // Marks in no order, so that the natural order has work to do.
            member->SetmarkName(QStringLiteral("B%1").arg(random.Below(marks * 10)));
        }
        member->Setdescription(QStringLiteral("Lintel over opening %1, 2 x 240 x 45 MGP10").arg(index));
        member->Setnote(QStringLiteral("Fix with ~NAILS~ at 600 centres.\r\nSee detail %1.").arg(index % 40));
        member->SetMemberScheduleIndex(2 + random.Below(3));
        member->SetmodifySelf(false);
        member->SetdateEdited(45000.0 + random.Below(100000) / 100.0);
        member->SetdateCreated(44000.0 + index / 50.0);
        member->SetmodifySelf(true);
    }
    for (int index = marks; index > 0; index -= 10) {
        DorvMemberClass* member = model->GetMember(index);
        if (!member->GetisAlternative()) {
            model->DeleteMember(member, true);
        }
    }
    model->SetcurrentMember(model->GetMember(1));
    return model;
}

struct ModuleFile
{
    QString path;
    QByteArray bytes;
    std::unique_ptr<BenchModuleModelClass> model;
};

struct Fixture
{
    QTemporaryDir dir;
    std::map<int, ModuleFile> files;

    Fixture()
    {
        for (const int marks : Sizes) {
            ModuleFile& file = files[marks];
            file.model = MakeModule(marks);
            const QString name = dir.filePath(QStringLiteral("module%1").arg(marks));
            file.model->SaveToFile(name, nullptr);
            file.path = name + file.model->GetdataExtensionXML();
            QFile saved(file.path);
            if (saved.open(QIODevice::ReadOnly)) {
                file.bytes = saved.readAll();
            }
        }
    }
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

ModuleFile& FileOf(const benchmark::State& state)
{
    return Data().files[static_cast<int>(state.range(0))];
}

void CountMarks(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExpatRawParse(benchmark::State& state)
{
    const QByteArray& bytes = FileOf(state).bytes;
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        const bool parsed =
            XML_Parse(parser, bytes.constData(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
        XML_ParserFree(parser);
        if (!parsed) {
            state.SkipWithError("expat could not parse the file");
            break;
        }
    }
    CountMarks(state);
}

void BM_LoadModule(benchmark::State& state)
{
    const QString& path = FileOf(state).path;
    for (auto _ : state) {
        DorvReadResult result = ReadObjectFile(path, nullptr, nullptr, nullptr, nullptr);
        DorvObjectClass* model = result.reader ? result.reader->topObject() : nullptr;
        if (result.status != rs_Read || !model) {
            state.SkipWithError("the module file could not be read");
            break;
        }
        model->FixUp();
        state.PauseTiming();
        result.reader.reset();
        state.ResumeTiming();
    }
    CountMarks(state);
}

void SortBy(benchmark::State& state, int32_t sortingIndex)
{
    BenchModuleModelClass& model = *FileOf(state).model;
    for (auto _ : state) {
        model.SortMemberList(sortingIndex);
    }
    CountMarks(state);
}

void BM_SortByMarkName(benchmark::State& state)
{
    SortBy(state, mso_MarkName);
}

void BM_SortByDateEdited(benchmark::State& state)
{
    SortBy(state, mso_DateEdited);
}

void BM_SaveModule(benchmark::State& state)
{
    ModuleFile& file = FileOf(state);
    const QString target = Data().dir.filePath(QStringLiteral("saved%1").arg(state.range(0)));
    for (auto _ : state) {
        file.model->SaveToFile(target, nullptr);
    }
    CountMarks(state);
}

void AllSizes(benchmark::internal::Benchmark* benchmark)
{
    for (const int marks : Sizes) {
        benchmark->Arg(marks);
    }
    benchmark->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
}

BENCHMARK(BM_ExpatRawParse)->Apply(AllSizes);
BENCHMARK(BM_LoadModule)->Apply(AllSizes);
BENCHMARK(BM_SortByMarkName)->Apply(AllSizes);
BENCHMARK(BM_SortByDateEdited)->Apply(AllSizes);
BENCHMARK(BM_SaveModule)->Apply(AllSizes);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RegisterAllClasses();
    DorvObjectClass::RegisterClass<BenchMemberClass>();
    DorvObjectClass::RegisterClass<BenchModuleModelClass>();
    // Defaults that the command line may override: 5 repetitions in random order, medians shown.
    BenchArguments arguments(argc, argv, 5);
    Data();
    arguments.Initialize();
    MedianCounterReporter reporter("items_per_second");
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto seconds = [&reporter](const char* name, int marks) {
        return reporter.SecondsPer(std::string(name) + "/" + std::to_string(marks)) * marks;
    };
    const int smallest = Sizes[0];
    const int largest = Sizes[std::size(Sizes) - 1];
    const int beyondCaches = Sizes[std::size(Sizes) - 2];
    const auto nLogN = [](int from, int to) { return (to * std::log(to)) / (from * std::log(from)); };
    std::printf("\n== Module model ==\nFiles of %d to %d marks (wall time, medians); each step against "
                "expat's raw parse of the same file\n",
                smallest, largest);
    for (const int marks : Sizes) {
        std::printf("  %6d marks: file of %.1f MB, expat %.2f ms\n", marks,
                    static_cast<double>(Data().files[marks].bytes.size()) / 1e6,
                    seconds("BM_ExpatRawParse", marks) * 1e3);
    }
    const auto growth = [&seconds](const char* step, int from, int to) {
        const double before = seconds(step, from);
        return before > 0 ? seconds(step, to) / before : 0.0;
    };
    for (const char* step :
         {"BM_ExpatRawParse", "BM_LoadModule", "BM_SortByMarkName", "BM_SortByDateEdited", "BM_SaveModule"}) {
        std::printf("%-17s", step + 3);
        for (const int marks : Sizes) {
            const double expat = seconds("BM_ExpatRawParse", marks);
            std::printf(" %6d: %5.2f of expat", marks, expat > 0 ? seconds(step, marks) / expat : 0.0);
        }
        std::printf("   time x%.1f from %d to %d marks, x%.1f from %d (n log n: x%.1f, x%.1f)\n",
                    growth(step, smallest, largest), smallest, largest, growth(step, beyondCaches, largest),
                    beyondCaches, nLogN(smallest, largest), nLogN(beyondCaches, largest));
    }
    benchmark::Shutdown();
    return 0;
}
