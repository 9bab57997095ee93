/*
 * Cuts a scenario line into words from the front. Word does the cutting and the typed readers
 * build on it. Each cut moves the view past the word and the blanks after it, so the next call
 * begins at a word, a quote or the end.
 */
#include "scenario/command.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace loramel {

void Command::SkipBlanks() {
  _rest = Trim(_rest);
  if (_rest.starts_with('#')) _rest = {};
}

bool Command::NextIsNumber() const {
  // The word is read from a copy, so this command keeps its place. A quoted "5" is text, not a
  // number.
  return !IsEmpty() && !NextIsQuoted() && ParseFloat(Command(*this).Word()).has_value();
}

std::string Command::Word() {
  if (IsEmpty()) Fail("a word is missing");
  std::string word;
  size_t at = 0;
  if (NextIsQuoted()) {
    for (at = 1; at < _rest.size() && _rest[at] != '"'; ++at) {
      // The backslash is dropped and the character after it is kept, so "a\"b" reads as a"b.
      if (_rest[at] == '\\' && at + 1 < _rest.size()) ++at;
      word += _rest[at];
    }
    // The loop stops on the closing quote or at the end of the line; the increment steps past the
    // quote.
    if (at++ == _rest.size()) Fail("a quote is not closed");
  } else {
    at = std::min(_rest.find_first_of(" \t"), _rest.size());
    word = _rest.substr(0, at);
  }
  _rest.remove_prefix(at);
  SkipBlanks();
  return word;
}

int Command::Int() {
  const std::string word = Word();
  if (const auto value = ParseInt(word)) return *value;
  Fail("\"{}\" is not a whole number", word);
}

float Command::Float() {
  const std::string word = Word();
  if (const auto value = ParseFloat(word)) return *value;
  Fail("\"{}\" is not a number", word);
}

bool Command::Accept(std::string_view word) {
  if (IsEmpty() || NextIsQuoted() || Command(*this).Word() != word) return false;
  Word();
  return true;
}

std::string Command::Rest() {
  bool quoted = false;
  size_t end = 0;
  for (; end < _rest.size(); ++end) {
    if (_rest[end] == '\\') {
      // An escaped quote must not flip the state. After a final backslash `end` lies one past the
      // size, which substr cuts back.
      ++end;
    } else if (_rest[end] == '"') {
      quoted = !quoted;
    } else if (!quoted && _rest.substr(end).starts_with(" #")) {
      break;
    }
  }
  return std::string(Trim(std::exchange(_rest, {}).substr(0, end)));
}

void Command::ExpectEnd() const {
  if (!IsEmpty()) Fail("\"{}\" is too much", _rest);
}

}  // namespace loramel
