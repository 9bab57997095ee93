/*
 * Implements the MainSceneReloader interface and is registered under it, so that callers need to
 * know only the interface to have the scene rebuilt.
 */
#pragma once

#include "core/modules/main_scene_reloader.h"

namespace loramel {

class SceneReloader final : public MainSceneReloader {
 public:
  void ReloadMainScene(Action onCleared = nullptr) override;
  void ReloadMainSceneForLanguageChange() override;
  void ReloadMainSceneForSignIn() override;
  void ReloadMainSceneForNewLevels() override;
  void ReloadMainSceneForSectionPictures(Action onReloaded) override;
};

}  // namespace loramel
