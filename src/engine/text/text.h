#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/graphic.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painting.h"

namespace loramel {

// A text set in its node's rectangle. It may hold the markup that rich_text.h lists.
//
// The text is laid out when something is asked of it or when it is drawn, so every answer is up to date, also on an
// inactive node, and a text that nobody looks at costs next to nothing. Setting what is already set is free.
// Characters are counted without their markup, and their geometry is in the node's own space.
class Text final : public Graphic {
 public:
  explicit Text(Node& node, std::string_view text = {});

  const std::string& GetText() const { return _text; }
  // What the player reads: the text without its markup.
  std::string GetPlainText() const;
  void SetText(std::string_view text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  // Shows the key's translation, and follows `Retranslate` until another text is set.
  void SetKey(std::string_view key);
  static void Retranslate(Node& subtree);
  // Switch it off for anything that a player has typed.
  void SetMarkup(bool enabled);

  // Font

  const std::string& GetFont() const { return _fontName; }
  void SetFont(std::string_view name);
  // The size that is shown: with auto-size, the one that it has arrived at.
  float GetFontSize() const;
  // Switches auto-size off.
  void SetFontSize(float size);
  Tween FontSizeTo(float size, float seconds);
  float CapHeight() const;

  // Picks the largest size in the range at which the text fits the rectangle.
  void SetAutoSize(float minSize, float maxSize);
  // The range is kept. Switching off keeps the size that auto-size had arrived at.
  void SetAutoSize(bool enabled);
  bool IsAutoSized() const { return _autoSize; }
  void SetMaxFontSize(float maxSize);

  // Arrangement and look

  const TextFormat& GetFormat() const { return _format; }
  void SetFormat(const TextFormat& format);
  void SetAlign(TextAlign align);
  void SetWrap(bool wrap);

  const TextStyle& GetStyle() const { return _style; }
  void SetStyle(const TextStyle& style);
  // Recolours the outline and the underlay, as a label does when its button changes colour.
  void SetEdgeColor(Color color);

  // Measuring

  // The room that a text needs at the size shown: its width unwrapped, and its height in the node's present width.
  Vec2 GetPreferredSize() const;
  Vec2 GetPreferredSize(std::string_view otherText) const;
  // With auto-size this is the wish at the largest size, so that a layout and the text do not shrink each other.
  LayoutSize Measure(Axis axis) const override;
  // False when the text runs over the rectangle, splits a word or ends in an ellipsis.
  bool Fits() const;
  int LineCount() const { return Layout().lineCount; }

  // Characters. What these return holds until the text or its rectangle next changes.

  std::span<const TextCharacter> GetCharacters() const { return Layout().characters; }
  // Throws when there is no such character.
  const TextCharacter& GetCharacter(int index) const;
  Vec2 CharacterWorldCenter(int index) const { return GetNode().ToWorld(GetCharacter(index).Center()); }
  // Midway across these characters and halfway up the capitals: the centre for a text that is to cover them.
  Vec2 CapCenter(int first, int count = 1) const;
  // Before that character, or after the last one, and halfway up the capitals.
  Vec2 CaretCenter(int index) const;
  // Where it draws its letters, one rectangle each, in world units: spaces and clear characters draw nothing.
  std::vector<Rect> InkBounds() const;
  std::span<const TextLink> GetLinks() const;

  // Effects last until they are cleared or the text changes. An index that the text lacks is ignored.
  void SetEffect(int index, CharacterEffect effect);
  const CharacterEffect& GetEffect(int index) const;
  void ClearEffects();

  void Draw(Painter& painter) override;

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<Text>(*this); }

  void Show(std::string_view text);
  ShapedText Shape(std::string_view text) const;
  const ShapedText& Shaped() const;
  const TextLayout& Layout() const;
  Vec2 PreferredSize(const ShapedText& text, float fontSize) const;
  void Reshape();
  void Relayout();

  std::string _text;
  std::string _key;
  bool _markup = true;
  std::string _fontName;
  float _fontSize = 48;
  bool _autoSize = false;
  float _minFontSize = 18;
  float _maxFontSize = 72;
  TextFormat _format;
  TextStyle _style;
  std::vector<CharacterEffect> _effects;
  TextPictures _pictures;

  mutable std::shared_ptr<const ShapedText> _shaped;
  mutable std::optional<TextLayout> _layout;
  mutable Rect _layoutBox;
};

}  // namespace loramel
