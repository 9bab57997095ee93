/*
 * Answers two questions about how levels look, each from a remote value that one reader turns into
 * on or off. The font switch is read when first asked for and cached until the subscription clears
 * it. The layout switch is copied into a shared record only by `ControlABOnLevelStart`, so a
 * remote change waits for the next call.
 */
#include "platform/ab_switches.h"

#include "core/localization/devad_localization.h"
#include "core/remote/remote_config_manager.h"

namespace loramel {
namespace {

struct OrientationSwitch {
  bool isVertical = false;
};

// A malformed remote value reads as the shipped default, which is off.
template <class Reader>
bool IsOn(RC key, Reader read) {
  try {
    return read(*Remote(key));
  } catch (const Error& error) {
    ReportRecovered(NameOf(key), error.what());
    return false;
  }
}

}  // namespace

GameplayFontConfig::GameplayFontConfig() {
  SubscribeToRemoteConfig(*this, [this] { _isMediumFontActive.reset(); });
}

bool GameplayFontConfig::IsMediumFontActive() {
  // Before the remote service exists the answer is off but not cached, so a later call still reads
  // the remote value.
  if (!_isMediumFontActive && FindService<RemoteConfigManager>()) {
    _isMediumFontActive = IsOn(RC::gameplay_font_key, [](const JsonObject& value) { return value.Flag("isActive"); });
  }
  return _isMediumFontActive.value_or(false);
}

void BoardOrientationABManager::ControlABOnLevelStart() {
  LazyService<OrientationSwitch>().isVertical =
      IsOn(RC::board_orientation_ab_parameter, [](const JsonObject& value) { return value.IntValue() == 1; });
}

bool BoardOrientationABManager::IsVerticalLayout() {
  return LazyService<OrientationSwitch>().isVertical && DevadLocalization::IsLanguageSelected(DevadLanguage::ENGLISH);
}

}  // namespace loramel
