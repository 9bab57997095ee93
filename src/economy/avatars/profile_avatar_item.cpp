/*
 * Shows one selectable avatar and reports clicks on it by index. The click handler is subscribed
 * once, in the constructor, and reads the index and callback that Initialize stores later.
 */
#include "economy/avatars/profile_avatar_item.h"

#include "core/prefs/player_prefs_manager.h"

namespace loramel {

ProfileAvatarItem::ProfileAvatarItem(Node& node) : Component(node), _view(node) {
  _view.button->onClick.Subscribe(*this, [this] { Invoke(_onClick, _index); });
}

void ProfileAvatarItem::Initialize(int index, SpritePtr sprite, std::function<void(int)> onClick) {
  _index = index;
  _onClick = std::move(onClick);
  _view.avatar->SetSprite(std::move(sprite));
  // Needs _index from above: the mark comes from comparing it with the stored choice. A cell with
  // index 3 gets the green plate and the tick only when 3 is stored.
  SetProfileAvatarProperties(PlayerPrefsManager::GetInt(PlayerPrefKeys::CURRENT_PROFILE_PICTURE_INDEX));
}

void ProfileAvatarItem::SetProfileAvatarProperties(int selectedAvatarIndex) {
  const bool isSelected = selectedAvatarIndex == _index;
  _view.frame->SetSprite(isSelected ? "ui/plate_green" : "ui/plate_paper");
  _view.tick->SetActive(isSelected);
}

}  // namespace loramel
