/*
 * Works out which section and flower stage the player's level falls in and derives the outcome of
 * a level from how that place has moved. The sections come from a remote list chosen by language;
 * when no normal section holds the level, or legendary mode persists, LegendaryService supplies
 * the section. OnLevelEnd compares the new place with _current, which must still describe the time
 * before the level. The list therefore has to be parsed before the player is placed, and the
 * player placed before any bundle is loaded or warmed.
 */
#include "economy/sections/section_service.h"

#include <algorithm>
#include <utility>

#include "core/localization/devad_localization.h"
#include "core/modules/main_scene_reloader.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/game_constants.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/event_bus.h"
#include "core/services/service_locator.h"
#include "economy/sections/background_service.h"
#include "economy/sections/flower_sprite_service.h"
#include "economy/sections/legendary_service.h"
#include "economy/sections/section_list.h"
#include "economy/sections/section_localization_service.h"
#include "economy/stored_list.h"
#include "payloads/core.h"
#include "payloads/economy.h"
#include "platform/ab_switches.h"
#include "platform/bundles/bundle_assets.h"
#include "wordsearch/levels/json_level_loader.h"

namespace loramel {
namespace {

constexpr StoredList UNVIEWED_FLOWERS(PlayerPrefKeys::COLLECTION_UNCHECK_NORMAL_FLOWER_LIST);
// The legendary pictures are fetched while the player is in one of this many last sections.
constexpr int LEGENDARY_LOOKAHEAD = 2;

}  // namespace

SectionService::SectionService()
    : _legendary(Service<LegendaryService>()), _localization(Service<SectionLocalizationService>()) {
  // Parsing comes first because placing the player reads the section list.
  Subscribe<RemoteConfigInitializedEvent>(*this, [this] {
    ParseData();
    InitializeCurrentSectionData();
    _bundles.LoadFallback();
  });
  // A completed fetch refreshes only the lists; _current stays until the player is next placed.
  Subscribe<RemoteConfigFetchCompleteEvent>(*this, &SectionService::ParseData);
  _bundles.LoadFallback();
}

void SectionService::LoaderInit() {
  ParseData();
  InitializeCurrentSectionData();
  LoadCurrentSectionAssetBundle(Occasion::LOAD);
  WarmNextSectionBundle();
}

// Uses the list as last parsed; it does not read the remote value again.
void SectionService::WaitForCurrentSectionLoad(Action onLoaded) {
  InitializeCurrentSectionData();
  _outcome = SectionProgressEnum::NO_CHANGE;
  LoadCurrentSectionAssetBundle(Occasion::LOAD, std::move(onLoaded));
}

// Both the flower texts and the choice of section list depend on the language. _current is not
// placed anew here.
void SectionService::OnLanguageChanged() {
  _localization.UpdateFlowerInfoData();
  ParseData();
}

void SectionService::WarmNextSectionBundle() {
  if (_parsedText.empty()) return;
  // With ten sections, indexes 0 to 7 warm the next normal section, and from 8 on the legendary
  // one is warmed. The signed size keeps the limit negative for a list shorter than the lookahead,
  // instead of wrapping round.
  if (_current->sectionIndex < std::ssize(_sections) - LEGENDARY_LOOKAHEAD) {
    _bundles.Warm(_sections[_current->sectionIndex + 1]->sectionId);
    return;
  }
  _legendary.LegendarySectionBgControl(false);
  _bundles.Warm(_legendary.GetNextLegendarySectionName());
}

void SectionService::SetProgressModeToDefault() {
  _previousProgressMode = std::exchange(_progressMode, ProgressMode::DEFAULT);
}

void SectionService::OnLevelEnd() {
  // Also sets _currentStageIndex and may change the mode, while _current still holds the old
  // place.
  const SectionDataPtr reached = CalculateCurrentSectionData(Occasion::LEVEL_END);
  _outcome = SectionProgressEnum::NO_CHANGE;
  // Read after the calculation above, which can raise this flag itself. While it is set, the
  // player's place is held and no stage or section is completed.
  if (!PlayerPrefsManager::GetBool(PlayerPrefKeys::NEW_LEVELS_ARRIVED_POPUP)) {
    // The section is compared first, since a stage index means nothing across two different
    // sections.
    if (reached->sectionIndex != _current->sectionIndex) {
      CompleteSection(reached);
    } else if (_current->currentStage != _currentStageIndex) {
      CompleteStage();
    }
  }
  // Within the same section only the progress is taken over. After CompleteSection, _current
  // already is the reached section and this changes nothing.
  _current->currentSectionProgress = reached->currentSectionProgress;
}

void SectionService::OnLevelCreated() {
  _outcome = SectionProgressEnum::NO_CHANGE;
  // The completed section's pictures are needed by the menu until this point.
  _bundles.ReleasePrevious();
}

void SectionService::SectionBackgroundAndFlowerControl(const Action& playButtonAction) {
  if (_bundles.CanReplaceFallback(_current->sectionId)) {
    Service<MainSceneReloader>().ReloadMainSceneForSectionPictures(WhileAlive([this] { WarmNextSectionBundle(); }));
  } else {
    Invoke(playButtonAction);
  }
}

int SectionService::GetPlayerLevel() const { return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL); }

