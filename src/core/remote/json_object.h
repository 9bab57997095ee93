#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loramel {

class JsonObject;
using JsonObjectPtr = std::shared_ptr<const JsonObject>;

// The text of one remote value, or of a piece of one, and the ways to read it. It never changes: a changed remote value
// is a new object.
//
// A value from the server knows the shipped default that it replaces, and so do its members, by name. A reading that
// fails is reported and answered from that default. It throws only where there is none, as in the elements of a list;
// read those inside `ParseRemote`.
class JsonObject {
 public:
  using List = std::vector<JsonObjectPtr>;

  JsonObject(std::string key, std::string value, JsonObjectPtr shipped = nullptr)
      : _key(std::move(key)), _value(std::move(value)), _shipped(std::move(shipped)) {}

  // The remote key or the member's name; empty for an element of a list.
  const std::string& Key() const { return _key; }
  // A member's text is a string's characters, a number's digits, "True" or "False", nothing for null, or else its JSON.
  const std::string& StringValue() const { return _value; }
  int IntValue() const;
  // A number outside the bounds, which are included, is as bad as no number.
  int IntValue(int min, int max) const;
  // A comma counts as the decimal point.
  float FloatValue() const;
  float FloatValue(float min, float max) const;
  // A comma counts as a group separator.
  double DoubleValue() const;
  const List& ArrayValue() const;
  // The members in document order. The empty text and null have none.
  const List& DictValue() const;

  // For a member that may be left out: null when it is.
  JsonObjectPtr Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // For a member that must be there.
  const JsonObject& At(std::string_view name) const;

  int Int(std::string_view name) const { return At(name).IntValue(); }
  int Int(std::string_view name, int min, int max) const { return At(name).IntValue(min, max); }
  float Float(std::string_view name) const { return At(name).FloatValue(); }
  float Float(std::string_view name, float min, float max) const { return At(name).FloatValue(min, max); }
  const std::string& String(std::string_view name) const { return At(name).StringValue(); }
  // Whether the member is the integer 1.
  bool Flag(std::string_view name) const { return Int(name) == 1; }

  // What `parser(*this)` makes of the value or, when it throws, of the shipped default.
  // Reports, once, that the value cannot be read: for a reader that keeps what it had in place of the shipped default.
  void ReportUnreadable(std::string_view fault) const;

  template <class Parser>
  auto Parse(Parser parser) const {
    try {
      return parser(*this);
    } catch (const std::exception& error) {
      return parser(FallBack(error.what()));
    }
  }

 private:
  // Reports the fault, once, and gives the shipped default. Throws when there is none.
  const JsonObject& FallBack(std::string_view fault) const;
  std::string Context() const;
  JsonObjectPtr ShippedMember(std::string_view name) const;

  std::string _key;
  std::string _value;
  JsonObjectPtr _shipped;
  mutable std::optional<List> _elements;
  mutable std::optional<List> _members;
  mutable bool _reported = false;
};

}  // namespace loramel
