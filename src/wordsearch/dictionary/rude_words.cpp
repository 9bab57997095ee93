/*
 * Parses a language's rude words and tests single words and whole boards against them. `Parse`
 * capitalizes an entry and then folds its letters for `_wholeWords` or `_stems`; `Refuses` folds
 * its word too but leaves the case alone. `FindOnBoard` works from the unfolded `_entries`
 * instead.
 */
#include "wordsearch/dictionary/rude_words.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/resources/resources.h"
#include "wordsearch/generator/stray_words.h"

namespace loramel {

namespace {

constexpr char STEM_MARK = '*';
constexpr char COMMENT_MARK = '#';
constexpr std::string_view SPACE = " \t\r";

}  // namespace

std::string RudeWords::ResourceName(std::string_view languageCode) {
  return fmt::format("Dictionaries/{}Rude", ToLowerAscii(languageCode));
}

RudeWords RudeWords::Parse(std::string_view source, std::string_view languageCode) {
  RudeWords rude;
  for (const std::string& line : Split(source, "\n")) {
    // Only a mark at the start of a line opens a comment; further along it is read as part of a
    // word.
    if (Trim(line).starts_with(COMMENT_MARK)) continue;
    for (size_t start = line.find_first_not_of(SPACE); start != line.npos;) {
      // For the last word of a line this is npos: `substr` then stops at the line's end, and the
      // next search finds nothing, which ends the loop.
      const size_t end = line.find_first_of(SPACE, start);
      std::string entry = ToUpper(line.substr(start, end - start), languageCode);
      start = line.find_first_not_of(SPACE, end);
      const bool isStem = entry.ends_with(STEM_MARK);
      if (isStem) entry.pop_back();
      // A lone `*` would otherwise leave an empty stem, which is found in every word, and
      // everything would be refused.
      if (entry.empty()) continue;
      std::u32string letters = FoldLetters(DecodeUtf8(entry));
      if (isStem) {
        rude._stems.push_back(std::move(letters));
      } else {
        rude._wholeWords.insert(std::move(letters));
      }
      rude._entries.push_back(std::move(entry));
    }
  }
  return rude;
}

RudeWords RudeWords::LoadFromResources(std::string_view languageCode) {
  return Parse(Resources::Get().Read(ResourceName(languageCode)), languageCode);
}

bool RudeWords::Refuses(std::string_view word) const {
  const std::u32string letters = FoldLetters(DecodeUtf8(word));
  if (_wholeWords.contains(letters)) return true;
  return std::ranges::any_of(_stems, [&](const std::u32string& stem) { return letters.find(stem) != letters.npos; });
}

std::optional<std::string> RudeWords::FindOnBoard(const CreatedLevel& level) const {
  return FindStrayWord(level, _entries);
}

LevelGenerator::BoardVeto RudeWordVeto(const RudeWords& rude) {
  return [&rude](const CreatedLevel& level) -> std::optional<std::string> {
    if (const auto word = rude.FindOnBoard(level)) return fmt::format("The board spells {} by chance.", *word);
    return std::nullopt;
  };
}

}  // namespace loramel
