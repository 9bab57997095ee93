/*
 * Edits interleaved stereo samples in place: mixing, levelling, trimming and looping. Times in
 * seconds pass through SampleCount and gains in dB through Amplitude. Normalize and Level divide
 * by the peak, so they need a clip that is not all zeros.
 */
#include "content/sound/clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/error.h"

namespace loramel {

namespace {

constexpr float CEILING_DB = -2;
constexpr float SILENCE_DB = -54;
constexpr float TAIL_FADE_SECONDS = 0.05f;

float Amplitude(float db) { return std::pow(10.0f, db / 20); }

// Rounds to whole frames before counting channels, so that a position always falls on a left
// sample: 0.05 seconds is 2205 frames, or 4410 samples.
size_t SampleCount(float seconds) {
  return static_cast<size_t>(std::llround(double{seconds} * Clip::SAMPLE_RATE)) * Clip::CHANNELS;
}

}  // namespace

Clip Clip::FromRaw(std::string_view bytes) {
  Clip clip;
  clip._samples.resize(bytes.size() / sizeof(float));
  if (!clip._samples.empty()) std::memcpy(clip._samples.data(), bytes.data(), clip._samples.size() * sizeof(float));
  // The limit is about 0.002 of full scale. Empty input has a peak of 0, so it fails here too.
  if (clip.Peak() < Amplitude(SILENCE_DB)) Fail("the sound is silent");
  return clip;
}

// The view points into the clip's own samples, so it lasts only until the clip is resized or
// destroyed.
std::string_view Clip::Raw() const {
  return {reinterpret_cast<const char*>(_samples.data()), _samples.size() * sizeof(float)};
}

float Clip::Seconds() const { return static_cast<float>(_samples.size()) / (SAMPLE_RATE * CHANNELS); }

float Clip::Peak() const {
  float peak = 0;
  for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Keeps a running sum of squares, adding the sample that enters the window and taking off the one
// that leaves. A clip shorter than the window is still divided by all of it, as if silence
// followed.
float Clip::Loudness(float windowSeconds) const {
  const size_t window = SampleCount(windowSeconds);
  double energy = 0;
  double loudest = 0;
  for (size_t i = 0; i < _samples.size(); ++i) {
    energy += _samples[i] * _samples[i];
    if (i >= window) energy -= _samples[i - window] * _samples[i - window];
    loudest = std::max(loudest, energy);
  }
  return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

void Clip::Mix(const Clip& other, float atSeconds, float gainDb) {
  const size_t start = SampleCount(atSeconds);
  const float gain = Amplitude(gainDb);
  _samples.resize(std::max(_samples.size(), start + other._samples.size()));
  for (size_t i = 0; i < other._samples.size(); ++i) _samples[start + i] += other._samples[i] * gain;
}

void Clip::Normalize() { Scale(1 / Peak()); }

void Clip::Level(float loudnessDb, float windowSeconds) {
  // The smaller gain wins. From -20 dB to a wanted -14 dB takes a factor of 2, but a peak of 0.5
  // may grow only by 1.59 before it meets the ceiling of 0.79.
  Scale(std::min(Amplitude(loudnessDb - Loudness(windowSeconds)), Amplitude(CEILING_DB) / Peak()));
}

void Clip::TrimStart() {
  const float threshold = Peak() * Amplitude(SILENCE_DB);
  const auto first = std::ranges::find_if(_samples, [&](float sample) { return std::abs(sample) > threshold; });
  // Steps back to the start of the frame, or the channels would swap: if sample 7 is the first
  // loud one, 6 samples go.
  _samples.erase(_samples.begin(), first - (first - _samples.begin()) % CHANNELS);
}

void Clip::CutWithFade(float seconds, float fadeSeconds) {
  _samples.resize(SampleCount(seconds));
  const size_t fade = std::min(SampleCount(fadeSeconds), _samples.size());
  for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
    const float share = static_cast<float>(fromEnd) / static_cast<float>(fade);
    _samples[_samples.size() - 1 - fromEnd] *= share * share;
  }
}

void Clip::FoldIntoLoop(float seconds) {
  // A short clip is padded with silence to the loop's length; a longer one keeps its tail, faded
  // so that it does not end in a click.
  CutWithFade(std::max(Seconds(), seconds), TAIL_FADE_SECONDS);
  const size_t length = SampleCount(seconds);
  // The tail may wrap more than once: with a loop of 2 seconds, a clip of 5 lays seconds 2 to 4
  // over the whole loop and the last one over its first half.
  for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
}

void Clip::Scale(float factor) {
  for (float& sample : _samples) sample *= factor;
}

}  // namespace loramel
