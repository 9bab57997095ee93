/*
 * Breaks a shaped text into lines at one font size, then measures them or places each character in
 * a box. Building a Typesetter does the breaking; Extent and Fits only read the lines, while
 * CutToFit changes them and so has to run before Place. FitFontSize repeats the breaking for each
 * size it tries, with the same shaped text. Y grows upwards, so later lines have lower baselines.
 */
#include "engine/text/text_layout.h"

#include "engine/text/shaped_text.h"

namespace loramel {
namespace {

// A box that was given its text's preferred size must hold that text, whatever rounding did to it on the way.
constexpr float FIT_TOLERANCE = 0.05f;
constexpr float FONT_SIZE_STEP = 0.25f;
constexpr char32_t ELLIPSIS = U'…';

// This includes the line feed, which stays at the end of the line that it closes.
bool IsBlank(char32_t character) { return character <= U' '; }

// Starts from the first character instead of an empty rectangle, which would pull the origin into
// the bounds.
Rect BoundsOf(const std::vector<TextCharacter>& characters) {
  Rect all = characters.empty() ? Rect() : characters.front().bounds;
  for (const TextCharacter& each : characters)
    all = {glm::min(all.min, each.bounds.min), glm::max(all.max, each.bounds.max)};
  return all;
}

// A half-open range of characters. Each line starts where the one before it ends, so together they
// cover the text without gaps.
struct Line {
  size_t first = 0;
  size_t end = 0;
  // Blanks at the end of a line hang over the box and do not count.
  float width = 0;
  bool splitsWord = false;
  // The character that an ellipsis replaces. Those after it are hidden.
  std::optional<size_t> cut;
};

// Sets one text at one font size.
class Typesetter {
 public:
  Typesetter(const ShapedText& text, const TextFormat& format, float fontSize, float width)
      : _text(text), _format(format), _size(fontSize), _maxWidth(width + FIT_TOLERANCE) {
    // BreakLine takes at least one character, so this loop ends. An empty text has no lines, and a
    // line feed at the very end adds no empty line after it.
    for (size_t first = 0; first < text.Length(); first = _lines.back().end) _lines.push_back(BreakLine(first));
  }

  Vec2 Extent() const {
    float width = 0;
    for (const Line& line : _lines) width = std::max(width, line.width);
    return {width, Height(_lines.size())};
  }

  bool Fits(float height) const {
    const Vec2 extent = Extent();
    return extent.x <= _maxWidth && extent.y <= height + FIT_TOLERANCE &&
           std::ranges::none_of(_lines, &Line::splitsWord);
  }

  // Drops lines from the bottom until the height fits, but keeps one however low the box is. Then
  // it cuts each line that is too wide, and the last one if text was dropped after it, even when
  // that line fits by itself.
  void CutToFit(float height) {
    while (_lines.size() > 1 && Height(_lines.size()) > height + FIT_TOLERANCE) _lines.pop_back();
    for (Line& line : _lines) {
      const bool losesNextLines = &line == &_lines.back() && line.end < _text.Length();
      if (losesNextLines || line.width > _maxWidth) Cut(line);
    }
    // The last line takes over the dropped characters. They are hidden behind its cut, but the
    // layout keeps one entry per character, so indices into the text stay valid.
    if (!_lines.empty()) _lines.back().end = _text.Length();
  }

  TextLayout Place(const Rect& box) const {
    TextLayout layout{_size, static_cast<int>(_lines.size())};
    layout.characters.reserve(_text.Length());
    for (int row = 0; row < layout.lineCount; ++row) {
      const Line& line = _lines[row];
      Vec2 pen(LineStart(line, box), FirstBaseline(box) - row * LinePitch());
      for (size_t i = line.first; i < line.end; ++i) {
        TextCharacter character = line.cut && i >= *line.cut ? PlaceCutOff(i, pen, i == *line.cut) : PlaceWhole(i, pen);
        character.line = row;
        pen.x = character.right;
        layout.characters.push_back(std::move(character));
      }
    }
    layout.bounds = BoundsOf(layout.characters);
    return layout;
  }

