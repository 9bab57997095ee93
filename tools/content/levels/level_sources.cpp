/*
 * Reads a language's text files into themes, levels and sayings, and writes levels and sayings
 * back as lines. `ReadLines` cuts a file into trimmed fields, and the readers hand these to
 * `ParseWords`, `ParseSeeds` and `ParsePart`. The first malformed line throws with its place, so a
 * reader returns either the whole file or nothing. The `ToLine` methods write the fields in the
 * order in which the readers take them, and the two have to change together.
 */
#include "content/levels/level_sources.h"

#include <fmt/ranges.h>

#include "content/levels/word_lists.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {

namespace {

struct Line {
  Location location;
  std::vector<std::string> fields;
};

// Without the blank lines and the comments.
std::vector<Line> ReadLines(const SourceFile& file, size_t fieldCount) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string& text : Split(file.Read(), "\n")) {
    // Counts blank lines and comments too, so that the number in an error is that of the line in
    // the file.
    Line line{{file.path, ++number}};
    // Only a "#" in the very first column makes a comment. Comments are dropped before the check
    // for tabs, so they may hold some.
    if (Trim(text).empty() || text.starts_with('#')) continue;
    if (text.find('\t') != text.npos) FailAt(line.location, "A tab would break the table that this line goes into.");
    for (const std::string& field : Split(text, "|")) line.fields.emplace_back(Trim(field));
    if (line.fields.size() != fieldCount) {
      FailAt(line.location, fmt::format("A line needs {} fields, separated by \"|\".", fieldCount));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<SourceWord> ParseWords(const Line& line, std::string_view languageCode) {
  std::vector<SourceWord> words;
  for (const std::string& item : SplitWords(ToUpper(line.fields.back(), languageCode))) {
    const WordType type = ParseWordType(item.substr(0, 1));
    // Cuts off only as much as the type's mark is long. HOT/COLD then gives HOT for the board and
    // COLD as its opposite, and a word without a slash gets an empty one.
    const std::vector<std::string> halves = Split(item.substr(WordTypeMark(type).size()), "/");
    words.push_back({halves.front(), type, halves.size() > 1 ? halves.back() : ""});
  }
  if (words.empty()) FailAt(line.location, "There are no words.");
  return words;
}

std::vector<int> ParseSeeds(const Location& location, std::string_view field, size_t count) {
  // A single "?" stands for all the seeds of the line, however many it needs.
  if (field == "?") return std::vector(count, NO_SEED);
  std::vector<int> seeds;
  for (const std::string& item : SplitWords(field)) {
    // Both "?" and text that is no number become NO_SEED, and the next line lets only the "?"
    // through. So "12 ?" gives 12 and 0, while a written 0 is refused, as it would pass for a seed
    // still to be picked.
    seeds.push_back(ParseInt(item).value_or(NO_SEED));
    if (seeds.back() <= 0 && item != "?") FailAt(location, "A seed is a number above 0, or \"?\" to have one picked.");
  }
  if (seeds.size() != count) FailAt(location, fmt::format("This line needs {} seeds.", count));
  return seeds;
}

std::string SeedText(int seed) { return seed == NO_SEED ? "?" : std::to_string(seed); }

// Turns "A [bird] in the [hand]" into the words BIRD and HAND and the quote "A {1} in the {2}".
// `wordsBefore` shifts the numbers: after a first part with 2 words, the second one starts at {3}.
SayingSource::Part ParsePart(const Location& location, const std::string& text, size_t wordsBefore,
                             std::string_view languageCode) {
  const std::vector<std::string> pieces = Split(text, "[");
  SayingSource::Part part{.text = text, .quote = pieces.front()};
  for (size_t i = 1; i < pieces.size(); ++i) {
    const std::vector<std::string> halves = Split(pieces[i], "]");
    // After each "[" there must be exactly one "]" before the next "[" or the end.
    if (halves.size() != 2) FailAt(location, "The square brackets do not pair up.");
    part.words.push_back(ToUpper(halves.front(), languageCode));
    part.quote += fmt::format("{{{}}}{}", wordsBefore + i, halves.back());
  }
  if (part.words.empty()) FailAt(location, "Both parts need hidden words, in square brackets.");
  return part;
}

}  // namespace

std::vector<std::string> LevelSource::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for (const SourceWord& word : words) texts.push_back(word.text);
  return texts;
}

