#pragma once

#include <map>
#include <string>

#include "content/levels/level_sources.h"

namespace loramel {

// The forms that the dictionary's own rules make of each whole word of rude.txt, which are refused with it: those
// that aspell's or hunspell's affix rules give the word's stem, and for a plain list, the list's words that are the
// refused word followed by an ending of `form endings` (or a verb's stem followed by one of `verb endings`) in the
// language's dictionary file. A form that kept.txt keeps, or that rude.txt already refuses, is not one of them.
//
// forms.txt beside rude.txt holds them, written by `loramel-content forms`, so that a reviewer reads each call; the
// build refuses them as it refuses rude.txt, and `check` names every form that forms.txt does not hold.
class RudeForms {
 public:
  // Each form, folded and in capitals, with the refused word that it is a form of.
  using Forms = std::map<std::string, std::string>;

  static Forms Resolve(const Project& project, const LevelFolder& folder);
  // The same, as forms.txt should then read, by way of the cache: the lists are slow to expand.
  static std::string ResolvedText(const Project& project, const LevelFolder& folder);
  // As forms.txt holds them.
  static Forms Read(const LevelFolder& folder);
  static Forms Parse(const std::string& text, std::string_view languageCode);
  static std::string Write(const Forms& forms);
};

}  // namespace loramel
