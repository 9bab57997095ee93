/*
 * Fills one avatar grid with cells found by avatar index, so showing an index again refreshes its
 * cell and adds no second one.
 */
#include "popups/profile/avatar_page.h"

#include "core/services/service_locator.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "engine/templates/template_library.h"

namespace loramel {
namespace {

constexpr float SCROLL_BAR_FADE_SECONDS = 0.25f;

}  // namespace

void AvatarPage::ShowAvatar(int index, std::function<void(int)> onClick) {
  SpritePtr picture = Service<ProfileAvatarManager>().GetProfilePictureAvatar(index);
  // An index without a picture leaves the grid as it is, even where it already has a cell.
  if (!picture) return;
  auto cell = std::ranges::find(_cells, index, [](const auto& item) { return item->GetAvatarIndex(); });
  if (cell == _cells.end()) {
    cell =
        _cells.emplace(cell, Instantiate<ProfileAvatarItem>(ProfileAvatarItem::TEMPLATE, _view.scrollView->Content()));
    (*cell)->GetNode().SetName(fmt::format("avatar{}", index));
  }
  (*cell)->Initialize(index, std::move(picture), std::move(onClick));
}

// Tells the old choice as well as the new one, so that the old cell can drop its mark.
void AvatarPage::MarkSelected(int index) {
  for (const auto& cell : _cells) cell->SetProfileAvatarProperties(index);
}

void AvatarPage::FadeInScrollBar() { _view.scrollBarGroup->Fade(1, SCROLL_BAR_FADE_SECONDS); }

}  // namespace loramel
