/*
 * Hands out palette colours by two routes that share one list of the level's free colours. A turn
 * looks up the position stored in the prefs in that list and may then move the position on. A
 * request by index takes its colour off the list and leaves the position as it is. An emptied list
 * is refilled when the next turn is read, not when its last colour goes.
 */
#include "level/board/color_constants.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"

namespace loramel {
namespace {

struct Shades {
  Color swipe;
  Color wordFound;
  Color previewTextStroke;
};

constexpr Shades PALETTE[ColorConstants::COLOR_COUNT] = {
    {Color::FromBytes(143, 164, 68), Color::FromBytes(170, 190, 99), Color::FromBytes(73, 85, 29)},
    {Color::FromBytes(84, 140, 230), Color::FromBytes(105, 162, 255), Color::FromBytes(30, 49, 109)},
    {Color::FromBytes(235, 86, 130), Color::FromBytes(255, 107, 151), Color::FromBytes(103, 32, 53)},
    {Color::FromBytes(234, 184, 56), Color::FromBytes(255, 201, 77), Color::FromBytes(120, 77, 23)},
    {Color::FromBytes(184, 103, 212), Color::FromBytes(201, 119, 230), Color::FromBytes(60, 34, 98)},
    {Color::FromBytes(72, 173, 148), Color::FromBytes(99, 190, 167), Color::FromBytes(30, 88, 74)},
    {Color::FromBytes(239, 152, 97), Color::FromBytes(255, 175, 125), Color::FromBytes(103, 56, 27)},
    {Color::FromBytes(158, 104, 225), Color::FromBytes(172, 117, 241), Color::FromBytes(60, 34, 98)},
    {Color::FromBytes(236, 107, 107), Color::FromBytes(255, 118, 118), Color::FromBytes(93, 27, 27)},
};

struct LevelColors {
  std::vector<int> usable;
};

// Never empty: when the last colour has been used up, all are free again.
std::vector<int>& UsableColors() {
  std::vector<int>& usable = LazyService<LevelColors>().usable;
  if (usable.empty()) ColorConstants::InitializeLevelColors();
  return usable;
}

int Clamped(int index) { return std::clamp(index, 0, ColorConstants::COLOR_COUNT - 1); }

// Erasing by value makes a repeated request harmless. Later colours move up a place: with {0, 1,
// 2, 3} free and position 1, using up 1 makes 2 the next colour.
int UseUp(int index) {
  std::erase(LazyService<LevelColors>().usable, Clamped(index));
  return Clamped(index);
}

// Does not clamp, so the index must already be 0 to 8, as one from the free list or from UseUp is.
PreviewHighlightColorScheme SchemeOf(int index) {
  return {index, PALETTE[index].swipe, PALETTE[index].previewTextStroke};
}

}  // namespace

// Takes the vector straight from the service, since UsableColors would call back here without end
// while the list is empty.
void ColorConstants::InitializeLevelColors() {
  std::vector<int>& usable = LazyService<LevelColors>().usable;
  usable.resize(COLOR_COUNT);
  std::iota(usable.begin(), usable.end(), 0);
}

int ColorConstants::GetColorIndex() {
  const std::vector<int>& usable = UsableColors();
  const int position = PlayerPrefsManager::GetInt(PlayerPrefKeys::COLOR_INDEX_KEY);
  // The position may date from when more colours were free: at 8 with three left, this reads the
  // third. UsableColors guarantees one entry, so the upper bound is at least 0.
  return usable[std::clamp(position, 0, static_cast<int>(usable.size()) - 1)];
}

void ColorConstants::IncreaseColorIndex() {
  // Raised to 0 first, as a negative value would become huge in the unsigned sum.
  const size_t position = std::max(PlayerPrefsManager::GetInt(PlayerPrefKeys::COLOR_INDEX_KEY), 0);
  PlayerPrefsManager::SetInt(PlayerPrefKeys::COLOR_INDEX_KEY, static_cast<int>((position + 1) % UsableColors().size()));
}

PreviewHighlightColorScheme ColorConstants::GetPreviewHighlightColorScheme() {
  const int index = GetColorIndex();
  IncreaseColorIndex();
  return SchemeOf(index);
}

IndexedColor ColorConstants::GetNextSwipeColor() {
  const PreviewHighlightColorScheme scheme = GetPreviewHighlightColorScheme();
  return {scheme.swipeColor, scheme.index};
}

PreviewHighlightColorScheme ColorConstants::GetPreviewHighlightColorScheme(int index) { return SchemeOf(UseUp(index)); }

Color ColorConstants::GetSwipeColor(int index) { return PALETTE[UseUp(index)].swipe; }

Color ColorConstants::GetWordFoundColor(int index) { return PALETTE[UseUp(index)].wordFound; }

Color ColorConstants::GetNextSwipeColorWithoutSwiping(int index) { return PALETTE[Clamped(index)].swipe; }

}  // namespace loramel
