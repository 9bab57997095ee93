/*
 * Runs the loading screen as one routine that fills the bar in two stages and then asks for the
 * main scene. Three events each clear a flag that the routine waits on, and they are subscribed to
 * before it starts, so that an early one is not missed. The remote config's start holds back the
 * stored defaults and the delayed services, its fetch holds back the sections, and the asset
 * bundle and the consent request hold back the end.
 */
#include "app/loader_script.h"

#include "app/main_scene.h"
#include "app/prewarm.h"
#include "app/service_locator_initializer.h"
#include "app/stored_defaults.h"
#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/sections/section_localization_service.h"
#include "economy/sections/section_service.h"
#include "host/device.h"
#include "host/host.h"
#include "menu/home/scenery_fit.h"
#include "payloads/core.h"
#include "payloads/economy.h"
#include "platform/ab_switches.h"
#include "platform/ads/mediation_manager.h"
#include "platform/application_shortcuts.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {
namespace {

constexpr float FIRST_WAIT_SECONDS = 0.1f;
constexpr float FIRST_BAR_FILL = 0.3f;
constexpr float FIRST_BAR_SECONDS = 1;
constexpr float SECOND_BAR_SECONDS = 2;
// How long a fetch is waited for once the bar is full.
constexpr float FETCH_PATIENCE_SECONDS = 2;
// The game is not ready just because the bar is full.
constexpr int MAX_PERCENT = 99;
// The tips' keys run from tipText1 to tipText11, so adding or removing one means changing this
// too.
constexpr int TIP_COUNT = 11;

}  // namespace

LoaderScript::LoaderScript(Node& node) : Component(node), _view(node) {
  DevadLocalization::InitLanguage(Host::Get().device->info.locale);
  // Needs the language chosen by the line above.
  PlayerPrefsManager::SetDefault(PlayerPrefKeys::LEGENDARY_MODE_LANGUAGE,
                                 DevadLocalization::GetLowerCaseLanguageCode());

  _view.scenery->GetNode().Add<SceneryFit>().ShowArt(
      {"brand/loading_background", "brand/loading_background_tall", "brand/loading_background_square",
       "brand/loading_background_landscape", "brand/loading_background_wide", "brand/loading_background_panorama"});
  Subscribe<AssetBundleLoadedEvent>(*this, [this] { _waitingAssetBundle = false; });
  Subscribe<RemoteConfigInitializedEvent>(*this, [this] { _waitingRCInitialize = false; });
  Subscribe<RemoteConfigFetchCompleteEvent>(*this, [this] { _waitingRCFetchComplete = false; });
  StartRoutine(*this, Load());
}

Routine LoaderScript::Load() {
  co_await Seconds(FIRST_WAIT_SECONDS);
  FillBar(FIRST_BAR_FILL, FIRST_BAR_SECONDS).With(Ease::LINEAR);
  ShowTip();
  co_await Until([this] { return !_waitingRCInitialize; });

  // The defaults go in before the delayed services start, so that these find them in place.
  WriteStoredDefaults();
  ServiceLocatorInitializer::InitializeDelayed();
  // Runs beside this routine and is not awaited, so the loading does not wait for it to end.
  StartRoutine(*this, Prewarm());
  const Tween secondBar = FillBar(1, SECOND_BAR_SECONDS);
  Service<DictionaryService>().LoadDictionary(DevadLocalization::GetLanguageCode());

  // Only from here on, however quick the fetch was: placing the player in a section needs the stored defaults.
  Delay(*this, SECOND_BAR_SECONDS + FETCH_PATIENCE_SECONDS, [this] { _waitingRCFetchComplete = false; });
  // Passes at once if the fetch has already ended, and otherwise at the latest about 4 s after the
  // second bar began, when the delay clears the same flag. What follows therefore also runs
  // without a finished fetch.
  co_await Until([this] { return !_waitingRCFetchComplete; });
  OnRemoteFetchComplete();

  co_await secondBar;
  // Unlike the fetch, neither this wait nor the next has a time limit here.
  co_await Until([this] { return !_waitingAssetBundle; });
  co_await Until([] { return !Service<MediationManager>().IsConsentRequestInFlight(); });
  Service<ApplicationShortcuts>().PushShortcuts();
  // Only a request: the app loads the scene when the engine reports that it has settled.
  Service<MainScene>().RequestLoad();
}

Tween LoaderScript::FillBar(float fill, float seconds) {
  // Stops the motion before it, which may still be running when the second stage begins, so that
  // two never move the bar at once.
  _barMotion.Kill();
  _barMotion = _view.progressBarImage->FillTo(fill, seconds).OnUpdate([this] {
    const int percent = std::min(RoundToInt(_view.progressBarImage->Fill() * 100), MAX_PERCENT);
    _view.progressBarPercentageText->SetText(fmt::format("{}%", percent));
  });
  return _barMotion;
}

void LoaderScript::ShowTip() {
  // A negative count would give a negative remainder and a key that does not exist. With 25
  // launches, 25 % 11 + 1 picks tipText4.
  const int launches = std::max(PlayerPrefsManager::GetInt(PlayerPrefKeys::APP_OPEN_COUNT), 0);
  _view.loadingInfoText->SetKey(fmt::format("tipText{}", launches % TIP_COUNT + 1));
}

void LoaderScript::OnRemoteFetchComplete() {
  DevadAssetBundleManager::Init();
  BoardOrientationABManager::Initialize();
  Service<SectionLocalizationService>().Init(*this);
  Service<SectionService>().LoaderInit();
}

}  // namespace loramel
