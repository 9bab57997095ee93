#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/current.h"
#include "engine/text/font.h"
#include "engine/text/text_breaker.h"

namespace loramel {

class GlyphAtlas;

// A picture that stands in a line like a letter, centred on the capitals. Its measurements are in ems.
struct InlineSprite {
  // The picture's path, as LoadSprite takes it.
  std::string picture;
  Vec2 size{1, 1};
  // The free room on either side.
  float margin = 0.03f;
};

// What all texts share: the fonts, the pictures that <sprite> tags name, and the way to the game's translations.
//
// The fonts are "Regular", "Medium", "Bold" and "Black". A character that they lack is drawn as a colour emoji if
// there is one. Files are opened when they are first needed, and nothing here needs a display.
class FontLibrary : public Current<FontLibrary> {
 public:
  using Translator = std::function<std::string(std::string_view key)>;

  static constexpr std::string_view DEFAULT_FONT = "Bold";
  // Asks for the colour form of the character before it.
  static constexpr char32_t EMOJI_SELECTOR = 0xFE0F;

  // Reads the resource folder "fonts".
  FontLibrary();
  explicit FontLibrary(std::filesystem::path folder);
  ~FontLibrary();

  // Gives one of the fonts a second name.
  void AddAlias(std::string alias, std::string_view fontName);
  const Font* TryGetFont(std::string_view name);
  // Throws for an unknown name.
  const Font& GetFont(std::string_view name);

  bool HasEmoji(char32_t character);
  // Whether a text can show this character, as a letter or as an emoji.
  bool HasCharacter(char32_t character);

  // The name "0" serves <sprite=0>, the name "coin" serves <sprite name=coin>.
  void AddInlineSprite(std::string name, InlineSprite sprite);
  const InlineSprite* TryGetInlineSprite(std::string_view name) const;

  void SetTranslator(Translator translator) { _translator = std::move(translator); }
  // The key itself for as long as there is no translator.
  std::string Translate(std::string_view key) const { return _translator ? _translator(key) : std::string(key); }

  // Prepares these characters' glyphs now, so that the frame that first shows them need not.
  void WarmUp(std::string_view fontName, std::string_view characters);

  GlyphAtlas& Atlas();
  TextBreaker& LineBreaker() { return _lineBreaker; }
  TextBreaker& SymbolBreaker() { return _symbolBreaker; }

 private:
  struct Entry {
    std::filesystem::path file;
    std::unique_ptr<Font> font;

    const Font& Open();
  };

  std::map<std::string, std::shared_ptr<Entry>, std::less<>> _fonts;
  Entry _emoji;
  std::map<std::string, InlineSprite, std::less<>> _inlineSprites;
  Translator _translator;
  std::unique_ptr<GlyphAtlas> _atlas;
  TextBreaker _lineBreaker{TextBreaker::Kind::LINES};
  TextBreaker _symbolBreaker{TextBreaker::Kind::SYMBOLS};
};

}  // namespace loramel
