#pragma once

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "platform/cards/overlay.h"

// What stands in the places of ads: playing tips, plainly labelled as placeholders.
namespace loramel {

class BannerCard final : public Component {
 public:
  explicit BannerCard(Node& node) : Component(node) {}

 private:
  // Each showing brings another tip. It never changes under the eyes of a player who is searching.
  void OnEnable() override;
};

class InterstitialCard final : public Overlay {
 public:
  InterstitialCard(Node& node, Action onClosed);
};

// Earns its reward by staying up for a few seconds. Until then, closing it abandons the reward.
class RewardedCard final : public Overlay {
 public:
  static constexpr float WATCH_SECONDS = 5;

  RewardedCard(Node& node, std::function<void(bool watched)> onClosed);

 private:
  struct CardView : View {
    using View::View;
    Handle<Node> progress = Bind("progress");
    Handle<Image> fill = Bind("progress/fill");
    Handle<Text> countdown = Bind("progress/label");
    Handle<Text> note = Bind("note");
    Handle<DevadButton> collectButton = Bind("collectButton");
  };

  void ShowProgress(float seconds);
  void OnWatched(Action collect);

  CardView _view;
};

}  // namespace loramel
