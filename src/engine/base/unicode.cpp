/*
 * Works on UTF-8 text by code points, with ICU for decoding, case and language names. Counting,
 * cutting and reversing first decode to UTF-32, where an index is a character, and encode again if
 * text is wanted. That path turns malformed bytes into U+FFFD. Quote and Printable instead walk
 * the original bytes, so that they can show malformed ones as hex.
 */
#include "engine/base/unicode.h"

#include <fmt/format.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace loramel {
namespace {

using Mapping = void(const char*, uint32_t, icu::StringPiece, icu::ByteSink&, icu::Edits*, UErrorCode&);

std::string MapCase(std::string_view text, std::string_view languageCode, Mapping mapping) {
  std::string result;
  icu::StringByteSink<std::string> sink(&result);
  UErrorCode status = U_ZERO_ERROR;
  const icu::StringPiece source(text.data(), static_cast<int32_t>(text.size()));
  // The copy supplies the closing zero that a C string needs and a view may lack.
  mapping(std::string(languageCode).c_str(), 0, source, sink, nullptr, status);
  // Text that ICU cannot map comes back unchanged rather than empty.
  return U_SUCCESS(status) ? result : std::string(text);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  // A character takes at least one byte, so this is always room enough.
  characters.reserve(text.size());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 character = 0;
    // Moves `at` past what it read, so the loop ends on malformed input too.
    U8_NEXT_OR_FFFD(text.data(), at, length, character);
    characters.push_back(character);
  }
  return characters;
}

std::string EncodeUtf8(char32_t character) {
  // Surrogates and values past the last code point have no valid UTF-8 form. The unchecked append
  // below relies on their being replaced here.
  if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = 0xFFFD;
  char bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  return {bytes, length};
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += EncodeUtf8(character);
  return text;
}

// A letter followed by a separate combining accent counts as two.
int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

int Utf16Length(std::string_view text) {
  int length = 0;
  // One unit up to U+FFFF and two above it: "a" and an emoji at U+1F600 give 1 + 2 = 3.
  for (const char32_t character : DecodeUtf8(text)) length += U16_LENGTH(character);
  return length;
}

std::string Characters(std::string_view text, size_t first, size_t count) {
  const std::u32string characters = DecodeUtf8(text);
  // substr throws when it starts past the end, so the start is clamped and such a request gives
  // empty text. A count that is too large just stops at the end.
  return EncodeUtf8(characters.substr(std::min(first, characters.size()), count));
}

std::string Reverse(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::ranges::reverse(characters);
  return EncodeUtf8(characters);
}

namespace {

// Also true for the negative value that stands for malformed bytes, which is how they come to be
// escaped.
bool IsControl(UChar32 character) { return character < ' ' || (character >= 0x7F && character <= 0x9F); }

// Calls `each` with every character and its bytes; a malformed byte comes as a character below 0.
template <class Each>
void ForEachCharacter(std::string_view text, Each each) {
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    const int32_t start = at;
    UChar32 character = 0;
    // Unlike the decoding above, this keeps errors apart from a real U+FFFD in the text, by a
    // negative character.
    U8_NEXT(text.data(), at, length, character);
    each(character, text.substr(start, at - start));
  }
}

void AppendEscaped(std::string& line, UChar32 character, std::string_view bytes) {
  if (character == '\n') {
    line += "\\n";
  } else if (character == '\t') {
    line += "\\t";
  } else if (IsControl(character)) {
    // Escapes the encoded bytes, not the code point: U+0085 comes out as \xC2\x85.
    for (const char byte : bytes) line += fmt::format("\\x{:02X}", static_cast<uint8_t>(byte));
  } else {
    line += bytes;
  }
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string quote = "\"";
  int count = 0;
  ForEachCharacter(text, [&](UChar32 character, std::string_view bytes) {
    // Counts on after the limit, because the closing note gives the length of the whole text.
    if (count++ >= QUOTED_CHARACTERS) return;
    // Keeps the quote's end clear, and a backslash in the text distinct from the escapes added
    // here.
    if (character == '"' || character == '\\') quote += '\\';
    AppendEscaped(quote, character, bytes);
  });
  if (count <= QUOTED_CHARACTERS) return quote + '"';
  return fmt::format("{}…\" ({} characters)", quote, count);
}

std::string Printable(std::string_view text) {
  std::string line;
  ForEachCharacter(text, [&](UChar32 character, std::string_view bytes) { AppendEscaped(line, character, bytes); });
  return line;
}

std::string ToUpper(std::string_view text, std::string_view languageCode) {
  return MapCase(text, languageCode, icu::CaseMap::utf8ToUpper);
}

std::string ToLower(std::string_view text, std::string_view languageCode) {
  return MapCase(text, languageCode, icu::CaseMap::utf8ToLower);
}

std::string LanguageName(std::string_view tag) {
  constexpr std::string_view UNKNOWN = "Unknown";
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
  // A tag can be read without naming a language, as "und" does; it then counts as unknown too.
  if (U_FAILURE(status) || !*locale.getLanguage()) return std::string(UNKNOWN);
  icu::UnicodeString name;
  locale.getDisplayLanguage(icu::Locale::getEnglish(), name);
  std::string text;
  name.toUTF8String(text);
  // For a language that it has no name for, ICU gives back the code.
  return text.empty() || text == locale.getLanguage() ? std::string(UNKNOWN) : text;
}

}  // namespace loramel
