/*
 * Builds the word list of a level from pooled displays and passes the board's word events on to
 * them. The level data is stored first, and the displays are created only when the save data, or
 * the lack of it, is handled. Each word then carries a handle to its display, which the event
 * methods use directly. Coins and weekend words come back from the displays through callbacks,
 * which turn them into events and animations. A reset returns the displays to the pool.
 */
#include "level/word_list/word_display_submodule.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/random/shuffles.h"
#include "core/services/event_bus.h"
#include "engine/base/unicode.h"
#include "level/board/color_constants.h"
#include "payloads/economy.h"
#include "payloads/events.h"
#include "platform/ab_switches.h"
#include "widgets/coins/coin_claim_animation_service.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr int POOL_CAPACITY = 10;

}  // namespace

WordDisplaySubmodule::WordDisplaySubmodule(WordDisplaySubmoduleProperties properties)
    : _properties(std::move(properties)),
      _wordDisplayPool(WordDisplay::TEMPLATE, {_properties.wordDisplayHolderRectTransform, POOL_CAPACITY, true}),
      _letterReveal(*_properties.wordDisplayHolderRectTransform) {
  // Every display gets this callback and the next through the properties handed to
  // `InitializeWord`. Both capture `this`. A hidden word that reports no coins grants nothing and
  // starts no flight.
  _wordDisplayProperties.OnHiddenWordFound = [this](WordDisplay& display, const std::vector<Vec2>& coins) {
    if (!coins.empty()) Service<CoinClaimAnimationService>().PlayWordDisplayClaimAnimation(GrantCoins(display, coins));
  };
  _wordDisplayProperties.OnWeekendEventWordFound =
      std::bind_front(&WordDisplaySubmodule::OnWeekendEventWordFound, this);
}

// Must come before the displays are created: the line height reaches them through the shared
// properties, and the line count goes into the vertical layout.
void WordDisplaySubmodule::OnLineHeightCalculated(float lineHeight, int lineCount) {
  _wordDisplayProperties.lineHeight = lineHeight;
  _lineCount = lineCount;
}

// Stores what `CreateWordDisplays` reads later and creates nothing itself. The parent width is
// measured here, so a later change of the holder's width doesn't reach the properties.
void WordDisplaySubmodule::OnLevelCreated(const Words& words, LevelType levelType) {
  _words = words;
  _wordDisplayProperties.levelType = levelType;
  _wordDisplayProperties.isVerticalLayout = BoardOrientationABManager::IsVerticalLayout();
  _wordDisplayProperties.parentWidth = _properties.wordDisplayHolderRectTransform->Width();
  _wordDisplayProperties.paper = _properties.wordDisplayBg;
  if (_properties.GetWeekendMarkerName) _wordDisplayProperties.weekendMarkerName = _properties.GetWeekendMarkerName();
}

void WordDisplaySubmodule::HandleSaveData(const std::vector<HintedLetterSaveData>& hintedLetters) {
  CreateWordDisplays();
  for (const auto& display : _wordDisplays) {
    const Word& word = display->GetWord();
    const auto hint = std::ranges::find(hintedLetters, word.word, &HintedLetterSaveData::word);
    // Found wins over hinted: a word that was hinted and then found is restored as found, and its
    // hint colour is ignored.
    if (word.isFound) {
      display->SetFoundInstant();
    } else if (hint != hintedLetters.end()) {
      display->SetHintedInstant(ColorConstants::GetSwipeColor(hint->highlightColorIndex));
    }
  }
  // Runs last, because it writes into the masks of displays that must already exist and have their
  // found or hinted state.
  if (HasLetterReveal(_wordDisplayProperties.levelType)) RestoreRevealedLetters();
}

void WordDisplaySubmodule::OnWordFound(const Word& word) {
  // The word's own display reacts before the other displays are offered its letters.
  word.display->OnWordFound();
  if (_wordDisplayProperties.levelType == LevelType::WORDLE) {
    _letterReveal.AnimateLetterRevealForWordle(word, _wordDisplays);
  } else if (_wordDisplayProperties.levelType == LevelType::BONUS) {
    // Letters uncovered in other words can pay coins too. They are granted in the callback, so the
    // event fires when the reveal reports the coins, not when the word is found.
    _letterReveal.AnimateLetterReveal(
        word, _wordDisplays, [this](WordDisplay& display, const std::vector<Vec2>& coins) {
          Service<CoinClaimAnimationService>().PlayBonusWordClaimAnimation(GrantCoins(display, coins));
        });
  }
}

void WordDisplaySubmodule::OnWordHinted(const Word& word) {
  word.display->OnWordHinted(ColorConstants::GetSwipeColor(word.highlightColorIndex));
}

void WordDisplaySubmodule::OnWordFoundAgain(const Word& word) { word.display->OnWordFoundAgain(); }

Handle<WordDisplay> WordDisplaySubmodule::GetKeyWordDisplay() const {
  const auto found =
      std::ranges::find_if(_wordDisplays, [](const auto& display) { return display->GetWord().isKeyWord; });
  return found == _wordDisplays.end() ? nullptr : *found;
}

