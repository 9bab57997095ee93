#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace loramel {

// The slot-machine reel of the duel's invitation: a column of avatars that scrolls up behind a window and stops on the
// opponent's. The element that stood in the window before (the question mark) rides on the reel as its first cell, so
// it scrolls away with the rest, and goes back where it was when the reel is reset.
class VersusOpponentReelController final : public Component {
 public:
  explicit VersusOpponentReelController(Node& node) : Component(node) {}

  // The window; the node itself when unset.
  Handle<Node> viewport;
  // A template for a cell, with an image at its root. Left empty, a plain image serves.
  std::string cellImagePrefab;
  int totalCells = 18;
  float scrollDuration = 6;
  Ease scrollEase = Ease::OUT_BACK;
  // Cells that pass the window after the opponent's, so that the reel seems to run on past it.
  int tailCells = 3;
  // How far the reel first dips before it runs, like a lever being pulled.
  float anticipationOffset = 60;
  float anticipationDuration = 0.2f;

  // `onScrollStart` as the long run begins, `onComplete` as the reel has come to rest.
  void Play(int targetAvatarId, Handle<Node> leadCell, Action onComplete, Action onScrollStart);
  void StopAndReset();

  int OpponentIndex() const { return std::max(totalCells - tailCells - 1, 0); }

 private:
  struct LeadCellPlace {
    Handle<Node> parent;
    int siblingIndex = 0;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 position;
    Vec2 sizeDelta;
  };

  Node& Viewport() const { return viewport ? *viewport : GetNode(); }
  Node& Content();
  void FillCells(Vec2 cellSize, int targetAvatarId);
  void TakeLeadCell(Node& leadCell, Vec2 cellSize);
  void ReturnLeadCell();

  Handle<Node> _content;
  std::vector<Handle<Image>> _cells;
  Sequence _scrollTween;
  Handle<Node> _leadCell;
  LeadCellPlace _leadCellPlace;
};

}  // namespace loramel
