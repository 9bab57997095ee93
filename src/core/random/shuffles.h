#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/random/seeded_random.h"

// Shuffles that come out the same everywhere. Each draws in an order of its own, on which players' saved progress
// rests, so they cannot be folded into one another or replaced by the standard library's.
namespace loramel {

// Fills the first `count` places with elements drawn from the whole list.
template <class List>
void ShuffleFront(List& list, int count, SeededRandom& random) {
  const int size = static_cast<int>(std::size(list));
  for (int i = 0; i < count; ++i) std::swap(list[i], list[random.Next(i, size)]);
}

// Fills the places from the last to the second.
template <class List>
void ShuffleFromBack(List& list, SeededRandom& random) {
  for (int left = static_cast<int>(std::size(list)); left >= 2; --left)
    std::swap(list[left - 1], list[random.Next(left)]);
}

template <class T>
std::vector<T> ShuffleAndCreateNew(std::vector<T> list, int seed) {
  SeededRandom random(seed);
  ShuffleFront(list, static_cast<int>(list.size()) - 1, random);
  return list;
}

// Asking for all of them, or more, gives the list in its own order.
template <class T>
std::vector<T> GetRandomElementsSeeded(std::vector<T> list, int count, int seed) {
  if (count >= std::ssize(list)) return list;
  SeededRandom random(seed);
  ShuffleFront(list, count, random);
  list.erase(list.begin() + std::max(count, 0), list.end());
  return list;
}

// Keeps the first `skipCount` elements in place and shuffles the rest in runs of `chunkSize`. A last run that is too
// short stays at the end.
template <class T>
std::vector<T> ShuffleChunksWithPrefixLocked(std::vector<T> list, int chunkSize, int skipCount, int seed) {
  const int size = static_cast<int>(list.size());
  const int prefix = std::clamp(skipCount, 0, size);
  const auto chunk = [&](int index) { return list.begin() + prefix + index * chunkSize; };
  SeededRandom random(seed);
  for (int left = chunkSize > 0 ? (size - prefix) / chunkSize : 0; left >= 2; --left) {
    const int drawn = random.Next(left);
    if (drawn != left - 1) std::swap_ranges(chunk(left - 1), chunk(left), chunk(drawn));
  }
  return list;
}

// As above, but the runs are counted from the start of the list: one that the prefix reaches into stays whole.
template <class T>
std::vector<T> ShuffleChunksAfterSkip(std::vector<T> list, int chunkSize, int skipLevels, int seed) {
  if (chunkSize <= 0) return list;
  const int skippedChunks = (chunkSize + skipLevels - 1) / chunkSize;
  return ShuffleChunksWithPrefixLocked(std::move(list), chunkSize, skippedChunks * chunkSize, seed);
}

template <class T>
void ShuffleInChunks(std::vector<T>& list, int chunkSize, int seed) {
  list = ShuffleChunksWithPrefixLocked(std::move(list), chunkSize, 0, seed);
}

// The list must not be empty.
template <class List>
const auto& GetRandomElement(const List& list, SeededRandom& random) {
  return list[random.Next(static_cast<int>(std::size(list)))];
}

}  // namespace loramel
