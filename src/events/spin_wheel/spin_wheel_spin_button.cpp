#include "events/spin_wheel/spin_wheel_spin_button.h"

#include "core/clock/countdown_text.h"
#include "core/services/service_locator.h"
#include "engine/templates/template_library.h"
#include "events/shared/event_day.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "platform/connectivity_service.h"
#include "widgets/buttons/plate_color.h"

namespace loramel {
namespace {

constexpr float TIMER_DIGIT_WIDTH = 45;
constexpr float BLINK_SECONDS = 0.1f;
constexpr int BLINK_COUNT = 2;
// A dot and the gap after it, while there is room for them.
constexpr float DOT_PITCH = 50;
constexpr float GAP_SHARE = 0.24f;
// Closer than this, the dots run together on a small window. A day with more spins than fit so gives each dot an
// equal share of them.
constexpr float SMALLEST_PITCH = 24;

struct DotGrid {
  int rows = 0;
  int columns = 0;
  float pitch = 0;
};

// The largest dots that the room holds, in as few rows as give them that size.
DotGrid FitDots(int count, Vec2 room) {
  DotGrid best;
  for (int rows = 1; rows <= count; ++rows) {
    const float byHeight = room.y / (static_cast<float>(rows) - GAP_SHARE);
    if (byHeight <= best.pitch) break;
    const int columns = (count + rows - 1) / rows;
    const float pitch = std::min({DOT_PITCH, byHeight, room.x / (static_cast<float>(columns) - GAP_SHARE)});
    if (pitch > best.pitch) best = {rows, columns, pitch};
  }
  return best;
}

int MostDots(Vec2 room) {
  const auto along = [](float length) { return static_cast<int>(length / SMALLEST_PITCH + GAP_SHARE); };
  return along(room.x) * along(room.y);
}

}  // namespace

// The dots keep their size while a row holds them, and then share the room in rows, each row centred.
void SpinWheelSpinButton::SetIndicatorCount(int count) {
  _indicators.clear();
  _view.indicatorParent->DestroyChildren();
  _spinCount = std::max(count, 0);
  const Vec2 room = _view.indicatorParent->Size();
  const int dotCount = std::min(_spinCount, MostDots(room));
  const DotGrid grid = FitDots(dotCount, room);
  for (int i = 0; i < dotCount; ++i) {
    const int row = i / grid.columns;
    const int inRow = std::min(grid.columns, dotCount - row * grid.columns);
    const float x = static_cast<float>(i % grid.columns) - static_cast<float>(inRow - 1) / 2;
    const float y = static_cast<float>(grid.rows - 1) / 2 - static_cast<float>(row);
    Node& dot = Instantiate("SpinWheel/Indicator", *_view.indicatorParent);
    dot.SetSize(Vec2(grid.pitch * (1 - GAP_SHARE)));
    dot.SetPosition(Vec2(x, y) * grid.pitch);
    _indicators.emplace_back(dot);
  }
}

void SpinWheelSpinButton::Refresh(bool isSpinning) {
  const auto& manager = Service<SpinWheelManager>();
  const int remaining = manager.GetRemainingCount();
  const bool isFree = manager.IsFreeSpinAvailable();
  const bool isReady = !isSpinning && remaining > 0 && (isFree || Service<ConnectivityService>().CheckNetworkStatus());

  DevadButton& button = *_view.button;
  SetPlateColor(button, isReady ? PlateColor::GREEN : PlateColor::GREY);
  button.iconImage->SetGreyScale(!isReady);
  button.iconImage->GetNode().SetActive(remaining > 0 && !isFree);
  button.text->GetNode().SetActive(remaining > 0);
  button.text->SetKey(isFree ? "freeKey" : "spinKey");
  _view.timerText->GetNode().SetActive(remaining == 0);
  if (remaining == 0) _view.timerText->SetText(ToTripleCounterFormat(GetTimeUntilTomorrow(), TIMER_DIGIT_WIDTH));

  // The spins that are left light the last dots, each dot standing for its share of the day.
  const int64_t dotCount = std::ssize(_indicators);
  const int64_t lit = _spinCount > 0 ? (int64_t{remaining} * dotCount + _spinCount - 1) / _spinCount : 0;
  for (int64_t i = 0; i < dotCount; ++i) {
    _indicators[i].active->GetNode().SetActive(i >= dotCount - std::clamp<int64_t>(lit, 0, dotCount));
    _indicators[i].active->SetGreyScale(!isReady);
  }
}

void SpinWheelSpinButton::PlayWarning() {
  for (const auto& indicator : _indicators) {
    indicator.warning->KillTweens();
    indicator.warning->SetAlpha(0);
    indicator.warning->Fade(1, BLINK_SECONDS).Loops(2 * BLINK_COUNT, Loop::YOYO);
  }
}

}  // namespace loramel
