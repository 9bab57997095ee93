/*
 * Opens the debug panel on F12, keeps the game's current time showing in it, and on Done has the
 * fields' numbers stored before the main scene is rebuilt from them.
 */
#include "app/debug/admin_panel.h"

#include "app/debug/admin_changes.h"
#include "app/main_scene.h"
#include "core/clock/date_time_extensions.h"
#include "core/modules/main_scene_reloader.h"
#include "core/popups/popup_manager.h"
#include "core/services/game_loop.h"
#include "economy/sections/section_service.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/text/text_field.h"
#include "host/ad_service.h"
#include "host/host.h"

namespace loramel {

void AdminPanel::ListenForKey() {
  auto& popups = Service<PopupManager>();
  Input::Get().onKey.Subscribe(popups, [&popups](Key key) {
    // Ignored while the main scene is not loaded, and while the panel is open, so that a second
    // press does not stack another.
    if (key != Key::F12 || !Service<MainScene>().IsLoaded() || popups.IsPopupOpened<AdminPanel>()) return;
    popups.OpenPopup<AdminPanel>();
  });
}

void AdminPanel::Initialize() {
  _view.doneButton->AddListener(*this, &AdminPanel::DoneButtonClicked);
  _view.adDebuggerButton->AddListener(*this, [] { Host::Get().ads->ShowDebugger(); });
}

void AdminPanel::Open() {
  _view.maxLevelText->SetText(fmt::format("Max Level: {}", Service<SectionService>().GetLevelCount()));
  SetLocalTimeText();
  Service<GameLoop>().Subscribe(Phase(), [this](float) { SetLocalTimeText(); });
}

void AdminPanel::SetLocalTimeText() {
  _view.localTimeText->SetText(DateTimeExtensions::Now().ToString("dd.MM.yyyy HH:mm:ss"));
}

void AdminPanel::DoneButtonClicked() {
  ApplyAdminChanges([this](std::string_view name) {
    // Fields are found by the names in the change tables, so a name there must match one in the
    // panel's layout.
    const Handle<TextField> field = _view.Bind(name);
    return ParseInt(Trim(field->GetText()));
  });
  // The changes are stored while the fields can still be read. The reload and the warming come
  // last, so that they meet the new level.
  ClosePopup();
  Service<MainSceneReloader>().ReloadMainScene();
  Service<SectionService>().WarmNextSectionBundle();
}

}  // namespace loramel
