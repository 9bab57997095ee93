/*
 * Fits a card to its message and plays its whole appearance as one sequence. SetMessage sets the
 * size, then Animate restores what the last use changed and runs the pop, the hold, and the fade
 * together with the drift. Reset switches the card off between uses.
 */
#include "widgets/messages/toast_message.h"

#include "engine/base/unicode.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/sorting_override.h"
#include "engine/text/text.h"

namespace loramel {
namespace {

constexpr float BG_WIDTH = 850;
constexpr float MIN_TEXT_HEIGHT = 80;
constexpr float VERTICAL_PADDING = 100;
constexpr float START_DROP = 100;
constexpr float DRIFT_DISTANCE = 350;

constexpr float PUNCH = 0.1f;
constexpr float PUNCH_SECONDS = 0.35f;
// Enough to catch the eye; then a pace that a slow reader keeps in every language.
constexpr float FINDING_SECONDS = 1;
constexpr float READ_CHARACTERS_PER_SECOND = 15;
constexpr float DRIFT_SECONDS = 0.5f;

}  // namespace

ToastMessage::ToastMessage(Node& node)
    : IPoolable(node), _text(View(node).Bind("label")), _canvasGroup(View(node).Bind("")) {}

void ToastMessage::SetMessage(std::string_view message) {
  GetNode().SetWidth(BG_WIDTH);
  _text->SetText(message);
  // A text 60 high counts as 80 and gives a card of 180; one 200 high gives 300.
  GetNode().SetHeight(std::max(_text->GetPreferredSize().y, MIN_TEXT_HEIGHT) + VERTICAL_PADDING);
}

// A message of 120 characters gets 1 + 120 / 15 = 9 s. An empty one still gets 1 s.
float ToastMessage::ReadingSeconds(std::string_view message) {
  return std::max(HOLD_SECONDS,
                  FINDING_SECONDS + static_cast<float>(CharacterCount(message)) / READ_CHARACTERS_PER_SECOND);
}

Tween ToastMessage::Animate(const ToastMotion& motion) {
  Node& card = GetNode();
  card.Get<SortingOverride>()->Set(SortingLayer::SYSTEM, motion.sortingOrder);
  // An earlier run ends with the card faded out and moved away, so scale, position and alpha are
  // all set anew before the sequence is built.
  card.SetScale(1);
  card.SetLocalPosition({0, motion.startPositionY - START_DROP});
  card.SetActive(true);
  _canvasGroup->SetAlpha(1);

  const float drift = motion.direction == ToastMessageTargetDirection::UP ? DRIFT_DISTANCE : -DRIFT_DISTANCE;
  // The end of the drift is fixed here, from the card's starting position, before anything plays.
  // With a hold of 0.75 s the sequence lasts 0.35 + 0.75 + 0.5 = 1.6 s.
  return Sequence(UntilReturned())
      .Append(card.PunchScale(PUNCH, PUNCH_SECONDS))
      .Wait(motion.holdSeconds)
      .Append(_canvasGroup->Fade(0, DRIFT_SECONDS))
      .Join(card.MoveY(card.Position().y + drift, DRIFT_SECONDS));
}

}  // namespace loramel
