#pragma once

#include <string>

#include "economy/sections/section_bundles.h"
#include "economy/sections/section_data.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "payloads/game_modes.h"
#include "payloads/scenery.h"
#include "wordsearch/levels/flower_texts.h"
#include "wordsearch/levels/section_progress.h"

namespace loramel {

class LegendaryService;
class SectionLocalizationService;

// Places the player's level in its section and flower stage, and keeps that section's pictures loaded.
//
// Each level end has an outcome (nothing, a grown flower, a completed section), which stands until the next level is
// created. The menu animates it meanwhile, so the display queries answer for the moment before that animation.
// Past the last section the player is in legendary mode, and stays there when an update adds sections, until the
// new-levels popup leads back.
class SectionService final : public Owner, public SectionProgress {
 public:
  // The display stage right after a section's end, while the completed flower is still on show.
  static constexpr int PREVIOUS_FLOWER = -1;

  SectionService();

  // For the loading screen, once the remote values are fetched. AssetBundleLoadedEvent always follows.
  void LoaderInit();
  // For a reload of the main scene: places the player anew, with no outcome, and loads the pictures.
  void WaitForCurrentSectionLoad(Action onLoaded);
  void OnLanguageChanged();
  void OnSignIn() { OnLanguageChanged(); }
  void WarmNextSectionBundle();
  void SetProgressModeToDefault();

  // Call right after the level counter has risen.
  void OnLevelEnd();
  void OnLevelCreated();
  // Runs the action, unless real pictures can now replace the fallback: then it reloads the main scene instead.
  void SectionBackgroundAndFlowerControl(const Action& playButtonAction);

  int GetPlayerLevel() const;
  SectionProgressEnum GetSectionProgressEnum() const { return _outcome; }
  ProgressMode GetProgressMode() const override { return _progressMode; }
  ProgressMode GetPreviousProgressMode() const { return _previousProgressMode; }

  const SectionData& GetCurrentSectionData() const { return *_current; }
  const std::string& GetCurrentSectionId() const { return _current->sectionId; }
  int GetCurrentSectionIndex() const { return _current->sectionIndex; }
  int GetCurrentSectionStage() const { return _current->currentStage; }
  // The stage that the player's level has earned.
  int GetCurrentFlowerStage() const { return _currentStageIndex; }
  // In legendary mode, the last normal section with its index raised by one.
  SectionData GetCurrentOrLastNormalSectionData() const;
  int GetTotalClaimedSection() const;

  // The normal sections.
  const SectionList& GetSectionDataArray() const { return _sections; }
  int GetLastLevel() const override;
  // How many levels the board layout in use has.
  int GetLevelCount() const;
  // The first level of a section counted from 1; level 1 when there is no such section.
  int CalculateSetStartingLevel(int sectionNumber) const;
  // Also updates that section's progress and the earned stage, but never the mode.
  SectionData CalculateSectionDataForSpecificLevel(int level);

  SectionProgressData GetCurrentSectionProgressData(bool menuProgressMode) const;
  SectionProgressData GetTutorialPhaseSectionProgressData() const;
  bool IsFirstStageBeforeFlowerChange() const { return GetMenuDisplayStage() == 0; }
  bool IsFirstStageAfterFlowerChange() const;
  int GetMenuDisplayStage() const;
  Vec2 GetMenuFlowerInfoButtonPosition(bool current) const;

  FlowerInfoData GetCurrentSectionFlowerInfo() const { return GetLocalFlowerInfoData(_current->sectionId); }
  FlowerInfoData GetCompletedSectionFlowerInfo() const { return GetLocalFlowerInfoData(_previous->sectionId); }
  FlowerInfoData GetMenuFlowerInfo() const;
  FlowerInfoData GetLocalFlowerInfoData(const std::string& sectionId) const;

  // Null while the bundle is missing. `current` false asks for the section just completed.
  SpritePtr GetCurrentSectionBg() const;
  // The same scenery in every composition, the portrait one first; all null while the bundle is missing.
  SceneryPictures GetCurrentSectionScenery() const;
  SpritePtr GetSectionSpriteTexture(bool current) const;
  SpritePtr GetSingleFlowerParticleTexture(bool current) const;

 private:
  enum class Occasion { LOAD, LEVEL_END };

  void ParseData();
  void InitializeCurrentSectionData();
  SectionDataPtr CalculateCurrentSectionData(Occasion occasion);
  bool StaysInLegendaryMode();
  void EnterLegendaryMode(Occasion occasion);
  void CompleteStage();
  void CompleteSection(SectionDataPtr next);
  void LoadCurrentSectionAssetBundle(Occasion occasion, Action onLoaded = {});
  const SectionAssetBundle* GetBundle(bool current) const;

  LegendaryService& _legendary;
  SectionLocalizationService& _localization;
  SectionBundles _bundles;

  SectionList _sections;
  std::string _parsedText;
  SectionDataPtr _current = std::make_shared<SectionData>();
  SectionDataPtr _previous = _current;
  int _currentStageIndex = 0;
  SectionProgressEnum _outcome = SectionProgressEnum::NO_CHANGE;
  ProgressMode _progressMode = ProgressMode::DEFAULT;
  ProgressMode _previousProgressMode = ProgressMode::DEFAULT;
};

}  // namespace loramel
