/*
 * Waits, then lets the hand swipe the first word not yet found, and waits again after progress. A
 * swipe interrupts the hand or the wait, and `_animationPlaying` remembers which of the two to
 * take up afterwards. At most one timer is pending, since each start kills the one before, and
 * with no word left none is started.
 */
#include "level/tutorial/soft_swipe_tutorial_controller.h"

#include "core/remote/remote_config_manager.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

// Between the hand's capsule and the hand, and all three under any panel.
constexpr int LETTER_SORTING_ORDER = -101;

}  // namespace

SoftSwipeTutorialController::SoftSwipeTutorialController(Node& node, SoftSwipeTutorialProperties properties)
    : Component(node), _properties(std::move(properties)), _hand(View(node).Attach<SwipeHand>("swipeHand")) {
  StartTimer();
}

void SoftSwipeTutorialController::OnSwipeStarted() {
  _timer.Kill();
  _hand->Stop();
}

// The flag survives OnSwipeStarted, so an interrupted hand resumes, while an interrupted wait
// begins again at its full length.
void SoftSwipeTutorialController::OnSwipeEnded() { _animationPlaying ? _hand->Animate() : StartTimer(); }

// A found word must be marked as such by now, or StartTimer would choose it again.
void SoftSwipeTutorialController::OnWordFound() {
  _animationPlaying = false;
  _raised.Lower();
  _hand->Stop();
  StartTimer();
}

void SoftSwipeTutorialController::StartTimer() {
  _timer.Kill();
  const auto word = std::ranges::find(_properties.allWords, false, &Word::isFound);
  if (word == _properties.allWords.end()) return;
  _timer = Delay(*this, _properties.delayInSeconds, [this, word = *word] { StartAnimation(*word); });
}

void SoftSwipeTutorialController::StartAnimation(const Word& word) {
  _animationPlaying = true;
  for (const Handle<Letter>& letter : word.letters) {
    _raised.Raise(letter->GetNode(), SortingLayer::PANEL, LETTER_SORTING_ORDER);
  }
  _hand->PlaceOver(word, _properties.maxHighlightWidth);
  _hand->Animate();
}

// For "1-5000,10-8000" level 5 waits 5 seconds and level 12 waits 8; level 0 gets 0, as no pair
// applies yet.
float GetSoftSwipeDelay(int level) {
  const JsonObjectPtr parameters = Remote(RC::tutorial_parameters);
  float seconds = 0;
  for (const std::string& pair : Split(parameters->At("soft_swipe_tutorial").String("cooldown"), ",")) {
    const std::vector<std::string> halves = Split(pair, "-");
    const auto fromLevel = ParseInt(halves.front());
    const auto milliseconds = halves.size() == 2 ? ParseInt(halves.back()) : std::nullopt;
    if (!fromLevel || !milliseconds) {
      ReportRecovered("tutorial_parameters", fmt::format("{} is not a level and a delay.", Quote(pair)));
      continue;
    }
    // The pairs must ascend by level: the first one beyond `level` ends the search, and the last
    // valid one before it counts.
    if (*fromLevel > level) break;
    seconds = static_cast<float>(*milliseconds) / 1000;
  }
  return seconds;
}

}  // namespace loramel
