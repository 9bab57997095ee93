#pragma once

namespace loramel {

class Node;
class Scenario;

// Time, the device, the outside services, starting and stopping.
void AddWorldVerbs(Scenario& scenario);
// Remote values.
void AddTuningVerbs(Scenario& scenario);
// Stored settings and the files of the data folder.
void AddStoreVerbs(Scenario& scenario);
// Taps, drags and the keyboard.
void AddPointerVerbs(Scenario& scenario);
// Swipes on the board.
void AddBoardVerbs(Scenario& scenario);
// Whole levels, played with sense or without.
void AddPlayVerbs(Scenario& scenario);
// What is shown, and pictures of it.
void AddScreenVerbs(Scenario& scenario);

// Unmet where two texts of the node draw their letters over each other, as `expect apart in NODE` tells.
void RequireTextsApart(const Node& within);

// Unmet while the top popup is still opening, and its controls are locked.
void ExpectTopPopupOpened();

}  // namespace loramel
