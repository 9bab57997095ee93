/*
 * Gives every source character one entry, in three passes whose order matters. Runs are shaped
 * first, then inline sprites replace their placeholders, and last come emoji, which need the glyph
 * ids from shaping to see what is missing. No pass changes the number of entries, so an index into
 * the source also fits the characters.
 */
#include "engine/text/shaped_text.h"

#include "engine/base/unicode.h"
#include "engine/text/font_library.h"

namespace loramel {
namespace {

constexpr Vec2 EMOJI_SIZE{1.1f, 1.1f};

void Show(const InlineSprite& sprite, ShapedCharacter& character) {
  // Centres the picture between baseline and capitals: with capitals of 0.7 and a height of 1.1 it
  // reaches from -0.2 to 0.9.
  const Vec2 corner(sprite.margin, (character.font->CapHeight() - sprite.size.y) / 2);
  character.glyph = {.advance = sprite.size.x + 2 * sprite.margin, .ink = {corner, corner + sprite.size}};
  character.picture = sprite.picture;
}

bool IsControl(char32_t character) { return character < U' '; }

}  // namespace

ShapedText::ShapedText(RichText text, const Font& baseFont)
    : source(std::move(text)), font(&baseFont), characters(source.characters.size()) {
  // The inner loop starts at the run's first character, which matches itself, so each run has at
  // least one character and the loop advances.
  for (size_t first = 0, end = 0; first < Length(); first = end) {
    const TextSpan& span = source.SpanAt(first);
    // Kerning goes on across a change of colour, but stops at the edge of a fixed-width cell.
    while (end < Length() && source.SpanAt(end).font == span.font &&
           source.SpanAt(end).monospace.has_value() == span.monospace.has_value()) {
      ++end;
    }
    const Font* named = FontLibrary::Get().TryGetFont(span.font);
    ShapeRun(first, end, named ? *named : baseFont);
  }
  PlaceInlineSprites();
  PlaceEmoji();
}

bool ShapedText::MayBreakBefore(size_t index) const {
  // Worked out at the first question and kept for later ones.
  if (_lineBreaks.empty()) {
    // A sprite clings to its neighbours as a letter does: a row of coins stands for one word.
    std::u32string letters = source.characters;
    std::ranges::replace(letters, RichText::SPRITE_CHARACTER, U'x');
    _lineBreaks = FontLibrary::Get().LineBreaker().Boundaries(letters);
  }
  return _lineBreaks[index];
}

void ShapedText::ShapeRun(size_t first, size_t end, const Font& runFont) {
  std::u32string run = source.characters.substr(first, end - first);
  // A tab is shaped as a space and so takes its width. Other control characters get an empty glyph
  // below and take no room.
  std::ranges::replace(run, U'\t', U' ');
  const std::vector<ShapedGlyph> glyphs = runFont.Shape(run);
  for (size_t i = 0; i < run.size(); ++i) {
    characters[first + i] = {&runFont, IsControl(run[i]) ? ShapedGlyph() : glyphs[i]};
  }
}

void ShapedText::PlaceInlineSprites() {
  for (size_t i = 0; i < Length(); ++i) {
    const auto& name = source.SpanAt(i).sprite;
    if (!name) continue;
    // An unknown name leaves a gap, so that the characters after it keep their indexes.
    const InlineSprite* sprite = FontLibrary::Get().TryGetInlineSprite(*name);
    Show(sprite ? *sprite : InlineSprite(), characters[i]);
    if (!sprite) characters[i].glyph.ink = {};
  }
}

void ShapedText::PlaceEmoji() {
  FontLibrary& library = FontLibrary::Get();
  const std::u32string_view text = source.characters;
  std::vector<bool> symbolStarts;
  for (size_t first = 0; first < Length(); ++first) {
    // Glyph 0 stands for a character the font lacks. Control characters have it as well, because
    // ShapeRun blanked them.
    const bool isMissing = characters[first].glyph.id == 0 && !IsControl(text[first]);
    const bool asksForColor = text.substr(first + 1).starts_with(FontLibrary::EMOJI_SELECTOR);
    // An inline sprite also has glyph id 0, as Show sets none, and must not be taken for a missing
    // letter.
    if (!(isMissing || asksForColor) || source.SpanAt(first).sprite || !library.HasEmoji(text[first])) continue;

    if (symbolStarts.empty()) symbolStarts = library.SymbolBreaker().Boundaries(text);
    // The first character carries the whole picture and the rest of the symbol is blanked. The
    // loop relies on a boundary at the text's end to stop there.
    size_t end = first + 1;
    while (!symbolStarts[end]) characters[end++].glyph = {};
    Show({"emoji:" + EncodeUtf8(text.substr(first, end - first)), EMOJI_SIZE}, characters[first]);
    // The loop's own step then moves on to the character after the symbol.
    first = end - 1;
  }
}

}  // namespace loramel
