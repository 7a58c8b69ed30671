// Counts and times every case, the export against its floor.
//
// Instructions do not drift: under callgrind (`benchmarks --count`), each case's calls are counted, and a dump of the
// counts is made for each side, which `./dev bench` reads back as instructions per call. Times do drift, by more than
// the library costs, so every case is timed in many short rounds, the export and its floor back to back, and the round
// with the median ratio is kept. The table and the file that is named give both.
#include <algorithm>
#include <barrier>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include <valgrind/callgrind.h>

#include "qovnai/bridge.h"
#include "standin/qokrxfu/transfer.h"
#include "tCase.h"

namespace nBench {

namespace {

constexpr int kRounds = 201;
constexpr double kSecondsPerRun = 0.002;
constexpr uint64_t kScansPerBlock = 1024;

/// Calls per side and thread when counting.
constexpr int kCountedCalls = 1000;

struct tCase {
    std::string name;
    double limit;
    tCalls throughExport;
    tCalls floor;
    int threads;
};

/// Instructions per call.
struct tInstructions {
    double throughExport;
    double floor;

    double ratio() const { return throughExport / floor; }
};

struct tRound {
    double exportTime;
    double floorTime;

    double ratio() const { return exportTime / floorTime; }
};

std::vector<tCase>& cases()
{
    static std::vector<tCase> all;
    return all;
}

class tTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                std::fprintf(stderr, "%s: %s\n", run.run_name.function_name.c_str(), run.error_message.c_str());
            else
                _nanoseconds[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            hasFailed |= run.error_occurred;
        }
    }

    /// None for a case that was not run.
    std::optional<tRound> medianRound(const std::string& name)
    {
        const std::vector<double>& exportTimes = _nanoseconds[name + "/export"];
        const std::vector<double>& floorTimes = _nanoseconds[name + "/floor"];
        std::vector<tRound> rounds;
        for (size_t i = 0; i < std::min(exportTimes.size(), floorTimes.size()); ++i)
            rounds.push_back({exportTimes[i], floorTimes[i]});
        if (rounds.empty())
            return std::nullopt;
        std::ranges::sort(rounds, {}, &tRound::ratio);
        return rounds[rounds.size() / 2];
    }

    bool hasFailed = false;

private:
    std::map<std::string, std::vector<double>> _nanoseconds;
};

void registerRound(const tCase& of, bool floorFirst)
{
    for (const bool isFloor : {floorFirst, !floorFirst})
        benchmark::RegisterBenchmark((of.name + (isFloor ? "/floor" : "/export")).c_str(),
                                     isFloor ? of.floor.time : of.throughExport.time)
            ->Threads(of.threads)
            ->MinTime(kSecondsPerRun);
}

/// Counts the calls of one side on each of the case's threads, and has callgrind write the count under the label.
bool countSide(const tCase& of, const tCalls& side, const std::string& label)
{
    std::barrier allWarm(of.threads);
    std::vector<std::thread> threads;
    std::vector<int32_t> failures(of.threads);
    for (int i = 0; i < of.threads; ++i)
        threads.emplace_back([&, i] { failures[i] = side.count(kCountedCalls, [&] { allWarm.arrive_and_wait(); }); });
    for (std::thread& each : threads)
        each.join();
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    const bool hasFailed = std::ranges::any_of(failures, [](int32_t code) { return code != 0; });
    if (hasFailed)
        std::fprintf(stderr, "%s: a call failed\n", label.c_str());
    return !hasFailed;
}

/// Counts the cases whose names begin with the prefix.
int countInstructions(std::string_view prefix)
{
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "benchmarks: --count runs under callgrind; ./dev bench says how\n");
        return 2;
    }
    bool allPassed = true;
    for (const tCase& each : cases()) {
        if (!each.name.starts_with(prefix))
            continue;
        allPassed &= countSide(each, each.throughExport, each.name + "/export");
        allPassed &= countSide(each, each.floor, each.name + "/floor");
    }
    return allPassed ? 0 : 1;
}

/// Reads "case,side,instructions" lines, with the instructions of all calls of a side.
std::map<std::string, tInstructions> readCounts(const char* path)
{
    std::map<std::string, tInstructions> counts;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string name, side, total;
        if (std::getline(fields, name, ',') && std::getline(fields, side, ',') && std::getline(fields, total)) {
            const auto of = std::ranges::find(cases(), name, &tCase::name);
            if (of == cases().end())
                continue;
            const double perCall = std::stod(total) / (kCountedCalls * of->threads);
            (side == "floor" ? counts[name].floor : counts[name].throughExport) = perCall;
        }
    }
    return counts;
}

} // namespace

tSubject::tSubject(tChannelClass channelClass, size_t channels)
{
    for (size_t i = 0; i < channels; ++i)
        task->addChannel({"ai" + std::to_string(i), "Dev1/ai" + std::to_string(i), channelClass});
    inputOf(task).blockSize = outputOf(task).blockSize = kScansPerBlock;
}

bool addCase(const char* name, double limit, tCalls throughExport, tCalls floor, int threads)
{
    cases().push_back({name, limit, throughExport, floor, threads});
    return true;
}

} // namespace nBench

int main(int argc, char** argv)
{
    using namespace nBench;

    benchmark::Initialize(&argc, argv);
    SetVNRTModule(nHost::runtimeModule());
    journalIsOn = false;
    if (argc >= 2 && std::string_view(argv[1]) == "--count")
        return countInstructions(argc > 2 ? argv[2] : "");
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "Usage: benchmarks FILE.csv [COUNTS.csv] [--benchmark_filter=REGEX]\n"
                             "       benchmarks --count [CASE-PREFIX]\n");
        return 2;
    }
    const std::map<std::string, tInstructions> counts =
        argc == 3 ? readCounts(argv[2]) : std::map<std::string, tInstructions>{};

    for (int round = 0; round < kRounds; ++round)
        for (const tCase& each : cases())
            registerRound(each, round % 2 == 0);
    tTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    std::ofstream csv(argv[1]);
    csv << "case,export_ns,floor_ns,ratio,export_instructions,floor_instructions,instruction_ratio\n";
    std::printf("%-22s %10s %10s %6s %12s %12s %6s %6s\n", "case", "export ns", "floor ns", "ratio", "export ins",
                "floor ins", "ratio", "limit");
    for (const tCase& each : cases()) {
        const std::optional<tRound> median = times.medianRound(each.name);
        if (!median)
            continue;
        csv << each.name << ',' << median->exportTime << ',' << median->floorTime << ',' << median->ratio();
        std::printf("%-22s %10.1f %10.1f %6.3f", each.name.c_str(), median->exportTime, median->floorTime,
                    median->ratio());
        if (const auto count = counts.find(each.name); count != counts.end()) {
            const tInstructions& instructions = count->second;
            csv << ',' << instructions.throughExport << ',' << instructions.floor << ',' << instructions.ratio();
            std::printf(" %12.0f %12.0f %6.3f %6.2f%s", instructions.throughExport, instructions.floor,
                        instructions.ratio(), each.limit, instructions.ratio() > each.limit ? "  over" : "");
        } else {
            csv << ",,,";
        }
        csv << '\n';
        std::printf("\n");
    }
    return times.hasFailed || !csv.flush();
}
