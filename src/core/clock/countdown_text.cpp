/*
 * Splits a time span into days, hours, minutes and seconds, drops the leading zeros and cuts the
 * rest to the wanted number of fields. The counter formats join these fields with colons, while
 * the tagged format adds localized units. Both rest on LeadingFields, so a change there shows in
 * every countdown text here.
 */
#include "core/clock/countdown_text.h"

#include <vector>

#include "core/localization/devad_localization.h"

namespace loramel {
namespace {

struct Field {
  int value;
  std::string_view unitKey;
};

// From the largest that is not zero, but at least `fewest` of them.
std::vector<Field> LeadingFields(TimeSpan span, size_t fewest, size_t most) {
  // A negative span would give negative fields, so it is raised to zero first.
  span = std::max(span, TimeSpan());
  std::vector<Field> fields = {{span.Days(), "dayShortKey"},
                               {span.Hours(), "hourShortKey"},
                               {span.Minutes(), "minuteShortKey"},
                               {span.Seconds(), "secondShortKey"}};
  while (fields.size() > fewest && fields.front().value == 0) fields.erase(fields.begin());
  // Cuts off the smallest units without rounding: 2 days, 3 hours and 59 minutes, cut to two
  // fields, stay 2 and 3.
  fields.resize(std::min(fields.size(), most));
  return fields;
}

std::string Counter(TimeSpan span, size_t mostFields, std::string_view before = "", std::string_view after = "") {
  std::string text;
  for (const Field& field : LeadingFields(span, 2, mostFields)) {
    // The colon stays outside the wrapping, so only the digits are set in monospace.
    text += fmt::format("{}{}{:02}{}", text.empty() ? "" : ":", before, field.value, after);
  }
  return text;
}

std::string WithUnit(const Field& field) { return std::to_string(field.value) + Localize(field.unitKey); }

}  // namespace

std::string ToDoubleCounterFormat(TimeSpan span) { return Counter(span, 2); }
std::string ToTripleCounterFormat(TimeSpan span) { return Counter(span, 3); }

std::string ToTripleCounterFormat(TimeSpan span, float monoSpaceFactor) {
  return Counter(span, 3, fmt::format("<mspace={}>", monoSpaceFactor), "</mspace>");
}

std::string ToCounterFormatWithTag(TimeSpan span) {
  const std::vector<Field> fields = LeadingFields(span, 1, 2);
  // Below a minute only the seconds are left, so the size is checked before the second field is
  // read. 2 hours and 30 seconds read as hours alone, since the minutes are zero and the seconds
  // are already cut.
  const bool hasSecondUnit = fields.size() == 2 && fields[1].value != 0;
  return hasSecondUnit ? WithUnit(fields[0]) + " " + WithUnit(fields[1]) : WithUnit(fields[0]);
}

}  // namespace loramel
