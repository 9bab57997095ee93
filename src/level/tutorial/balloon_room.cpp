#include "level/tutorial/balloon_room.h"

#include "popups/tutorial/tutorial_balloon_controller.h"

namespace loramel {
namespace {

// Between a balloon and what it must leave uncovered.
constexpr float GAP = 24;
// Under the list, for the arrow that points up at it.
constexpr float GAP_UNDER_LIST = 60;
constexpr float STEP_SECONDS = 0.3f;

Rect Union(Rect a, const Rect& b) {
  a.min = glm::min(a.min, b.min);
  a.max = glm::max(a.max, b.max);
  return a;
}

// With its close button, which stands out of its lower corner.
Rect BoundsOf(const Node& balloon) {
  Rect bounds = balloon.WorldBounds();
  if (const Node* close = balloon.Find("closeButton"); close && close->IsActiveInHierarchy()) {
    bounds = Union(bounds, close->WorldBounds());
  }
  return bounds;
}

float FreeAbove(const BalloonRoom& room) {
  return std::max(room.header->WorldBounds().min.y - GAP - room.theme->WorldBounds().max.y, 0.0f);
}

float FreeBelow(const BalloonRoom& room, const Node& block) {
  return std::max(block.WorldBounds().min.y - GAP - room.buttons->WorldBounds().max.y, 0.0f);
}

// Sinks `block` by up to what the buttons leave free, and then shrinks it towards its sunken bottom, until its top
// stands `need` lower. False where that would shrink it too far.
bool Lower(SteppedAside& aside, const BalloonRoom& room, Node& block, float need, const Owner& owner) {
  if (need <= 0) return true;
  const Rect bounds = block.WorldBounds();
  const float sink = std::min(need, FreeBelow(room, block));
  const float scale = (bounds.Height() - (need - sink)) / bounds.Height();
  if (scale < SteppedAside::MIN_SCALE) return false;
  const float pivot = block.WorldPosition().y;
  aside.Step(block, bounds.min.y - sink - pivot - scale * (bounds.min.y - pivot), scale, STEP_SECONDS, owner);
  return true;
}

bool IsWhole(const BalloonRoom& room) {
  return room.theme && room.header && room.boardGroup && room.board && room.list && room.buttons;
}

}  // namespace

BalloonRoom BalloonRoom::Of(const View& screen) {
  return {screen.BindOptional("levelInfoHolder"),  screen.BindOptional("topHolder"),
          screen.BindOptional("boardGroupHolder"), screen.BindOptional("board"),
          screen.BindOptional("wordDisplayBg"),    screen.BindOptional("bottomButtonHolder")};
}

bool MakeRoomUnderTheme(SteppedAside& aside, const BalloonRoom& room, TutorialBalloonController& balloon,
                        const Owner& owner) {
  if (!IsWhole(room)) return false;
  const Rect hanging = BoundsOf(balloon.GetNode());
  if (room.theme->IsUnder(*room.boardGroup)) {
    // The list, with the theme on it, rises first into the sky up to the header; the board makes the rest of the room.
    const float lowered = room.list->WorldBounds().min.y - GAP_UNDER_LIST - hanging.max.y;
    const float need = room.board->WorldBounds().max.y + GAP - (hanging.min.y + lowered);
    const float rise = std::clamp(need, 0.0f, FreeAbove(room));
    if (!Lower(aside, room, *room.board, need - rise, owner)) return false;
    if (rise > 0) aside.Step(*room.list, rise, 1, STEP_SECONDS, owner);
    // It hangs where the list is going, and from the list itself once that is there.
    balloon.HangBelow(*room.list, GAP_UNDER_LIST - rise);
    if (rise > 0) {
      Delay(owner, STEP_SECONDS, [hanger = Handle<TutorialBalloonController>(balloon), list = room.list] {
        if (hanger && list) hanger->HangBelow(*list, GAP_UNDER_LIST);
      });
    }
    return true;
  }
  const float need = room.boardGroup->WorldBounds().max.y + GAP - hanging.min.y;
  const float rise = std::clamp(need, 0.0f, FreeAbove(room));
  if (!Lower(aside, room, *room.boardGroup, need - rise, owner)) return false;
  if (rise > 0) aside.Step(*room.theme, rise, 1, STEP_SECONDS, owner);
  return true;
}

bool MakeRoomOverBoard(SteppedAside& aside, const BalloonRoom& room, const Node& balloon, const Owner& owner) {
  if (!IsWhole(room) || room.theme->IsUnder(*room.boardGroup)) return false;
  const float need = BoundsOf(balloon).max.y + GAP - room.theme->WorldBounds().min.y;
  if (need <= 0) return true;
  const float rise = std::min(need, FreeAbove(room));
  const float sink = need - rise;
  if (sink > FreeBelow(room, *room.boardGroup)) return false;
  if (rise > 0) aside.Step(*room.theme, rise, 1, STEP_SECONDS, owner);
  if (sink > 0) aside.Step(*room.boardGroup, -sink, 1, STEP_SECONDS, owner);
  return true;
}

}  // namespace loramel
