#include "level/transitions/game_to_game_animation.h"

#include "core/services/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "level/board/board_view.h"
#include "level/screen/play_component_holder.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float SLIDE_SECONDS = 0.2f;
// The header turns to the new level as the new board takes the middle of the screen from the old one.
constexpr float HEADER_TURNS_AT = SLIDE_SECONDS / 2;

Tween Slide(Node& node, float x) { return node.MoveX(x, SLIDE_SECONDS).With(Ease::IN_OUT_QUAD); }

// What the header reads before `change`, for the texts that `change` rewrites, which are put back as they were.
std::vector<std::pair<Handle<Text>, std::string>> KeepTexts(Node& header, const Action& change) {
  std::vector<std::pair<Handle<Text>, std::string>> before;
  for (Text* text : header.GetInSubtree<Text>()) before.emplace_back(*text, text->GetText());
  change();
  std::vector<std::pair<Handle<Text>, std::string>> after;
  for (auto& [text, old] : before) {
    if (!text || text->GetText() == old) continue;
    after.emplace_back(text, text->GetText());
    text->SetText(old);
  }
  return after;
}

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
  auto newHeader = KeepTexts(screen.topHolderCanvasGroup->GetNode(), replaceBoard);
  Fire<MenuSwipeSoundEvent>();

  // The two boards move as one strip, a window's width apart, so that one of them is always on the screen.
  const Sequence slide = Sequence(owner).Append(Slide(*fakeBoardHolder, -offScreen));
  for (const auto& part : parts) slide.Insert(0, Slide(*part, 0));
  slide
      .CallAt(HEADER_TURNS_AT,
              [newHeader = std::move(newHeader)] {
                for (const auto& [text, now] : newHeader) {
                  if (text) text->SetText(now);
                }
              })
      .Call([fakeBoardHolder] {
        fakeBoardHolder->DestroyChildren();
        fakeBoardHolder->SetX(0);
      })
      .OnComplete(std::move(onComplete));
}

}  // namespace loramel
