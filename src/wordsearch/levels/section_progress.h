#pragma once

#include "engine/base/current.h"
#include "payloads/game_modes.h"

namespace loramel {

// What the level order needs to know of the sections. While nothing provides it, the player is not in legendary mode.
class SectionProgress : public Current<SectionProgress> {
 public:
  virtual ProgressMode GetProgressMode() const = 0;
  // The level that ends the last section.
  virtual int GetLastLevel() const = 0;

 protected:
  ~SectionProgress() = default;
};

}  // namespace loramel
