#pragma once

#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "engine/tween/routine.h"

namespace loramel {

struct LoaderView : View {
  using View::View;

  Handle<Image> progressBarImage = Bind("progressBar/fill");
  Handle<Text> progressBarPercentageText = Bind("progressBar/label");
  Handle<Text> loadingInfoText = Bind("tip");
  Handle<Image> scenery = Bind("scenery");
};

// The loading screen. It finishes the start-up behind a progress bar and then asks for the main scene.
// A server that is slow or silent holds it up for a bounded time only.
class LoaderScript final : public Component {
 public:
  explicit LoaderScript(Node& node);

 private:
  Routine Load();
  Tween FillBar(float fill, float seconds);
  void ShowTip();
  void OnRemoteFetchComplete();

  LoaderView _view;
  Tween _barMotion;
  bool _waitingRCInitialize = true;
  bool _waitingAssetBundle = true;
  bool _waitingRCFetchComplete = true;
};

}  // namespace loramel