void WordDisplaySubmodule::PlayKeyWordIntroWave() {
  if (const auto display = GetKeyWordDisplay()) display->PlayKeyWordIntroWave();
}

void WordDisplaySubmodule::PlayWordFoundAnimationOnRemainingDisplays(float staggerDelay) {
  int count = 0;
  // The delay grows by one step per display: with 0.1 they start at 0, 0.1, 0.2 and so on.
  for (const auto& display : GetRemainingDisplays()) display->PlayWordFoundAnimationVisualOnly(staggerDelay * count++);
}

void WordDisplaySubmodule::FireWeekendEventForRemainingWords() {
  for (const auto& display : GetRemainingDisplays()) {
    // Only the event is fired here; `PlayWeekendCollectible` is not invoked for these words.
    if (display->GetWord().isWeekendEventWord) Fire<WeekendEventWordFoundEvent>();
  }
}

void WordDisplaySubmodule::OnReset() {
  _letterReveal.Reset();
  // The pool takes the displays back before the list lets go of its handles to them.
  _wordDisplayPool.ReturnAllObjects();
  _wordDisplays.clear();
}

Words WordDisplaySubmodule::GetSortedWords() const {
  if (_wordDisplayProperties.isVerticalLayout) {
    // Both stored levels count from 1, hence the two subtractions: levels 12 and 3 make 11 + 2 =
    // 13. The order depends on this number, which stays the same until one of the levels changes.
    const int levelsPlayed = PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) - 1 +
                             PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL) - 1;
    return ShuffleAndCreateNew(_words, levelsPlayed);
  }
  Words words = _words;
  if (_wordDisplayProperties.levelType == LevelType::OPPOSITE) {
    // Longest opposite first. The stable sort keeps words of equal length in the order of the
    // level.
    std::ranges::stable_sort(words, std::greater(),
                             [](const auto& word) { return CharacterCount(word->oppositeWord); });
  }
  return words;
}

void WordDisplaySubmodule::CreateWordDisplays() {
  // The sorted list is a copy, but its entries point to the same words as `_words`, so the display
  // set below is also found through the board's words.
  for (const auto& word : GetSortedWords()) {
    WordDisplay& display = _wordDisplayPool.GetObject();
    display.InitializeWord(word, _wordDisplayProperties);
    word->display = display;
    _wordDisplays.emplace_back(display);
  }
  // Placement waits until all displays exist, since the font size they share depends on their
  // number and on the longest word.
  const Vec2 holderSize = _properties.wordDisplayHolderRectTransform->Size();
  if (_wordDisplayProperties.isVerticalLayout) {
    PlaceWordDisplaysVertical(_wordDisplays, _boardFontSize, holderSize, _lineCount);
  } else {
    SetWordDisplayEdgeImages(PlaceWordDisplaysHorizontal(_wordDisplays, _boardFontSize, holderSize.y));
  }
}

void WordDisplaySubmodule::SetWordDisplayEdgeImages(float height) {
  // A height of 0 means that the column left no room, and hides both images.
  for (const auto& image : {_properties.wordDisplayTopEdgeImage, _properties.wordDisplayBotEdgeImage}) {
    image->SetHeight(height);
    image->SetActive(height > 0);
  }
}

void WordDisplaySubmodule::RestoreRevealedLetters() {
  for (const auto& display : _wordDisplays) {
    for (const auto& word : _words) {
      if (!word->isFound) continue;
      // Each display learns the letters of every found word, and is redrawn once after the last of
      // them.
      for (const char32_t letter : DecodeUtf8(word->word)) display->GetMask().RevealAll(letter);
    }
    display->ShowRevealedLetters();
  }
}

WordDisplays WordDisplaySubmodule::GetRemainingDisplays() const {
  // Filters a copy, so that `_wordDisplays` keeps the found words and the key word.
  WordDisplays remaining = _wordDisplays;
  std::erase_if(remaining,
                [](const auto& display) { return display->GetWord().isFound || display->GetWord().isKeyWord; });
  return remaining;
}

// Answers with the request for their flight.
WordDisplayCoinClaimProperties WordDisplaySubmodule::GrantCoins(WordDisplay& display,
                                                                const std::vector<Vec2>& coinPositions) const {
  // One coin for each position: four positions raise the currency by 4. The event goes out here,
  // before the caller starts the flight.
  const int amount = static_cast<int>(coinPositions.size());
  Fire(CurrencyIncreaseEvent{RewardInfo{{{ItemType::COIN, amount}}, CurrencyIncreaseReason::COIN_WORD}});
  return {.worldPositions = coinPositions,
          .shopHolderRectTransform = _properties.shopHolderRectTransform,
          .coinTargetRectTransform = _properties.shopCoinImageRectTransform,
          .wordDisplayHolderRectTransform = display.GetNode(),
          .animatedText = _properties.animatedCoinText,
          .rewardAmount = amount};
}

void WordDisplaySubmodule::OnWeekendEventWordFound(Vec2 markerPosition, float markerHeight) const {
  Invoke(_properties.PlayWeekendCollectible, markerPosition, markerHeight);
  Fire<WeekendEventWordFoundEvent>();
}

}  // namespace loramel
