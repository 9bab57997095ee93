#pragma once

#include "engine/base/owner.h"

namespace loramel {

// Rebuilds everything that belongs to the main scene (popups, modules, screens) while the services live on. Nothing is
// torn down before the current section has loaded. The app registers the service.
class MainSceneReloader {
 public:
  virtual ~MainSceneReloader() = default;

  // `onCleared` runs when the old scene has been torn down, before the new one is built.
  virtual void ReloadMainScene(Action onCleared = nullptr) = 0;
  virtual void ReloadMainSceneForLanguageChange() = 0;
  // After newer progress from the server has been applied.
  virtual void ReloadMainSceneForSignIn() = 0;
  // Behind the loading panel.
  virtual void ReloadMainSceneForNewLevels() = 0;
  // Behind the loading panel too, when a section's own pictures replace the fallback.
  virtual void ReloadMainSceneForSectionPictures(Action onReloaded) = 0;
};

}  // namespace loramel
