/*
 * Cuts markup at its angle brackets and turns known tags into state and all other pieces into
 * characters with a span. Each kind of tag has its own stack, so different kinds may be closed in
 * any order. A piece of text takes a snapshot of the innermost values when it is appended. Links
 * are kept apart, as ranges of character indexes.
 */
#include "engine/text/rich_text.h"

#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

// Far more than any screen, and small enough that no sum of lengths overflows.
constexpr float MAX_LENGTH = 10000;
// Beyond these a glyph is no longer a letter.
constexpr float MIN_STRETCH = 0.1f;
constexpr float MAX_STRETCH = 10;

bool RemovePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool RemoveSuffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

// A closing quote is removed only after an opening one, so a value that merely ends in a quote
// keeps it.
std::string Unquote(std::string_view value) {
  if (RemovePrefix(value, "\"")) RemoveSuffix(value, "\"");
  return std::string(value);
}

std::optional<TextLength> ParseLength(std::string_view value) {
  const bool inEms = RemoveSuffix(value, "em");
  const auto number = ParseFloat(value);
  if (!number || std::abs(*number) > MAX_LENGTH) return std::nullopt;
  // "0.25em" becomes 0.25 ems, which is 10 units at font size 40, while "25.5" stays 25.5 units at
  // every size.
  return inEms ? TextLength{.ems = *number} : TextLength{.units = *number};
}

std::optional<float> ParseStretch(std::string_view value) {
  const auto number = ParseFloat(value);
  // Written as a negation so that NaN, for which both comparisons are false, is turned away too.
  if (!number || !(*number >= MIN_STRETCH && *number <= MAX_STRETCH)) return std::nullopt;
  return *number;
}

// The values of one kind of tag that are open, innermost last. A closing tag too many is harmless.
template <class T>
class OpenTags {
 public:
  // Returns false for a value that could not be parsed. ApplyTag hands this on, and Parse then
  // keeps the tag as text.
  bool Open(std::optional<T> value) {
    if (value) _values.push_back(*value);
    return value.has_value();
  }
  bool Close() {
    if (!_values.empty()) _values.pop_back();
    return true;
  }
  std::optional<T> Innermost() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

 private:
  std::vector<T> _values;
};

class Parser {
 public:
  // Can only be called on a temporary, because it moves the result out of the parser.
  RichText Parse(std::string_view markup) && {
    while (!markup.empty()) {
      // Searching from 1 makes each piece at least one byte long, so the loop always advances.
      // "a<b>c" yields "a", then "<b", which is kept because b is no tag, then ">c". In "<<u>" the
      // first bracket becomes text and the tag after it still counts.
      const size_t end = std::min(markup.find_first_of("<>", 1), markup.size());
      const bool isBracketed = markup.front() == '<' && end < markup.size() && markup[end] == '>';
      if (isBracketed && ApplyTag(markup.substr(1, end - 1))) {
        markup.remove_prefix(end + 1);
      } else {
        Append(DecodeUtf8(markup.substr(0, end)), CurrentSpan());
        markup.remove_prefix(end);
      }
    }
    // A link that was never closed reaches to the end of the text.
    CloseLink();
    return std::move(_text);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    // A prefix that does not match leaves the tag whole for the next test. One that matches leaves
    // just the value.
    if (RemovePrefix(tag, "color=")) return _colors.Open(Color::Parse(Unquote(tag)));
    if (RemovePrefix(tag, "font=")) return _fonts.Open(Unquote(tag));
    if (RemovePrefix(tag, "mspace=")) return _monospaces.Open(ParseLength(tag));
    if (RemovePrefix(tag, "voffset=")) return _rises.Open(ParseLength(tag));
    if (RemovePrefix(tag, "stretch=")) return _stretches.Open(ParseStretch(tag));
    if (RemovePrefix(tag, "link=")) return OpenLink(Unquote(tag));
    if (RemovePrefix(tag, "sprite=") || RemovePrefix(tag, "sprite name=")) return AppendSprite(tag);
    if (tag == "u") return _underlines.Open(true);
    if (tag == "/color") return _colors.Close();
    if (tag == "/font") return _fonts.Close();
    if (tag == "/mspace") return _monospaces.Close();
    if (tag == "/voffset") return _rises.Close();
    if (tag == "/stretch") return _stretches.Close();
    if (tag == "/link") return CloseLink();
    if (tag == "/u") return _underlines.Close();
    return false;
  }

  bool AppendSprite(std::string_view value) {
    TextSpan span = CurrentSpan();
    // Must come before unquoting, which expects the closing quote at the very end: "0 tint" gives
    // the name "0" and a tinted sprite.
    span.tintsSprite = RemoveSuffix(value, " tint");
    span.sprite = Unquote(value);
    Append({&RichText::SPRITE_CHARACTER, 1}, std::move(span));
    return true;
  }

  bool OpenLink(std::string id) {
    // Links do not nest: opening one ends the one before it.
    CloseLink();
    _link = TextLink{std::move(id), Length()};
    return true;
  }

  bool CloseLink() {
    // A link opened at length 5 and closed at length 9 starts at character 5 and counts 4.
    if (_link) _text.links.push_back({_link->id, _link->first, Length() - _link->first});
    _link.reset();
    return true;
  }

  TextSpan CurrentSpan() const {
    return {.font = _fonts.Innermost().value_or(""),
            .color = _colors.Innermost(),
            .monospace = _monospaces.Innermost(),
            .stretch = _stretches.Innermost().value_or(1.0f),
            .rise = _rises.Innermost().value_or(TextLength()),
            .underline = _underlines.Innermost().has_value()};
  }

  void Append(std::u32string_view characters, TextSpan span) {
    _text.characters += characters;
    // Must run before the span is added. The size of spans is then the index that the new span
    // will get, and only the new characters are filled with it.
    _text.spanOfCharacter.resize(_text.characters.size(), _text.spans.size());
    _text.spans.push_back(std::move(span));
  }

  int Length() const { return static_cast<int>(_text.characters.size()); }

  RichText _text;
  OpenTags<Color> _colors;
  OpenTags<std::string> _fonts;
  OpenTags<TextLength> _monospaces;
  OpenTags<TextLength> _rises;
  OpenTags<float> _stretches;
  OpenTags<bool> _underlines;
  std::optional<TextLink> _link;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) { return Parser().Parse(markup); }

RichText RichText::Plain(std::string_view text) {
  RichText plain{.characters = DecodeUtf8(text), .spans = {TextSpan()}};
  // The new elements are zero, the index of the only span.
  plain.spanOfCharacter.resize(plain.characters.size());
  return plain;
}

}  // namespace loramel
