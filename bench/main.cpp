// Times every case in many short rounds, the export and its floor back to back, because a machine's speed drifts by
// more than the library costs. Prints the round with the median ratio and writes it to the file that is named.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

#include "qovnai/bridge.h"
#include "standin/qokrxfu/transfer.h"
#include "tCase.h"

namespace nBench {

namespace {

constexpr int kRounds = 201;
constexpr double kSecondsPerRun = 0.002;
constexpr uint64_t kScansPerBlock = 1024;

struct tCase {
    std::string name;
    double limit;
    tRun throughExport;
    tRun floor;
    int threads;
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
                                     isFloor ? of.floor : of.throughExport)
            ->Threads(of.threads)
            ->MinTime(kSecondsPerRun);
}

} // namespace

tSubject::tSubject(tChannelClass channelClass, size_t channels)
{
    for (size_t i = 0; i < channels; ++i)
        task->addChannel({"ai" + std::to_string(i), "Dev1/ai" + std::to_string(i), channelClass});
    inputOf(task).blockSize = outputOf(task).blockSize = kScansPerBlock;
}

bool addCase(const char* name, double limit, tRun throughExport, tRun floor, int threads)
{
    cases().push_back({name, limit, throughExport, floor, threads});
    return true;
}

} // namespace nBench

int main(int argc, char** argv)
{
    using namespace nBench;

    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: benchmarks FILE.csv [--benchmark_filter=REGEX]\n");
        return 2;
    }

    SetVNRTModule(nHost::runtimeModule());
    journalIsOn = false;
    for (int round = 0; round < kRounds; ++round)
        for (const tCase& each : cases())
            registerRound(each, round % 2 == 0);
    tTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    std::ofstream csv(argv[1]);
    csv << "case,export_ns,floor_ns,ratio\n";
    std::printf("%-24s %12s %12s %7s %7s\n", "case", "export ns", "floor ns", "ratio", "limit");
    for (const tCase& each : cases()) {
        const std::optional<tRound> median = times.medianRound(each.name);
        if (!median)
            continue;
        csv << each.name << ',' << median->exportTime << ',' << median->floorTime << ',' << median->ratio() << '\n';
        std::printf("%-24s %12.1f %12.1f %7.3f %7.2f%s\n", each.name.c_str(), median->exportTime, median->floorTime,
                    median->ratio(), each.limit, median->ratio() > each.limit ? "  over" : "");
    }
    return times.hasFailed || !csv.flush();
}
