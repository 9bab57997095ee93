/*
 * Connects the hint submodules with the rest of the screen. The property builders hand out
 * callbacks bound to this object, which therefore has to outlive their use, and the handlers
 * spread each report over the board, save, header, statistics and event listeners. The other
 * submodules are looked up when a callback runs, not when it is made.
 */
#include "level/hints/hint_submodule_callbacks.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/header/base_ui_submodule.h"
#include "level/hints/hint_controller_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/screen/play_component_holder.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/swipe/swipe_submodule.h"
#include "payloads/economy.h"
#include "payloads/level.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {

HintControllerSubmoduleProperties HintSubmoduleCallbacks::HintProperties() {
  return {.purchase = GetPurchaseCallbacks(ItemType::HINT),
          .OnHintUsed = CallTo(*this, &HintSubmoduleCallbacks::OnHintUsed)};
}

SecondHintSubmoduleProperties HintSubmoduleCallbacks::SecondHintProperties(const PlayComponentHolder& screen) {
  return {.board = screen.board,
          .wholeCanvas = screen.wholeScreenHolderRectTransform,
          .purchase = GetPurchaseCallbacks(ItemType::SECOND_HINT),
          .SecondHintUsed = CallTo(*this, &HintSubmoduleCallbacks::OnSecondHintUsed),
          .WindyWordFound = CallTo(*this, &HintSubmoduleCallbacks::OnWindyWordFound)};
}

HintReminderSubmoduleProperties HintSubmoduleCallbacks::ReminderProperties(Node& hintButton) {
  return {.hintButton = hintButton,
          .GetDiscountActive = [this] { return Get<HintControllerSubmodule>().GetDiscountActive(); }};
}

HintPurchaseCallbacks HintSubmoduleCallbacks::GetPurchaseCallbacks(ItemType itemType) {
  // The toast callback copies only this pointer, which stays valid because string literals live as
  // long as the program.
  const char* notAvailableKey = itemType == ItemType::HINT ? "hintNotAvailableText" : "secondHintNotAvailableText";
  return {.OnInsufficientCoin = [this] { GetHeader().OnShopButtonClicked(); },
          .OnHintNotAvailable = [=] { ShowToast(Localize(notAvailableKey)); },
          .OnCoinSpent = [] { Fire<UpdateCoinUIInstantEvent>(); }};
}

// The word already has isHinted set when it arrives here, so what is called below sees it as
// hinted.
void HintSubmoduleCallbacks::OnHintUsed(Word& word) {
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::HINT_USE_COUNT);
  Get<BoardSubmodule>().HintUsed(word);
  ShowWordHinted(word);
  Get<LevelSaveSubmodule>().OnWordHinted(word);
  GetHeader().OnHintUsed();
  Get<LevelStatisticSubmodule>().OnHintUsed();
  // A used hint counts as progress, so the reminder's wait starts from zero.
  Get<HintReminderSubmodule>().OnHintUsed();
}

// The letters are already disabled and their copies placed by the time this runs.
void HintSubmoduleCallbacks::OnSecondHintUsed(const Letters& removed) {
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::SECOND_HINT_USE_COUNT);
  DisableLetters(removed);
  GetHeader().OnSecondHintUsed();
  Get<LevelStatisticSubmodule>().OnSecondHintUsed();
  Fire<SecondHintUsedEvent>();
}

// The wind costs the player nothing, so neither the use count nor the header and statistics hear
// of it.
void HintSubmoduleCallbacks::OnWindyWordFound(const Letters& removed) {
  DisableLetters(removed);
  Fire<WindyWordFoundEvent>();
}

void HintSubmoduleCallbacks::DisableLetters(const Letters& removed) {
  Get<SwipeSubmodule>().HandleDisabledLetterInteraction(removed);
  // Letters taken by the wind are saved through the same call as those of the second hint, so the
  // save is not told which of the two removed them.
  Get<LevelSaveSubmodule>().OnSecondHintUsed(removed);
}

}  // namespace loramel
