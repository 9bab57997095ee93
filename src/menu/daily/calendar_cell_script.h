#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

// One day of the calendar: its number, or a tick when its puzzle is done.
class CalendarCellScript final : public Component {
 public:
  explicit CalendarCellScript(Node& node) : Component(node), _view(node) {}

  void InitializeCalendarDay(int day, int today, bool isPlayed);
  // The tick springs up, and then the particles burst from it.
  void AnimateCalendarCellComplete(ParticleSystem& particles, Action soundAction);

 private:
  struct Nodes : View {
    using View::View;
    Handle<Image> cellBackground = Bind("cellBackground");
    Handle<Image> cellCompletedBg = Bind("cellCompletedBg");
    Handle<Node> tickIcon = Bind("tickIcon");
    Handle<Text> calendarDayText = Bind("calendarDayText");
  };

  void ShowPlayed(bool isPlayed);

  Nodes _view;
};

}  // namespace loramel
