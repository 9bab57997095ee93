#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// Stereo sound in memory, while it is being mixed.
class Clip {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int CHANNELS = 2;

  Clip() = default;
  // Interleaved floats in this machine's byte order, both ways.
  static Clip FromRaw(std::string_view bytes);
  std::string_view Raw() const;

  float Seconds() const;
  float Peak() const;
  // The mean level of the loudest stretch of that length, in dB below full scale.
  float Loudness(float windowSeconds) const;

  void Mix(const Clip& other, float atSeconds, float gainDb);
  // Brings the highest peak to full scale.
  void Normalize();
  // Stops short of `loudnessDb` where reaching it would leave the encoder no headroom.
  void Level(float loudnessDb, float windowSeconds);
  // Drops the silence before the sound, which a player would feel as lag.
  void TrimStart();
  void CutWithFade(float seconds, float fadeSeconds);
  // Lays whatever rings on past the end over the start, so that the clip repeats without a seam.
  void FoldIntoLoop(float seconds);

 private:
  void Scale(float factor);

  std::vector<float> _samples;
};

}  // namespace loramel
