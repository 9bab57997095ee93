#pragma once

#include <map>
#include <string>
#include <vector>

#include "payloads/sound_type.h"

namespace loramel {

struct Sound {
  // A resource.
  std::string clip;
  float volume = 1;
};

// A single sound is a group of one.
struct AudioGroup {
  std::vector<Sound> sounds;
  // Otherwise it is played in sequence.
  bool isRandom = true;
};

// Which files the game plays, and how loud.
struct SoundLibrary {
  std::map<SoundType, AudioGroup> groups;
  std::vector<Sound> mainThemes;

  static SoundLibrary Shipped();
};

}  // namespace loramel
