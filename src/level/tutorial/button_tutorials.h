#pragma once

#include <functional>
#include <string_view>

// The tutorials that point at a button beside the board. Each reports once its panel has cleared, and says whether the
// button was pressed or the tutorial skipped. The button's own action is the caller's to run then.
namespace loramel {

class DevadButton;

using ButtonTutorialEnd = std::function<void(bool wasPressed)>;

void ShowBoosterTutorial(DevadButton& button, std::string_view textKey, ButtonTutorialEnd onEnd);
// Reveals the jar, and counts as seen from this moment, in levels and daily puzzles alike. It can always be skipped.
void ShowExtraWordTutorial(DevadButton& extraWordsButton, ButtonTutorialEnd onEnd);

}  // namespace loramel
