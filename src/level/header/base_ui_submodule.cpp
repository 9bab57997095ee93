#include "level/header/base_ui_submodule.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "level/header/base_ui_submodule_callbacks.h"

namespace loramel {

BaseUISubmodule::BaseUISubmodule(const PlayUIHolder& uiHolder, BaseUISubmoduleCallbacks& callbacks, GameMode gameMode)
    : _uiHolder(uiHolder), _callbacks(callbacks), _gameMode(gameMode) {
  OnPress(*_uiHolder.shuffleButton, [this] { _callbacks.OnShuffleButtonClicked(); });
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
  const JsonObjectPtr economy = Remote(RC::game_economy_parameters);
  _uiHolder.hintConsumable->InitializeHolder(economy->Int("hint_coin_amount"), _gameMode);
  _uiHolder.secondHintConsumable->InitializeHolder(economy->Int("second_hint_coin_amount"), _gameMode);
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
