/*
 * Advances the registered timelines by one frame, then drops and releases those that have ended.
 */
#include "engine/tween/tweener.h"

#include "engine/base/time.h"
#include "engine/tween/timeline.h"

namespace loramel {

void Tweener::Clear() {
  // The member is emptied first, so code run by a release cannot change the list being walked.
  for (const auto& timeline : std::exchange(_timelines, {})) {
    timeline->Kill();
    timeline->Release();
  }
}

void Tweener::Step() {
  // Index and fixed count, because callbacks may append and make the vector reallocate.
  for (size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    if (timeline.settings.nested || !timeline.IsActive()) continue;
    Guarded("tween", [&] { timeline.Advance(timeline.settings.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
  }

  std::vector<std::shared_ptr<Timeline>> ended;
  std::erase_if(_timelines, [&](const auto& timeline) {
    if (timeline->settings.nested) return true;
    if (!timeline->IsActive()) ended.push_back(timeline);
    return !timeline->IsActive();
  });
  for (const auto& timeline : ended) {
    timeline->Kill();
    timeline->Release();
  }
}

}  // namespace loramel
