#include "level/transitions/game_to_game_animation.h"

#include "core/services/event_bus.h"
#include "engine/scene/scene.h"
#include "level/board/board_view.h"
#include "level/screen/play_component_holder.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float ARRIVAL_LAG = 0.1f;

Tween Slide(Node& node, float x) { return node.MoveX(x, SLIDE_SECONDS).With(Ease::IN_OUT_QUAD); }

}  // namespace

void AnimateGameToGame(const Owner& owner, const PlayComponentHolder& screen, const Action& replaceBoard,
                       Action onComplete) {
  const Handle<Node> fakeBoardHolder = screen.fakeBoardHolderRectTransform;
  const float offScreen = Scene::Get().WindowSize().x;
  const auto parts = {screen.boardMoverRectTransform, screen.bottomButtonHolderRectTransform};
  for (const auto& part : parts) {
    part->Clone(*part->Parent()).SetParent(*fakeBoardHolder, Keep::WORLD);
    part->SetX(offScreen);
  }
  BoardHolderComponents::DisableForFakeBoard(*fakeBoardHolder);
  replaceBoard();
  Fire<MenuSwipeSoundEvent>();

  const Sequence slide = Sequence(owner).Append(Slide(*fakeBoardHolder, -offScreen));
  for (const auto& part : parts) slide.Insert(ARRIVAL_LAG, Slide(*part, 0));
  slide
      .Call([fakeBoardHolder] {
        fakeBoardHolder->DestroyChildren();
        fakeBoardHolder->SetX(0);
      })
      .OnComplete(std::move(onComplete));
}

}  // namespace loramel
