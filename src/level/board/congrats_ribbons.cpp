/*
 * Decides whether a found word earns a ribbon, then takes one from the pool, places it and plays
 * it. One running index picks both colour and text, wrapped to each list's length. OnLevelCreated
 * has to come first, as it sets the word count that the rule compares with.
 */
#include "level/board/congrats_ribbons.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/random/random_picks.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr int WORDS_BETWEEN_RIBBONS = 4;
constexpr int VARIANT_COUNT = CongratsAnimationController::CONGRATS_VARIANT_COUNT;

bool IsInContinuousRun() {
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) <
         PlayerPrefsManager::GetInt(PlayerPrefKeys::LAST_CONTINIOUS_LEVEL);
}

}  // namespace

// In a level of ten whose longest word is found last, word 1 gets LIGHT, words 2 to 4 nothing,
// word 5 LIGHT, word 9 FULL and word 10 nothing.
Praise PraiseRule::OnWordFound(const Word& word, int wordCount, bool isContinuousLevel) {
  const bool isFirst = word.foundOrder == 1;
  if (word.isLastWord || (isContinuousLevel && !isFirst)) return Praise::NONE;

  // The first word stays LIGHT even if it is the longest.
  const bool isSpecial = !isFirst && (word.isLongest || word.foundOrder == wordCount - 1);
  if (++_wordsSinceRibbon < WORDS_BETWEEN_RIBBONS && !isFirst && !isSpecial) return Praise::NONE;
  _wordsSinceRibbon = 0;
  return isSpecial ? Praise::FULL : Praise::LIGHT;
}

CongratsRibbons::CongratsRibbons(Node& parent, Handle<Node> ceiling)
    : _pool(CongratsAnimationController::TEMPLATE, {parent, 1, true}), _ceiling(std::move(ceiling)) {}

void CongratsRibbons::OnLevelCreated(int wordCount) {
  _wordCount = wordCount;
  _rule = {};
  _ribbonIndex = Random::Range(0, VARIANT_COUNT);
  ShuffleInPlace(_ribbonTexts);
  ShuffleInPlace(_ribbonTextsLight);
}

void CongratsRibbons::CheckCongratsAnimation(const Word& word) {
  const Praise praise = _rule.OnWordFound(word, _wordCount, IsInContinuousRun());
  if (praise == Praise::NONE) return;

  const bool moreEffects = praise == Praise::FULL;
  // Moves on only when a ribbon is shown. Index 5 gives variant 1 with full text 1 or light text
  // 2.
  const int index = _ribbonIndex++;
  const char* key =
      moreEffects ? _ribbonTexts[index % _ribbonTexts.size()] : _ribbonTextsLight[index % _ribbonTextsLight.size()];
  CongratsAnimationController& ribbon = _pool.GetObject();
  ribbon.KeepBelow(_ceiling ? std::optional(_ceiling->WorldBounds().min.y) : std::nullopt);
  ribbon.PlayAnimation(index % VARIANT_COUNT, Localize(key), moreEffects).OnComplete([this, &ribbon] {
    _pool.ReturnObject(ribbon);
  });
}

}  // namespace loramel
