/*
 * Works out which words of a language's list are forms of a refused word, and turns the result
 * into text and back. `Resolve` feeds the list to a Resolver, which takes whole families from
 * lists with affix rules, and from plain lists remembers the words for the endings to be tried on.
 * `Write` groups the forms under their refused word, and `Parse` reads that layout again.
 * `ResolvedText` puts a cache before the two steps.
 */
#include "content/levels/rude_forms.h"

#include <yaml-cpp/yaml.h>

#include <set>

#include "content/levels/kept_words.h"
#include "content/levels/word_lists.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "wordsearch/dictionary/dawg_dictionary.h"
#include "wordsearch/generator/stray_words.h"

namespace loramel {

namespace {

// A header line needs a second space after its "# ", as `Parse` takes a line without one for the
// heading of a group.
constexpr std::string_view HEADER =
    "# The forms that the dictionary's own rules make of the words of rude.txt, refused with them (docs/levels.md).\n"
    "# `loramel-content forms` writes this file; to let a form count, keep it in kept.txt with its ordinary sense.\n";
constexpr size_t LINE_LENGTH = 118;

std::string Folded(std::string_view word) { return EncodeUtf8(FoldLetters(DecodeUtf8(word))); }

// The whole words of rude.txt alone: a stem already refuses every word that holds it.
std::set<std::string> WholeWords(const std::string& source, std::string_view languageCode) {
  // A line may hold several words. One that ends in a star is a stem and is left out.
  std::set<std::string> words;
  for (const std::string& line : Split(source, "\n")) {
    if (Trim(line).starts_with('#')) continue;
    for (const std::string& word : SplitWords(ToUpper(line, languageCode)))
      if (!word.ends_with('*')) words.insert(Folded(word));
  }
  return words;
}

class Resolver {
 public:
  Resolver(const LevelFolder& folder, const YAML::Node& rules)
      : _languageCode(folder.LanguageCode()),
        _rude(RudeWords::Parse(folder.File(LevelFolder::RUDE_WORDS).Read(), _languageCode)),
        _whole(WholeWords(folder.File(LevelFolder::RUDE_WORDS).Read(), _languageCode)),
        _kept(KeptWords::Read(folder.File(LevelFolder::KEPT_WORDS), _languageCode)),
        _alphabet(DecodeUtf8(rules["alphabet"].as<std::string>())) {}

  // A word and its forms by the list's affix rules.
  void AddFamily(const std::vector<std::string>& entries) {
    std::vector<std::string> family;
    // Entries that no board can hold are dropped before the search, so they neither make a family
    // refused nor become forms.
    for (const std::string& entry : entries)
      if (IsWord(entry)) family.push_back(Folded(ToUpper(entry, _languageCode)));
    // One refused word is enough to refuse the family, and the first one found is named for all
    // its forms. That word itself falls out in `Add`, since rude.txt already refuses it.
    const auto refused = std::ranges::find_if(family, [&](const std::string& word) { return _whole.contains(word); });
    if (refused == family.end()) return;
    for (const std::string& form : family) Add(form, *refused);
  }

  // A plain list's word, for the endings to find.
  void AddWord(const std::string& entry) {
    if (IsWord(entry)) _known.insert(Folded(ToUpper(entry, _languageCode)));
  }

  // Call it after the last `AddWord`: a form counts only if the list is known to hold it. For
  // lists with affix rules `_known` stays empty, and so this adds nothing.
  void AddEndings(const YAML::Node& rules) {
    std::vector<std::string> endings;
    // The key may be absent; the fallback then keeps the conversion from throwing.
    for (const std::string& ending : SplitWords(rules["form endings"].as<std::string>("")))
      endings.push_back(ToUpper(ending, _languageCode));
    std::multimap<std::string, std::string> verbEndings;
    for (const auto& verb : rules["verb endings"]) {
      for (const std::string& ending : SplitWords(verb.second.as<std::string>()))
        verbEndings.emplace(ToUpper(verb.first.as<std::string>(), _languageCode), ToUpper(ending, _languageCode));
    }
    for (const std::string& word : _whole) {
      for (const std::string& ending : endings) AddKnown(word + ending, word);
      for (const auto& [infinitive, ending] : verbEndings) {
        // The infinitive's ending is exchanged: with HABLAR, the ending AR and the form ending O,
        // 6 - 2 = 4 characters stay, and HABL + O gives HABLO.
        if (word.ends_with(infinitive)) AddKnown(word.substr(0, word.size() - infinitive.size()) + ending, word);
      }
    }
  }

  // Empties the resolver, so it can be called only on one that is given up with std::move.
  RudeForms::Forms Forms() && { return std::move(_forms); }

