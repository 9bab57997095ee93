#pragma once

#include "core/pools/poolable.h"
#include "engine/base/color.h"

namespace loramel {

class Image;

struct WordHighlightData {
  Color lineColor;
  Vec2 lineSizeDelta{0};
  // The capsule's middle, in the holder's space.
  Vec2 pulsePositionLocal{0};
};

struct HighlightTransformData {
  Vec2 lineRectSize{0};
};

// The coloured capsule under a swipe or a found word, or the dot under a hinted letter.
//
// Its node, the holder, stands on the first letter and points along the word; the capsule is the holder's child.
// Positions and angles are in the letter holder's space, so they hold however the board is turned.
class WordHighlight final : public IPoolable {
 public:
  static constexpr const char* TEMPLATE = "Level/Board/WordHighlight";

  explicit WordHighlight(Node& node);

  // A dot of this thickness on the start letter.
  void InitializeLine(float size, Vec2 startPosition, Color highlightColor);
  // `length` runs from the start letter's centre to that of the capsule's far end.
  void DrawLine(float angle, float length);
  // Both settle the highlight, a little thinner than it was under the finger.
  void FinalizeLine(Vec2 startingPosition, Vec2 finalPosition, Color finalColor);
  void FinalizeSingleLetter(Color finalColor);

  void PlayFadeInAnimation();
  void PlayFadeOutAnimation(float duration);
  // Shrinks the capsule to an orb's size while the holder drifts to a height, measured upwards on the screen from the
  // board's middle. Move the capsule's pivot to its centre first.
  void PlayShrinkAnimation(float delay, float duration, Vec2 targetSizeDelta, float movementTargetYPosition);

  Node& Holder() const { return GetNode(); }
  Node& Line() const;
  // The capsule stays where it is.
  void SetPivot(Vec2 pivot) { Line().SetPivot(pivot, Keep::WORLD); }
  Vec2 GetLinePositionWorld() const { return Line().WorldPosition(); }
  Color HighlightColor() const;
  WordHighlightData GetHighlightData() const;
  HighlightTransformData GetHighlightTransformData() const { return {Line().Size()}; }

 private:
  void Reset() override;
  Vec2 CalculateTargetPosition(Vec2 target) const;

  Handle<Image> _lineImage;
  float _minSize = 0;
};

// The echo that spreads once from a word's capsule when it is found.
class WordHighlightFoundPulse final : public IPoolable {
 public:
  static constexpr const char* TEMPLATE = "Level/Board/WordHighlightFoundPulse";

  using IPoolable::IPoolable;

  // Moves under the highlight's holder.
  Tween Play(const WordHighlight& highlight);

 private:
  void Reset() override { GetNode().SetActive(false); }
};

}  // namespace loramel
