#pragma once

#include <optional>
#include <vector>

#include "core/modules/submodule.h"
#include "core/pools/game_object_pool.h"
#include "daily/quote/daily_word_display.h"
#include "level/board/letter.h"
#include "level/board/saved_words.h"
#include "wordsearch/levels/word.h"

namespace loramel {

// The quote, which takes the place of a level's word list. It is set once for each part, with a gap for every hidden
// word, so nothing moves as the words are filled in.
class DailyWordDisplaySubmodule final : public Submodule {
 public:
  DailyWordDisplaySubmodule(Node& wordDisplayHolder, Text& quoteText);

  // The words are in the order of their marks in the quote, the first of which has the number `searchStartIndex`.
  void OnLevelCreated(const Words& words, std::string quote, int searchStartIndex);
  // The words must know already whether they are found or hinted.
  void HandleSaveData(const std::vector<HintedLetterSaveData>& hinted);

  void OnWordFound(const Word& word);
  void OnWordHinted(const Word& word);
  void OnWordFoundAgain(const Word& word) { word.display->OnWordFoundAgain(); }

 private:
  void OnReset() override { _wordDisplayPool.ReturnAllObjects(); }
  void PlaceWordDisplays();
  void LastWordReminderControl();

  Handle<Text> _quoteText;
  GameObjectPool<DailyWordDisplay> _wordDisplayPool;
  // Nothing while it is switched off.
  std::optional<LastWordReminder> _reminder;
  Words _words;
};

}  // namespace loramel
