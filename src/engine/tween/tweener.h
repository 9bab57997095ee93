#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"

namespace loramel {

class Timeline;

// Moves every tween once a frame, oldest first. One that is made during the step waits for the next.
class Tweener : public Current<Tweener> {
 public:
  ~Tweener() { Clear(); }

  void Step();
  void Clear();
  bool IsIdle() const { return _timelines.empty(); }

  void Add(std::shared_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }
  const std::vector<std::shared_ptr<Timeline>>& Timelines() const { return _timelines; }

 private:
  std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace loramel
