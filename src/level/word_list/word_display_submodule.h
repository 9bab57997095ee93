#pragma once

#include "core/modules/submodule.h"
#include "level/board/letter.h"
#include "level/board/saved_words.h"
#include "level/word_list/letter_reveal.h"
#include "level/word_list/word_display.h"
#include "widgets/coins/coin_claim_properties.h"

namespace loramel {

struct WordDisplaySubmoduleProperties {
  // Its size drives the layout.
  Handle<Node> wordDisplayHolderRectTransform;
  Handle<Node> wordDisplayTopEdgeImage;
  Handle<Node> wordDisplayBotEdgeImage;
  // The paper under the list.
  Handle<Node> wordDisplayBg;

  // Where the coins of hidden words fly.
  Handle<Node> shopHolderRectTransform;
  Handle<Node> shopCoinImageRectTransform;
  Handle<Text> animatedCoinText;

  // The weekend event's: the name of the inline sprite that marks a word, and the collectible that rises from it.
  std::function<std::string()> GetWeekendMarkerName;
  std::function<void(Vec2 markerPosition, float markerHeight)> PlayWeekendCollectible;
};

// The level's word list: one item for each word, in a column beside the board or in lines above it. It pays the coins
// of hidden words, reports weekend collectibles and, on the level types that have it, starts the letter reveal.
class WordDisplaySubmodule final : public Submodule {
 public:
  explicit WordDisplaySubmodule(WordDisplaySubmoduleProperties properties);

  // From the board, before the level is announced.
  void SetBoardFontSize(float size) { _boardFontSize = size; }
  void OnLineHeightCalculated(float lineHeight, int lineCount);

  // The items come with one of the two calls after it.
  void OnLevelCreated(const Words& words, LevelType levelType);
  void HandleNoSaveData() { CreateWordDisplays(); }
  // The words must have been marked as found and hinted.
  void HandleSaveData(const std::vector<HintedLetterSaveData>& hintedLetters);

  void OnWordFound(const Word& word);
  void OnWordHinted(const Word& word);
  void OnWordFoundAgain(const Word& word);

  // Empty in a level without a key word.
  Handle<WordDisplay> GetKeyWordDisplay() const;
  void PlayKeyWordIntroWave();
  // These two concern the words that are left when the key word ends the level.
  void PlayWordFoundAnimationOnRemainingDisplays(float staggerDelay);
  void FireWeekendEventForRemainingWords();

 private:
  void OnReset() override;

  Words GetSortedWords() const;
  void CreateWordDisplays();
  void SetWordDisplayEdgeImages(float height);
  void RestoreRevealedLetters();
  WordDisplays GetRemainingDisplays() const;

  WordDisplayCoinClaimProperties GrantCoins(WordDisplay& display, const std::vector<Vec2>& coinPositions) const;
  void OnWeekendEventWordFound(Vec2 markerPosition, float markerHeight) const;

  WordDisplaySubmoduleProperties _properties;
  GameObjectPool<WordDisplay> _wordDisplayPool;
  LetterReveal _letterReveal;
  WordDisplayProperties _wordDisplayProperties;
  float _boardFontSize = 0;
  int _lineCount = 0;

  Words _words;
  WordDisplays _wordDisplays;
};

}  // namespace loramel
