#include "economy/sections/background_service.h"

#include "core/services/event_bus.h"
#include "core/services/service_locator.h"
#include "economy/sections/section_service.h"
#include "payloads/economy.h"

namespace loramel {

void BackgroundService::SetBackground() {
  _currentBgSprite = Service<SectionService>().GetCurrentSectionBg();
  _currentWideBgSprite = Service<SectionService>().GetCurrentSectionWideBg();
  Fire(ChangeBackgroundEvent{_currentBgSprite, _currentWideBgSprite});
}

}  // namespace loramel
