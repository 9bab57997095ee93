/*
 * Turns presses on the buttons around a board into calls on the callbacks, and keeps the hint
 * labels and the jar of extra words up to date. The constructor wires the buttons, and StartModule
 * then refreshes jar and labels for each board. The jar is drawn from what the callbacks report at
 * that moment, so it has to be redrawn after its content changes.
 */
#include "level/header/base_ui_submodule.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "level/header/base_ui_submodule_callbacks.h"
#include "level/hints/hint_purchase.h"
#include "payloads/economy.h"

namespace loramel {

BaseUISubmodule::BaseUISubmodule(const PlayUIHolder& uiHolder, BaseUISubmoduleCallbacks& callbacks, GameMode gameMode)
    : _uiHolder(uiHolder), _callbacks(callbacks), _gameMode(gameMode) {
  OnPress(*_uiHolder.shopButton, [this] { OnShopButtonClicked(); });
  OnPress(*_uiHolder.settingsButton, [this] { _callbacks.OpenSettings(); });
  OnPress(*_uiHolder.extraWordsButton, [this] { OpenExtraWordPopup(); });
  OnPress(*_uiHolder.shuffleButton, [this] { _callbacks.OnShuffleButtonClicked(); });
  OnPress(*_uiHolder.hintButton, [this] { _callbacks.OnHintButtonClicked(); });
  OnPress(*_uiHolder.secondHintButton, [this] { _callbacks.OnSecondHintButtonClicked(); });
  OnPress(*_uiHolder.rewardedButton, [this] { _callbacks.OnRewardedButtonClicked(); });
}

// Kept out of the constructor because drawing the jar asks another submodule, which may not exist
// that early.
void BaseUISubmodule::EarlyInitialize() {
  EarlyAwake();
  UpdateExtraWordsButtonVisibility();
}

void BaseUISubmodule::EarlyAwake() {
  _uiHolder.coinCounter->ShowBalance();
  ShowExtraWordJar();
}

void BaseUISubmodule::ShowExtraWordJar() {
  _uiHolder.extraWordsButtonController->SetFlowerImageState(_callbacks.IsExtraWordsFull());
  _uiHolder.extraWordsButtonController->FillProgressBarInstant(_callbacks.GetExtraWordsProgress());
}

void BaseUISubmodule::StartModule() {
  ShowExtraWordJar();
  // A popup before the board may give hints away.
  Subscribe<CurrencyChangedEvent>(UntilReset(), [this](const CurrencyChangedEvent& change) {
    // Only gains are handled here, as OnHintUsed and OnSecondHintUsed refresh the count after a
    // use: a change of 2 updates the label, one of -1 does not.
    if (change.difference <= 0) return;
    if (change.itemType == ItemType::HINT) _uiHolder.hintConsumable->UpdateConsumableCount();
    if (change.itemType == ItemType::SECOND_HINT) _uiHolder.secondHintConsumable->UpdateConsumableCount();
  });
  _uiHolder.hintConsumable->InitializeHolder(HintPurchase::ReadPrice(ItemType::HINT), _gameMode);
  _uiHolder.secondHintConsumable->InitializeHolder(HintPurchase::ReadPrice(ItemType::SECOND_HINT), _gameMode);
}

void BaseUISubmodule::OnShopButtonClicked() {
  // Checked here as well as in OnPress, since this can be called without a press.
  if (isActive) _callbacks.OpenShop(_uiHolder);
}

void BaseUISubmodule::OpenExtraWordPopup() {
  _callbacks.OpenExtraWordPopup(_uiHolder, WhileAlive([this] { ShowExtraWordJar(); }));
}

void BaseUISubmodule::OnExtraWordFound() {
  // With the flag set the button is already out, so it must not make its entrance again.
  if (PlayerPrefsManager::GetBool(PlayerPrefKeys::EXTRA_WORD_TUTORIAL)) return;
  _uiHolder.extraWordsButtonController->ExtraWordButtonAppearAnimation();
}

void BaseUISubmodule::OnExtraWordHit() {
  ExtraWordsButtonScript& jar = *_uiHolder.extraWordsButtonController;
  jar.ExtraWordHitAnimation();
  // The flower follows the jar at once, while the bar below takes time to fill.
  jar.SetFlowerImageState(_callbacks.IsExtraWordsFull());
  jar.FillProgressBar(_callbacks.GetExtraWordsProgress());
}

void BaseUISubmodule::OnReset() {
  _uiHolder.hintConsumable->OnReset();
  _uiHolder.secondHintConsumable->OnReset();
}

void BaseUISubmodule::UpdateExtraWordsButtonVisibility() {
  // Either sign is enough: with the flag unset, a total of 1 shows the button and 0 hides it.
  const bool knowsExtraWords = PlayerPrefsManager::GetBool(PlayerPrefKeys::EXTRA_WORD_TUTORIAL) ||
                               PlayerPrefsManager::GetInt(PlayerPrefKeys::EXTRA_WORD_TOTAL_COUNT) > 0;
  _uiHolder.extraWordsButton->GetNode().SetActive(knowsExtraWords);
}

void BaseUISubmodule::OnPress(DevadButton& button, Action action) {
  button.AddListener(*this, [this, action = std::move(action)] {
    // Read at the moment of the press, so a button wired once follows every later change of state.
    if (isActive) action();
  });
}

}  // namespace loramel
