/*
 * Reads the kept words into a map of folded words, which Keeps then searches with the same
 * folding.
 */
#include "content/levels/kept_words.h"

#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "wordsearch/generator/stray_words.h"

namespace loramel {

KeptWords KeptWords::Read(const SourceFile& file, std::string_view languageCode) {
  KeptWords kept;
  if (!std::filesystem::exists(file.path)) return kept;
  int number = 0;
  for (const std::string& line : Split(file.Read(), "\n")) {
    // Counted before blank and # lines are skipped, so that a mistake is named with its true line.
    const Location location{file.path, ++number};
    if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
    const size_t colon = line.find(':');
    if (colon == line.npos || Trim(line.substr(colon + 1)).empty())
      FailAt(location, "A kept word needs its ordinary sense beside it, as in \"aranha: spider\".");
    const std::string word = ToUpper(std::string(Trim(line.substr(0, colon))), languageCode);
    if (word.empty() || word.find(' ') != word.npos) FailAt(location, "A line keeps one word.");
    // emplace leaves an existing entry alone, so a word listed twice keeps the place of its first
    // line.
    kept._words.emplace(FoldLetters(DecodeUtf8(word)), location);
  }
  return kept;
}

// Read puts its words in capitals but this does not, so `word` must come in capitals.
bool KeptWords::Keeps(std::string_view word) const { return _words.contains(FoldLetters(DecodeUtf8(word))); }

}  // namespace loramel
