#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "events/daily_tasks/daily_task_manager.h"
#include "widgets/bars/progress_bar_controller.h"

namespace loramel {

// One task's row in the panel. It begins as the player last saw it.
class DailyTaskPanelMissionItem final : public Component {
 public:
  static constexpr std::string_view TEMPLATE = "Popups/DailyTaskPanel/MissionItem";

  DailyTaskPanelMissionItem(Node& node, DailyTaskStatus status);

  const DailyTaskStatus& Status() const { return _status; }

  Tween Enter();
  // Catches up with the task's progress. `flyCoins` is told from where the coins of a completed task set off.
  Sequence PlayProgressAnimation(std::function<void(Vec2)> flyCoins);

 private:
  struct Parts : View {
    using View::View;
    Handle<CanvasGroup> canvasGroup = Bind("");
    Handle<Image> baseTableImage = Bind("");
    Handle<Image> missionImage = Bind("missionImage");
    Handle<Text> missionInfoText = Bind("missionInfoText");
    Handle<ProgressBarController> progressBar = Attach<ProgressBarController>("progressBar");
    Handle<Node> reward = Bind("reward");
    Handle<Node> tick = Bind("tick");
    Handle<ParticleSystem> tickHitParticle = Bind("tickHitParticle");
  };

  const Parts _view;
  const DailyTaskStatus _status;
};

// Shows a hidden tick by letting it spring up from nothing.
Tween TickAppear(Node& tick);

}  // namespace loramel
