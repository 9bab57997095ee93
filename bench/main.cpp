// Prints the performance figures, one "name: value" a line. Only those of the release preset mean anything.
//
// To add a figure, put a Google Benchmark in any file of this folder and end its name with its unit:
//
//   BENCHMARK(LoadThing)->Name("thing_load_ms")->Unit(benchmark::kMillisecond);
//
// The value is the processor time of one iteration. A benchmark that sets counters prints those instead. Say what a new
// figure means in figures_help.h, which --help prints.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string_view>

#include "engine/base/command_line.h"
#include "figures_help.h"

namespace {

class FigureReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.counters.empty()) Print(run.run_name.function_name, run.GetAdjustedCPUTime());
      for (const auto& [name, counter] : run.counters) Print(name, counter.value);
    }
  }

 private:
  static void Print(std::string_view name, double value) { fmt::print("{}: {:.2f}\n", name, value); }
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      fmt::print("{}", loramel::FIGURES_HELP);
      return EXIT_SUCCESS;
    }
  }
  benchmark::Initialize(&argc, argv);
  // A mistake in the arguments, which exits as it does in the other programs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return loramel::USAGE_STATUS;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
