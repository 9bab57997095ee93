/*
 * Looks up the home page's nodes and components once, by name, and keeps handles to them for the
 * code that fills and listens to the page. Plain parts are bound by the member initializers, and
 * event buttons are attached afterwards in the constructor. AttachEventButton puts each of its
 * buttons into `eventButtons`, so that users can treat them alike, whether or not a typed handle
 * is kept too.
 */
#pragma once

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "events/shared/menu_event_button.h"
#include "widgets/coins/coin_counter.h"

namespace loramel {

// Declarations are enough for the handles below; the full types are needed only where the buttons
// are attached or used.
class DailyTaskButtonScript;
class DailyWordMasterQuestButtonScript;
class SpinWheelButtonScript;
class WeeklyContestButton;
class VersusEventButtonScript;

// The buttons of the home page.
struct MenuUIHolder : View {
  explicit MenuUIHolder(Node& homePage);

  Handle<Node> topButtonHolder = Bind("topButtonHolder");
  Handle<Node> leftButtonHolder = Bind("leftButtonHolder");
  Handle<Node> rightButtonHolder = Bind("rightButtonHolder");

  Handle<DevadButton> playButton = Bind("playButton");
  Handle<DevadButton> settingsButton = Bind("settingsButton");
  Handle<DevadButton> profileButton = Bind("profileButton");
  Handle<DevadButton> shopButton = Bind("shopButton");
  // Sits on the shop button's own node.
  Handle<CoinCounter> coinCounter = Attach<CoinCounter>("shopButton");
  Handle<DevadButton> extraWordsButton = Bind("extraWordsButton");
  Handle<DevadButton> noAdsButton = Bind("noAdsButton");
  Handle<Node> profileExclamationBadge = Bind("profileButton/badge");
  Handle<Node> levelProgressHolder = Bind("levelProgress");

  Handle<DailyWordMasterQuestButtonScript> dailyWordMasterQuestButtonScript;
  Handle<DailyTaskButtonScript> dailyTaskButtonScript;
  Handle<SpinWheelButtonScript> spinWheelButtonScript;
  Handle<WeeklyContestButton> weeklyContestButton;
  Handle<VersusEventButtonScript> versusEventButtonScript;
  // In the order in which they show their gains.
  std::vector<Handle<MenuEventButton>> eventButtons;

 private:
  // T must be complete where this is used, and its handle must convert to a MenuEventButton
  // handle.
  template <class T>
  Handle<T> AttachEventButton(std::string_view name) {
    Handle<T> button = Attach<T>(name);
    eventButtons.push_back(button);
    return button;
  }
};

}  // namespace loramel
