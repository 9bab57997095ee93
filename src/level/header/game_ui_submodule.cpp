/*
 * Fills in the header when a level is created: its number, flower, theme, the look of its type and
 * the buttons reached so far. The look comes from LookOf, and a part whose sprite name is empty
 * there is hidden. The base class handles the other buttons, the jar and the hint labels.
 */
#include "level/header/game_ui_submodule.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "economy/sections/flower_sprite_service.h"
#include "economy/sections/section_service.h"
#include "level/callbacks/game_ui_submodule_callbacks.h"
#include "level/header/level_type_look.h"
#include "level/intro/level_intro_history.h"
#include "wordsearch/levels/level.h"

namespace loramel {
namespace {

void ShowSprite(Image& image, SpritePtr sprite) {
  // Tested before the move below, after which the pointer can no longer be relied on. A null
  // sprite hides the whole node.
  image.GetNode().SetActive(sprite != nullptr);
  image.SetSprite(std::move(sprite));
}

}  // namespace

// The base class keeps its own copy of the PlayUIHolder part, while this class keeps the full
// holder for the nodes that only a level has.
GameUISubmodule::GameUISubmodule(const GameUIHolder& uiHolder, const GameComponentHolder& components,
                                 GameUISubmoduleCallbacks& callbacks)
    : BaseUISubmodule(uiHolder, callbacks, GameMode::NORMAL),
      _uiHolder(uiHolder),
      _topAreaCanvasGroup(components.topHolderCanvasGroup),
      _shopButtonCanvasGroup(components.shopButtonCanvasGroup),
      _callbacks(callbacks) {}

void GameUISubmodule::OnLevelCreated(const Level& level) {
  ShowLevelNumber(level.level);
  ShowSprite(*_uiHolder.levelDescriptionFlowerImage, Service<FlowerSpriteService>().GetHeaderSprite());
  ShowLevelType(level);
  UpdateButtonVisibility(level.level);
}

void GameUISubmodule::FadeTopAreaCanvasGroup(float alpha, float seconds) {
  for (const auto& group : {_topAreaCanvasGroup, _shopButtonCanvasGroup}) {
    // A fade still under way would compete with the new one for the same alpha.
    group->KillTweens();
    group->Fade(alpha, seconds);
  }
}

void GameUISubmodule::ShowLevelNumber(int levelNumber) {
  const bool isLegendary = Service<SectionService>().GetProgressMode() == ProgressMode::LEGENDARY;
  // The legendary title carries no number, so levelNumber is not used in that mode.
  _uiHolder.levelNumberText->SetText(isLegendary ? Localize("legendaryLevelText")
                                                 : Localize("levelHeaderText", levelNumber));
}

void GameUISubmodule::ShowLevelType(const Level& level) {
  const LevelType type = level.levelType;
  const LevelTypeLook look = LookOf(type);
  _uiHolder.levelDescriptionText->SetText(type == LevelType::OPPOSITE ? Localize("twisterLevelHeaderText")
                                                                      : level.levelTheme);
  _uiHolder.levelDescriptionText->SetEdgeColor(look.edge);
  _uiHolder.levelDescriptionBgImage->SetSprite(look.plate);
  _uiHolder.levelTypeIconBg->SetActive(!look.icon.empty());
  // Sets the sprite and the visibility, so it has to come before the check for the introduction,
  // which may hide the image again.
  ShowLevelTypeIcon(*_uiHolder.levelTypeIconImage, type);
  // The introduction flies the icon in, and its disc stays away until then rather than stand empty.
  if (WillShowIntroPopup(type)) {
    _uiHolder.levelTypeIconBg->SetActive(false);
    _uiHolder.levelTypeIconImage->GetNode().SetActive(false);
  }

  ExtraInfoButtonController& infoButton = *_uiHolder.levelTypeInfoButtonController;
  infoButton.GetNode().SetActive(!look.infoButton.empty());
  // The button is hidden by now, so it needs no new sprite or action.
  if (look.infoButton.empty()) return;
  infoButton.Initialize(look.infoButton, WhileAlive([this, type] {
                          // This button is not wired through OnPress, so it makes the isActive
                          // check itself. The type is captured by value, as the level is only a
                          // reference passed to this call.
                          if (isActive) _callbacks.OnLevelTypeInfoButtonClicked(type, _uiHolder);
                        }));
}

void GameUISubmodule::UpdateButtonVisibility(int levelNumber) {
  const auto hasReached = [&](PlayerPrefKeys firstLevel) {
    // The stored number is the first level with the button: if it is 12, level 11 hides the button
    // and level 12 shows it.
    return levelNumber >= PlayerPrefsManager::GetInt(firstLevel);
  };
  _uiHolder.hintButton->GetNode().SetActive(hasReached(PlayerPrefKeys::HINT_TUTORIAL_LEVEL));
  _uiHolder.secondHintButton->GetNode().SetActive(hasReached(PlayerPrefKeys::SECOND_HINT_TUTORIAL_LEVEL));
  UpdateExtraWordsButtonVisibility();
}

}  // namespace loramel
