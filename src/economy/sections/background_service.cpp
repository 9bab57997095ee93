/*
 * Takes the current scenery from SectionService, storing it before the event fires so that
 * listeners calling the getters meet the new pictures.
 */
#include "economy/sections/background_service.h"

#include "core/services/event_bus.h"
#include "core/services/service_locator.h"
#include "economy/sections/section_service.h"
#include "payloads/economy.h"

namespace loramel {

void BackgroundService::SetBackground() {
  _currentScenery = Service<SectionService>().GetCurrentSectionScenery();
  Fire(ChangeBackgroundEvent{_currentScenery});
}

}  // namespace loramel
