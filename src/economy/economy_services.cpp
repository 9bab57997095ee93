/*
 * Registers the economy's services in an order that their constructors depend on, so a line can't
 * be moved freely.
 */
#include "economy/economy_services.h"

#include "core/services/service_locator.h"
#include "economy/daily_flowers/daily_flower_service.h"
#include "economy/inventory/consumable_discount_service.h"
#include "economy/inventory/inventory_service.h"
#include "economy/rewards/reward_service.h"
#include "economy/schedule/level_event_service.h"
#include "economy/sections/background_service.h"
#include "economy/sections/flower_sprite_service.h"
#include "economy/sections/legendary_service.h"
#include "economy/sections/section_localization_service.h"
#include "economy/sections/section_service.h"

namespace loramel {

void RegisterEconomyServices() {
  RegisterService<LegendaryService>();
  RegisterService<SectionLocalizationService>();
  RegisterService<SectionService>();
  // Must stay ahead of InventoryService, whose constructor looks this service up and keeps a
  // reference to it.
  RegisterService<ConsumableDiscountService>();
  RegisterService<InventoryService>();
  RegisterService<BackgroundService>();
  RegisterService<FlowerSpriteService>();
  RegisterService<RewardService>();
  RegisterService<LevelEventService>();
  // Its constructor subscribes to the event that the remote values are initialised, and its flower
  // list is filled only by that event.
  RegisterService<DailyFlowerService>();
}

}  // namespace loramel
