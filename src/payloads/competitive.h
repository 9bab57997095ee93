#pragma once

namespace loramel {

// Sent once a second while a duel runs.
struct VersusEventTimeChangeEvent {};

// Repeats every second from the end of a duel's time until the match is cleared.
struct VersusEventFinishEvent {};

// Sent at each Monday's midnight, and on the first tick of every run.
struct WeeklyContestWeekEndedEvent {};

}  // namespace loramel
