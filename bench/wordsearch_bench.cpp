/*
 * Measures making boards, grading them, loading a dictionary and looking words up in it, all
 * without a window. The first three report processor time under a name that ends in its unit,
 * while the lookups set counters, which are printed instead of the time. Making boards and looking
 * words up use fixed seeds, so that runs can be compared.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "core/localization/devad_language.h"
#include "engine/resources/resources.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/generator/board_grading.h"
#include "wordsearch/generator/level_generator.h"

namespace loramel {
namespace {

const std::vector<std::string> EIGHT_WORDS = {"TULIP",   "ORCHID", "LAVENDER", "ROSE",
                                              "JASMINE", "DAISY",  "VIOLET",   "LILY"};

void GenerateBoards(benchmark::State& state) {
  LevelGenerator generator;
  for (auto _ : state) {
    // One iteration is the whole batch: a figure of 250 ms means 0.025 ms a board.
    for (int seed = 1; seed <= 10000; ++seed) {
      benchmark::DoNotOptimize(generator.GenerateLevel(EIGHT_WORDS, {.seed = seed}, false));
    }
  }
}
BENCHMARK(GenerateBoards)->Name("generator_10000_seeds_ms")->Unit(benchmark::kMillisecond);

// What one press of Generate costs in the board browser.
void GradeBoards(benchmark::State& state) {
  LevelGenerator generator;
  // A new `GradedBoards` each time, so that no iteration starts with the boards of the one before.
  for (auto _ : state) GradedBoards().GenerateBulkLevel(generator, EIGHT_WORDS, {}, NORMAL_LEVEL_LIMITS);
}
BENCHMARK(GradeBoards)->Name("board_grading_10000_seeds_ms")->Unit(benchmark::kMillisecond);

void LoadLargestDictionary(benchmark::State& state) {
  const Resources resources;
  // Chosen by the size of the file, so the figure follows whichever language is the largest.
  const auto largest = std::ranges::max(LANGUAGES, {}, [&](const LanguageInfo& language) {
    return file_size(resources.PathOf(DictionaryService::ResourceName(language.code)));
  });
  DictionaryService dictionary;
  for (auto _ : state) dictionary.LoadDictionary(largest.code);
}
BENCHMARK(LoadLargestDictionary)->Name("dictionary_load_ms")->Unit(benchmark::kMillisecond);

// Swipes along the rows of some boards, and as many real words.
std::vector<std::string> Swipes() {
  std::vector<std::string> swipes;
  for (int seed = 1; seed <= 20; ++seed) {
    for (const std::string& row : LevelGenerator().GenerateLevel(EIGHT_WORDS, {.seed = seed}, true)->RowTexts()) {
      // Takes each prefix of the row, from the shortest length allowed to the whole row. A row
      // shorter than that gives none.
      for (size_t length = DawgDictionary::MIN_WORD_LENGTH; length <= row.size(); ++length) {
        swipes.push_back(row.substr(0, length));
        // The prefix just added makes the size odd, so halving it counts the pairs: sizes 1, 3 and
        // 5 give words 0, 1 and 2, and size 17 starts again at word 0.
        swipes.push_back(EIGHT_WORDS[swipes.size() / 2 % EIGHT_WORDS.size()]);
      }
    }
  }
  return swipes;
}

void LookWordsUp(benchmark::State& state) {
  const Resources resources;
  DictionaryService dictionary;
  dictionary.LoadDictionary("en");
  const std::vector<std::string> swipes = Swipes();
  // Read only once the dictionary and the swipes are ready, so that their own allocations stay out
  // of the figure.
  const size_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    for (const std::string& swipe : swipes) benchmark::DoNotOptimize(dictionary.HasWord(swipe));
  }
  const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
  // The library multiplies this by the iterations and divides by the seconds: 4,000 swipes run
  // 5,000 times in 2 s give 0.004 * 5,000 / 2 = 10 million a second.
  state.counters["dictionary_million_lookups_per_second"] = {swipes.size() / 1e6,
                                                             benchmark::Counter::kIsIterationInvariantRate};
  state.counters["dictionary_allocations_per_lookup"] =
      allocations / static_cast<double>(swipes.size()) / static_cast<double>(state.iterations());
}
BENCHMARK(LookWordsUp);

}  // namespace
}  // namespace loramel
