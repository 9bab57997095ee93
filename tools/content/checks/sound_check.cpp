/*
 * Goes through the shipped sound library, its effect groups and then its main themes, and reports
 * each clip that the resources lack. A report points at the YAML list passed with the sounds,
 * without a line.
 */
#include "content/checks/sound_check.h"

#include "engine/resources/resources.h"
#include "platform/audio/sound_library.h"

namespace loramel {

void CheckSounds(Project& project) {
  const auto check = [&](const std::vector<Sound>& sounds, std::string_view list) {
    for (const Sound& sound : sounds) {
      if (Resources::Get().Exists(sound.clip)) continue;
      project.Report({project.Source(list).path}, fmt::format("the game plays \"{}\", which is missing", sound.clip));
    }
  };

  const SoundLibrary library = SoundLibrary::Shipped();
  for (const auto& [type, group] : library.groups) check(group.sounds, "sound/effects.yaml");
  check(library.mainThemes, "sound/music.yaml");
}

}  // namespace loramel
