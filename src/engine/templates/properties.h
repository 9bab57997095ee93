#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace loramel {

// A value in a template: a scalar, a list or a map that knows where it was written. A value of the wrong shape throws
// with its file and line, and so does a key that nobody reads, which catches typing slips.
class Properties {
 public:
  enum class Kind { SCALAR, LIST, MAP };
  using Member = std::pair<std::string, Properties>;

  // An empty map.
  Properties() = default;
  static Properties FromYaml(const std::string& text, std::string_view file);

  bool IsScalar() const { return _kind == Kind::SCALAR; }
  bool IsList() const { return _kind == Kind::LIST; }
  bool IsMap() const { return _kind == Kind::MAP; }

  // bool, int, float, std::string, Color, Ease, Curve ([[time, value], ...]), Vec2 ([x, y] or one number for both) and
  // Insets ([left, top, right, bottom], [sides, ends] or one number for all).
  template <class T>
  T As() const;
  template <class T>
  T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (IsScalar() && name == _scalar) return value;
      names.append(names.empty() ? "" : ", ").append(name);
    }
    Reject("expected one of " + names);
  }

  const std::vector<Properties>& Items() const;
  const std::vector<Member>& Members() const;

  const Properties* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Properties& operator[](std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Properties* value = Find(key);
    return value ? value->As<T>() : fallback;
  }
  // Leaves the variable alone when the key is absent.
  template <class T>
  void Read(std::string_view key, T& variable) const {
    if (const Properties* value = Find(key)) variable = value->As<T>();
  }
  template <class T>
  T Choose(std::string_view key, T fallback, std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const Properties* value = Find(key);
    return value ? value->AsOneOf(choices) : fallback;
  }

  [[noreturn]] void Reject(std::string_view reason) const;
  void RejectUnreadKeys() const;

 private:
  friend class TemplateComposer;
  friend struct YamlReader;

  Kind _kind = Kind::MAP;
  std::string _scalar;
  std::vector<Properties> _items;
  std::vector<Member> _members;
  std::string _place;
  mutable bool _read = false;
};

// clang-format off
template <> bool Properties::As() const;
template <> int Properties::As() const;
template <> float Properties::As() const;
template <> std::string Properties::As() const;
template <> Color Properties::As() const;
template <> Ease Properties::As() const;
template <> Curve Properties::As() const;
template <> Vec2 Properties::As() const;
template <> Insets Properties::As() const;
// clang-format on

}  // namespace loramel
