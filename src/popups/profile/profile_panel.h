/*
 * Declares the profile panel with its view and the actions its opener supplies. The panel opens no
 * editor itself: the edit button hands control to the opener, and the results come back as events.
 */
#pragma once

#include "core/popups/popup.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace loramel {

// Passed by reference below, so the header does without the full type.
struct OnProfileEditEvent;

struct ProfilePanelProperties : PopupProperties {
  // Runs on a press of the edit button, after the badge is hidden. The panel does not close
  // itself.
  Action OnEditButtonClicked;
};

struct ProfilePanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> profilePictureImage = Bind("profilePictureImage");
  Handle<Text> userNameText = Bind("userNameText");
  Handle<Text> userProgressText = Bind("userProgressText");
  Handle<DevadButton> editProfileButton = Bind("editProfileButton");
  // A child of the edit button, as the path shows, so it moves and hides with the button.
  Handle<Node> profileEditExclamationBadge = Bind("editProfileButton/badge");
  Handle<DevadButton> socialButton = Bind("socialButton");

  // The statistics each bind to a "value" node under their own entry. Renaming an entry in the
  // layout means changing its path here.
  Handle<Text> gameStreakInfoText = Bind("gameStreak/value");
  Handle<Text> collectionInfoText = Bind("collection/value");
  Handle<Text> legendaryInfoText = Bind("legendary/value");
  Handle<Text> extraWordInfoText = Bind("extraWords/value");
  Handle<Text> dailyCompleteInfoText = Bind("dailyComplete/value");
  Handle<Text> dailyFlowerInfoText = Bind("dailyFlowers/value");
};

// The player's picture, name and statistics. It stays open under the editors and follows what they save.
class ProfilePanel final : public Popup<ProfilePanelView, ProfilePanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ProfilePanel", .popupType = PopupType::PANEL};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  // The opener's action waits for the end of the animation, when the panel is fully in place.
  void OnOpeningAnimationComplete() override { Invoke(_properties.OnOpen); }

  void SetUserGameProfileInformation();
  // Called on opening, after sign-in or sign-out, and on each profile edit.
  void SetSocialButtonProperties();
  void OnEditButtonClicked();
  void OnSocialButtonClicked();
  void OnProfileEdit(const OnProfileEditEvent& event);
};

}  // namespace loramel