// Leaves out words without an opposite, so its places need not match those of `Texts`. An empty
// result marks a level that has no opposites.
std::vector<std::string> LevelSource::Opposites() const {
  std::vector<std::string> opposites;
  for (const SourceWord& word : words) {
    if (!word.opposite.empty()) opposites.push_back(word.opposite);
  }
  return opposites;
}

// The padding only lines up the columns, as the reader trims the fields. An open seed is written
// as "?" again, and a missing type as blanks, which read back as no type.
std::string LevelSource::ToLine() const {
  std::string seeds = fmt::format("{:>6}", SeedText(seed));
  if (squareSeed) seeds += fmt::format(" {:>6}", SeedText(*squareSeed));
  std::string line = fmt::format("{:<3} | {} | {:2} | {} |", number, seeds, type ? LevelTypeCode(*type) : "", theme);
  for (const SourceWord& word : words) {
    line +=
        fmt::format(" {}{}{}{}", WordTypeMark(word.type), word.text, word.opposite.empty() ? "" : "/", word.opposite);
  }
  return line;
}

std::string SayingSource::ToLine() const {
  // Writes `text` and not `quote`, as only the former still has the brackets from which the hidden
  // words are read.
  return fmt::format("{} {} | {} | {} | {}", SeedText(parts[0].seed), SeedText(parts[1].seed), credit, parts[0].text,
                     parts[1].text);
}

std::vector<LevelFolder> LevelFolder::FindAll(const Project& project) {
  std::vector<LevelFolder> folders;
  for (const SourceFile& file : project.Sources("levels")) {
    if (file.path.filename() == LEVELS) folders.emplace_back(project, file.path.parent_path().filename());
  }
  return folders;
}

// `_folder` is built from the member, as the parameter has been moved from by then. This needs
// `_languageCode` to stay declared before `_folder`.
LevelFolder::LevelFolder(const Project& project, std::string languageCode)
    : _languageCode(std::move(languageCode)), _folder(project.Source("levels/" + _languageCode).path) {}

std::vector<ThemeSource> LevelFolder::ReadThemes() const {
  std::vector<ThemeSource> themes;
  for (const Line& line : ReadLines(File(THEMES), 2)) {
    themes.push_back({line.location, line.fields[0], ParseWords(line, _languageCode)});
  }
  return themes;
}

std::vector<LevelSource> LevelFolder::ReadLevels() const {
  std::vector<LevelSource> levels;
  for (const Line& line : ReadLines(File(LEVELS), 5)) {
    const int number = static_cast<int>(levels.size()) + 1;
    // The number in the file must match the line's place among the levels, so a level that is
    // added or taken out in the middle calls for new numbers after it.
    if (ParseInt(line.fields[0]) != number) FailAt(line.location, fmt::format("This line is level {}.", number));
    const std::vector<int> seeds = ParseSeeds(line.location, line.fields[1], HasSquareLevels() ? 2 : 1);
    const std::optional<LevelType> type = ParseLevelType(line.fields[2]);
    // A missing type and an unknown one both parse to nothing. Only the empty field is allowed to.
    if (!type && !line.fields[2].empty()) FailAt(line.location, "The type is wi, ha, wo, kw or nothing.");
    levels.push_back({line.location, number, seeds.front(),
                      HasSquareLevels() ? std::optional(seeds.back()) : std::nullopt, type, line.fields[3],
                      ParseWords(line, _languageCode)});
  }
  return levels;
}

std::vector<SayingSource> LevelFolder::ReadSayings() const {
  std::vector<SayingSource> sayings;
  for (const auto& [location, fields] : ReadLines(File(SAYINGS), 4)) {
    const std::vector<int> seeds = ParseSeeds(location, fields[0], 2);
    SayingSource& saying = sayings.emplace_back(location, fields[1]);
    saying.parts[0] = ParsePart(location, fields[2], 0, _languageCode);
    saying.parts[1] = ParsePart(location, fields[3], saying.parts[0].words.size(), _languageCode);
    // The seeds are set last, as assigning the parsed parts replaces them whole, seeds included.
    saying.parts[0].seed = seeds[0];
    saying.parts[1].seed = seeds[1];
  }
  return sayings;
}

std::string LevelFolder::RudeSource() const {
  std::string source = File(RUDE_WORDS).Read();
  // The file of forms may be missing. The line break keeps its first line from running into the
  // last one of the rude words.
  if (const SourceFile forms = File(RUDE_FORMS); std::filesystem::exists(forms.path)) source += "\n" + forms.Read();
  return source;
}

RudeWords LevelFolder::ReadRudeWords() const { return RudeWords::Parse(RudeSource(), _languageCode); }

}  // namespace loramel
