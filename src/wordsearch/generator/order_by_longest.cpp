/*
 * Sorts words by length, longest first, with a quicksort that turns to insertion sort for short
 * ranges and to heap sort when splitting goes too deep. It is not stable: words of equal length
 * may change places, but the same list always gives the same order. Boards are rebuilt from seeds
 * with words placed in this order, so a change to any threshold, swap or comparison here can
 * change stored levels.
 */
#include "wordsearch/generator/order_by_longest.h"

#include <bit>
#include <span>

#include "engine/base/unicode.h"

namespace loramel {
namespace {

constexpr size_t MAX_INSERTION_SORT_SIZE = 16;

struct Item {
  int length;
  std::string word;
};
using Items = std::span<Item>;

// Strict, so neither of two equal lengths precedes the other; the scans in Partition rely on this
// to stop.
bool Precedes(const Item& a, const Item& b) { return a.length > b.length; }

void Order(Item& first, Item& second) {
  if (Precedes(second, first)) std::swap(first, second);
}

void OrderThree(Item& first, Item& second, Item& third) {
  Order(first, second);
  Order(first, third);
  Order(second, third);
}

void InsertionSort(Items items) {
  for (size_t next = 1; next < items.size(); ++next) {
    for (size_t i = next; i > 0 && Precedes(items[i], items[i - 1]); --i) std::swap(items[i], items[i - 1]);
  }
}

// The heap has the item that belongs last, the shortest, at its root.
void SiftDown(Items heap, size_t parent) {
  for (size_t child = 2 * parent + 1; child < heap.size(); parent = child, child = 2 * parent + 1) {
    if (child + 1 < heap.size() && Precedes(heap[child], heap[child + 1])) ++child;
    if (!Precedes(heap[parent], heap[child])) return;
    std::swap(heap[parent], heap[child]);
  }
}

void HeapSort(Items items) {
  for (size_t parent = items.size() / 2; parent-- > 0;) SiftDown(items, parent);
  // Moves the root behind the shrinking heap. The size must not be 0, or the subtraction would
  // wrap; IntroSort comes here only with more than 16 items.
  for (size_t last = items.size() - 1; last > 0; --last) {
    std::swap(items[0], items[last]);
    SiftDown(items.first(last), 0);
  }
}

// Returns where the pivot, the median of the first, middle and last item, ends up.
size_t Partition(Items items) {
  const size_t last = items.size() - 1;
  OrderThree(items[0], items[last / 2], items[last]);
  Item& pivot = items[last - 1];
  std::swap(items[last / 2], pivot);

  // The scans need no bounds check: the pivot, parked next to last, stops the left one, and the
  // first item, which is no shorter than the pivot, stops the right one.
  size_t left = 0;
  size_t right = last - 1;
  while (true) {
    while (Precedes(items[++left], pivot)) continue;
    while (Precedes(pivot, items[--right])) continue;
    if (left >= right) break;
    std::swap(items[left], items[right]);
  }
  // Left is now at the first item that need not precede the pivot, so this swap puts the pivot in
  // its final place.
  if (left != last - 1) std::swap(items[left], pivot);
  return left;
}

void IntroSort(Items items, int depthLimit) {
  // Differs from insertion sort on ties: for lengths 4a, 4b, 5 it gives 5, 4b, 4a, where insertion
  // sort would give 5, 4a, 4b.
  if (items.size() == 3) return OrderThree(items[0], items[1], items[2]);
  if (items.size() <= MAX_INSERTION_SORT_SIZE) return InsertionSort(items);
  if (depthLimit == 0) return HeapSort(items);
  const size_t pivot = Partition(items);
  IntroSort(items.subspan(pivot + 1), depthLimit - 1);
  IntroSort(items.first(pivot), depthLimit - 1);
}

}  // namespace

void OrderByLongest(std::vector<std::string>& words) {
  std::vector<Item> items;
  items.reserve(words.size());
  // Braces evaluate from left to right, so the word is counted before it is moved away.
  for (std::string& word : words) items.push_back({CharacterCount(word), std::move(word)});
  // 100 words have a bit width of 7, which allows 14 levels of splitting. An empty list passes
  // through untouched.
  IntroSort(items, 2 * static_cast<int>(std::bit_width(items.size())));
  for (size_t i = 0; i < items.size(); ++i) words[i] = std::move(items[i].word);
}

}  // namespace loramel
