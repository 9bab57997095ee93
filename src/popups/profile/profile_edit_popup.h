/*
 * Declares the avatar picker and the nodes it works on. Both pages are the same AvatarPage
 * component, and the popup shows one at a time and passes the selection to both. What the player
 * picks stays in the popup until Save.
 */
#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"
#include "popups/profile/avatar_page.h"

namespace loramel {

// A forward declaration is enough here, because the handler takes the event by reference.
struct OnProfileEditEvent;

struct ProfileEditPopupProperties : PopupProperties {
  // Runs as the popup starts to close.
  Action OnEditNameButtonClicked;
};

struct ProfileEditPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> profilePictureImage = Bind("profilePictureImage");
  Handle<Text> profileUserNameText = Bind("profileUserNameText");
  Handle<DevadButton> editNameButton = Bind("editNameButton");
  Handle<DevadButton> avatarButton = Bind("avatarButton");
  Handle<DevadButton> legendaryButton = Bind("legendaryButton");
  // Shown while the preference for a new legendary avatar is set. Opening the legendary page
  // clears it.
  Handle<Node> legendaryPageExclamationMark = Bind("legendaryButton/badge");
  Handle<AvatarPage> avatarPage = Attach<AvatarPage>("avatarPage");
  Handle<AvatarPage> legendaryPage = Attach<AvatarPage>("legendaryPage");
  // Stands in for the grid when the legendary page has no cells.
  Handle<Node> noLegendaryAvatarClaimedText = Bind("noLegendaryAvatarClaimedText");
  Handle<DevadButton> saveButton = Bind("saveButton");
};

// The avatar picker: a page of those that everybody has, and one of those earned in legendary mode. The choice is
// stored only by Save.
class ProfileEditPopup final : public Popup<ProfileEditPopupView, ProfileEditPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ProfileEditPopup"};
  using Popup::Popup;

 private:
  enum class AvatarEditPageType { NORMAL, LEGENDARY };

  void Initialize() override;
  void Open() override;
  void OnOpeningAnimationComplete() override;

  void InitializeAvatarContent();
  bool IsLegendaryPageAvailable() const;
  void ShowPage(AvatarEditPageType page);
  // Changes the preview and the marks on both pages, and stores nothing.
  void Select(int avatarIndex);

  void OnLegendaryButtonClicked();
  void OnAvatarClicked(int avatarIndex);
  void OnEditNameButtonClicked();
  void OnSaveButtonClicked();
  void OnProfileEdit(const OnProfileEditEvent& event);

  // The pending choice. Each filling of the grids sets it to the stored index, so Save without a
  // click writes the same index back.
  int _currentSelectedAvatarIndex = 0;
};

}  // namespace loramel
