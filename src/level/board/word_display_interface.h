#pragma once

#include <string>

#include "core/pools/poolable.h"
#include "engine/base/color.h"

namespace loramel {

class Text;

// Where a word is shown to the player: an item of the level's word list, or a gap in the daily quote.
class IWordDisplay : public IPoolable {
 public:
  using IPoolable::IPoolable;

  // A found word's letters fly to where this text would put the characters of the measure text.
  virtual Text& GetText() const = 0;
  virtual std::string GetWordFoundMeasureText() const = 0;
  virtual Node& GetHolderRectTransform() const { return GetNode(); }

  // As the found word's letters leave the board. A word that shows something else until it is struck, such as a hidden
  // one, writes itself out now, so that each letter lands on its own character, which stays clear until it is there.
  virtual void ShowForLanding() {}
  virtual void OnWordFound() = 0;
  virtual void OnWordHinted(Color backgroundColor) = 0;
  virtual void OnWordFoundAgain() = 0;
};

}  // namespace loramel
