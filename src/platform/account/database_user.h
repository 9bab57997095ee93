#pragma once

#include <string>
#include <string_view>

namespace loramel {

// How the server's record stands to the progress on this device.
enum class DBProgressStatus { EQUAL, LARGER, SMALLER };

// The player's progress as the game server keeps it. On the wire its members begin with a capital letter.
struct DataBaseUser {
  int playerLevel = 0;
  int legendaryPlayerLevel = 0;
  int dailyLevel = 0;
  int coinCount = 0;
  int hintCount = 0;
  int secondHintCount = 0;
  std::string signInPlatform;
  std::string language;
  std::string legendaryAvatarCollection;
  // The month and its played days, as in "5|3,4,7".
  std::string dailyMonthData;
  int totalExtraWordFound = 0;
  int maxLevelStreak = 0;

  static DataBaseUser FromLocalProgress();
  // Whether a stored setting that the record is filled from reads as damaged, and so as its default: such a record
  // would overwrite the server's good copy with that default.
  static bool IsLocalProgressDamaged();
  // Throws unless it is a record that is safe to apply: levels of 1 or more, no negative count, and every count one
  // that the stored settings can hold.
  static DataBaseUser FromJson(std::string_view text);
  std::string ToJson() const;

  // Only the two level counters decide.
  DBProgressStatus CompareWithLocalProgress() const;
  // The main scene must be rebuilt afterwards.
  void OverwriteLocalProgress() const;
};

}  // namespace loramel
