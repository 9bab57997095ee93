/*
 * Reads spelling dictionaries in three formats and hands their words to a visitor, one family at a
 * time. ReadWordFamilies picks the reader by the format, and ReadWordList flattens the families
 * that it gets from there into single forms. Nothing here sorts the forms or drops repeated ones.
 */
#include "content/levels/word_lists.h"

#include <unordered_map>

#include "content/pipeline/program.h"
#include "content/pipeline/sources.h"
#include "engine/base/strings.h"

namespace loramel {

namespace {

void VisitWords(std::string_view text, const WordVisitor& visit) {
  constexpr std::string_view SPACE = " \t\r\n";
  // The last word may end the text: `end` is then npos, substr takes the rest, and the search from
  // npos finds nothing, which ends the loop.
  for (size_t start = text.find_first_not_of(SPACE); start != text.npos;) {
    const size_t end = text.find_first_of(SPACE, start);
    visit(std::string(text.substr(start, end - start)));
    start = text.find_first_not_of(SPACE, end);
  }
}

std::string Read(const std::filesystem::path& file) { return SourceFile{file}.Read(); }

// Each line of `expand` holds the forms of one stem of the list.
void ReadAspell(const std::filesystem::path& list, const FamilyVisitor& visit) {
  // Only the list's name counts here: es.rws, say, asks aspell for its dictionary "es".
  const std::string language = list.stem();
  const std::string stems = RunProgram({"aspell", "--encoding=utf-8", "-d", language, "dump", "master"});
  for (const std::string& line :
       Split(RunProgram({"aspell", "--encoding=utf-8", "-l", language, "expand"}, stems), "\n"))
    if (!line.empty()) visit(SplitWords(line));
}

// Understands as much as the Turkish list uses: numbered flags, each of which adds one ending unconditionally.
void ReadHunspell(const std::filesystem::path& list, const FamilyVisitor& visit) {
  std::unordered_map<std::string, std::string> endings;
  for (const std::string& line : Split(Read(std::filesystem::path(list).replace_extension(".aff")), "\n")) {
    // Takes lines such as `SFX 7 0 lar .`, where flag 7 strips nothing (0), adds "lar" and sets no
    // condition (the dot). Header lines have four fields and are passed over.
    const std::vector<std::string> fields = SplitWords(line);
    if (fields.size() == 5 && fields[0] == "SFX" && fields[2] == "0" && fields[4] == ".")
      endings[fields[1]] = fields[3];
  }
  VisitWords(Read(list), [&](const std::string& entry) {
    const size_t slash = entry.find('/');
    const std::string stem = entry.substr(0, slash);
    std::vector<std::string> forms{stem};
    if (slash != entry.npos) {
      // With the endings lar and da for 7 and 8, okul/7,8 gives okul, okullar and okulda. A flag
      // without an ending gives the stem again.
      for (const std::string& flag : Split(entry.substr(slash + 1), ",")) forms.push_back(stem + endings[flag]);
    }
    visit(forms);
  });
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  VisitWords(text, [&](const std::string& word) { words.push_back(word); });
  return words;
}

void ReadWordFamilies(std::string_view format, const std::filesystem::path& list, const FamilyVisitor& visit) {
  if (format == "aspell") return ReadAspell(list, visit);
  if (format == "hunspell") return ReadHunspell(list, visit);
  if (format != "plain") Fail("\"{}\" is no format of word lists.", format);
  VisitWords(Read(list), [&](const std::string& word) { visit({word}); });
}

void ReadWordList(std::string_view format, const std::filesystem::path& list, const WordVisitor& visit) {
  ReadWordFamilies(format, list, [&](const std::vector<std::string>& forms) {
    for (const std::string& form : forms) visit(form);
  });
}

}  // namespace loramel
