#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/pipeline/project.h"

namespace loramel {

// The public lists of rude words that the content check holds each word graph against, installed from their registry
// into content/lists/ at the versions that its lock file pins. They are data for the check only: the game and its
// graphs go by rude.txt, and a native reader's call in rude.txt or kept.txt decides where a list and the reader differ.
struct PublicEntry {
  // In capitals, cased by the language's rules; single words only, as no board spells the others.
  std::string word;
  // Where it comes from, as a reviewer would look it up: "cuss/pt.js (sureness 2)".
  std::string list;
  Location location;
};

// Those that serve the language; throws, saying how to install them, when they are missing.
std::vector<PublicEntry> ReadPublicLists(const Project& project, std::string_view languageCode);

}  // namespace loramel
