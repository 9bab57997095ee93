#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "platform/bundles/bundle_hold.h"

namespace loramel {

// An item of a scrolling list whose pictures come from a bundle. A `BundleGate` decides when it has them. Its
// descendant "spinner" turns while they are on their way, and a load that fails is tried again until the release.
class GalleryItem : public Component {
 public:
  explicit GalleryItem(Node& node);

  bool WantsBundle() const { return IsUnlocked() && !_isRequested; }
  void RequestBundle();
  void ReleaseBundle();

 protected:
  // A locked item has no pictures.
  virtual bool IsUnlocked() const = 0;
  // Calls `Load`.
  virtual void LoadPictures() = 0;
  virtual void ClearPictures() = 0;

  // `show` comes once the pictures that `shown` picks from the bundle are decoded, so that drawing them first holds up
  // no frame.
  template <class T, class Show>
  void Load(const std::string& bundleName, std::function<std::vector<SpritePtr>(const T&)> shown, Show show) {
    const auto onLoaded = [this, shown, show](const std::shared_ptr<const T>& bundle) {
      ShowWhenDecoded(shown(*bundle), [this, bundle, show] {
        StopWaiting();
        show(*bundle);
      });
    };
    _hold.Request<T>(bundleName, onLoaded, [this] { RetryLater(); });
  }
  bool HasPictures() const { return _hold.IsLoaded(); }
  // Answers a tap that cannot be followed. An unlocked item that is waiting for the network says that instead.
  void Refuse(std::string_view messageKey) const;

 private:
  void ShowWhenDecoded(std::vector<SpritePtr> pictures, Action show);
  void RetryLater();
  void StopWaiting();

  Handle<Node> _spinner;
  BundleHold _hold;
  Scope _waiting;
  bool _isRequested = false;
};

}  // namespace loramel
