/*
 * Builds the tweens for words of the list: frame pulses, the punch and strike of a found word, a
 * shake, and ripples through the characters. The functions keep no state of their own and work on
 * the nodes passed in, which must outlive the tweens. The found animation joins the pieces: it
 * waits, lets its caller write the word out, and only then measures how far the punch may swell.
 * Wave and shine both run through Ripple and differ in the effect for one character.
 */
#include "level/word_list/word_display_animations.h"

#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/motion_shapes.h"
#include "level/board/color_constants.h"
#include "level/board/word_display_interface.h"

namespace loramel {
namespace {

constexpr float PULSE_SECONDS = 0.5f;
constexpr float HINT_PULSE_SCALE = 2;
constexpr float FOUND_PULSE_SCALE = 1.2f;

constexpr float SHAKE_STRENGTH = 10;
constexpr float SHAKE_SECONDS = 0.5f;

constexpr float PUNCH = 0.2f;
constexpr float PUNCH_SECONDS = 0.35f;
constexpr int PUNCH_VIBRATO = 1;
constexpr float PUNCH_ELASTICITY = 0;
// Of the paper's edge and of the other words, which the letters of a punched word keep clear of.
constexpr float PAPER_MARGIN = 12;
constexpr float NEIGHBOUR_MARGIN = 8;
constexpr float STRIKE_SECONDS = 0.2f;

constexpr float WAVE_START_DELAY = 0.75f;
constexpr float WAVE_PER_CHAR_DURATION = 0.35f;
constexpr float WAVE_STAGGER = WAVE_PER_CHAR_DURATION * 0.18f;
constexpr float WAVE_AMPLITUDE_EMS = 0.3f;

constexpr float SHINE_SECONDS = 16 / 60.0f;
constexpr float SHINE_STAGGER = 4 / 60.0f;
constexpr float SHINE_STRENGTH = 0.9f;
constexpr float SHINE_WIDTH_EMS = 0.5f;

Tween Pulse(Image& frame, float scale) {
  Node& node = frame.GetNode();
  // A pulse still running is dropped and the scale put back to 1, so that quick repeats do not
  // build on each other. The alpha is not restored here: the fade leaves it at 0, and the caller
  // sets the colour first.
  frame.KillTweens();
  node.SetScale(1);
  node.SetActive(true);
  return Sequence(frame).Append(node.ScaleTo(scale, PULSE_SECONDS)).Join(frame.Fade(0, PULSE_SECONDS));
}

// Gives each character in turn the effect for its own progress, 0..1, and none before or after.
template <class EffectAt>
Tween Ripple(Text& text, int first, float secondsEach, float stagger, EffectAt effectAt) {
  const int count = static_cast<int>(text.GetCharacters().size()) - first;
  // The last character starts after count - 1 staggers and needs its full time. Five coins shine
  // for 4 * 4/60 + 16/60 = 32/60 seconds, and at 10/60 the third has a progress of (10 - 8) / 16 =
  // 0.125.
  const float total = std::max(count - 1, 0) * stagger + secondsEach;
  const auto apply = [=, &text](float time) {
    // This wipes every effect of the text, also those before `first` and those set by others. At
    // `total` the loop is not entered, so the text ends clean.
    text.ClearEffects();
    for (int i = 0; i < count && time < total; ++i) {
      const float progress = (time - i * stagger) / secondsEach;
      if (progress > 0 && progress < 1) text.SetEffect(first + i, effectAt(progress));
    }
  };
  return TweenValue(text, 0.0f, total, total, apply).With(Ease::LINEAR);
}

// The most that the text may swell about its pivot, as a share of its scale, before a letter leaves the room.
float SwellThatStaysIn(const Text& text, const Rect& room) {
  constexpr float NO_REACH = 0.01f;
  const Node& node = text.GetNode();
  const Vec2 pivot = node.ToWorld(Vec2(0));
  float most = INFINITY;
  for (const TextCharacter& character : text.GetCharacters()) {
    if (!character.isVisible) continue;
    for (const Vec2 corner : {character.bounds.min, character.bounds.max}) {
      const Vec2 reach = node.ToWorld(corner) - pivot;
      for (const int axis : {0, 1}) {
        // The edge on the side towards which the corner moves. With the pivot at 0, a corner at
        // 100 and an edge at 115 allow 1.15. To the left both values are negative, and the ratio
        // is positive again. A result below 1 means that the letter is already outside.
        const float edge = (reach[axis] > 0 ? room.max[axis] : room.min[axis]) - pivot[axis];
        // A corner level with the pivot hardly moves on this axis, and would divide by almost
        // nothing.
        if (std::abs(reach[axis]) > NO_REACH) most = std::min(most, edge / reach[axis]);
      }
    }
  }
  return most;
}

// The paper, less the other words of the list: those beside the word on its line, and those above and below it.
Rect RoomAmongNeighbours(const Node& item, Rect room) {
  if (!item.Parent()) return room;
  const Rect own = item.WorldBounds();
  const auto overlaps = [](float aMin, float aMax, float bMin, float bMax) { return aMin < bMax && bMin < aMax; };
  for (const Node* other : item.Parent()->Children()) {
    if (other == &item || !other->IsActiveInHierarchy() || !other->Get<IWordDisplay>()) continue;
    const Rect near = other->WorldBounds();
    for (const int axis : {0, 1}) {
      const int across = 1 - axis;
      // A neighbour limits an axis only if it overlaps the word on the other one, so a diagonal
      // one limits neither. If the word ends at 100 and the next on its line starts at 120, the
      // room ends at 112.
      if (!overlaps(own.min[across], own.max[across], near.min[across], near.max[across])) continue;
      if (near.min[axis] >= own.max[axis]) room.max[axis] = std::min(room.max[axis], near.min[axis] - NEIGHBOUR_MARGIN);
      if (near.max[axis] <= own.min[axis]) room.min[axis] = std::max(room.min[axis], near.max[axis] + NEIGHBOUR_MARGIN);
    }
  }
  return room;
}

// The landing's punch, held back where the whole of it would carry a letter off the paper or onto another word.
float PunchOnPaper(const Text& text, const Node& paper) {
  Rect room = Insets{PAPER_MARGIN, PAPER_MARGIN, PAPER_MARGIN, PAPER_MARGIN}.Shrink(paper.WorldBounds());
  if (const Node* item = text.GetNode().Parent()) room = RoomAmongNeighbours(*item, room);
  // The punch is added to the scale, so the share is turned into scale units: 1.15 at scale 1
  // gives 0.15. A word already out of its room gets 0, and one without visible letters the full
  // punch.
  return std::clamp((SwellThatStaysIn(text, room) - 1) * text.GetNode().Scale().x, 0.0f, PUNCH);
}

// It measures when its turn comes, since a hidden word is written out only as it is struck.
Tween WordLandedPunch(Text& text, Handle<Node> paper) {
  Node& node = text.GetNode();
  const auto begin = [&text, &node, paper]() -> Tween::Step {
    const float punch = paper ? PunchOnPaper(text, *paper) : PUNCH;
    const Wobble wobble = Wobble::Punch(Vec2(punch), PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY);
    // Added to the scale found at the start, not to 1, so that a text resting at another scale
    // keeps it.
    return [&node, start = node.Scale(), wobble](float t) { node.SetScale(start + wobble.At(t)); };
  };
  return Tween::Make(node, PUNCH_SECONDS, begin).With(Ease::LINEAR);
}

}  // namespace

Tween WordDisplayPrefabHintUsedAnimation(Image& frame) { return Pulse(frame, HINT_PULSE_SCALE); }

Tween WordDisplayPrefabWordFoundAgainAnimation(Node& text) {
  text.KillTweens();
  // A shake cut short would leave the text off its place, and the next would start from there.
  text.SetPosition(Vec2(0));
  return text.ShakePosition({SHAKE_STRENGTH, 0}, SHAKE_SECONDS, 10, 0, false);
}

Tween WordLandedFramePulse(Image& frame) {
  frame.SetColor(ColorConstants::WordDisplayFrameImageColor);
  return Pulse(frame, FOUND_PULSE_SCALE);
}

Tween WordLandedPunch(Node& text, float mostSwell) {
  const float punch = std::clamp((mostSwell - 1) * text.Scale().x, 0.0f, PUNCH);
  return text.PunchScale(punch, PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY);
}

Tween WordDisplayPrefabWordFoundAnimation(const Owner& owner, const WordFoundAnimationProperties& properties) {
  Image& frame = properties.frame;
  // The line is emptied at once, before the delay, so that an old fill is not seen while the word
  // waits.
  properties.line.SetFill(0);
  properties.line.GetNode().SetActive(true);
  // The strike callback is copied, since `properties` may be gone when it runs. It comes before
  // the punch, which must measure the written-out word. After a delay of 0.4, line and colour are
  // done at 0.6 and the punch at 0.75.
  return Sequence(owner)
      .Wait(properties.preDelay)
      .Call([&frame, onStrike = properties.OnStrike] {
        Invoke(onStrike);
        WordLandedFramePulse(frame);
      })
      .Append(WordLandedPunch(properties.text, properties.paper))
      .Join(properties.line.FillTo(1, STRIKE_SECONDS))
      .Join(properties.text.ColorTo(properties.foundTextColor, STRIKE_SECONDS));
}

Tween WordDisplayPrefabKeyWordIntroWaveAnimation(Text& text) {
  const float amplitude = text.GetFontSize() * WAVE_AMPLITUDE_EMS;
  // Half a sine: each letter rises from rest, peaks midway and comes back to rest. At font size 40
  // the peak is 12 units.
  const auto lift = [=](float progress) { return CharacterEffect{.offset = {0, std::sin(progress * PI) * amplitude}}; };
  return Ripple(text, 0, WAVE_PER_CHAR_DURATION, WAVE_STAGGER, lift).After(WAVE_START_DELAY);
}

Tween CoinShineStagger(Text& text, int first) {
  const float width = text.GetFontSize() * SHINE_WIDTH_EMS;
  return Ripple(text, first, SHINE_SECONDS, SHINE_STAGGER, [=](float progress) {
    return CharacterEffect{.material = {.shine = SHINE_STRENGTH, .shinePosition = progress, .shineWidth = width}};
  });
}

}  // namespace loramel
