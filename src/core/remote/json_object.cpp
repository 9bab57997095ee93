/*
 * Reads remote text on demand: numbers are parsed at each call, while lists and members are parsed
 * once and kept. Each failed reading goes through `FallBack`, which hands over the shipped object,
 * and the same reading is then tried there. A shipped object normally has no default of its own,
 * so the chain ends in a throw if that one is bad too.
 */
#include "core/remote/json_object.h"

#include <algorithm>
#include <set>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

// Writing JSON back as text recurses, so depth is what could overflow the stack.
constexpr int MAX_DEPTH = 64;

// A discarded value when the text is not JSON. Of two top-level members with one name, the first counts.
Json ParseJson(const std::string& text) {
  std::set<std::string> names;
  bool isTooDeep = false;
  const auto keep = [&](int depth, Json::parse_event_t event, const Json& parsed) {
    isTooDeep |= depth > MAX_DEPTH;
    // Refusing a key drops its value with it, which is how a repeated top-level name loses to the
    // first. Depth 1 is the outermost object; names further down are not compared.
    if (depth == 1 && event == Json::parse_event_t::key) return names.insert(parsed.get<std::string>()).second;
    return true;
  };
  Json json = Json::parse(text, keep, false);
  if (isTooDeep) return Json(Json::value_t::discarded);
  return json;
}

// Strings lose their quotes, so the JSON values "5" and 5 both become the text 5 and read alike.
// Lists and objects stay JSON text, to be parsed when the piece itself is read.
std::string TextOf(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_boolean()) return json.get<bool>() ? "True" : "False";
  if (json.is_number_float()) return fmt::format("{}", json.get<double>());
  return json.is_null() ? "" : json.dump();
}

}  // namespace

int JsonObject::IntValue() const {
  const auto number = ParseInt(_value);
  return number ? *number : FallBack("It is not an integer.").IntValue();
}

int JsonObject::IntValue(int min, int max) const {
  const int number = IntValue();
  // `IntValue()` may already have fallen back, so this can be testing the shipped number. Bounds
  // apply to the default as well: one outside them throws.
  return number >= min && number <= max ? number : FallBack("It is out of range.").IntValue(min, max);
}

float JsonObject::FloatValue() const {
  // "1,5" reads as 1.5 here but as 15 in `DoubleValue`, which drops commas, so that "1,234.5"
  // gives 1234.5 there.
  const auto number = ParseFloat(ReplaceAll(_value, ",", "."));
  return number ? *number : FallBack("It is not a number.").FloatValue();
}

float JsonObject::FloatValue(float min, float max) const {
  const float number = FloatValue();
  // NaN fails both comparisons and so counts as out of range.
  return number >= min && number <= max ? number : FallBack("It is out of range.").FloatValue(min, max);
}

double JsonObject::DoubleValue() const {
  const auto number = ParseDouble(ReplaceAll(_value, ",", ""));
  return number ? *number : FallBack("It is not a number.").DoubleValue();
}

const JsonObject::List& JsonObject::ArrayValue() const {
  if (_elements) return *_elements;
  const Json json = ParseJson(_value);
  if (!json.is_array()) return _elements.emplace(FallBack("It is not a JSON array.").ArrayValue());

  List elements;
  // Elements get neither a key nor a default, because a position in the server's list says nothing
  // about the shipped one.
  for (const Json& element : json) elements.push_back(std::make_shared<JsonObject>("", TextOf(element)));
  return _elements.emplace(std::move(elements));
}

const JsonObject::List& JsonObject::DictValue() const {
  if (_members) return *_members;
  // Blank text becomes null, which has no members, instead of a parsing fault.
  const Json json = Trim(_value).empty() ? Json() : ParseJson(_value);
  if (!json.is_object() && !json.is_null()) return _members.emplace(FallBack("It is not a JSON object.").DictValue());

  List members;
  for (const auto& [name, member] : json.items()) {
    members.push_back(std::make_shared<JsonObject>(name, TextOf(member), ShippedMember(name)));
  }
  return _members.emplace(std::move(members));
}

// Does not look in the shipped default: a member that the server leaves out is null here, whereas
// `At` reports it and takes the shipped one. Both leave ownership with the cached list, so a
// reference from `At` must not outlive this object.
JsonObjectPtr JsonObject::Find(std::string_view name) const {
  const List& members = DictValue();
  const auto found = std::ranges::find(members, name, &JsonObject::_key);
  return found == members.end() ? nullptr : *found;
}

const JsonObject& JsonObject::At(std::string_view name) const {
  const JsonObjectPtr member = Find(name);
  return member ? *member : FallBack(fmt::format("The member \"{}\" is missing.", name)).At(name);
}

void JsonObject::ReportUnreadable(std::string_view fault) const {
  if (!std::exchange(_reported, true)) ReportRecovered(Context(), fault);
}

const JsonObject& JsonObject::FallBack(std::string_view fault) const {
  if (!_shipped) Fail("{}: {}", Context(), fault);
  ReportUnreadable(fault);
  return *_shipped;
}

std::string JsonObject::Context() const { return _key.empty() ? "list element" : "remote value " + _key; }

JsonObjectPtr JsonObject::ShippedMember(std::string_view name) const {
  // Without the brace test, a default that is not an object would throw from `Find` and spoil a
  // good value from the server.
  return _shipped && Trim(_shipped->_value).starts_with('{') ? _shipped->Find(name) : nullptr;
}

}  // namespace loramel