 private:
  char32_t CharacterAt(size_t index) const { return _text.source.characters[index]; }
  float Spacing() const { return _format.characterSpacing * _size; }
  float LinePitch() const { return (_text.font->LineHeight() + _format.lineSpacing) * _size; }
  // The extra line spacing counts only between lines. With line height 1.2, spacing 0.3 and size
  // 10, three lines take 12 + 2 * 15 = 42.
  float Height(size_t lines) const { return lines ? _text.font->LineHeight() * _size + (lines - 1) * LinePitch() : 0; }

  float CellWidth(size_t index) const {
    const TextSpan& span = _text.source.SpanAt(index);
    const float natural = _text.characters[index].glyph.advance * span.stretch * _size;
    // A character without an advance keeps a cell of zero even in a monospace span, and Advance
    // then gives it no spacing either.
    return span.monospace && natural > 0 ? span.monospace->At(_size) : natural;
  }
  float Advance(size_t index) const {
    const float cell = CellWidth(index);
    return cell == 0 ? 0 : cell + Spacing();
  }
  // Leaves out blanks at the end and the spacing after the last character. Two letters and a
  // space, each 10 wide with spacing 2, measure 12 + 12 - 2 = 22.
  float Width(size_t first, size_t end) const {
    while (end > first && IsBlank(CharacterAt(end - 1))) --end;
    float width = 0;
    for (size_t i = first; i < end; ++i) width += Advance(i);
    return width > 0 ? width - Spacing() : 0;
  }

  // Takes characters until one runs over, then goes back to the nearest place where a break is
  // allowed. With cells of 10 and a width of 50, "aaa bbb" runs over at index 5; the break lies
  // before index 4, so the line holds "aaa " and is 30 wide.
  Line BreakLine(size_t first) const {
    float pen = 0;
    for (size_t i = first; i < _text.Length(); pen += Advance(i++)) {
      if (CharacterAt(i) == U'\n') return {first, i + 1, Width(first, i)};
      const float cell = CellWidth(i);
      // The test i > first lets a line hold its first character even in a box narrower than that
      // character.
      const bool runsOver = _format.wrap && i > first && cell > 0 && pen + cell > _maxWidth;
      // A blank that runs over stays on this line, so the next line begins with a visible
      // character.
      if (!runsOver || IsBlank(CharacterAt(i))) continue;
      for (size_t end = i; end > first; --end) {
        if (_text.MayBreakBefore(end)) return {first, end, Width(first, end)};
      }
      // No break is allowed anywhere in the line, so the word is split here. Fits rejects such a
      // line, which makes FitFontSize try smaller sizes.
      return {first, i, Width(first, i), true};
    }
    return {first, _text.Length(), Width(first, _text.Length())};
  }

  ShapedGlyph Ellipsis() const { return _text.font->Shape({&ELLIPSIS, 1}).front(); }

  // Takes characters while the ellipsis still fits behind them, then gives back blanks so that it
  // follows a word directly. With width 50 and cells and ellipsis of 10, four characters stay; if
  // the fourth is a space, three stay and the line is 40 wide. In a box too narrow for more, the
  // ellipsis stands alone.
  void Cut(Line& line) const {
    const float ellipsisWidth = Ellipsis().advance * _size;
    size_t cut = line.first;
    float pen = 0;
    while (cut < line.end && pen + Advance(cut) + ellipsisWidth <= _maxWidth) pen += Advance(cut++);
    while (cut > line.first && IsBlank(CharacterAt(cut - 1))) pen -= Advance(--cut);
    line.cut = cut;
    line.width = pen + ellipsisWidth;
  }

  float LineStart(const Line& line, const Rect& box) const {
    if (_format.align == TextAlign::LEFT) return box.min.x;
    if (_format.align == TextAlign::RIGHT) return box.max.x - line.width;
    return box.Center().x - line.width / 2;
  }

  float FirstBaseline(const Rect& box) const {
    const float ascent = _text.font->Ascent() * _size;
    if (_format.verticalAlign == VerticalAlign::TOP) return box.max.y - ascent;
    if (_format.verticalAlign == VerticalAlign::BOTTOM) return box.min.y + Height(_lines.size()) - ascent;
    // Centres the span from the top of the first line's capitals to the last baseline. One line
    // with capitals of 0.7 at size 10 has its baseline 3.5 below the centre.
    return box.Center().y + ((_lines.size() - 1) * LinePitch() - _text.font->CapHeight() * _size) / 2;
  }

