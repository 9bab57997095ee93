#pragma once

#include "engine/base/color.h"

namespace loramel {

// The colours of one swipe.
struct PreviewHighlightColorScheme {
  int index = 0;
  Color swipeColor;
  Color previewTextStrokeColor;
};

struct IndexedColor {
  Color color;
  int index = 0;
};

// The board's palette of nine colours, and whose turn it is.
//
// A stored position walks over the colours that the level has not used up, so words do not share a colour until all
// nine are taken, and the rotation carries on from level to level. An index outside the palette is clamped.
class ColorConstants {
 public:
  static constexpr int COLOR_COUNT = 9;

  static constexpr Color LetterNormalColor = Color::BLACK;
  static constexpr Color LetterSelectedColor = Color::WHITE;
  static constexpr Color SecondHintLetterColor = Color::FromBytes(217, 217, 217);
  static constexpr Color WordDisplayFrameImageColor = Color::FromBytes(233, 233, 233);

  // Frees every colour for a new level.
  static void InitializeLevelColors();

  // The colour whose turn it is.
  static int GetColorIndex();
  static void IncreaseColorIndex();

  // These take the next turn and leave the colour free.
  static PreviewHighlightColorScheme GetPreviewHighlightColorScheme();
  static IndexedColor GetNextSwipeColor();

  // These use the colour up.
  static PreviewHighlightColorScheme GetPreviewHighlightColorScheme(int index);
  static Color GetSwipeColor(int index);
  static Color GetWordFoundColor(int index);

  // These only look.
  static Color GetNextSwipeColorWithoutSwiping() { return GetNextSwipeColorWithoutSwiping(GetColorIndex()); }
  static Color GetNextSwipeColorWithoutSwiping(int index);

  // A swipe from a hinted letter keeps the hint's colour. Any other has a negative index and takes the next turn.
  static PreviewHighlightColorScheme GetSchemeForSwipe(int hintColorIndex) {
    return hintColorIndex < 0 ? GetPreviewHighlightColorScheme() : GetPreviewHighlightColorScheme(hintColorIndex);
  }
};

}  // namespace loramel
