/*
 * Reads the publisher's settings from a JSON file into a Settings object. Load parses the text and
 * passes each member to ReadMember, which finds its field in a table and has ReadText check the
 * value. The helpers fail with a short clause, and Load wraps it in one message that names the
 * file.
 */
#include "host/settings.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

enum class Kind { TEXT, ADDRESS, BASE_ADDRESS };

struct Field {
  std::string_view name;
  std::string Settings::*member;
  Kind kind = Kind::TEXT;
};

// The names must match the file's members. A new text setting needs a row here, or the file that
// uses it is refused.
constexpr Field FIELDS[] = {
    {"serverUrl", &Settings::serverUrl, Kind::BASE_ADDRESS},
    {"bucketUrl", &Settings::bucketUrl, Kind::BASE_ADDRESS},
    {"serverAccessKey", &Settings::serverAccessKey},
    {"remoteConfigUrl", &Settings::remoteConfigUrl, Kind::ADDRESS},
    {"supportAddress", &Settings::supportAddress},
    {"privacyUrl", &Settings::privacyUrl, Kind::ADDRESS},
    {"termsUrl", &Settings::termsUrl, Kind::ADDRESS},
    {"bannerAdUnitId", &Settings::bannerAdUnitId},
    {"interstitialAdUnitId", &Settings::interstitialAdUnitId},
    {"rewardedAdUnitId", &Settings::rewardedAdUnitId},
    {"adPlatformName", &Settings::adPlatformName},
    {"signInClientId", &Settings::signInClientId},
    {"attributionSource", &Settings::attributionSource},
};

Json ParseObject(const std::string& text) {
  try {
    Json json = Json::parse(text);
    if (!json.is_object()) Fail("it must hold one JSON object");
    return json;
  } catch (const Json::parse_error& error) {
    // The parser's own message quotes the text, which may be the access key.
    const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
    Fail("line {} is not valid JSON", 1 + std::ranges::count(before, '\n'));
  } catch (const Json::exception&) {
    // Must stay below the parse_error handler: that type derives from this one, and its line
    // number would be lost.
    Fail("it is not valid JSON");
  }
}

std::string ReadText(const std::string& name, const Json& value, Kind kind = Kind::TEXT) {
  if (!value.is_string()) Fail("\"{}\" must be a text", name);
  std::string text = value;
  // The bytes are compared as unsigned, since the upper bytes of UTF-8 text could be negative as
  // plain char and pass for control characters.
  if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) Fail("\"{}\" must be one line", name);
  // An empty address stays empty, which means not set. Given a slash, an empty serverUrl would
  // make Host choose the HTTP server.
  if (kind == Kind::TEXT || text.empty()) return text;
  if (!text.starts_with("http://") && !text.starts_with("https://")) {
    Fail("\"{}\" must begin with http:// or https://", name);
  }
  // An address that ends in "/api" comes to end in "/api/", ready for an endpoint's name.
  if (kind == Kind::BASE_ADDRESS && !text.ends_with('/')) text += '/';
  return text;
}

void ReadMember(Settings& settings, const std::string& name, const Json& value) {
  if (name == "attributionTokens") {
    if (!value.is_object()) Fail("\"{}\" must be an object", name);
    for (const auto& [event, token] : value.items()) settings.attributionTokens[event] = ReadText(event, token);
    return;
  }
  const auto field = std::ranges::find(FIELDS, name, &Field::name);
  if (field == std::end(FIELDS)) Fail("there is no setting \"{}\"", name);
  settings.*field->member = ReadText(name, value, field->kind);
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  try {
    const auto text = ReadFile(file);
    if (!text) Fail("it cannot be read");
    // A file that an editor or an installer has only made holds nothing to set.
    if (Trim(*text).empty()) return {};
    const Json json = ParseObject(*text);
    Settings settings;
    for (const auto& [name, value] : json.items()) ReadMember(settings, name, value);
    return settings;
  } catch (const Error& error) {
    Fail("The settings file {} cannot be used: {}. Mend it, or start the game without it.", file.string(),
         error.what());
  }
}

Settings Settings::LoadIfPresent(const std::filesystem::path& file) {
  std::error_code error;
  // With an error code, exists returns false instead of throwing, so a failed look ends in the
  // default settings. Load itself fails on a file that is not there.
  return std::filesystem::exists(file, error) ? Load(file) : Settings();
}

}  // namespace loramel
