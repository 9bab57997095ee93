#pragma once

#include "engine/base/color.h"
#include "engine/tween/tween.h"

// The motions of a word in the level's list. The daily quote's words share the first four.
namespace loramel {

class Image;
class Node;
class Text;

// The frame swells and fades from the colour that it has.
Tween WordDisplayPrefabHintUsedAnimation(Image& frame);
// The text's place at rest must be the origin.
Tween WordDisplayPrefabWordFoundAgainAnimation(Node& text);
// A found word's letters have arrived from the board.
Tween WordLandedFramePulse(Image& frame);
// It swells to no more than `mostSwell` times its size, where more would carry a letter onto its neighbours.
Tween WordLandedPunch(Node& text, float mostSwell);

struct WordFoundAnimationProperties {
  Text& text;
  Image& line;
  Image& frame;
  Color foundTextColor;
  // The paper under the list. The punch swells a long word only as far as its letters stay on it, and off the other
  // words of the list, which are the item's siblings.
  Handle<Node> paper;
  // Time for the board's letters to arrive.
  float preDelay = 0;
  // The moment at which the word is struck through.
  Action OnStrike;
};
Tween WordDisplayPrefabWordFoundAnimation(const Owner& owner, const WordFoundAnimationProperties& properties);

// A wave runs once through the letters.
Tween WordDisplayPrefabKeyWordIntroWaveAnimation(Text& text);

// A glint crosses the text's inline pictures one after another, from the character at `first` on.
Tween CoinShineStagger(Text& text, int first);

}  // namespace loramel
