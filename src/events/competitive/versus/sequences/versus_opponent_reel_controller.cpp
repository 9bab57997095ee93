/*
 * Builds a column of window-sized avatar cells and moves it up until the opponent's cell fills the
 * window. Play fills the cells, puts the caller's lead cell over the first one and then starts a
 * dip followed by the long scroll; StopAndReset undoes this and hides the column. The column and
 * its cells are kept between runs, and the lead cell's original place is remembered until it is
 * returned.
 */
#include "events/competitive/versus/sequences/versus_opponent_reel_controller.h"

#include "core/services/service_locator.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "engine/base/random.h"
#include "engine/templates/template_library.h"

namespace loramel {
namespace {

constexpr Vec2 TOP_CENTER{0.5f, 1};

void PlaceAtTop(Node& node, Vec2 size, float y) {
  node.SetAnchors(TOP_CENTER, TOP_CENTER);
  node.SetPivot(TOP_CENTER);
  node.SetSizeDelta(size);
  node.SetPosition({0, y});
}

// Every avatar that a player could wear, in a new order each time.
std::vector<SpritePtr> ShuffledAvatarPictures() {
  std::vector<SpritePtr> pictures;
  for (const ProfileAvatar& avatar : Service<ProfileAvatarManager>().GetAvatars()) {
    if (avatar.index == 0) continue;
    // An avatar whose picture fails to load is left out, so it makes no blank cell.
    if (SpritePtr picture = avatar.LoadAvatarSprite()) pictures.push_back(std::move(picture));
  }
  // A Fisher-Yates shuffle from the back: slot k - 1 gets one of the k pictures not yet settled.
  for (int k = std::ssize(pictures); k >= 2; --k) std::swap(pictures[k - 1], pictures[Random::Range(0, k)]);
  // FillCells takes an index modulo the size of this list, so it must hold at least one entry,
  // even an empty one.
  if (pictures.empty()) pictures.emplace_back();
  return pictures;
}

}  // namespace

void VersusOpponentReelController::Play(int targetAvatarId, Handle<Node> leadCell, Action onComplete,
                                        Action onScrollStart) {
  const Vec2 cellSize = Viewport().Size();
  Node& content = Content();
  content.SetActive(true);
  FillCells(cellSize, targetAvatarId);
  // Has to follow FillCells, which switches the first cell back on; TakeLeadCell hides it again.
  if (leadCell) TakeLeadCell(*leadCell, cellSize);

  content.SetPosition({0, 0});
  _scrollTween.Kill();
  // Cell i lies i cell heights below the top, so raising the column by as much brings it into the
  // window. With 18 cells and 3 in the tail the opponent is at index 14; at a height of 200 the
  // column stops at y = 2800.
  _scrollTween =
      Sequence(*this)
          .Append(content.MoveY(-anticipationOffset, anticipationDuration).With(Ease::OUT_QUAD))
          .Call(std::move(onScrollStart))
          .Append(content.MoveY(cellSize.y * static_cast<float>(OpponentIndex()), scrollDuration).With(scrollEase))
          .Call(std::move(onComplete));
}

void VersusOpponentReelController::StopAndReset() {
  _scrollTween.Kill();
  // Comes before the column is switched off, as the lead cell would otherwise be hidden along with
  // it.
  ReturnLeadCell();
  if (!_content) return;
  _content->SetPosition({0, 0});
  _content->SetActive(false);
}

Node& VersusOpponentReelController::Content() {
  if (!_content) {
    Node& content = Viewport().AddChild("ReelContent");
    content.SetAnchors(TOP_CENTER, TOP_CENTER);
    content.SetPivot(TOP_CENTER);
    _content = content;
  }
  return *_content;
}

void VersusOpponentReelController::FillCells(Vec2 cellSize, int targetAvatarId) {
  Node& content = Content();
  // Cells are only ever added. If totalCells drops later, the surplus ones are switched off in the
  // loop below.
  while (std::ssize(_cells) < totalCells) {
    Node& cell = cellImagePrefab.empty() ? content.AddChild("ReelCell") : Instantiate(cellImagePrefab, content);
    Image& image = cell.GetOrAdd<Image>();
    image.SetFit(ImageFit::CONTAIN);
    _cells.emplace_back(image);
  }
  content.SetSizeDelta({cellSize.x, cellSize.y * static_cast<float>(totalCells)});

  const std::vector<SpritePtr> pictures = ShuffledAvatarPictures();
  for (int i = 0; i < std::ssize(_cells); ++i) {
    Image& image = *_cells[i];
    Node& cell = image.GetNode();
    cell.SetActive(i < totalCells);
    PlaceAtTop(cell, cellSize, -static_cast<float>(i) * cellSize.y);
    image.SetSprite(i == OpponentIndex() ? Service<ProfileAvatarManager>().GetBotAvatar(targetAvatarId)
                                         : pictures[i % pictures.size()]);
  }
}

void VersusOpponentReelController::TakeLeadCell(Node& leadCell, Vec2 cellSize) {
  // A second Play without a reset finds this cell already on the reel. Recording its place again
  // would make the reel its home, so the first record stands; a different cell sends the earlier
  // one back first.
  if (_leadCell.Get() != &leadCell) {
    ReturnLeadCell();
    _leadCellPlace = {.parent = leadCell.Parent(),
                      .siblingIndex = leadCell.SiblingIndex(),
                      .anchorMin = leadCell.AnchorMin(),
                      .anchorMax = leadCell.AnchorMax(),
                      .pivot = leadCell.Pivot(),
                      .position = leadCell.Position(),
                      .sizeDelta = leadCell.SizeDelta()};
    _leadCell = leadCell;
  }
  leadCell.SetParent(Content());
  leadCell.SetAsLastSibling();
  PlaceAtTop(leadCell, cellSize, 0);
  // The lead cell covers index 0, so OpponentIndex() must be above 0 here, or the opponent's own
  // cell would be the one hidden.
  if (!_cells.empty()) _cells[0]->GetNode().SetActive(false);
}

void VersusOpponentReelController::ReturnLeadCell() {
  Node* leadCell = _leadCell.Get();
  // Forgotten at once, so a repeated call does nothing. If the old parent is gone, the cell stays
  // where it is.
  _leadCell = nullptr;
  if (!leadCell || !_leadCellPlace.parent) return;
  const LeadCellPlace& place = _leadCellPlace;
  // The parent comes first, as the sibling index counts among that parent's children.
  leadCell->SetParent(*place.parent);
  leadCell->SetSiblingIndex(place.siblingIndex);
  leadCell->SetAnchors(place.anchorMin, place.anchorMax);
  leadCell->SetPivot(place.pivot);
  leadCell->SetSizeDelta(place.sizeDelta);
  leadCell->SetPosition(place.position);
}

}  // namespace loramel
