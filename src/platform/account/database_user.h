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

  // Its texts bounded as `FromJson` bounds them.
  static DataBaseUser FromLocalProgress();
  // Writes each stored setting that the record is filled from and that reads as damaged back as it reads, so that the
  // game and its copy on the server go on from the same value.
  static void RepairLocalProgress();
  // Throws unless it is a record that is safe to apply: levels of 1 or more, no negative count, and every count one
  // that the stored settings can hold. A text too long for an upload to carry back is reported and left out, as if
  // the record had none.
  static DataBaseUser FromJson(std::string_view text);
  std::string ToJson() const;

  // Only the two level counters decide.
  DBProgressStatus CompareWithLocalProgress() const;
  // The main scene must be rebuilt afterwards.
  void OverwriteLocalProgress() const;
};

}  // namespace loramel
