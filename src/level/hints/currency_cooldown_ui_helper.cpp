/*
 * Runs the sale tag and countdown panel of a hint button. Initialize sets them up for a board,
 * then the frame updates rewrite the clock and look for the end, which brings back the full price
 * and slides the panel away. Slides are kept in _motion, and the running one is killed before
 * another starts, so that two never pull at the panel together.
 */
#include "level/hints/currency_cooldown_ui_helper.h"

#include "core/clock/countdown_text.h"
#include "engine/text/text.h"
#include "platform/ab_switches.h"

namespace loramel {
namespace {

// Where the countdown's panel hangs from the button.
struct Showcase {
  float y;
  float verticalLayoutY;
  float hiddenY;
  float height;
};
constexpr Showcase UNDER_PRICE{-156.8f, -146.6f, -108, 59.5f};
constexpr Showcase UNDER_COUNT{-110, -95, -20, 140};

constexpr float MOVE_SECONDS = 0.3f;
constexpr float CLOCK_FONT_SIZE = 45;
constexpr float UNITS_FONT_SIZE = 33;

const Showcase& ShowcaseFor(bool userHasCurrency) { return userHasCurrency ? UNDER_COUNT : UNDER_PRICE; }

}  // namespace

CurrencyCooldownUIHelper::CurrencyCooldownUIHelper(Node& button, ItemType itemType)
    : Component(button), _view(button), _cooldown(itemType) {
  // It slides out from behind the button.
  _view.timerBg->SetAsFirstSibling();
}

void CurrencyCooldownUIHelper::Initialize(int price, bool userHasCurrency, GameMode gameMode) {
  _coinPriceAmount = price;
  _userHasCurrency = userHasCurrency;
  _isVertical = BoardOrientationABManager::IsVerticalForNormalMode(gameMode);
  _cooldown.StartWaitingWindow();

  // A hide left over from the last board would go on moving the panel, and its closing call would
  // switch off what is set up here.
  _motion.Kill();
  _view.timerBg->SetY(ShownY());
  _view.timerBg->SetHeight(ShownHeight());
  // HideWithAnimation leaves the icon at scale 0.
  _view.discountIcon->SetScale(1);
  _view.priceText->SetNumber(_cooldown.GetPrice(price));
  SetShown(_cooldown.IsCooldownActive());
  UpdateTime();
}

void CurrencyCooldownUIHelper::SetUserHasCurrency(bool userHasCurrency) {
  // The new value is stored even when nothing moves, since a later hide picks its target by it.
  // Returning before the Kill also lets a hide that is under way finish and switch the nodes off.
  if (std::exchange(_userHasCurrency, userHasCurrency) == userHasCurrency || !_cooldown.IsCooldownActive()) return;
  _motion.Kill();
  _motion = Sequence(*this)
                .Append(_view.timerBg->MoveY(ShownY(), MOVE_SECONDS).With(Ease::OUT_BACK))
                .Join(_view.timerBg->ResizeY(ShownHeight(), MOVE_SECONDS));
}

// The end is looked for in every frame, so that the button never shows a price that it would not charge.
void CurrencyCooldownUIHelper::OnUpdate(float deltaTime) {
  _secondsToNextUpdate -= deltaTime;
  if (_secondsToNextUpdate <= 0) UpdateTime();
  if (_cooldown.IsCooldownActive()) return;

  // Stopping the updates first means that the end is handled once, while the panel stays active
  // until its slide is over.
  SetWantsUpdates(false);
  _cooldown.ForgetEndedWindow();
  _view.priceText->SetNumber(_coinPriceAmount);
  HideWithAnimation();
}

float CurrencyCooldownUIHelper::ShownY() const {
  const Showcase& showcase = ShowcaseFor(_userHasCurrency);
  return _isVertical ? showcase.verticalLayoutY : showcase.y;
}

float CurrencyCooldownUIHelper::ShownHeight() const { return ShowcaseFor(_userHasCurrency).height; }

void CurrencyCooldownUIHelper::SetShown(bool shown) {
  _view.timerBg->SetActive(shown);
  _view.discountIcon->SetActive(shown);
  SetWantsUpdates(shown);
}

void CurrencyCooldownUIHelper::UpdateTime() {
  const TimeSpan remaining = _cooldown.GetRemaining();
  // Exactly one hour left already takes the clock format and the larger font; 61 minutes still
  // take the format with units.
  const bool isLong = remaining > TimeSpan::FromHours(1);
  _view.timerText->SetFontSize(isLong ? UNITS_FONT_SIZE : CLOCK_FONT_SIZE);
  _view.timerText->SetText(isLong ? ToCounterFormatWithTag(remaining) : ToDoubleCounterFormat(remaining));
  _secondsToNextUpdate = 1;
}

void CurrencyCooldownUIHelper::HideWithAnimation() {
  _motion.Kill();
  _motion = Sequence(*this)
                .Append(_view.timerBg->MoveY(ShowcaseFor(_userHasCurrency).hiddenY, MOVE_SECONDS).With(Ease::IN_BACK))
                .Join(_view.discountIcon->ScaleTo(0, MOVE_SECONDS).With(Ease::IN_BACK))
                .Call([this] { SetShown(false); });
}

}  // namespace loramel
