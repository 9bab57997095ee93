/*
 * Sets up one cell's letter and keeps its colour in step with swipes, hints and finds. The count
 * of hints decides what the letter falls back to after a swipe: the hinted colour while one
 * remains, otherwise the normal one. SetLetter does not touch hints or enabling, so it relies on
 * Reset having cleared them between uses.
 */
#include "level/board/letter.h"

#include "core/services/service_locator.h"
#include "engine/base/unicode.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "level/board/color_constants.h"
#include "level/board/word_highlight.h"
#include "platform/ab_switches.h"

namespace loramel {
namespace {

constexpr float MAX_LETTER_SIZE = 145;
constexpr float VERTICAL_LAYOUT_MAX_LETTER_SIZE = 180;
// Font size to cell size. The vertical layout leaves wide gaps between its cells, which the letters may reach into.
constexpr float FONT_TO_CELL = 0.99f;
constexpr float VERTICAL_LAYOUT_FONT_TO_CELL = 1.12f;
// Leaves room for accents.
constexpr float SPECIAL_CHARACTERS_SCALE = 0.9f;
constexpr float SELECTED_SCALE = 1.25f;

}  // namespace

// Without a config service the letters are bold.
const char* GameplayFont() {
  GameplayFontConfig* config = FindService<GameplayFontConfig>();
  return config && config->IsMediumFontActive() ? "Medium" : "Bold";
}

Letter::Letter(Node& node) : IPoolable(node), _letterText(View(node).Bind("")) {}

void Letter::SetLetter(char32_t character, float size, int row, int col, bool languageHasSpecialChars,
                       bool isVerticalLayout) {
  letter = character;
  this->row = row;
  this->col = col;
  GetNode().SetSize(Vec2(size));
  _letterText->SetText(EncodeUtf8(character));
  _letterText->SetFont(GameplayFont());
  // The cap applies after the ratio: a cell of 150 gives 168 in the vertical layout, but 148.5,
  // cut to 145, in the other.
  _letterText->SetFontSize(isVerticalLayout
                               ? std::min(size * VERTICAL_LAYOUT_FONT_TO_CELL, VERTICAL_LAYOUT_MAX_LETTER_SIZE)
                               : std::min(size * FONT_TO_CELL, MAX_LETTER_SIZE));
  // Has to follow the sizing, since it multiplies the size just set: 145 becomes 130.5.
  if (languageHasSpecialChars) ApplyManualFontScale(SPECIAL_CHARACTERS_SCALE);
  SetLetterColorNormal();
}

void Letter::ApplyManualFontScale(float multiplier) { _letterText->SetFontSize(GetFontSize() * multiplier); }

float Letter::GetFontSize() const { return _letterText->GetFontSize(); }

void Letter::SetEnabled(bool withColor) {
  isEnabled = true;
  if (withColor) SetHighlight(false);
}

void Letter::SetDisabled(bool withColor) {
  isEnabled = false;
  if (withColor) _letterText->SetColor(ColorConstants::SecondHintLetterColor);
}

// With two hints on the cell, the first find leaves one and the hinted colour, and the second
// brings back the normal colour.
void Letter::SetFound() {
  _isFound = true;
  if (IsHinted()) --_hintedCount;
  if (!IsHinted()) SetLetterColorNormal();
}

void Letter::SetHinted(WordHighlight& highlight, int colorIndex, bool instant) {
  wordHighlight = highlight;
  highlightColorIndex = colorIndex;
  // Counted even when the colour is to wait, so a SetHighlight(false) in the meantime already
  // paints the hinted colour.
  ++_hintedCount;
  if (instant) SetLetterColorHinted();
}

void Letter::ClearHintState() {
  // The check keeps the count from falling below zero when SetFound has already taken the last
  // hint.
  if (IsHinted() && --_hintedCount == 0) SetLetterColorNormal();
}

void Letter::SetHighlight(bool on) { on || IsHinted() ? SetLetterColorHinted() : SetLetterColorNormal(); }

void Letter::SetSelectedScale(bool on) { GetNode().SetScale(on ? SELECTED_SCALE : 1); }

void Letter::SetLetterColorNormal() { _letterText->SetColor(ColorConstants::LetterNormalColor); }

void Letter::SetLetterColorHinted() { _letterText->SetColor(ColorConstants::LetterSelectedColor); }

void Letter::FadeLetterOut(float duration) { _letterText->Fade(0, duration); }

void Letter::Reset() {
  row = col = 0;
  hasWord = isEnabled = _isFound = false;
  _hintedCount = 0;
  // Negative means no hint, for which GetSchemeForSwipe takes the next turn.
  highlightColorIndex = -1;
  wordHighlight = nullptr;
  GetNode().SetScale(1);
  GetNode().SetRotation(0);
  GetNode().SetActive(false);
}

}  // namespace loramel
