/*
 * Registers the core components as template parts, then prepares the fonts: texts are translated
 * through DevadLocalization, one font name becomes an alias of "Black", and inline pictures are
 * added for the coin and for each weekend theme, under its name.
 */
#include "app/presentation.h"

#include "core/localization/devad_localization.h"
#include "core/ui/core_components.h"
#include "engine/engine.h"
#include "events/weekend/weekend_event_theme_manager.h"

namespace loramel {

void SetUpPresentation(Engine& engine) {
  RegisterCoreComponents(engine.templates);

  engine.fonts.SetTranslator(DevadLocalization::GetLocalizedText);
  engine.fonts.AddAlias("Roboto-ExtraBold SDF", "Black");
  engine.fonts.AddInlineSprite("0", {.picture = "icons/coin", .size = Vec2(0.84f), .margin = 0});
  for (const WeekendEventTheme& theme : WeekendEventThemeManager::GetThemes()) {
    engine.fonts.AddInlineSprite(std::string(theme.name), {.picture = std::string(theme.iconSprite)});
  }
}

}  // namespace loramel
