#pragma once

#include "engine/scene/component.h"

namespace loramel {

// What the menu lends an event's button when it is clicked.
struct MenuEventButtonHost {
  // Locks the menu, and gives the close action that unlocks it for the popup that is about to open.
  std::function<Action()> BeginPopup;
  // Starts the next level, for a popup with a play button of its own.
  Action Play;
};

// A live event's button beside the menu's flower: the component next to the `DevadButton` at the root of its template.
// It shows and hides its own node, and the column closes up around it.
class MenuEventButton : public Component {
 public:
  using Component::Component;

  // When the menu is built.
  virtual void Initialize() = 0;
  // When the menu starts after a finished level.
  virtual void OnLevelEnd() = 0;
  virtual void OnClicked(const MenuEventButtonHost& host) = 0;

  // The menu's buttons have slid back in after a level, so one that has just become available may join them.
  virtual void AppearButton() {}
  // The menu has come to rest, or is leaving. A button that sparkles does so only in between.
  virtual void SetParticleAllowed(bool /*allowed*/) {}

  // Whether the player has made progress that the button has yet to show.
  virtual bool HasGain() const { return false; }
  virtual void ItemGainAnimation() {}
  // Once after a finished level of the main sequence, as the gains begin to show.
  virtual void OnLevelEndGainsShown() {}
};

}  // namespace loramel
