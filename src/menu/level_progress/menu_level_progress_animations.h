#pragma once

#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

struct MenuLevelProgressHolder : View {
  using View::View;
  Handle<Image> progressBarImage = Bind("fill");
  Handle<Text> levelProgressText = Bind("levelProgressText");
  Handle<Node> giftBox = Bind("giftBoxButton");
};

// Shows `done` levels of `total` on the home page's bar. One animation runs at a time.
class MenuLevelProgressAnimations : public Owner {
 public:
  static constexpr float FILL_SECONDS = 0.5f;

  explicit MenuLevelProgressAnimations(const MenuLevelProgressHolder& holder) : _holder(holder) {}

  void SetProgress(int done, int total);
  // The bar grows from nothing and then fills.
  void AnimateStep(int done, int total, float delay);
  // It empties, and a new gift grows at its end.
  void AnimateReset(int total);
  // Jumps to the end of what is running.
  void Finish() { _progressSequence.Complete(); }

 private:
  Sequence Begin();
  void ShowText(int done, int total) const;

  const MenuLevelProgressHolder& _holder;
  Sequence _progressSequence;
};

}  // namespace loramel
