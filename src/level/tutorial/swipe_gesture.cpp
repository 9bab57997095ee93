/*
 * Turns a word into the upright geometry of a tutorial stroke: the capsule's thickness, the end
 * point, the angle and the hand's lean at both ends. Positions and direction are the board's own,
 * so on a turned board both have to be reversed together.
 */
#include "level/tutorial/swipe_gesture.h"

#include "level/board/letter.h"
#include "platform/ab_switches.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float CAPSULE_TO_LETTER = 1.2f;
constexpr float MAX_WIDTH = 170;
constexpr float MAX_WIDTH_VERTICAL_LAYOUT = 230;

struct HandAngles {
  float start;
  float end;
};
// By `Direction`, which runs clockwise from the east.
constexpr HandAngles HAND_ANGLES[] = {{0, -30}, {-15, -45}, {25, 45},    {15, 45},
                                      {0, 30},  {-45, -15}, {-115, -95}, {45, 15}};

}  // namespace

SwipeGesture SwipeGesture::Over(const Word& word, float maxWidth) {
  const Node& first = word.letters.front()->GetNode();
  const Vec2 span = word.letters.back()->Position() - first.Position();
  // On a board turned by 180 degrees a local span of (300, 0) runs left on the screen. The end
  // becomes (-300, 0), and the opposite direction picks the lean that fits it.
  const bool isTurnedOver = UnitVector(first.Parent()->WorldRotation()).x < 0;
  const int direction = static_cast<int>(isTurnedOver ? GetOppositeDirection(word.direction) : word.direction);
  const Vec2 end = isTurnedOver ? -span : span;
  // With the limit at 170, letters 100 high give a capsule of 120, while letters 150 high would
  // give 180 and get 170.
  return {
      .cellSize = std::min(CAPSULE_TO_LETTER * first.Height(), maxWidth),
      .end = end,
      .angle = Degrees(std::atan2(end.y, end.x)),
      .handStartAngle = HAND_ANGLES[direction].start,
      .handEndAngle = HAND_ANGLES[direction].end,
  };
}

float MaxHighlightWidth() {
  return BoardOrientationABManager::IsVerticalLayout() ? MAX_WIDTH_VERTICAL_LAYOUT : MAX_WIDTH;
}

}  // namespace loramel
