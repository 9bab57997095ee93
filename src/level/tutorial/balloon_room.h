#pragma once

#include "engine/templates/view.h"
#include "popups/tutorial/stepped_aside.h"

namespace loramel {

class TutorialBalloonController;

// The parts of a level's screen around a balloon that explains the kind of level from under the theme.
struct BalloonRoom {
  // Rises into the sky, as far as the header lets it, and takes the balloon along.
  Handle<Node> theme;
  Handle<Node> header;
  // The board with its list, which sinks as far as the buttons let it and then shrinks towards them.
  Handle<Node> boardGroup;
  Handle<Node> board;
  Handle<Node> list;
  Handle<Node> buttons;

  static BalloonRoom Of(const View& screen);
};

// Moves the screen's parts so that `balloon`, hanging from the theme, stands clear of the board and its list, close
// button and all. Where the theme rides on the list, the balloon hangs from the list instead and the board alone
// makes room. False, with nothing moved, where the screen has no such room; the balloon is then where it was.
bool MakeRoomUnderTheme(SteppedAside& aside, const BalloonRoom& room, TutorialBalloonController& balloon,
                        const Owner& owner);

// Moves the theme up, and the board and the balloon that stands on it down, so that the balloon fits between them.
// False, with nothing moved, where there is not that much room.
bool MakeRoomOverBoard(SteppedAside& aside, const BalloonRoom& room, const Node& balloon, const Owner& owner);

}  // namespace loramel
