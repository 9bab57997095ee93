#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a level save holds of the board.
namespace loramel {

// x is the column and y the row.
struct SavedCell {
  int x = 0;
  int y = 0;

  bool operator==(const SavedCell&) const = default;
};

struct FoundWordSaveData {
  std::string word;
  int highlightColorIndex = 0;
  SavedCell startCoordinates;
  SavedCell endCoordinates;
};

struct HintedLetterSaveData {
  std::string word;
  int highlightColorIndex = 0;
  SavedCell hintedLetterCoordinate;
};

struct HintAttackLetterSaveData {
  int highlightColorIndex = 0;
  SavedCell letterCoordinate;
};

// A removed letter is saved as text: "2#5" is row 2, column 5.
std::string FormatDisabledLetter(SavedCell cell);
std::optional<SavedCell> ParseDisabledLetter(std::string_view text);

}  // namespace loramel
