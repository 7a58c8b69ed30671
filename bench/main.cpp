// Runs every case in many short, interleaved repetitions, prints the medians and writes them to the file that is named.
#include <cstdio>
#include <fstream>
#include <map>

#include "qovnai/bridge.h"
#include "standin/qokrxfu/transfer.h"
#include "tCase.h"

namespace nBench {

namespace {

constexpr int kRepetitions = 61;
constexpr double kSecondsPerRepetition = 0.01;
constexpr uint64_t kScansPerBlock = 1024;

struct tCase {
    std::string name;
    double limit;
};

std::vector<tCase>& cases()
{
    static std::vector<tCase> all;
    return all;
}

class tMedians : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                std::fprintf(stderr, "%s: %s\n", run.run_name.function_name.c_str(), run.error_message.c_str());
            else if (run.aggregate_name == "median")
                nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
            hasFailed |= run.error_occurred;
        }
    }

    std::map<std::string, double> nanoseconds;
    bool hasFailed = false;
};

} // namespace

tSubject::tSubject(tChannelClass channelClass, size_t channels)
{
    for (size_t i = 0; i < channels; ++i)
        task->addChannel({"ai" + std::to_string(i), "Dev1/ai" + std::to_string(i), channelClass});
    inputOf(task).blockSize = outputOf(task).blockSize = kScansPerBlock;
}

bool addCase(const char* name, double limit, tRun throughExport, tRun floor, int threads)
{
    cases().push_back({name, limit});
    for (const auto& [side, run] : {std::pair{"/export", throughExport}, {"/floor", floor}})
        benchmark::RegisterBenchmark((name + std::string(side)).c_str(), run)
            ->Threads(threads)
            ->Repetitions(kRepetitions)
            ->MinTime(kSecondsPerRepetition);
    return true;
}

} // namespace nBench

int main(int argc, char** argv)
{
    using namespace nBench;

    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (count != 2) {
        std::fprintf(stderr, "Usage: bench FILE.csv [--benchmark_filter=REGEX]\n");
        return 2;
    }

    SetVNRTModule(nHost::runtimeModule());
    journalIsOn = false;
    tMedians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);

    std::ofstream csv(arguments[1]);
    csv << "case,export_ns,floor_ns,ratio\n";
    std::printf("%-24s %12s %12s %7s %7s\n", "case", "export ns", "floor ns", "ratio", "limit");
    for (const auto& [name, limit] : cases()) {
        const double exportTime = medians.nanoseconds[name + "/export"];
        const double floorTime = medians.nanoseconds[name + "/floor"];
        if (exportTime == 0 || floorTime == 0)
            continue;
        const double ratio = exportTime / floorTime;
        csv << name << ',' << exportTime << ',' << floorTime << ',' << ratio << '\n';
        std::printf("%-24s %12.1f %12.1f %7.3f %7.2f%s\n", name.c_str(), exportTime, floorTime, ratio, limit,
                    ratio > limit ? "  over" : "");
    }
    return medians.hasFailed || !csv.flush();
}
