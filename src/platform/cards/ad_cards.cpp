/*
 * Puts a random playing tip on three kinds of card and runs the countdown that earns a reward. The
 * banner draws its tip whenever it is enabled, the other two when they are built. The rewarded
 * card answers false if it is closed early; when its tween completes, `OnWatched` swaps the
 * progress display for a collect button and turns the answer to true.
 */
#include "platform/cards/ad_cards.h"

#include "core/localization/devad_localization.h"
#include "engine/base/random.h"

namespace loramel {
namespace {

constexpr float RAYS_TURN_SECONDS = 24;
constexpr float BUTTON_POP_SECONDS = 0.3f;

// A picture for each of the loading screen's tips, from "tipText1" on.
constexpr std::array TIP_ICONS = {"icons/star",    "icons/hand", "icons/second_hint", "icons/jar",
                                  "icons/shuffle", "icons/hint", "icons/coin",        "icons/hint",
                                  "icons/timer",   "icons/star", "icons/gift_plum"};

void ShowRandomTip(Node& card) {
  const View view(card);
  const Handle<Text> text = view.Bind("tip");
  const Handle<Image> icon = view.Bind("tipIcon");
  // The index counts from 0 and the text keys from 1, so index 3 pairs "tipText4" with the jar.
  // Icons and texts must keep the same order.
  const int index = Random::Range(0, static_cast<int>(TIP_ICONS.size()));
  text->SetKey(fmt::format("tipText{}", index + 1));
  icon->SetSprite(TIP_ICONS[index]);
  // The rays are optional; a card without them just shows its tip.
  if (Node* rays = card.Find("rays"))
    rays->RotateBy(-360, RAYS_TURN_SECONDS).With(Ease::LINEAR).Loops(FOREVER).Unscaled();
}

}  // namespace

void BannerCard::OnEnable() { ShowRandomTip(GetNode()); }

InterstitialCard::InterstitialCard(Node& node, Action onClosed) : Overlay(node, onClosed) {
  ShowRandomTip(node);
  const Handle<DevadButton> continueButton = View(node).Bind("continueButton");
  continueButton->AddListener(*this, [this, onClosed] { Close(onClosed); });
}

RewardedCard::RewardedCard(Node& node, std::function<void(bool)> onClosed)
    : Overlay(node, std::bind_front(onClosed, false)), _view(node) {
  ShowRandomTip(node);
  ShowProgress(0);
  // The overlay has set the time scale to 0, so on scaled time this countdown would stand still
  // and the reward could not be earned.
  TweenValue(*this, 0.0f, WATCH_SECONDS, WATCH_SECONDS, [this](float seconds) { ShowProgress(seconds); })
      .With(Ease::LINEAR)
      .Unscaled()
      .OnComplete([this, onClosed] { OnWatched(std::bind_front(onClosed, true)); });
}

void RewardedCard::ShowProgress(float seconds) {
  _view.fill->SetFill(seconds / WATCH_SECONDS);
  // Rounded up, so that 0 appears only at the very end: after 1.2 of 5 seconds the bar stands at
  // 0.24 and the label shows 4.
  _view.countdown->SetText(Localize("adRewardCountdownText", CeilToInt(WATCH_SECONDS - seconds)));
}

void RewardedCard::OnWatched(Action collect) {
  // From here on the close button collects too, so dismissing the card no longer costs the reward.
  SetDismissal(collect);
  _view.collectButton->AddListener(*this, [this, collect] { Close(collect); });
  _view.progress->SetActive(false);
  _view.note->SetKey("adRewardEarnedText");

  Node& button = _view.collectButton->GetNode();
  button.SetActive(true);
  // Starts from nothing, so that the ease can swell a little past full size and settle.
  button.SetScale(0);
  button.ScaleTo(1, BUTTON_POP_SECONDS).With(Ease::OUT_BACK).Unscaled();
}

}  // namespace loramel
