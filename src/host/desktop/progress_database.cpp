/*
 * Handles one form request by reading the whole record file, looking up or changing one record
 * and, after a change, writing the whole file back. Failures on the way arrive as exceptions and
 * become a refusal.
 */
#include "host/desktop/progress_database.h"

#include "engine/base/files.h"
#include "engine/base/json.h"

namespace loramel {
namespace {

constexpr int OK = 200;
constexpr int NOT_FOUND = 404;

WebResponse Success(const char* message, const std::string& data = "") {
  return {OK, Json{{"status", "success"}, {"message", message}, {"data", data}}.dump()};
}

// Refusals also carry status 200, so a caller has to read `status` in the body to tell them from
// success.
WebResponse Refusal(const char* message) { return {OK, Json{{"status", "error"}, {"message", message}}.dump()}; }

std::string FieldOf(const WebFields& fields, std::string_view name) {
  // If a field is repeated, the first one counts; a missing field is the same as an empty one.
  const auto field = std::ranges::find(fields, name, &WebFields::value_type::first);
  return field == fields.end() ? "" : field->second;
}

std::map<std::string, std::string> ReadRecords(const std::filesystem::path& file) {
  // Only a missing file counts as empty. A damaged one throws, which keeps a later write from
  // replacing everyone's records with a single new one.
  if (!std::filesystem::exists(file)) return {};
  return Json::parse(ReadFile(file).value());
}

}  // namespace

WebResponse ProgressDatabase::Handle(std::string_view endpoint, std::string_view form) const {
  if (endpoint != "get.php" && endpoint != "set.php" && endpoint != "delete.php") return {NOT_FOUND};
  const WebFields fields = DecodeForm(form);
  const std::string id = FieldOf(fields, "id");
  const std::string data = FieldOf(fields, "data");
  if (id.empty() || (endpoint == "set.php" && data.empty())) return Refusal("Missing field.");

  try {
    auto records = ReadRecords(_file);
    if (endpoint == "get.php")
      return records.contains(id) ? Success("Found.", records[id]) : Refusal("UserID not found.");
    if (endpoint == "set.php") {
      records[id] = data;
    } else {
      // Deleting an unknown id changes nothing and still succeeds.
      records.erase(id);
    }
    WriteFileAtomically(_file, Json(records).dump(2));
    return Success("Done.");
  } catch (const std::exception&) {
    return Refusal("DB error");
  }
}

}  // namespace loramel
