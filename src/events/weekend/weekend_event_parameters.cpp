/*
 * Turns the remote JSON value into checked parameters. Parse reads the collectible range first,
 * then the two moments of the window and the track; bad input ends in Fail, so a caller never gets
 * half-filled parameters.
 */
#include "events/weekend/weekend_event_parameters.h"

#include <algorithm>

#include "core/remote/json_object.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

constexpr std::string_view WEEKDAYS[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
// More than any level has words.
constexpr int MOST_COLLECTIBLES = 100;

// Any other name counts as Monday.
TimeSpan ParseMoment(const std::string& weekday, int hour) {
  const auto day = std::ranges::find(WEEKDAYS, weekday);
  const auto days = day == std::end(WEEKDAYS) ? 0 : day - std::begin(WEEKDAYS);
  // The offset runs from the start of Monday: "Friday" and 12 give 4 days and 12 hours, or 108
  // hours.
  return TimeSpan::FromDays(static_cast<double>(days)) + TimeSpan::FromHours(hour);
}

// "10,30" and "c|25-c|50,h|1"
RewardTrack ParseTrack(const std::string& thresholdText, const std::string& rewardText) {
  // Commas part the thresholds, dashes part the reward groups, and commas part the rewards inside
  // a group. The example above gives threshold 10 one reward and threshold 30 two.
  const std::vector<std::string> thresholds = Split(thresholdText, ",");
  const std::vector<std::string> groups = Split(rewardText, "-");
  if (std::ssize(thresholds) > WeekendEventParameters::MAX_TIERS) Fail("{} tiers do not fit.", thresholds.size());
  // Spare groups are accepted and ignored, because the loop below runs over the thresholds.
  if (groups.size() < thresholds.size()) Fail("A threshold has no reward.");

  std::vector<Milestone> tiers(thresholds.size());
  for (size_t i = 0; i < tiers.size(); ++i) {
    tiers[i].threshold = ParseRewardNumber(thresholds[i]);
    for (const std::string& item : Split(groups[i], ",")) tiers[i].rewards.push_back(ParseReward(item));
  }
  return RewardTrack(std::move(tiers));
}

}  // namespace

WeekendEventParameters WeekendEventParameters::Parse(const JsonObject& value) {
  const std::vector<std::string> counts = Split(value.String("ingame_collectible_count"), ",");
  // Numbers after the second are ignored.
  if (counts.size() < 2) Fail("\"ingame_collectible_count\" needs two numbers.");
  const int min = ParseRewardNumber(counts[0]);
  const int max = ParseRewardNumber(counts[1]);
  // Equal bounds are allowed and fix the count: "3,3" means three collectibles.
  if (min < 0 || max < min || max > MOST_COLLECTIBLES) Fail("A level cannot have {} to {} collectibles.", min, max);

  return {.isActive = value.Flag("isActive"),
          .start = ParseMoment(value.String("startWeekDay"), value.Int("startDayHour")),
          .end = ParseMoment(value.String("endWeekDay"), value.Int("endDayHour")),
          .track = ParseTrack(value.String("required_progress"), value.String("rewards")),
          .minCollectibles = min,
          .maxCollectibles = max};
}

}  // namespace loramel
