#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

// The tutorials that point at a button beside the board. Each reports once its panel has cleared, and says whether the
// button was pressed or the tutorial skipped. The button's own action is the caller's to run then.
namespace loramel {

class DevadButton;

using ButtonTutorialEnd = std::function<void(bool wasPressed)>;

// A level's board, which rises for a balloon that has no room above the buttons, and shrinks a little where rising is
// not enough; the theme that it may rise to, or, where the theme rides on the board, the header. The tap-to-continue
// line stands above the theme, or above the balloon, clear of the letters.
struct LessonRoom {
  Handle<Node> board;
  Handle<Node> letters;
  Handle<Node> theme;
  Handle<Node> header;
};

void ShowBoosterTutorial(DevadButton& button, std::string_view textKey, const LessonRoom& room,
                         ButtonTutorialEnd onEnd);
// Reveals the jar, and counts as seen from this moment, in levels and daily puzzles alike. It can always be skipped.
void ShowExtraWordTutorial(DevadButton& extraWordsButton, ButtonTutorialEnd onEnd, const LessonRoom& room = {});

}  // namespace loramel
