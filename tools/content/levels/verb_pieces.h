#pragma once

#include <yaml-cpp/yaml.h>

#include <map>
#include <set>
#include <string>
#include <unordered_set>

namespace loramel {

// A list made from a spelling dictionary splits "abraçá-lo" at its hyphen, and so holds ABRAÇÁ, which is no word on
// its own. Such a piece ends as `verb pieces` says, in place of the ending of a verb that the list also holds.
class VerbPieces {
 public:
  // The dictionary file's rules, and every entry of its list.
  VerbPieces(const YAML::Node& rules, std::unordered_set<std::string> entries);

  bool IsPiece(const std::string& entry) const;

 private:
  // The ending of a piece, and of each verb that it may come from.
  std::multimap<std::string, std::string> _endings;
  std::unordered_set<std::string> _entries;
  std::set<std::string> _wholeWords;
};

}  // namespace loramel
