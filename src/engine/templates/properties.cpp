/*
 * Parses YAML into a tree of Properties and converts its values on demand. YamlReader stamps each
 * value with its file and line, and the As specialisations check the shape and pass failures to
 * Reject, which puts that place in front of the message. Find and Members leave read marks that
 * RejectUnreadKeys checks later, so it must run after everything that reads the map.
 */
#include "engine/templates/properties.h"

#include <yaml-cpp/yaml.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace loramel {

struct YamlReader {
  std::string_view file;

  Properties Read(const YAML::Node& node) const {
    Properties value;
    // yaml-cpp counts lines from zero.
    value._place = fmt::format("{}:{}", file, node.Mark().line + 1);
    if (node.IsScalar()) {
      value._kind = Properties::Kind::SCALAR;
      value._scalar = node.Scalar();
    } else if (node.IsSequence()) {
      value._kind = Properties::Kind::LIST;
      for (const auto& item : node) value._items.push_back(Read(item));
    } else if (node.IsMap()) {
      // A key with nothing after it is neither scalar, sequence nor map, so it stays the default
      // empty map and reads like {}.
      for (const auto& member : node) {
        const std::string& key = member.first.Scalar();
        if (std::ranges::count(value._members, key, &Properties::Member::first) > 0) {
          // Reads the key itself as a value only to get its line, so the message points at the
          // second occurrence.
          Read(member.first).Reject("\"" + key + "\" is given twice");
        }
        value._members.emplace_back(key, Read(member.second));
      }
    }
    return value;
  }
};

Properties Properties::FromYaml(const std::string& text, std::string_view file) {
  try {
    return YamlReader{file}.Read(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    Fail("{}:{}: {}", file, error.mark.line + 1, error.msg);
  }
}

template <>
std::string Properties::As() const {
  if (!IsScalar()) Reject("expected a single value (a colour needs quotes, or its # starts a comment)");
  return _scalar;
}

template <>
bool Properties::As() const {
  return AsOneOf<bool>({{"true", true}, {"false", false}});
}

template <>
int Properties::As() const {
  if (const auto value = ParseInt(As<std::string>())) return *value;
  Reject("expected a whole number");
}

template <>
float Properties::As() const {
  if (const auto value = ParseFloat(As<std::string>())) return *value;
  Reject("expected a number");
}

template <>
Color Properties::As() const {
  if (const auto value = Color::Parse(As<std::string>())) return *value;
  Reject("expected a colour such as \"#8BDB4F\"");
}

template <>
Ease Properties::As() const {
  if (const auto value = ParseEase(As<std::string>())) return *value;
  Reject("expected an ease such as out_back");
}

template <>
Vec2 Properties::As() const {
  if (IsScalar()) return Vec2(As<float>());
  if (_items.size() != 2) Reject("expected [x, y]");
  return {_items[0].As<float>(), _items[1].As<float>()};
}

template <>
Curve Properties::As() const {
  std::vector<Curve::Key> keys;
  for (const Properties& item : Items()) keys.push_back({item.As<Vec2>().x, item.As<Vec2>().y});
  // Keys may share a time; only a step backwards is refused.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Curve::Key::time)) Reject("expected keys in order of time");
  return Curve(std::move(keys));
}

template <>
Insets Properties::As() const {
  if (_items.size() == 4) {
    return {_items[0].As<float>(), _items[1].As<float>(), _items[2].As<float>(), _items[3].As<float>()};
  }
  // Leaves a scalar or a pair for the Vec2 reading below: 8 gives 8 on all sides, [8, 4] gives 8
  // left and right and 4 top and bottom.
  if (!IsScalar() && _items.size() != 2) Reject("expected [left, top, right, bottom]");
  const Vec2 both = As<Vec2>();
  return {both.x, both.y, both.x, both.y};
}

const std::vector<Properties>& Properties::Items() const {
  if (!IsList()) Reject("expected a list");
  return _items;
}

const std::vector<Properties::Member>& Properties::Members() const {
  if (!IsMap()) Reject("expected keys and values");
  // The caller gets every member, so all count as read. Maps nested inside them keep their own
  // unread marks.
  for (const auto& [key, value] : _members) value._read = true;
  return _members;
}

const Properties* Properties::Find(std::string_view key) const {
  if (!IsMap()) Reject("expected keys and values");
  const auto member = std::ranges::find(_members, key, &Member::first);
  if (member == _members.end()) return nullptr;
  // The mark is mutable because looking a key up is const for callers. Has goes through here too,
  // so merely asking for a key counts as reading it.
  member->second._read = true;
  return &member->second;
}

const Properties& Properties::operator[](std::string_view key) const {
  const Properties* value = Find(key);
  if (!value) Reject(fmt::format("\"{}\" is missing", key));
  return *value;
}

void Properties::Reject(std::string_view reason) const { Fail("{}: {}", _place, reason); }

// Checks the direct members only; a nested map needs its own call.
void Properties::RejectUnreadKeys() const {
  for (const auto& [key, value] : _members) {
    if (!value._read) value.Reject("unknown key \"" + key + "\"");
  }
}

}  // namespace loramel
