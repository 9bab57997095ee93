/*
 * Registers the sound files: effects mixed from layers, scales with one effect per note, and music
 * folded into loops. Layers are read from YAML during registration, so an unknown instrument fails
 * before anything is rendered. The functions given to Build::Make do the audio work on values they
 * have copied. Scales go through MakeEffect like other effects, while music has its own path
 * because it must loop instead of fading out.
 */
#include "content/steps/sounds.h"

#include <yaml-cpp/yaml.h>

#include "content/sound/studio.h"

namespace loramel {

namespace {

// For effects that give no loudness; a music theme has to state its own.
constexpr float DEFAULT_LOUDNESS = -18;
constexpr float LOUDNESS_WINDOW_SECONDS = 0.1f;
// The part of an effect's length given to the fade: an effect of 2 seconds gets a fade of 0.8.
constexpr float FADING_SHARE = 0.4f;

struct Layer {
  // One of the two is set.
  std::string score;
  // Used only when `score` is empty.
  std::string chain;
  float at = 0;
  float gain = 0;
};

// Puts an ABC header before the notes, so the YAML needs to hold only the notes. At 300 quarter
// notes a minute a quarter lasts 0.2 seconds, so the unit length of 1/16 lasts 0.05.
std::string Score(const YAML::Node& instrument, std::string_view notes) {
  return fmt::format(
      "X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI program {}\n%%MIDI control 91 60\n%%MIDI beat 96 96 96 1\n{}\n",
      instrument.as<int>(), notes);
}

// Members may come in any order. "at", "gain" and "sox" are matched first, so an instrument with
// one of these names could not be reached; of two instruments in one layer the later one stays.
Layer ReadLayer(const SourceFile& source, const YAML::Node& node, const YAML::Node& instruments) {
  Layer layer;
  for (const auto& member : node) {
    const std::string& key = member.first.Scalar();
    if (key == "at") {
      layer.at = member.second.as<float>();
    } else if (key == "gain") {
      layer.gain = member.second.as<float>();
    } else if (key == "sox") {
      layer.chain = member.second.Scalar();
    } else if (instruments[key]) {
      layer.score = Score(instruments[key], member.second.Scalar());
    } else {
      FailAt(source.At(node), fmt::format("\"{}\" is not an instrument", key));
    }
  }
  return layer;
}

void MakeEffect(Build& build, const SourceFile& source, const std::string& name, const YAML::Node& effect,
                const std::vector<Layer>& layers) {
  const auto seconds = effect["seconds"].as<float>();
  const auto loudness = effect["loudness"].as<float>(DEFAULT_LOUDNESS);
  Recipe recipe("effect 1");
  // The sound font is part of the recipe, since the same notes sound different with another font.
  recipe.AddInstalledFile(SOUND_FONT).Add(fmt::format("{} {}", seconds, loudness));
  for (const Layer& layer : layers)
    recipe.Add(fmt::format("{} {} {}{}", layer.at, layer.gain, layer.score, layer.chain));

  build.Make("sound/" + name + ".ogg", source.At(effect), recipe, [=] {
    Clip mix;
    for (const Layer& layer : layers) {
      Clip clip = layer.score.empty() ? Synthesize(layer.chain) : Perform(layer.score);
      // Layers are brought to a common level before mixing, so that their gains can be compared
      // however loud each was rendered.
      clip.Normalize();
      mix.Mix(clip, layer.at, layer.gain);
    }
    // The order matters. Silence at the start would use up part of `seconds`, so it goes first;
    // the level is set last, on the sound as mixed and cut.
    mix.TrimStart();
    mix.CutWithFade(seconds, seconds * FADING_SHARE);
    mix.Level(loudness, LOUDNESS_WINDOW_SECONDS);
    return EncodeOgg(mix);
  });
}

void MakeEffects(Build& build) {
  const SourceFile source = build.Source("sound/effects.yaml");
  const YAML::Node all = source.ReadYaml();
  const YAML::Node instruments = all["instruments"];

  for (const auto& sound : all["sounds"]) {
    std::vector<Layer> layers;
    for (const YAML::Node& layer : sound.second["layers"]) layers.push_back(ReadLayer(source, layer, instruments));
    MakeEffect(build, source, sound.first.Scalar(), sound.second, layers);
  }
  for (const auto& scale : all["scales"]) {
    const YAML::Node instrument = instruments[scale.second["instrument"].Scalar()];
    // Numbers the notes from 0: a scale "chime" of three notes makes chime_0, chime_1 and chime_2,
    // all with the scale's own seconds and loudness.
    int step = 0;
    for (const YAML::Node& note : scale.second["notes"]) {
      MakeEffect(build, source, fmt::format("{}_{}", scale.first.Scalar(), step++), scale.second,
                 {Layer{Score(instrument, note.Scalar()), ""}});
    }
  }
}

void MakeMusic(Build& build) {
  for (const auto& theme : build.Source("sound/music.yaml").ReadYaml()) {
    const SourceFile source = build.Source("sound/music/" + theme.second["score"].as<std::string>() + ".abc");
    const std::string score = source.Read();
    const auto seconds = theme.second["seconds"].as<float>();
    const auto loudness = theme.second["loudness"].as<float>();
    const Recipe recipe =
        Recipe("music 1").AddInstalledFile(SOUND_FONT).Add(score).Add(fmt::format("{} {}", seconds, loudness));

    build.Make("sound/" + theme.first.Scalar() + ".ogg", {source.path}, recipe, [=] {
      Clip loop = Perform(score);
      loop.FoldIntoLoop(seconds);
      // The loudness window is the whole loop, where effects use a short one, and it is applied
      // after folding, to the sound that will repeat.
      loop.Level(loudness, seconds);
      return EncodeOgg(loop);
    });
  }
}

}  // namespace

void BuildSounds(Build& build) {
  MakeMusic(build);
  MakeEffects(build);
}

}  // namespace loramel
