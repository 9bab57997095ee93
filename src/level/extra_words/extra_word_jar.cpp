/*
 * Keeps the extra words in a stored list and measures its length against the current jar, which
 * the number of claimed jars picks from a remote list. Nothing is cached but that list, so each
 * query reads the stored values anew.
 */
#include "level/extra_words/extra_word_jar.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "economy/stored_list.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

constexpr StoredList FOUND_WORDS(PlayerPrefKeys::FOUND_EXTRA_WORDS);

// Pairs two comma-separated lists by position: sizes "10,20" with rewards "5,8" make a jar of 10
// words for 5 coins and one of 20 for 8.
std::vector<ProgressAndRewardInfo> ParseJars(const JsonObject& parameters) {
  const auto sizes = Split(parameters.String("progress"), ",");
  const auto rewards = Split(parameters.String("rewards"), ",");
  if (sizes.size() != rewards.size()) Fail("There are {} jars but {} rewards.", sizes.size(), rewards.size());

  std::vector<ProgressAndRewardInfo> jars;
  for (size_t i = 0; i < sizes.size(); ++i) {
    // The fallbacks lie outside the allowed ranges, so a number that cannot be parsed fails the
    // check below. A reward of 0 is allowed, a size of 0 is not.
    const ProgressAndRewardInfo jar{ParseInt(sizes[i]).value_or(0), ParseInt(rewards[i]).value_or(-1)};
    if (jar.progress < 1 || jar.reward < 0)
      Fail("No jar holds {} words for {} coins.", Quote(sizes[i]), Quote(rewards[i]));
    jars.push_back(jar);
  }
  return jars;
}

}  // namespace

ExtraWordJar::ExtraWordJar() : _jars(ParseRemote(RC::extra_words_parameters, ParseJars)) {}

int ExtraWordJar::GetFoundExtraWordCount() { return static_cast<int>(FOUND_WORDS.GetItems().size()); }

void ExtraWordJar::AddExtraWordToPref(std::string_view word) {
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::EXTRA_WORD_TOTAL_COUNT);
  FOUND_WORDS.Append(word);
}

ProgressAndRewardInfo ExtraWordJar::GetProgressAndRewardInfo() const {
  const int claimedCount = PlayerPrefsManager::GetInt(PlayerPrefKeys::EXTRA_WORD_COMPLETION_COUNT);
  // With three jars, a claimed count of 1 gives the second, and counts of 2, 3 or 7 all give the
  // third.
  return _jars[std::clamp(claimedCount, 0, static_cast<int>(_jars.size()) - 1)];
}

float ExtraWordJar::GetProgress() const {
  // The cast keeps the fraction: 5 words in a jar of 20 give 0.25. ParseJars() admits no size
  // below 1, so the divisor is never 0.
  return static_cast<float>(GetFoundExtraWordCount()) / GetProgressAndRewardInfo().progress;
}

}  // namespace loramel