SectionData SectionService::GetCurrentOrLastNormalSectionData() const {
  if (_progressMode != ProgressMode::LEGENDARY || _sections.empty()) return *_current;
  // A copy, so that raising the index leaves the shared list entry alone: the last of ten sections
  // has index 9 and is returned with 10.
  SectionData last = *_sections.back();
  ++last.sectionIndex;
  return last;
}

// The index of the current section equals the number of sections before it; the cap keeps
// legendary sections out of the count.
int SectionService::GetTotalClaimedSection() const {
  return std::min(_current->sectionIndex, static_cast<int>(_sections.size()));
}

int SectionService::GetLastLevel() const { return CountLevels(_sections); }

int SectionService::GetLevelCount() const {
  return BoardOrientationABManager::IsVerticalLayout() ? JsonLevelLoader::GetLevelCount() : GetLastLevel();
}

int SectionService::CalculateSetStartingLevel(int sectionNumber) const {
  if (sectionNumber < 1 || sectionNumber > std::ssize(_sections)) return 1;
  // Sums the levels of all earlier sections: after sections of 5 and 10 levels, section 3 starts
  // at level 16. For section 1 the range is empty and the sum 0.
  return 1 + CountLevels({_sections.begin(), _sections.begin() + sectionNumber - 1});
}

SectionData SectionService::CalculateSectionDataForSpecificLevel(int level) {
  // Levels count from 1, but the placement takes the number of levels already passed.
  const SectionDataPtr section = PlaceInSection(_sections, level - 1);
  _currentStageIndex = section ? CalculateFlowerStage(*section) : 0;
  return section ? *section : *_legendary.CalculateLegendarySectionData();
}

SectionProgressData SectionService::GetCurrentSectionProgressData(bool menuProgressMode) const {
  const int count = _current->sectionLevelCount;
  const int progress = _current->currentSectionProgress;
  if (menuProgressMode) {
    // Any standing outcome shows a full bar, because the menu has yet to animate it.
    if (_outcome != SectionProgressEnum::NO_CHANGE) return {count, count};
    // A full section wraps to zero, so 10 of 10 shows as 0 of 10. The test for zero avoids a
    // division by zero.
    return {count != 0 ? progress % count : progress, count};
  }
  // _current is already the next section here, so the full bar needs the level count of the
  // completed one.
  if (_outcome == SectionProgressEnum::SECTION_COMPLETE)
    return {_previous->sectionLevelCount, _previous->sectionLevelCount};
  return {progress, count};
}

SectionProgressData SectionService::GetTutorialPhaseSectionProgressData() const {
  return {_current->currentSectionProgress, _current->sectionLevelCount};
}

bool SectionService::IsFirstStageAfterFlowerChange() const {
  if (_outcome == SectionProgressEnum::NO_CHANGE) return _current->currentStage == 0;
  return _outcome == SectionProgressEnum::SECTION_COMPLETE;
}

