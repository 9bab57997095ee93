/*
 * Finds fonts and inline sprites by name and creates each font, and the glyph atlas, only when
 * first asked for. Font lookups end in Entry::Open, which keeps the Font it makes, so its address
 * can serve as part of the atlas's key.
 */
#include "engine/text/font_library.h"

#include "engine/base/error.h"
#include "engine/base/unicode.h"
#include "engine/resources/resources.h"
#include "engine/text/glyph_atlas.h"

namespace loramel {

const Font& FontLibrary::Entry::Open() {
  if (!font) font = std::make_unique<Font>(file);
  return *font;
}

FontLibrary::FontLibrary() : FontLibrary(Resources::Get().PathOf("fonts")) {}

FontLibrary::FontLibrary(std::filesystem::path folder) : _emoji{folder / "NotoColorEmoji.ttf"} {
  for (const char* weight : {"Regular", "Medium", "Bold", "Black"}) {
    _fonts[weight] = std::make_shared<Entry>(folder / fmt::format("Roboto-{}.ttf", weight));
  }
}

// Defined here because the header only declares GlyphAtlas, and destroying the pointer to it needs
// the whole type.
FontLibrary::~FontLibrary() = default;

void FontLibrary::AddAlias(std::string alias, std::string_view fontName) {
  const auto found = _fonts.find(fontName);
  if (found == _fonts.end()) Fail("There is no font \"{}\".", fontName);
  // Both names share one entry, so the file is opened at most once and the atlas holds its glyphs
  // once. A name that is already taken keeps its old font, as emplace does not replace.
  _fonts.emplace(std::move(alias), found->second);
}

const Font* FontLibrary::TryGetFont(std::string_view name) {
  const auto found = _fonts.find(name);
  return found == _fonts.end() ? nullptr : &found->second->Open();
}

const Font& FontLibrary::GetFont(std::string_view name) {
  const Font* font = TryGetFont(name);
  if (!font) Fail("There is no font \"{}\".", name);
  return *font;
}

bool FontLibrary::HasEmoji(char32_t character) { return _emoji.Open().Has(character); }

bool FontLibrary::HasCharacter(char32_t character) {
  const bool isLayoutControl = character == U'\n' || character == U'\r' || character == U'\t';
  // The emoji font comes after the default one, so its file is not opened for characters that the
  // default font has.
  return isLayoutControl || GetFont(DEFAULT_FONT).Has(character) || HasEmoji(character) || character == EMOJI_SELECTOR;
}

void FontLibrary::AddInlineSprite(std::string name, InlineSprite sprite) {
  _inlineSprites.insert_or_assign(std::move(name), std::move(sprite));
}

const InlineSprite* FontLibrary::TryGetInlineSprite(std::string_view name) const {
  const auto found = _inlineSprites.find(name);
  return found == _inlineSprites.end() ? nullptr : &found->second;
}

void FontLibrary::WarmUp(std::string_view fontName, std::string_view characters) {
  const Font& font = GetFont(fontName);
  for (const ShapedGlyph& glyph : font.Shape(DecodeUtf8(characters))) Atlas().Get(font, glyph.id);
}

GlyphAtlas& FontLibrary::Atlas() {
  if (!_atlas) _atlas = std::make_unique<GlyphAtlas>();
  return *_atlas;
}

}  // namespace loramel
