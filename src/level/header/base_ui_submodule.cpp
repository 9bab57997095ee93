#include "level/header/base_ui_submodule.h"

#include "core/prefs/player_prefs_manager.h"
#include "level/header/base_ui_submodule_callbacks.h"
#include "level/hints/hint_purchase.h"

namespace loramel {

BaseUISubmodule::BaseUISubmodule(const PlayUIHolder& uiHolder, BaseUISubmoduleCallbacks& callbacks, GameMode gameMode)
    : _uiHolder(uiHolder), _callbacks(callbacks), _gameMode(gameMode) {
  OnPress(*_uiHolder.shuffleButton, [this] { _callbacks.OnShuffleButtonClicked(); });
  OnPress(*_uiHolder.hintButton, [this] { _callbacks.OnHintButtonClicked(); });
  OnPress(*_uiHolder.secondHintButton, [this] { _callbacks.OnSecondHintButtonClicked(); });
}

void BaseUISubmodule::EarlyInitialize() {
  EarlyAwake();
  UpdateExtraWordsButtonVisibility();
}

void BaseUISubmodule::EarlyAwake() {
  _uiHolder.coinCounter->ShowBalance();
  _uiHolder.extraWordsButtonController->SetFlowerImageState(_callbacks.IsExtraWordsFull());
  _uiHolder.extraWordsButtonController->FillProgressBarInstant(_callbacks.GetExtraWordsProgress());
}

void BaseUISubmodule::StartModule() {
  _uiHolder.hintConsumable->InitializeHolder(HintPurchase::ReadPrice(ItemType::HINT), _gameMode);
  _uiHolder.secondHintConsumable->InitializeHolder(HintPurchase::ReadPrice(ItemType::SECOND_HINT), _gameMode);
  _uiHolder.rewardedButton->GetNode().SetActive(false);
}

void BaseUISubmodule::OnExtraWordFound() {
  if (PlayerPrefsManager::GetBool(PlayerPrefKeys::EXTRA_WORD_TUTORIAL)) return;
  _uiHolder.extraWordsButtonController->ExtraWordButtonAppearAnimation();
}

void BaseUISubmodule::OnExtraWordHit() {
  ExtraWordsButtonScript& jar = *_uiHolder.extraWordsButtonController;
  jar.ExtraWordHitAnimation();
  jar.SetFlowerImageState(_callbacks.IsExtraWordsFull());
  jar.FillProgressBar(_callbacks.GetExtraWordsProgress());
}

void BaseUISubmodule::OnReset() {
  _uiHolder.hintConsumable->OnReset();
  _uiHolder.secondHintConsumable->OnReset();
}

void BaseUISubmodule::UpdateExtraWordsButtonVisibility() {
  _uiHolder.extraWordsButton->GetNode().SetActive(PlayerPrefsManager::GetBool(PlayerPrefKeys::EXTRA_WORD_TUTORIAL) ||
                                                  PlayerPrefsManager::GetInt(PlayerPrefKeys::EXTRA_WORD_TOTAL_COUNT) >
                                                      0);
}

void BaseUISubmodule::OnPress(DevadButton& button, Action action) {
  button.AddListener(*this, [this, action = std::move(action)] {
    if (isActive) action();
  });
}

}  // namespace loramel