// Steps back to the picture before the animation: when stage 3 has just been earned, the menu
// still shows 2.
int SectionService::GetMenuDisplayStage() const {
  if (_outcome == SectionProgressEnum::SECTION_COMPLETE) return PREVIOUS_FLOWER;
  return _outcome == SectionProgressEnum::STAGE_COMPLETE ? _current->currentStage - 1 : _current->currentStage;
}

Vec2 SectionService::GetMenuFlowerInfoButtonPosition(bool current) const {
  const SectionAssetBundle* bundle = GetBundle(current || _outcome != SectionProgressEnum::SECTION_COMPLETE);
  // The vertical coordinate changes sign: a stored (30, -120) becomes (30, 120).
  return bundle ? Vec2(bundle->infoButtonCoordinates.x, -bundle->infoButtonCoordinates.y) : Vec2(0);
}

FlowerInfoData SectionService::GetMenuFlowerInfo() const {
  return _outcome == SectionProgressEnum::SECTION_COMPLETE ? GetCompletedSectionFlowerInfo()
                                                           : GetCurrentSectionFlowerInfo();
}

FlowerInfoData SectionService::GetLocalFlowerInfoData(const std::string& sectionId) const {
  return _localization.GetFlowerInfoData(sectionId);
}

SpritePtr SectionService::GetCurrentSectionBg() const {
  // The legendary picture wins once it is there; until then the section's own bundle serves.
  if (_progressMode == ProgressMode::LEGENDARY && _legendary.GetLegendaryBgSprite())
    return _legendary.GetLegendaryBgSprite();
  const SectionAssetBundle* bundle = GetBundle(true);
  return bundle ? bundle->background : nullptr;
}

SceneryPictures SectionService::GetCurrentSectionScenery() const {
  if (_progressMode == ProgressMode::LEGENDARY && _legendary.GetLegendaryBgSprite())
    return _legendary.GetLegendaryScenery();
  const SectionAssetBundle* bundle = GetBundle(true);
  return bundle ? bundle->scenery : SceneryPictures();
}

SpritePtr SectionService::GetSectionSpriteTexture(bool current) const {
  const SectionAssetBundle* bundle = GetBundle(current);
  return bundle ? bundle->flowerParticleSystemTexture : nullptr;
}

SpritePtr SectionService::GetSingleFlowerParticleTexture(bool current) const {
  const SectionAssetBundle* bundle = GetBundle(current);
  return bundle ? bundle->singleFlowerParticleTexture : nullptr;
}

void SectionService::ParseData() {
  const JsonObjectPtr value = Remote(GameConstants::GetSectionRC(DevadLocalization::GetLowerCaseLanguageCode()));
  // An unchanged text is not parsed again. The text is remembered only after parsing, so a parse
  // that throws is tried again on the next call.
  if (value->StringValue() != _parsedText) {
    _sections = value->Parse([](const JsonObject& list) { return ParseSectionList(list, 0); });
    _parsedText = value->StringValue();
  }
  // Runs even when the normal list is unchanged, and needs its final size.
  _legendary.ParseLegendarySectionData(static_cast<int>(_sections.size()));
}

void SectionService::InitializeCurrentSectionData() {
  // The calculation sets _currentStageIndex as a side effect, which the next line copies into the
  // section.
  _current = CalculateCurrentSectionData(Occasion::LOAD);
  _current->currentStage = _currentStageIndex;
}

SectionDataPtr SectionService::CalculateCurrentSectionData(Occasion occasion) {
  // A stored level of 0 is treated like level 1. The result is null when the level lies past the
  // last section.
  SectionDataPtr section = PlaceInSection(_sections, std::max(0, GetPlayerLevel() - 1));
  // The order matters: StaysInLegendaryMode writes settings and resets the mode, so it may be
  // asked only when a normal section was found.
  if (section && !StaysInLegendaryMode()) {
    _currentStageIndex = CalculateFlowerStage(*section);
    return section;
  }
  EnterLegendaryMode(occasion);
  _legendary.LegendarySectionBgControl(occasion == Occasion::LOAD);
  _currentStageIndex = 0;
  return _legendary.CalculateLegendarySectionData();
}

