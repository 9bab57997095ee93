#include "widgets/tap_to_skip/level_end_tap_to_skip_text.h"

#include "core/services/service_locator.h"
#include "engine/text/text.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

namespace loramel {
namespace {

constexpr float FADE_SECONDS = 0.2f;
// Of its own size, at which it still reads in a narrow room.
constexpr float SMALLEST_SHARE = 0.5f;

}  // namespace

LevelEndTapToSkipText::LevelEndTapToSkipText(Node& node)
    : Component(node),
      _canvasGroup(node.GetOrAdd<CanvasGroup>()),
      _text(node.Get<Text>()),
      _restPosition(node.Position()),
      _restSize(node.Size()),
      _restFontSize(_text->GetFontSize()) {
  auto& service = Service<LevelEndTapToSkipService>();
  service.TextVisibleChanged.Subscribe(*this, [this](bool visible) { OnTextVisibleChanged(visible); });
  service.TextDropped.Subscribe(*this, [this] {
    _canvasGroup->KillTweens();
    _canvasGroup->SetAlpha(0);
  });
  _canvasGroup->SetAlpha(service.IsTextVisible() ? 1 : 0);
}

// It takes its place as it starts to show, and keeps it while it shows, though the screen below it changes.
void LevelEndTapToSkipText::OnTextVisibleChanged(bool visible) {
  if (visible && _canvasGroup->Alpha() <= 0) TakePlace();
  _canvasGroup->KillTweens();
  _canvasGroup->Fade(visible ? 1 : 0, FADE_SECONDS);
}

// The first room that its line fits in height: the gap below the board at its full width, or else the gap between the
// buttons, where it wraps and shrinks to the room's width.
void LevelEndTapToSkipText::TakePlace() {
  Node& node = GetNode();
  node.SetPosition(_restPosition);
  node.SetSize(_restSize);
  _text->SetWrap(false);
  _text->SetFontSize(_restFontSize);
  if (!node.Parent()) return;
  const auto& rooms = Service<LevelEndTapToSkipService>().TextRooms();
  const auto room = std::ranges::find_if(
      rooms, [&](const Rect& room) { return room.Height() >= node.WorldBounds().Height() || &room == &rooms.back(); });
  if (room == rooms.end()) return;
  const Node& parent = *node.Parent();
  const Vec2 center = parent.ToLocal(room->Center());
  node.SetPosition(_restPosition + center - node.LocalPosition());
  const Vec2 size = parent.ToLocal(room->max) - parent.ToLocal(room->min);
  if (size.x >= _restSize.x && size.y >= _restSize.y) return;
  node.SetSize(glm::min(_restSize, glm::abs(size)));
  _text->SetWrap(true);
  _text->SetAutoSize(_restFontSize * SMALLEST_SHARE, _restFontSize);
}

}  // namespace loramel
