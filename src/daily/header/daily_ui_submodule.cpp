/*
 * Fills the header of a new part with today's date and the quote's author.
 */
#include "daily/header/daily_ui_submodule.h"

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "daily/daily_texts.h"

namespace loramel {

void DailyUISubmodule::OnLevelCreated(std::string_view author) {
  // Index 0 shows as 1/2, and anything else as 2/2.
  const int part = DailyGameMenuManager::GetStageIndex() == 0 ? 1 : 2;
  _uiHolder.levelNumberText->SetText(FormatDayAndMonth(DateTimeExtensions::Now()));
  _uiHolder.authorText->SetText(fmt::format("{} ({} {}/2)", author, Localize("dailyPartTextKey"), part));
}

}  // namespace loramel
