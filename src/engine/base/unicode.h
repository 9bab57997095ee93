#pragma once

#include <string>
#include <string_view>

// Text is stored as UTF-8 and counted, reversed and indexed by character.
namespace loramel {

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);

int CharacterCount(std::string_view text);
// What a text takes in UTF-16, where a character beyond the first 65536, such as an emoji, counts twice.
int Utf16Length(std::string_view text);
// `count` characters from the one at `first`, or as many as there are.
std::string Characters(std::string_view text, size_t first, size_t count = std::u32string::npos);
std::string Reverse(std::string_view text);

// Outside text as a message quotes it: in double quotes and on one line, with quotes, backslashes, control characters
// and malformed bytes escaped. A text longer than `QUOTED_CHARACTERS` is cut there, never inside a character, and the
// quote says how long the whole was: "abc…" (100000 characters).
inline constexpr int QUOTED_CHARACTERS = 64;
std::string Quote(std::string_view text);
// Outside text as a line of the error output prints it: control characters and malformed bytes escaped as `Quote`
// escapes them, so that nothing read from a file or a server can move the cursor, colour the terminal or break the
// line.
std::string Printable(std::string_view text);

// Cased by the rules of a language ("tr", "pt-BR"), never by the system locale.
std::string ToUpper(std::string_view text, std::string_view languageCode);
std::string ToLower(std::string_view text, std::string_view languageCode);

// The English name of the language of a tag, as operating systems list it: "tr-TR" gives "Turkish" and "pt-BR"
// "Portuguese". "Unknown" when the tag names no language that is known.
std::string LanguageName(std::string_view tag);

}  // namespace loramel
