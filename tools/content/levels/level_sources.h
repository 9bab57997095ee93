#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/pipeline/project.h"
#include "wordsearch/dictionary/rude_words.h"
#include "wordsearch/levels/level_type.h"

// The files of content/levels/<code>/, which docs/levels.md describes. The readers throw with file and line, and hand
// every word over in upper case.
namespace loramel {

// Stands for a seed that is still to be picked, written "?".
constexpr int NO_SEED = 0;

struct SourceWord {
  std::string text;
  WordType type = WordType::NORMAL;
  // What the word list shows instead, in a level of opposites.
  std::string opposite;
};

struct ThemeSource {
  Location location;
  std::string title;
  std::vector<SourceWord> words;
};

struct LevelSource {
  Location location;
  int number = 0;
  int seed = NO_SEED;
  // Only in the language that the vertical layout is for.
  std::optional<int> squareSeed;
  std::optional<LevelType> type;
  std::string theme;
  std::vector<SourceWord> words;

  // The words on the board.
  std::vector<std::string> Texts() const;
  std::vector<std::string> Opposites() const;
  std::string ToLine() const;
};

struct SayingSource {
  struct Part {
    int seed = NO_SEED;
    // As it is written, with its hidden words in square brackets.
    std::string text;
    // With the marks "{1}", "{2}" and so on in their place, numbered through both parts.
    std::string quote;
    std::vector<std::string> words;
  };

  Location location;
  std::string credit;
  std::array<Part, 2> parts;

  std::string ToLine() const;
};

// One language's folder.
class LevelFolder {
 public:
  // Those that have a file of levels.
  static std::vector<LevelFolder> FindAll(const Project& project);

  LevelFolder(const Project& project, std::string languageCode);

  const std::string& LanguageCode() const { return _languageCode; }
  bool HasSquareLevels() const { return _languageCode == "en"; }
  SourceFile File(std::string_view fileName) const { return {_folder / fileName}; }

  std::vector<ThemeSource> ReadThemes() const;
  std::vector<LevelSource> ReadLevels() const;
  std::vector<SayingSource> ReadSayings() const;
  // rude.txt with the forms that forms.txt refuses with its words.
  std::string RudeSource() const;
  RudeWords ReadRudeWords() const;

  static constexpr std::string_view THEMES = "themes.txt";
  static constexpr std::string_view LEVELS = "levels.txt";
  static constexpr std::string_view SAYINGS = "daily.txt";
  static constexpr std::string_view RUDE_WORDS = "rude.txt";
  static constexpr std::string_view RUDE_FORMS = "forms.txt";
  static constexpr std::string_view KEPT_WORDS = "kept.txt";

 private:
  std::string _languageCode;
  std::filesystem::path _folder;
};

}  // namespace loramel
