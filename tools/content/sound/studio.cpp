/*
 * Makes and encodes sound by running command-line programs: abc2midi and then fluidsynth for a
 * score, sox for synthesis and Ogg. Sound passes between them and Clip as headerless floats, so
 * both sides must agree on rate, channels and sample type.
 */
#include "content/sound/studio.h"

#include "content/pipeline/program.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace loramel {

namespace {

// -R makes sox's noise and its Ogg serial numbers the same on every run.
std::string Sox(std::string_view arguments, std::string_view input = {}) {
  // The split knows nothing of quotes, so no single argument may contain a space.
  return RunProgram(Split(fmt::format("sox -R {}", arguments), " "), input);
}

std::string RawFormat() { return fmt::format("-t f32 -r {} -c {}", Clip::SAMPLE_RATE, Clip::CHANNELS); }

}  // namespace

Clip Perform(std::string_view score) {
  const TemporaryFolder folder;
  const std::string abc = folder.Path() / "score.abc";
  const std::string midi = folder.Path() / "score.mid";
  const std::string raw = folder.Path() / "score.raw";

  WriteFileAtomically(abc, score);
  // abc2midi succeeds whatever it is given, and only prints its complaints.
  const std::string remarks = RunProgram({"abc2midi", abc, "-o", midi});
  if (remarks.find("Error") != remarks.npos || remarks.find("Warning") != remarks.npos) Fail("{}", Trim(remarks));

  RunProgram({"fluidsynth", "-niq", "--chorus=0", "--gain=0.5", "-o", "synth.reverb.room-size=0.6", "-o",
              "synth.default-soundfont=", "-r", std::to_string(Clip::SAMPLE_RATE), "-T", "raw", "-O", "float", "-F",
              raw, SOUND_FONT, midi});
  // A file that cannot be read counts as empty, which FromRaw refuses as silent.
  return Clip::FromRaw(ReadFile(raw).value_or(""));
}

Clip Synthesize(std::string_view chain) { return Clip::FromRaw(Sox(fmt::format("-n {} - {}", RawFormat(), chain))); }

// sox applies format options to the file named after them, so RawFormat must stand before the "-"
// for standard input.
std::string EncodeOgg(const Clip& clip) { return Sox(fmt::format("{} - -t ogg -C 5 -", RawFormat()), clip.Raw()); }

}  // namespace loramel
