#pragma once

#include "core/popups/popup_manager.h"
#include "support/core_fixture.h"

namespace loramel {

// The core services and a popup manager over a bare main scene.
class PopupFixture : public CoreFixture {
 protected:
  PopupFixture() { LoadMainScene(); }

  void LoadMainScene() {
    engine.scene.ClearStage();
    popups.InitializeProperties(GlobalComponentHolder(Build(R"(
      anchor: stretch
      children:
        - {name: transitionCanvas, anchor: stretch}
        - {name: panelHolderWithoutSafeArea, anchor: stretch}
        - {name: panelHolderWithSafeArea, safeArea: {}}
        - {name: fadePanel, anchor: stretch, active: false, image: {color: "#141B3CC0"}, tapArea: {}}
        - {name: popupHolderWithoutSafeArea, anchor: stretch}
        - {name: popupHolderWithSafeArea, safeArea: {}}
        - {name: tutorialHolderWithoutSafeArea, anchor: stretch}
        - {name: tutorialHolderWithSafeArea, safeArea: {}}
        - {name: claimHolder, anchor: stretch}
    )")));
  }

  using CoreFixture::Tap;
  // Taps the middle of the stage's node of that name.
  void Tap(std::string_view path) { Tap(View(Stage()).NodeAt(path).WorldCenter()); }

  PopupManager& popups = RegisterService<PopupManager>();
};

}  // namespace loramel