  TextCharacter PlaceGlyph(const ShapedCharacter& shaped, Vec2 pen, float cellWidth, float stretch = 1) const {
    const ShapedGlyph& glyph = shaped.glyph;
    const Vec2 scale(stretch * _size, _size);
    // The glyph is centred in its cell, which matters when a monospace cell differs from the
    // advance: an advance of 8 in a cell of 12 starts 2 further right.
    const Vec2 origin = pen + glyph.offset * scale + Vec2((cellWidth - glyph.advance * scale.x) / 2, 0);
    return {.bounds = {origin + glyph.ink.min * scale, origin + glyph.ink.max * scale},
            .left = pen.x,
            .right = pen.x + cellWidth,
            .baseline = pen.y,
            .isVisible = glyph.ink.Width() > 0,
            .font = shaped.font,
            .glyph = glyph.id,
            .glyphOrigin = origin,
            .stretch = stretch,
            .picture = shaped.picture};
  }

  TextCharacter PlaceWhole(size_t index, Vec2 pen) const {
    const TextSpan& span = _text.source.SpanAt(index);
    TextCharacter placed =
        PlaceGlyph(_text.characters[index], pen + Vec2(0, span.rise.At(_size)), CellWidth(index), span.stretch);
    placed.character = CharacterAt(index);
    // Place moves the pen to this edge, so it has to include the character spacing that PlaceGlyph
    // leaves out.
    placed.right = pen.x + Advance(index);
    placed.isSprite = span.sprite.has_value();
    placed.color = span.color;
    // A picture keeps its own colours unless its span asks for tinting.
    placed.takesColor = placed.picture.empty() || span.tintsSprite;
    placed.isUnderlined = span.underline;
    return placed;
  }

  // The character at the cut becomes the ellipsis. Those after it get an empty glyph but keep
  // their own character and their entry in the layout.
  TextCharacter PlaceCutOff(size_t index, Vec2 pen, bool showsEllipsis) const {
    const ShapedGlyph glyph = showsEllipsis ? Ellipsis() : ShapedGlyph();
    TextCharacter placed = PlaceGlyph({_text.font, glyph}, pen, glyph.advance * _size);
    placed.character = showsEllipsis ? ELLIPSIS : CharacterAt(index);
    placed.color = _text.source.SpanAt(index).color;
    return placed;
  }

  const ShapedText& _text;
  const TextFormat& _format;
  float _size;
  // Already includes FIT_TOLERANCE, so comparisons with it must not add that again.
  float _maxWidth;
  std::vector<Line> _lines;
};

}  // namespace

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float fontSize, float width) {
  return Typesetter(text, format, fontSize, width).Extent();
}

bool TextFits(const ShapedText& text, const TextFormat& format, float fontSize, Vec2 box) {
  return Typesetter(text, format, fontSize, box.x).Fits(box.y);
}

// Searches by halves in steps of FONT_SIZE_STEP, on the premise that a text that fits at one size
// also fits at smaller ones. From 18 to 72 there are 216 steps, and the first try is 18 + 108 *
// 0.25 = 45. The smallest size is returned when nothing larger fits, without having been tested
// itself.
float FitFontSize(const ShapedText& text, const TextFormat& format, float minSize, float maxSize, Vec2 box) {
  const auto fits = [&](float size) { return TextFits(text, format, size, box); };
  if (minSize >= maxSize || fits(maxSize)) return maxSize;

  int fitting = 0;
  int tooLarge = CeilToInt((maxSize - minSize) / FONT_SIZE_STEP);
  while (tooLarge - fitting > 1) {
    const int middle = (fitting + tooLarge) / 2;
    (fits(minSize + middle * FONT_SIZE_STEP) ? fitting : tooLarge) = middle;
  }
  return minSize + fitting * FONT_SIZE_STEP;
}

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, float fontSize, const Rect& box) {
  Typesetter typesetter(text, format, fontSize, box.Width());
  // Without the ellipsis, lines that run over the box are still placed in full.
  if (format.ellipsis) typesetter.CutToFit(box.Height());
  return typesetter.Place(box);
}

}  // namespace loramel
