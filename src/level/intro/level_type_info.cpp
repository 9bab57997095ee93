/*
 * Builds the balloon that explains a kind of level and picks the popup to carry it. Opposite and
 * bonus levels get the popover and the other kinds the popup with an icon, all from the same
 * balloon, highlight and room.
 */
#include "level/intro/level_type_info.h"

#include "core/localization/devad_localization.h"
#include "level/game_ui_holder.h"
#include "level/intro/extra_info_popover_popup.h"
#include "level/intro/level_type_extra_info_popup.h"

namespace loramel {
namespace {

struct BalloonShape {
  float offset;
  float height;
};
constexpr BalloonShape TEXT_ONLY{250, 300};
constexpr BalloonShape WITH_PICTURE{300, 377};

}  // namespace

TutorialBalloonProperties LevelTypeBalloon(LevelType type, Node& infoButton) {
  // An opposite level takes the taller shape too, although it shares its popup with the bonus
  // level.
  const BalloonShape shape = type == LevelType::BONUS ? TEXT_ONLY : WITH_PICTURE;
  return {
      .balloonPlacement = BalloonPlacement::DOWN,
      .balloonPointerRectTransform = infoButton,
      .balloonHolderPositionOffset = shape.offset,
      .balloonBgHeight = shape.height,
      .tutorialString = Localize(LookOf(type).infoKey),
  };
}

void OpenLevelTypeInfo(LevelType type, const GameUIHolder& uiHolder, Action onClose) {
  const InfoBalloonProperties info{
      .balloon = LevelTypeBalloon(type, uiHolder.levelTypeInfoButtonController->HolderRectTransform()),
      .objectToHighlight = uiHolder.levelInfoHolder,
      .room = BalloonRoom::Of(uiHolder),
  };
  if (type == LevelType::OPPOSITE || type == LevelType::BONUS) {
    // The flag is true for an opposite level and false for a bonus level.
    OpenPopup<ExtraInfoPopoverPopup>({info, type == LevelType::OPPOSITE}, std::move(onClose));
  } else {
    OpenPopup<LevelTypeExtraInfoPopup>({info, type}, std::move(onClose));
  }
}

}  // namespace loramel
