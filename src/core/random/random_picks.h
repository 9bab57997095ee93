#pragma once

#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/random.h"

// Shuffles and picks that need not repeat. Their seeded kin are in shuffles.h.
namespace loramel {

template <class List>
void ShuffleInPlace(List& list) {
  const int size = static_cast<int>(std::size(list));
  for (int i = 0; i + 1 < size; ++i) std::swap(list[i], list[Random::Range(i, size)]);
}

template <class T>
std::vector<T> ShuffleAndCreateNew(std::vector<T> list) {
  ShuffleInPlace(list);
  return list;
}

template <class List>
const auto& GetRandomElement(const List& list) {
  if (std::empty(list)) Fail("GetRandomElement: the list is empty.");
  return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

// A multiple of `increment`. Both bounds are first cut towards zero to such a multiple.
inline int GetRandomWithCustomIncrements(int minInclusive, int maxInclusive, int increment) {
  if (increment == 0) return 0;
  return increment * Random::Range(minInclusive / increment, maxInclusive / increment + 1);
}

// An index, drawn with a chance in proportion to its weight.
inline int GetWeightedRandomIndex(const std::vector<float>& weights) {
  float rest = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
  for (size_t i = 0; i < weights.size(); ++i) {
    rest -= weights[i];
    if (rest <= 0) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace loramel
