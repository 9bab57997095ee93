#pragma once

namespace loramel {

class GameLoop;

// Counts launches, sessions and the days on which the game was played.
class SessionManager {
 public:
  // Counts this launch and follows the loop from then on. Later calls do nothing.
  static void Initialize(GameLoop& gameLoop);

  static int SessionCount();
  static int PlayedDayCount();
  // Days since the first launch, both ends included.
  static int TotalDayCount();
  // Whether this is the first launch of the device's day, whatever the game clock says.
  static bool IsCurrentDayFirstSession();
};

}  // namespace loramel
