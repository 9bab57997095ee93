/*
 * Keeps a text's settings and two caches built from them: the shaped characters, which depend on
 * text, markup and font, and the layout, which also depends on size, format and the node's
 * rectangle. A changed setting drops just what went stale: Reshape drops both caches, Relayout
 * only the layout, and a new style merely asks for a redraw. Measuring, character queries and
 * drawing go through Shaped and Layout, which rebuild on demand.
 */
#include "engine/text/text.h"

#include "engine/base/unicode.h"
#include "engine/render/painter.h"
#include "engine/text/font_library.h"
#include "engine/text/shaped_text.h"

namespace loramel {
namespace {

// The result tells a setter whether it has anything to invalidate. Value is a type of its own so
// that a string can be compared with a string_view without a temporary copy.
template <class T, class Value>
bool Change(T& field, const Value& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

Text::Text(Node& node, std::string_view text) : Graphic(node), _text(text), _fontName(FontLibrary::DEFAULT_FONT) {}

std::string Text::GetPlainText() const { return _markup ? EncodeUtf8(RichText::Parse(_text).characters) : _text; }

// An empty key makes Retranslate pass this text over.
void Text::SetText(std::string_view text) {
  _key.clear();
  Show(text);
}

void Text::SetKey(std::string_view key) {
  _key = key;
  Show(FontLibrary::Get().Translate(_key));
}

void Text::Retranslate(Node& subtree) {
  for (Text* text : subtree.GetInSubtree<Text>()) {
    if (!text->_key.empty()) text->SetKey(text->_key);
  }
}

// Effects are stored by character index, so they must not outlive the text they were set for.
// Setting the same text again returns early and leaves them running.
void Text::Show(std::string_view text) {
  if (!Change(_text, text)) return;
  _effects.clear();
  Reshape();
}

void Text::SetMarkup(bool enabled) {
  if (Change(_markup, enabled)) Reshape();
}

void Text::SetFont(std::string_view name) {
  if (!FontLibrary::Get().TryGetFont(name)) Fail("{}: there is no font \"{}\".", GetNode().Path(), name);
  if (Change(_fontName, name)) Reshape();
}

float Text::GetFontSize() const { return _autoSize ? Layout().fontSize : _fontSize; }

void Text::SetFontSize(float size) {
  // If auto-size was on, the shown size was a fitted one, so a new layout is needed even when
  // _fontSize already equals the size asked for.
  const bool wasAutoSized = std::exchange(_autoSize, false);
  if (Change(_fontSize, std::max(size, 0.0f)) || wasAutoSized) Relayout();
}

Tween Text::FontSizeTo(float size, float seconds) {
  return TweenProperty(
      *this, [this] { return GetFontSize(); }, [this](float value) { SetFontSize(value); }, size, seconds);
}

float Text::CapHeight() const { return Shaped().font->CapHeight() * GetFontSize(); }

void Text::SetAutoSize(float minSize, float maxSize) {
  _autoSize = true;
  _minFontSize = minSize;
  _maxFontSize = maxSize;
  Relayout();
}

void Text::SetAutoSize(bool enabled) {
  if (enabled == _autoSize) return;
  // This must come before _autoSize changes: GetFontSize still answers with the fitted size, which
  // is then kept. When auto-size is being switched on, it stores _fontSize in itself.
  _fontSize = GetFontSize();
  _autoSize = enabled;
  Relayout();
}

void Text::SetMaxFontSize(float maxSize) {
  if (Change(_maxFontSize, maxSize)) Relayout();
}

void Text::SetFormat(const TextFormat& format) {
  if (Change(_format, format)) Relayout();
}

void Text::SetAlign(TextAlign align) {
  if (Change(_format.align, align)) Relayout();
}

void Text::SetWrap(bool wrap) {
  if (Change(_format.wrap, wrap)) Relayout();
}

void Text::SetStyle(const TextStyle& style) {
  if (Change(_style, style)) MarkDirty();
}

void Text::SetEdgeColor(Color color) {
  TextStyle style = _style;
  style.outlineColor = style.underlayColor = color;
  SetStyle(style);
}

Vec2 Text::GetPreferredSize() const { return PreferredSize(Shaped(), GetFontSize()); }

Vec2 Text::GetPreferredSize(std::string_view otherText) const { return PreferredSize(Shape(otherText), GetFontSize()); }

LayoutSize Text::Measure(Axis axis) const {
  return {.min = 0, .preferred = PreferredSize(Shaped(), _autoSize ? _maxFontSize : _fontSize)[axis]};
}

Vec2 Text::PreferredSize(const ShapedText& text, float fontSize) const {
  // With unlimited width only line feeds end a line, so x is the width of the longest of those
  // lines.
  const Vec2 unwrapped = MeasureText(text, _format, fontSize, INFINITY);
  if (!_format.wrap) return unwrapped;
  return {unwrapped.x, MeasureText(text, _format, fontSize, GetNode().Width()).y};
}

bool Text::Fits() const { return TextFits(Shaped(), _format, GetFontSize(), GetNode().Size()); }

const TextCharacter& Text::GetCharacter(int index) const {
  const auto characters = GetCharacters();
  if (index < 0 || index >= std::ssize(characters)) {
    Fail("{}: \"{}\" has no character {}.", GetNode().Path(), _text, index);
  }
  return characters[index];
}

// The height is taken from the first character's baseline, so the result suits characters that
// share a line.
Vec2 Text::CapCenter(int first, int count) const {
  const TextCharacter& start = GetCharacter(first);
  const TextCharacter& end = GetCharacter(first + count - 1);
  return {(start.bounds.min.x + end.bounds.max.x) / 2, start.baseline + CapHeight() / 2};
}

std::vector<Rect> Text::InkBounds() const {
  std::vector<Rect> ink;
  for (const TextCharacter& character : GetCharacters()) {
    const bool isClear = character.color && character.color->a == 0;
    if (!character.isVisible || isClear || character.bounds.Width() <= 0 || character.bounds.Height() <= 0) continue;
    ink.push_back(GetNode().WorldTransform().Bounds(character.bounds));
  }
  return ink;
}

Vec2 Text::CaretCenter(int index) const {
  const int count = static_cast<int>(GetCharacters().size());
  // A space stands in for an empty text: it takes no room, but it has a line.
  const TextCharacter character =
      count > 0 ? GetCharacter(std::min(index, count - 1))
                : LayOutText(Shape(" "), _format, GetFontSize(), GetNode().LocalRect()).characters[0];
  // With three characters, index 2 gives the left edge of the last one and index 3 its right edge.
  return {count > 0 && index >= count ? character.right : character.left, character.baseline + CapHeight() / 2};
}

std::span<const TextLink> Text::GetLinks() const { return Shaped().source.links; }

void Text::SetEffect(int index, CharacterEffect effect) {
  // Shaped is enough to count the characters, so setting an effect forces no layout.
  if (index < 0 || index >= std::ssize(Shaped().characters)) return;
  _effects.resize(Shaped().Length());
  _effects[index] = std::move(effect);
  MarkDirty();
}

const CharacterEffect& Text::GetEffect(int index) const {
  static const CharacterEffect none;
  return index >= 0 && index < std::ssize(_effects) ? _effects[index] : none;
}

void Text::ClearEffects() {
  if (!std::exchange(_effects, {}).empty()) MarkDirty();
}

void Text::Draw(Painter& painter) {
  if (_text.empty() || Alpha() <= 0) return;
  const TextLayout& layout = Layout();
  // An em to spare takes in outlines, shadows and accents.
  const Rect reach{layout.bounds.min - layout.fontSize, layout.bounds.max + layout.fontSize};
  // The bounds come from the layout, which knows nothing of effects, so a text that has any is
  // painted without this test.
  if (_effects.empty() && !painter.IsVisible(reach)) return;
  PaintText(painter, layout, GetColor(), _style, _effects, _pictures);
}

ShapedText Text::Shape(std::string_view text) const {
  return {_markup ? RichText::Parse(text) : RichText::Plain(text), FontLibrary::Get().GetFont(_fontName)};
}

// A copied component shares this result through the pointer. Reshape drops only its own reference,
// so the other one keeps its shaping.
const ShapedText& Text::Shaped() const {
  if (!_shaped) _shaped = std::make_shared<ShapedText>(Shape(_text));
  return *_shaped;
}

const TextLayout& Text::Layout() const {
  const Rect box = GetNode().LocalRect();
  // The rectangle is compared on each call, since the positions in the layout are tied to it.
  // Change stands first so that the rectangle is recorded even when there is no layout yet;
  // otherwise the next call would lay the text out again.
  if (Change(_layoutBox, box) || !_layout) {
    const float size = _autoSize ? FitFontSize(Shaped(), _format, _minFontSize, _maxFontSize, box.Size()) : _fontSize;
    _layout = LayOutText(Shaped(), _format, size, box);
  }
  return *_layout;
}

void Text::Reshape() {
  _shaped.reset();
  Relayout();
}

// Another layout can mean another preferred size, so this marks the layout dirty as well as the
// drawing.
void Text::Relayout() {
  _layout.reset();
  MarkDirty();
  MarkLayoutDirty();
}

}  // namespace loramel