// Asked when the player's level lies within the normal sections. A legendary player gets there in two ways: an update
// has added levels, which a popup offers, or the language has changed to one with more levels.
bool SectionService::StaysInLegendaryMode() {
  // The stored flag carries legendary mode across a restart, when _progressMode begins as DEFAULT.
  const bool wasLegendary =
      _progressMode == ProgressMode::LEGENDARY || PlayerPrefsManager::GetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE);
  // The same language means that the list itself has grown, so the player stays and the popup is
  // requested. With another language the player moves to the normal section at once.
  if (wasLegendary && PlayerPrefsManager::GetString(PlayerPrefKeys::LEGENDARY_MODE_LANGUAGE) ==
                          DevadLocalization::GetLowerCaseLanguageCode()) {
    PlayerPrefsManager::SetBool(PlayerPrefKeys::NEW_LEVELS_ARRIVED_POPUP, true);
    return true;
  }
  if (wasLegendary) PlayerPrefsManager::SetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE, false);
  _progressMode = ProgressMode::DEFAULT;
  _previousProgressMode = ProgressMode::DEFAULT;
  return false;
}

void SectionService::EnterLegendaryMode(Occasion occasion) {
  // Must be worked out before the mode and the stored flag are overwritten below.
  const bool isNew =
      _progressMode == ProgressMode::DEFAULT || !PlayerPrefsManager::GetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE);
  // Only a level end counts as reaching the mode; a load merely restores it.
  if (isNew && occasion == Occasion::LEVEL_END)
    PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::LEGENDARY_REACHED_COUNT);
  // On a repeated entry the previous mode becomes LEGENDARY too, so the pair DEFAULT then
  // LEGENDARY marks the first one.
  _previousProgressMode = std::exchange(_progressMode, ProgressMode::LEGENDARY);
  PlayerPrefsManager::SetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE, true);
  // StaysInLegendaryMode compares this language later to tell added levels from a language change.
  PlayerPrefsManager::SetString(PlayerPrefKeys::LEGENDARY_MODE_LANGUAGE, DevadLocalization::GetLowerCaseLanguageCode());
}

void SectionService::CompleteStage() {
  _outcome = SectionProgressEnum::STAGE_COMPLETE;
  _current->currentStage = _currentStageIndex;
  Fire(StageCompleteEvent{_currentStageIndex});
}

void SectionService::CompleteSection(SectionDataPtr next) {
  _outcome = SectionProgressEnum::SECTION_COMPLETE;
  // The old section is kept because the menu queries still ask for its texts and level count.
  _previous = std::exchange(_current, std::move(next));
  _current->currentStage = _currentStageIndex;
  // Retired before the load, so that the finished section's pictures remain available as the
  // previous bundle.
  _bundles.RetireCurrent();
  LoadCurrentSectionAssetBundle(Occasion::LEVEL_END);
  if (_progressMode == ProgressMode::LEGENDARY) {
    _legendary.ClaimLegendarySectionAvatar(*_previous);
  } else {
    UNVIEWED_FLOWERS.Append(std::to_string(_previous->sectionIndex));
  }
  Fire<SectionCompleteEvent>();
  WarmNextSectionBundle();
}

void SectionService::LoadCurrentSectionAssetBundle(Occasion occasion, Action onLoaded) {
  _bundles.LoadCurrent(_current->sectionId, [this, occasion, onLoaded = std::move(onLoaded)] {
    // The bundle may be missing. The action and the event below still run, so whoever waits for
    // the load can go on without pictures.
    if (const SectionAssetBundle* bundle = GetBundle(true)) {
      Service<FlowerSpriteService>().LoadCurrentSectionSprites(bundle->flowerStageArray,
                                                               bundle->gameHeaderFlowerSprite);
      // After a level the old scenery stays until the menu's section transition changes it.
      if (occasion == Occasion::LOAD) Service<BackgroundService>().SetBackground();
    }
    Invoke(onLoaded);
    Fire<AssetBundleLoadedEvent>();
  });
}

// The pointer is borrowed from _bundles and may be null; do not keep it beyond a change of
// bundles.
const SectionAssetBundle* SectionService::GetBundle(bool current) const {
  return (current ? _bundles.GetCurrent() : _bundles.GetPrevious()).get();
}

}  // namespace loramel
