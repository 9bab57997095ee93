#pragma once

#include <map>
#include <string>

#include "content/pipeline/project.h"

namespace loramel {

// kept.txt beside a language's levels: the words that a public list or a refused word's forms would take, which a
// native reader of the language keeps, each with the ordinary sense that keeps it (`aranha: spider`). A kept word stays
// in the graph and counts in the jar. Е and Ё count as one letter.
class KeptWords {
 public:
  KeptWords() = default;
  // A missing file keeps nothing; a line without its sense is a mistake, named with its place.
  static KeptWords Read(const SourceFile& file, std::string_view languageCode);

  bool Keeps(std::string_view word) const;
  // Each word in capitals, folded, with its place.
  const std::map<std::u32string, Location>& Words() const { return _words; }

 private:
  std::map<std::u32string, Location> _words;
};

}  // namespace loramel
