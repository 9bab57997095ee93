#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace loramel {

// Keeps members in document order, which schedules, phases and stored records rely on.
using Json = nlohmann::ordered_json;

// Reads outside text as the library does, but a syntax error's message quotes only the start of the text, where the
// library's would hold all it had read of the failing token, which may be nearly the whole text.
Json ParseJson(std::string_view text);

}  // namespace loramel

NLOHMANN_JSON_NAMESPACE_BEGIN

// A number read as a type that cannot hold it throws, as any other mismatch does. Without this the library would
// convert it all the same, which is undefined for a float and wraps round for an integer, and outside bytes could
// hand the game a level, a seed or a count that nobody wrote.
template <class Number>
requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>) struct adl_serializer<Number, void> {
  template <class BasicJson>
  static void from_json(const BasicJson& json, Number& number) {
    if (!Fits(json)) throw detail::out_of_range::create(406, "The number does not fit its type.", &json);
    ::nlohmann::from_json(json, number);
  }

  template <class BasicJson>
  static void to_json(BasicJson& json, Number number) {
    ::nlohmann::to_json(json, number);
  }

 private:
  using Limits = std::numeric_limits<Number>;

  template <class BasicJson>
  static bool Fits(const BasicJson& json) {
    using Unsigned = typename BasicJson::number_unsigned_t;
    using Integer = typename BasicJson::number_integer_t;
    using Float = typename BasicJson::number_float_t;
    if (json.is_number_unsigned()) return FitsWhole(json.template get_ref<const Unsigned&>());
    if (json.is_number_integer()) return FitsWhole(json.template get_ref<const Integer&>());
    if (!json.is_number_float()) return true;
    const double value = json.template get_ref<const Float&>();
    if constexpr (std::is_floating_point_v<Number>) {
      return !std::isfinite(value) || std::abs(value) <= static_cast<double>(Limits::max());
    } else {
      // What the integer part of the value may be: up to the power of two above the largest.
      const double beyond = std::ldexp(1.0, Limits::digits);
      const double whole = std::trunc(value);
      return whole < beyond && whole >= (Limits::is_signed ? -beyond : 0.0);
    }
  }

  template <class Whole>
  static bool FitsWhole(Whole value) {
    if constexpr (std::is_floating_point_v<Number>) {
      return true;
    } else {
      return std::in_range<Number>(value);
    }
  }
};

NLOHMANN_JSON_NAMESPACE_END
