/*
 * Rebuilds the main scene for whatever has changed under it: language, account, levels or section
 * pictures. Each entry point first brings its own data up to date and then goes through
 * ReloadMainScene, which waits for the current section, empties the stage and leaves a request
 * with MainScene.
 */
#include "app/scene_reloader.h"

#include "app/main_scene.h"
#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/daily_flowers/daily_flower_service.h"
#include "economy/sections/section_service.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "payloads/system_popups.h"
#include "platform/ads/mediation_manager.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {
namespace {

void LoadLanguageData() {
  Service<DailyFlowerService>().EditFlowerData();
  Service<DictionaryService>().LoadDictionary(DevadLocalization::GetLanguageCode());
  // Only the lasting part of the scene needs new texts, since the stage is about to be rebuilt.
  Text::Retranslate(Scene::Get().Lasting());
}

}  // namespace

void SceneReloader::ReloadMainScene(Action onCleared) {
  Service<MediationManager>().HideBanner(false);
  Service<MediationManager>().InitializeAdFormats();
  // The wait may outlast this call, so the callback keeps its own copy of the action.
  Service<SectionService>().WaitForCurrentSectionLoad([onCleared] {
    Service<PopupManager>().ClearPopupList();
    // The modules go with the stage. Nothing is drawn before the new scene stands, later in this frame.
    Scene::Get().ClearStage();
    // The week may have turned while the scene stood.
    if (auto* contest = FindService<WeeklyContestManager>()) contest->Refresh();
    // This only sets a flag, so onCleared runs while the stage is empty and before the new scene
    // exists.
    Service<MainScene>().RequestLoad();
    Invoke(onCleared);
  });
}

void SceneReloader::ReloadMainSceneForLanguageChange() {
  // Extra words found in the previous language do not carry over.
  PlayerPrefsManager::SetString(PlayerPrefKeys::FOUND_EXTRA_WORDS, "");
  Service<SectionService>().OnLanguageChanged();
  LoadLanguageData();
  ReloadMainScene();
}

void SceneReloader::ReloadMainSceneForSignIn() {
  Service<SectionService>().OnSignIn();
  LoadLanguageData();
  ReloadMainScene();
  Service<SectionService>().WarmNextSectionBundle();
}

void SceneReloader::ReloadMainSceneForNewLevels() { ReloadMainSceneForSectionPictures(nullptr); }

// The action is handed on as onCleared, so it runs before the new scene is built.
void SceneReloader::ReloadMainSceneForSectionPictures(Action onReloaded) {
  Fire<OpenLoadingPanelEvent>();
  ReloadMainScene(std::move(onReloaded));
}

}  // namespace loramel
