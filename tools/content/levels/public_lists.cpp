/*
 * Gathers the entries of the installed word lists that serve a language. `ListsOf` pairs each file
 * with the reader for its format; the reader finds words and line numbers and hands them to a
 * visitor, which drops phrases, puts the rest in capitals and adds the path. Entries keep the
 * order of the files, and a word that two lists hold comes twice.
 */
#include "content/levels/public_lists.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {

namespace {

constexpr std::string_view INSTALLED = "lists/node_modules";

// The lists' own guess of how likely an entry is meant as a profanity; 0 says "unlikely", so those are left to
// rude.txt.
constexpr int LEAST_SURENESS = 1;

using EntryVisitor = std::function<void(std::string word, std::string list, int line)>;

// A new format needs a reader of this signature. The path is only a view, so it must point to text
// that lasts, as the literals in `ListsOf` do.
struct ListFile {
  std::string_view path;
  void (*read)(const std::string& text, std::string_view path, const EntryVisitor& visit);
};

// A JSON array of words and phrases, one a line.
void ReadArray(const std::string& text, std::string_view path, const EntryVisitor& visit) {
  size_t offset = 0;
  for (const auto& entry : nlohmann::json::parse(text)) {
    const std::string word = entry.get<std::string>();
    // The parsed values carry no positions, so the entry is looked up again in the text, from the
    // last hit on. Its quotes are part of the search, which keeps "cat" from being found in
    // "catalog". If the file escapes a word in another way, the search fails and the offset is cut
    // to the text's end, so that the count below stays in range.
    offset = std::min(text.find(nlohmann::json(word).dump(), offset), text.size());
    visit(word, std::string(path), static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n')) + 1);
  }
}

std::string Unquoted(std::string_view text) {
  text = Trim(text);
  // The length is tested so that a lone quote is not taken for both the opening and the closing
  // one.
  if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  return std::string(text);
}

// An exported object of word to sureness, one `word: 2,` a line.
void ReadRatings(const std::string& text, std::string_view path, const EntryVisitor& visit) {
  int number = 0;
  for (const std::string& line : Split(text, "\n")) {
    ++number;
    // The script is not parsed: an entry is known by its indentation, and lines such as the one
    // that opens the object are passed over, though counted.
    if (!line.starts_with("  ")) continue;
    // The last colon divides the line, so a quoted word may hold one itself. For `  'two words':
    // 2,` the rating is "2" once its comma is gone, and the word loses its quotes.
    const size_t colon = line.rfind(':');
    if (colon == line.npos) continue;
    std::string_view rating = Trim(std::string_view(line).substr(colon + 1));
    if (rating.ends_with(',')) rating.remove_suffix(1);
    const auto sureness = ParseInt(rating);
    if (!sureness || *sureness < LEAST_SURENESS) continue;
    visit(Unquoted(line.substr(0, colon)), fmt::format("{} (sureness {})", path, *sureness), number);
  }
}

// A module of records whose fields other than `type` are the forms of a word: `  genitiveSingular: 'бляди',`.
void ReadFormRecords(const std::string& text, std::string_view path, const EntryVisitor& visit) {
  int number = 0;
  for (const std::string& line : Split(text, "\n")) {
    ++number;
    const size_t colon = line.find(": '");
    if (!line.starts_with("  ") || colon == line.npos || Trim(line.substr(0, colon)) == "type") continue;
    // The value keeps its leading space, which `Unquoted` trims; the comma must go first, or the
    // closing quote would not be the last character.
    std::string value = line.substr(colon + 1);
    if (value.ends_with(',')) value.pop_back();
    visit(Unquoted(value), std::string(path), number);
  }
}

// The two kinds of Portuguese share the plain list but have ratings of their own. For a language
// not named here the result is empty, and then nothing is read and nothing fails.
std::vector<ListFile> ListsOf(std::string_view languageCode) {
  const auto naughty = [](std::string_view path) { return ListFile{path, ReadArray}; };
  const auto cuss = [](std::string_view path) { return ListFile{path, ReadRatings}; };
  if (languageCode == "en") return {naughty("naughty-words/en.json"), cuss("cuss/index.js")};
  if (languageCode == "es") return {naughty("naughty-words/es.json"), cuss("cuss/es.js")};
  if (languageCode == "pt") return {naughty("naughty-words/pt.json"), cuss("cuss/pt-pt.js")};
  if (languageCode == "pt-BR") return {naughty("naughty-words/pt.json"), cuss("cuss/pt.js")};
  if (languageCode == "tr") return {naughty("naughty-words/tr.json")};
  if (languageCode == "ru")
    return {naughty("naughty-words/ru.json"), {"russian-bad-words/dist/russian-bad-words.esm.js", ReadFormRecords}};
  return {};
}

bool IsOneWord(std::string_view word) { return !word.empty() && word.find_first_of(" -'.") == word.npos; }

}  // namespace

std::vector<PublicEntry> ReadPublicLists(const Project& project, std::string_view languageCode) {
  std::vector<PublicEntry> entries;
  const std::filesystem::path folder = project.Folders().root / "content" / INSTALLED;
  for (const ListFile& file : ListsOf(languageCode)) {
    const std::filesystem::path path = folder / file.path;
    // A missing list stops the reading, as a shorter result could not be told from a list with
    // fewer words.
    if (!std::filesystem::exists(path))
      Fail("{} is not installed: scripts/test and scripts/run install the lists of content/lists/.", file.path);
    file.read(SourceFile{path}.Read(), file.path, [&](std::string word, std::string list, int line) {
      if (IsOneWord(word)) entries.push_back({ToUpper(word, languageCode), std::move(list), {path, line}});
    });
  }
  return entries;
}

}  // namespace loramel
