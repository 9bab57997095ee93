/*
 * Shows the swipe's text in a bubble and closes it after an outcome. The delay, shake and letter
 * slide share one scope, which Hide cancels.
 */
#include "level/preview/preview_submodule.h"

#include "engine/base/unicode.h"

namespace loramel {
namespace {

constexpr float BUBBLE_PADDING = 138;
constexpr float FOUND_SECONDS = 0.6f;
constexpr float FOUND_REVERSED_SECONDS = 0.8f;
constexpr float SHAKE_SECONDS = 0.5f;
constexpr Vec2 SHAKE_STRENGTH{10, 0};
constexpr int SHAKE_VIBRATO = 10;

}  // namespace

void PreviewSubmodule::OnDragStart(Color previewColor, Color previewTextStrokeColor) {
  // Cancels the last outcome first, or its delayed Hide could close the bubble in the middle of
  // the new swipe.
  Hide();
  _view.previewText->SetEdgeColor(previewTextStrokeColor);
  _view.colorImage->SetColor(previewColor);
  _view.previewRect->SetActive(true);
}

void PreviewSubmodule::SetPreview(std::string_view text) {
  _view.previewText->SetText(text);
  _view.previewRect->SetWidth(_view.previewText->GetPreferredSize().x + BUBBLE_PADDING);
}

void PreviewSubmodule::OnWordFound(bool foundReverse) {
  if (foundReverse) ReverseLetters();
  Delay(_outcome, foundReverse ? FOUND_REVERSED_SECONDS : FOUND_SECONDS, [this] { Hide(); }).OwnedBy(*this);
}

void PreviewSubmodule::Hide() {
  _outcome.CancelAll();
  _view.previewRect->SetActive(false);
  // A shake that was cut short may have left the bubble off its place.
  _view.previewRect->SetPosition(Vec2(0));
  _view.previewText->ClearEffects();
}

void PreviewSubmodule::ShakeAndHide() {
  _view.previewRect->ShakePosition(SHAKE_STRENGTH, SHAKE_SECONDS, SHAKE_VIBRATO, 0, false)
      .OwnedBy(_outcome)
      .OnComplete([this] { Hide(); });
}

// Spells the word the right way round at once, and slides each letter in from where it stood.
void PreviewSubmodule::ReverseLetters() {
  Text& text = *_view.previewText;
  std::vector<Vec2> offsets;
  // Inserting at the front reverses the centres to match the new spelling: for "TAC" turned into
  // "CAT", offsets[0] is where the C stood as the third letter.
  for (const TextCharacter& character : text.GetCharacters()) offsets.insert(offsets.begin(), character.Center());
  text.SetText(Reverse(text.GetText()));
  for (int i = 0; i < std::ssize(offsets); ++i) offsets[i] -= text.GetCharacter(i).Center();

  const auto displace = [&text, offsets](float share) {
    for (int i = 0; i < std::ssize(offsets); ++i) text.SetEffect(i, {.offset = offsets[i] * share});
  };
  // Puts the letters at their old places at once, before the tween's first step could show them at
  // their new ones.
  displace(1);
  // Takes 0.4 of the 0.8 seconds, so the sorted word rests for the other half before the bubble
  // hides.
  TweenValue(text, 1.0f, 0.0f, FOUND_REVERSED_SECONDS / 2, displace).With(Ease::IN_OUT_CIRC).OwnedBy(_outcome);
}

}  // namespace loramel
