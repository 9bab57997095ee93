/*
 * Decides whether a menu page is still locked and fills the popup that says so. `FindPageLock`
 * returns the popup's properties or nothing, and `Open` writes them into the view.
 */
#include "menu/bottom_bar/locked_feature_popup.h"

#include "core/localization/devad_localization.h"
#include "core/services/service_locator.h"
#include "economy/schedule/level_event_service.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

SpritePtr IconOf(MenuPageType page) {
  switch (page) {
    case MenuPageType::COLLECTION: return LoadSprite("menu/collection");
    case MenuPageType::DAILY: return LoadSprite("menu/daily");
    default: return LoadSprite("menu/explore");
  }
}

}  // namespace

std::optional<LockedFeaturePopupProperties> FindPageLock(MenuPageType page) {
  const auto& schedule = Service<LevelEventService>();
  // Only the daily page can be locked; every other page counts as open whatever the player's
  // level.
  if (page != MenuPageType::DAILY || schedule.HasPlayerReached(LevelEvent::DAILY)) return std::nullopt;
  return LockedFeaturePopupProperties{.featureIndex = page,
                                      .featureName = Localize("dailyText"),
                                      .featureOpeningLevel = schedule.GetEventsFirstAppearLevel(LevelEvent::DAILY)};
}

void LockedFeaturePopup::Open() {
  _view.featureIcon->SetSprite(IconOf(_properties.featureIndex));
  _view.headerText->SetText(_properties.featureName);
  const std::string level = fmt::format("<color=#EE7B73>{}</color>", _properties.featureOpeningLevel);
  // The level goes in through `Localize`; the feature's name replaces "@%" afterwards, in the text
  // that is already localized.
  _view.descriptionText->SetText(
      ReplaceAll(Localize("genericUnlockPageInfoText", level), "@%", _properties.featureName));
}

}  // namespace loramel
