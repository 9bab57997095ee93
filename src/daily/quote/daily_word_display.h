#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "level/board/word_display_interface.h"
#include "level/word_list/word_display_particle_system.h"

namespace loramel {

// How the last word of a part draws the eye.
struct LastWordReminder {
  // Pulses again and again, not just once.
  bool perpetual = false;
  float startDelay = 0;
  // The rest between two pulses.
  float animationInterval = 0;
};

// A hidden word that lies over its gap in the quote: underscores at first, its first letter on a coloured plate once it
// is hinted, and the whole word once it is found.
class DailyWordDisplay final : public IWordDisplay {
 public:
  static constexpr const char* TEMPLATE = "Daily/WordDisplay";

  explicit DailyWordDisplay(Node& node) : IWordDisplay(node), _view(node) {}

  // Invisible markup that keeps room in the quote for the widest form that the word will take.
  static std::string BuildWordSlot(const Text& quote, const std::string& word);

  void InitializeWord(std::string word);
  void SetFontSizeAndPosition(float fontSize, Vec2 worldPosition);
  void SetFoundInstant();
  void SetHintedInstant(Color plateColor);
  // Ends when the word is found or hinted.
  void ReminderAnimation(const LastWordReminder& reminder);

  Text& GetText() const override { return *_view.text; }
  std::string GetWordFoundMeasureText() const override { return _word; }
  // The word is written out as the board's letters leave, each character clear until its own letter is there.
  void ShowForLanding() override { SetFoundInstant(); }
  void OnWordFound() override;
  void OnWordHinted(Color backgroundColor) override;
  void OnWordFoundAgain() override;

 private:
  struct Nodes : View {
    using View::View;
    Handle<Text> text = Bind("text");
    Handle<Image> frameEffectImage = Bind("frame");
    Handle<Image> hintedIndicatorImage = Bind("hintedIndicator");
    Handle<WordDisplayParticleSystem> wordDisplayParticleSystem = Attach<WordDisplayParticleSystem>("particles");
  };

  void Reset() override;
  void Pulse(const LastWordReminder& reminder, float delay);
  void StopReminder() { _reminderTween.Kill(); }
  // How far the landing's punch may swell the found word.
  float RoomToSwell() const;

  Nodes _view;
  std::string _word;
  // The blank and the hinted form, laid out to fill the gap.
  std::string _blank;
  std::string _hinted;
  Tween _reminderTween;
};

}  // namespace loramel