 private:
  bool IsWord(const std::string& entry) const {
    // Decoded, so that the length counts letters and not bytes. The entry is compared with the
    // alphabet before it is put in capitals, so a letter in a case that the alphabet lacks rules
    // it out.
    const std::u32string letters = DecodeUtf8(entry);
    const auto length = static_cast<int>(letters.size());
    return length >= DawgDictionary::MIN_WORD_LENGTH && length <= DawgDictionary::MAX_WORD_LENGTH &&
           letters.find_first_not_of(_alphabet) == letters.npos;
  }

  void AddKnown(const std::string& form, const std::string& word) {
    if (_known.contains(form)) Add(form, word);
  }

  void Add(const std::string& form, const std::string& word) {
    if (_rude.Refuses(form) || _kept.Keeps(form)) return;
    // `emplace` leaves an existing entry alone: a form of two refused words stays with the one
    // that came first.
    _forms.emplace(form, word);
  }

  // Must stay the first member: the initialisers of those below use it, and they run in the order
  // of declaration.
  std::string _languageCode;
  RudeWords _rude;
  std::set<std::string> _whole;
  KeptWords _kept;
  std::u32string _alphabet;
  std::set<std::string> _known;
  RudeForms::Forms _forms;
};

}  // namespace

RudeForms::Forms RudeForms::Resolve(const Project& project, const LevelFolder& folder) {
  const SourceFile dictionary = project.Source(fmt::format("dictionaries/{}.yaml", folder.LanguageCode()));
  const YAML::Node rules = dictionary.ReadYaml();
  Resolver resolver(folder, rules);
  const auto format = rules["format"].as<std::string>();
  ReadWordFamilies(format, rules["list"].as<std::string>(), [&](const std::vector<std::string>& family) {
    if (format == "plain") return resolver.AddWord(family.front());
    resolver.AddFamily(family);
  });
  // Waits for the whole list, as a form may stand anywhere in it.
  resolver.AddEndings(rules);
  return std::move(resolver).Forms();
}

std::string RudeForms::ResolvedText(const Project& project, const LevelFolder& folder) {
  const SourceFile dictionary = project.Source(fmt::format("dictionaries/{}.yaml", folder.LanguageCode()));
  const SourceFile kept = folder.File(LevelFolder::KEPT_WORDS);
  // The recipe holds what `Resolve` reads: the language, its dictionary file, rude.txt, kept.txt
  // and the list. Another input to `Resolve` has to be added here too, or the cache would return a
  // text made from its old content.
  Recipe recipe("rude forms 1");
  recipe.Add(folder.LanguageCode()).Add(dictionary.Read()).Add(folder.File(LevelFolder::RUDE_WORDS).Read());
  recipe.Add(std::filesystem::exists(kept.path) ? kept.Read() : "");
  recipe.AddInstalledFile(dictionary.ReadYaml()["list"].as<std::string>());
  return project.Cached(recipe, [&] { return Write(Resolve(project, folder)); });
}

RudeForms::Forms RudeForms::Read(const LevelFolder& folder) {
  const SourceFile file = folder.File(LevelFolder::RUDE_FORMS);
  if (!std::filesystem::exists(file.path)) return {};
  return Parse(file.Read(), folder.LanguageCode());
}

RudeForms::Forms RudeForms::Parse(const std::string& text, std::string_view languageCode) {
  Forms forms;
  std::string word;
  for (const std::string& line : Split(text, "\n")) {
    // The search starts behind "# ", so "# WORD" is a heading, while "# The forms" has a further
    // space and is skipped as a remark.
    if (line.starts_with("# ") && line.find(' ', 2) == line.npos) {
      word = Folded(ToUpper(line.substr(2), languageCode));
    } else if (!line.starts_with('#')) {
      for (const std::string& form : SplitWords(line)) forms.emplace(Folded(ToUpper(form, languageCode)), word);
    }
  }
  return forms;
}

std::string RudeForms::Write(const Forms& forms) {
  // Both maps are sorted, so the same forms give the same text in whatever order they were found.
  std::map<std::string, std::vector<std::string>> byWord;
  for (const auto& [form, word] : forms) byWord[word].push_back(form);
  std::string text(HEADER);
  for (const auto& [word, wordForms] : byWord) {
    text += fmt::format("\n# {}\n", word);
    size_t length = 0;
    for (const std::string& form : wordForms) {
      const size_t size = DecodeUtf8(form).size();
      // The 1 is the space between. After 110 letters a form of 7 still fits, as 110 + 1 + 7 =
      // 118, and one of 8 starts a new line. An empty line takes its first form whatever the
      // length.
      if (length > 0 && length + 1 + size > LINE_LENGTH) {
        text += '\n';
        length = 0;
      }
      if (length > 0) {
        text += ' ';
        ++length;
      }
      text += form;
      length += size;
    }
    text += '\n';
  }
  return text;
}

}  // namespace loramel
