#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// The words of one scenario line, taken from the front. A word that is missing or of the wrong kind throws.
class Command {
 public:
  // Words part at white space, "quotes" hold one together, and # starts a comment.
  explicit Command(std::string_view line) : _rest(line) { SkipBlanks(); }

  bool IsEmpty() const { return _rest.empty(); }
  bool NextIsQuoted() const { return _rest.starts_with('"'); }
  bool NextIsNumber() const;

  std::string Word();
  int Int();
  float Float();
  float FloatOr(float fallback) { return IsEmpty() ? fallback : Float(); }
  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);
  // All that is left before the comment, as it stands.
  std::string Rest();

  void ExpectEnd() const;

 private:
  void SkipBlanks();

  std::string_view _rest;
};

}  // namespace loramel
