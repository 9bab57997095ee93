/*
 * Makes two resources for each language: its rude words as text, and the graph of words that the
 * game accepts. BuildDictionaries writes the first at once and gives Make a recipe and a function
 * for the second. That function gathers the installed list, drops pieces of verbs, and sends each
 * remaining entry through WordFilter and then RudeWords.
 */
#include "content/steps/dictionaries.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "content/levels/verb_pieces.h"
#include "content/levels/word_lists.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "wordsearch/dictionary/dawg_writer.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/dictionary/rude_words.h"

namespace loramel {

namespace {

// Decides which entries of a word list are words of the game, and spells them as a board does.
class WordFilter {
 public:
  // The two alphabets are matched by position, so each letter must have a capital of exactly one
  // character. One that became two would shift the capitals of all letters after it.
  WordFilter(const std::string& languageCode, const YAML::Node& rules)
      : _lowerCase(DecodeUtf8(rules["alphabet"].as<std::string>())),
        _upperCase(DecodeUtf8(ToUpper(rules["alphabet"].as<std::string>(), languageCode))),
        _vowels(DecodeUtf8(rules["vowels"].as<std::string>())) {
    for (const std::string& word : SplitWords(rules["leave out"].as<std::string>(""))) _leftOut.insert(word);
  }

  // Names and most abbreviations give themselves away by a capital or a full stop, many others by having no vowel.
  std::optional<std::u32string> Accept(const std::string& entry) const {
    std::u32string word = DecodeUtf8(entry);
    // Counts letters, not bytes: "über" has 4, though UTF-8 takes 5 bytes for it.
    const int length = static_cast<int>(word.size());
    if (length < DawgDictionary::MIN_WORD_LENGTH || length > DawgDictionary::MAX_WORD_LENGTH) return std::nullopt;
    if (word.find_first_not_of(_lowerCase) != word.npos || word.find_first_of(_vowels) == word.npos)
      return std::nullopt;
    // Compared before the capitals are put in, so words to leave out must be written as the list
    // has them.
    if (_leftOut.contains(entry)) return std::nullopt;
    // The find cannot miss, since words with a letter outside the alphabet have been refused
    // above.
    for (char32_t& letter : word) letter = _upperCase.at(_lowerCase.find(letter));
    return word;
  }

 private:
  std::u32string _lowerCase;
  std::u32string _upperCase;
  std::u32string _vowels;
  std::set<std::string> _leftOut;
};

// The rude words are kept with the levels, whose boards they also keep clean, and their forms beside them.
std::string RudeSource(const Build& build, const SourceFile& dictionary) {
  std::string source = build.Source(fmt::format("levels/{}/rude.txt", dictionary.name)).Read();
  const SourceFile forms = build.Source(fmt::format("levels/{}/forms.txt", dictionary.name));
  // The line break keeps the last rude word apart from the first form when rude.txt does not end
  // in one.
  if (std::filesystem::exists(forms.path)) source += "\n" + forms.Read();
  return source;
}

std::string MakeDictionary(const SourceFile& source, const std::string& rudeSource) {
  const YAML::Node rules = source.ReadYaml();
  const WordFilter filter(source.name, rules);
  const RudeWords rude = RudeWords::Parse(rudeSource, source.name);
  const auto respellings =
      rules["also spell"].as<std::map<std::string, std::string>>(std::map<std::string, std::string>());
  std::vector<std::string> entries;
  ReadWordList(rules["format"].as<std::string>(), rules["list"].as<std::string>(),
               [&](const std::string& entry) { entries.push_back(entry); });
  // VerbPieces is built from the complete set of entries, so the list is gathered before the first
  // entry is judged.
  const VerbPieces pieces(rules, {entries.begin(), entries.end()});
  std::vector<std::u32string> words;
  const auto add = [&](const std::string& entry) {
    const auto keep = [&](const std::optional<std::u32string>& word) {
      if (word && !rude.Refuses(EncodeUtf8(*word))) words.push_back(*word);
    };
    const auto word = filter.Accept(entry);
    // A refused entry ends here, so its respellings are not tried either.
    if (!word) return;
    keep(word);
    // Each respelling starts again from the entry. One that matches two rules gives up to three
    // words: itself and one for each rule, but none with both applied.
    for (const auto& [from, to] : respellings) {
      if (entry.find(from) != entry.npos) keep(filter.Accept(ReplaceAll(entry, from, to)));
    }
  };
  for (const std::string& entry : entries) {
    if (!pieces.IsPiece(entry)) add(entry);
  }
  // Added words skip the check for verb pieces, but must still pass the filter and the rude words.
  for (const std::string& word : SplitWords(rules["add"].as<std::string>(""))) add(word);
  return WriteDawg(std::move(words));
}

}  // namespace

void BuildDictionaries(Build& build) {
  for (const SourceFile& source : build.Sources("dictionaries", ".yaml")) {
    const std::string rude = RudeSource(build, source);
    build.Write(RudeWords::ResourceName(source.name), rude);
    Recipe recipe("dictionary 4");
    // These are the inputs that MakeDictionary works from: the rules, the rude words and the
    // installed list. Anything more that it comes to read belongs here too.
    recipe.Add(source.Read()).Add(rude).AddInstalledFile(source.ReadYaml()["list"].as<std::string>());
    build.Make(DictionaryService::ResourceName(source.name), {source.path}, recipe,
               [source, rude] { return MakeDictionary(source, rude); });
  }
}

}  // namespace loramel
