#pragma once

#include <memory>
#include <vector>

#include "core/pools/poolable.h"
#include "wordsearch/generator/grid.h"

namespace loramel {

class Letter;
class Text;
class WordHighlight;
struct Word;

using Letters = std::vector<Handle<Letter>>;
using LetterBoard = Grid<Handle<Letter>>;
using Words = std::vector<std::shared_ptr<Word>>;

// One cell of the board. Its node is the cell: a square whose position is its centre in the letter holder.
class Letter final : public IPoolable {
 public:
  static constexpr const char* TEMPLATE = "Level/Board/Letter";

  explicit Letter(Node& node);

  void SetLetter(char32_t character, float size, int row, int col, bool languageHasSpecialChars, bool isVerticalLayout);
  void ApplyManualFontScale(float multiplier);

  Text& TextComponent() const { return *_letterText; }
  float GetFontSize() const;
  Vec2 Position() const { return GetNode().Position(); }
  Vec2 WorldPosition() const { return GetNode().WorldPosition(); }

  // A disabled letter cannot be swiped. With colour, it is greyed out as well.
  void SetEnabled(bool withColor);
  void SetDisabled(bool withColor);

  bool IsFound() const { return _isFound; }
  // Also takes one hint away.
  void SetFound();

  // Several words may start here, so hints are counted.
  bool IsHinted() const { return _hintedCount > 0; }
  // Unless it is instant, the letter keeps its colour until the hint's orb has arrived.
  void SetHinted(WordHighlight& highlight, int colorIndex, bool instant);
  void ClearHintState();

  // Under a swipe, and at its head.
  void SetHighlight(bool on);
  void SetSelectedScale(bool on);

  void SetLetterColorNormal();
  void SetLetterColorHinted();
  void FadeLetterOut(float duration);

  char32_t letter = 0;
  int row = 0;
  int col = 0;
  // At least one of the level's words passes through.
  bool hasWord = false;
  bool isEnabled = false;
  // Of the newest hint on this cell.
  int highlightColorIndex = -1;
  Handle<WordHighlight> wordHighlight;

 private:
  void Reset() override;

  Handle<Text> _letterText;
  int _hintedCount = 0;
  bool _isFound = false;
};

// The weight of the board's letters, which a remote switch can lighten.
const char* GameplayFont();

}  // namespace loramel
