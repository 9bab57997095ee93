#pragma once

namespace loramel {

struct VersusMainPopupView;

// The two players' side of the duel's big popup, which the invitation and the result share: their names and pictures,
// the pens between them, the score bars and numbers, and what the shows leave behind on them.
class VersusArena {
 public:
  // Takes the width that the template gives the player's name.
  explicit VersusArena(VersusMainPopupView& view);

  // How the arena stands before any show moves it: each player on a side with a pen, the reel at rest, nothing left
  // over from a show. The result has its headline and bars, and the prize of a win, which its show brings in; the
  // invitation has none of them.
  void Reset(bool isResult, bool won);
  void ShowOpponentKnown(bool known);
  void SetBars(float playerRatio);
  void SetScores(int user, int bot);

 private:
  void ShowPlayer();
  void FitUserName();

  VersusMainPopupView& _view;
  float _userNameWidth;
};

}  // namespace loramel
