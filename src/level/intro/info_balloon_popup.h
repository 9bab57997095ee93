#pragma once

#include "core/popups/popup.h"
#include "level/tutorial/balloon_room.h"
#include "popups/tutorial/raised_nodes.h"
#include "popups/tutorial/tutorial_balloon_controller.h"

namespace loramel {

// Keeps the level's header bright while a popup speaks of it.
constexpr int RAISED_HEADER_ORDER = 120;

struct InfoBalloonProperties : PopupProperties {
  TutorialBalloonProperties balloon;
  Handle<Node> objectToHighlight;
  // What may move out of the balloon's way while it shows.
  BalloonRoom room;
};

struct InfoBalloonView : IPopupView {
  using IPopupView::IPopupView;
  Handle<TutorialBalloonController> balloon = Attach<TutorialBalloonController>("panel");
};

// The base of the popups that explain a kind of level in a balloon under the header. `OnClose` runs as it closes.
template <std::derived_from<InfoBalloonView> ViewType, std::derived_from<InfoBalloonProperties> PropertiesType>
class InfoBalloonPopup : public Popup<ViewType, PropertiesType> {
 public:
  using Popup<ViewType, PropertiesType>::Popup;

 private:
  // What the balloon holds besides its text.
  virtual void ApplyContent() = 0;

  void Open() final {
    _raised.Raise(this->_properties.objectToHighlight, SortingLayer::OVER_TUTORIAL, RAISED_HEADER_ORDER);
    this->_view.balloon->InitializeTutorialBalloon(this->_properties.balloon);
    ApplyContent();
    MakeRoomUnderTheme(_aside, this->_properties.room, *this->_view.balloon, *this);
  }
  void Close() final {
    _aside.Release(ROOM_RETURN_SECONDS);
    _raised.Lower();
    Invoke(this->_properties.OnClose);
  }
  void OnClosingAnimationComplete() final {}

  static constexpr float ROOM_RETURN_SECONDS = 0.25f;

  RaisedNodes _raised;
  SteppedAside _aside;
};

}  // namespace loramel
