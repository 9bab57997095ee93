#pragma once

#include <memory>
#include <string_view>
#include <vector>

struct UBreakIterator;

namespace loramel {

// Finds the places where Unicode lets a text be divided. Loading the rules takes a while, so one breaker is kept and
// used for many texts.
class TextBreaker {
 public:
  enum class Kind {
    // Where a new line may begin.
    LINES,
    // Between what a reader takes for single characters: a letter with its accents, a flag, a family of emoji.
    SYMBOLS,
  };

  explicit TextBreaker(Kind kind) : _kind(kind) {}

  // Entry i tells whether the text may be divided before character i. The last entry stands for the end of the text.
  std::vector<bool> Boundaries(std::u32string_view characters);

 private:
  struct Closer {
    void operator()(UBreakIterator* iterator) const;
  };

  Kind _kind;
  std::unique_ptr<UBreakIterator, Closer> _iterator;
};

}  // namespace loramel
