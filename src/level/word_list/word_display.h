#pragma once

#include <optional>
#include <set>

#include "engine/templates/view.h"
#include "engine/tween/routine.h"
#include "level/board/word_display_interface.h"
#include "level/word_list/word_display_particle_system.h"
#include "level/word_list/word_mask.h"

namespace loramel {

class Image;
class WordDisplay;

struct WordDisplayProperties {
  LevelType levelType = LevelType::NORMAL;
  bool isVerticalLayout = false;
  float parentWidth = 0;
  // The list's paper, which a found word's letters stay on.
  Handle<Node> paper;
  // Of the vertical layout.
  float lineHeight = 0;
  std::string weekendMarkerName;

  // A hidden word was found: one coin is due for each world position.
  std::function<void(WordDisplay&, const std::vector<Vec2>& coinPositions)> OnHiddenWordFound;
  std::function<void(Vec2 markerPosition, float markerHeight)> OnWeekendEventWordFound;
};

// One item of the level's word list. It shows its word, hidden as far as its mask says, and is struck through when the
// word is found. The list decides its font size and its place; the item keeps its rectangle around its text.
class WordDisplay final : public IWordDisplay {
 public:
  static constexpr const char* TEMPLATE = "Level/WordList/WordDisplay";

  explicit WordDisplay(Node& node);

  void InitializeWord(std::shared_ptr<Word> word, const WordDisplayProperties& properties);
  const Word& GetWord() const { return *_word; }
  WordMask& GetMask() { return *_mask; }

  // The largest font sizes at which the word, and its widest hidden form, fit the room of one item.
  float FitPlainFontSize() const;
  float FitHiddenFontSize() const;
  void SetLayoutUsingFont(float fontSize, float hiddenFontSize);
  // Shrinks it for a negative amount.
  void EnlargeFontBy(float amount) { SetLayoutUsingFont(_textFontSize + amount, _hiddenFontSize + amount); }
  float GetFontSize() const;
  // What it takes of a line, hidden or written out.
  float GetLineWidth() const;

  Text& GetText() const override { return *_view.text; }
  std::string GetWordFoundMeasureText() const override;
  void ShowForLanding() override;
  void OnWordFound() override;
  void OnWordHinted(Color backgroundColor) override;
  void OnWordFoundAgain() override;
  // For the words that the key word takes with it: nothing is paid or reported.
  void PlayWordFoundAnimationVisualOnly(float delay);
  void SetFoundInstant();
  void SetHintedInstant(Color backgroundColor);

  // Brings the text up to date with the mask, unless the word has been found.
  void ShowRevealedLetters();
  // Another word gives it the letter at this position: the text takes at once the form that it will have once the
  // letter is there, and keeps its place clear until it lands, so that the letter lands where the word then shows it.
  void AwaitGivenLetter(int position);
  void LandGivenLetter(int position);
  // In world space: where these letters of the word stand now, and where they will once the text is up to date.
  std::vector<Vec2> GetLetterCenters(const std::vector<int>& positions) const;
  std::vector<Vec2> GetRevealedLetterCenters(const std::vector<int>& positions) const;

  void PlayKeyWordIntroWave();

 private:
  struct Nodes : View {
    using View::View;
    Handle<Text> text = Bind("text");
    Handle<Image> line = Bind("line");
    Handle<Image> frame = Bind("frame");
    Handle<Node> hintedIndicator = Bind("hintedIndicator");
    Handle<Image> hintedPlate = Bind("hintedPlate");
    Handle<Image> keyWordHighlight = Bind("keyWordHighlight");
    Handle<WordDisplayParticleSystem> particles = Attach<WordDisplayParticleSystem>("particles");
  };

  void Reset() override;

  int FirstLetterIndex() const;
  // The character of the text that stands for the letter at this position, or none past the text's end.
  std::optional<int> CharacterOf(int position) const;
  std::string GetWidestForm() const;
  float FitFontSize(const std::string& text, float columnMargin) const;
  void FitHintedIndicator();
  void ResetToWordString();

  void PlayFoundAnimation(float preDelay, bool withParticles);
  void PayCoins();
  Routine ShineCoins();
  void StopCoinShine();

  Nodes _view;
  Color _normalColor;
  Vec2 _initialSize;

  std::shared_ptr<Word> _word;
  WordDisplayProperties _properties;
  std::optional<WordMask> _mask;
  float _textFontSize = 0;
  float _hiddenFontSize = 0;
  // Where the coins of a hidden word stood before it was written out for its letters to land.
  std::optional<std::vector<Vec2>> _coinsBeforeLanding;
  // The letters that other words have given it and that are still on their way.
  std::set<int> _awaitedLetters;
  RoutineHandle _coinShineRoutine;
  Tween _coinShine;
};

}  // namespace loramel
