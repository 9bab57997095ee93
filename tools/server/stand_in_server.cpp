/*
 * Answers progress requests, the configuration and bundles over HTTP from one folder. The
 * constructor prepares the folder, binds the port, loads the access key and adds the routes, so
 * that Run has only to listen. Progress requests need the key and take turns at the database,
 * while the other two routes ask for no key and just read files.
 */
#include "stand_in_server.h"

#include <random>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "host/bundle_store.h"
#include "host/folders.h"
#include "host/game_server.h"
#include "host/settings.h"

namespace loramel {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* JSON_TYPE = "application/json";
constexpr size_t MAX_REQUEST_BYTES = 1 << 20;
// The library refuses a longer form by itself, as the real server does.
static_assert(MAX_FORM_BYTES == CPPHTTPLIB_FORM_URL_ENCODED_PAYLOAD_MAX_LENGTH);
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;

std::string NewAccessKey() {
  // Four numbers of 32 bits, each padded to eight digits, so the key always has 32 hexadecimal
  // digits.
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

StandInServer::StandInServer(std::filesystem::path folder, int port) : _folder(std::move(folder)), _database(_folder) {
  Folders::Under(_folder).EnsureWritable();
  // Must come before the first settings are written, since they contain the address with the port
  // really bound.
  Bind(port);
  if (!std::filesystem::exists(SettingsFile())) WriteFirstSettings();
  _accessKey = Settings::Load(SettingsFile()).serverAccessKey;
  // A request without the header yields an empty value, which would equal an empty key.
  if (_accessKey.empty()) Fail("{} names no \"serverAccessKey\".", SettingsFile().string());

  _http.set_payload_max_length(MAX_REQUEST_BYTES);
  // The group leaves out the slash: "/save.php" reaches the database as "save.php".
  _http.Post(R"(/(\w+\.php))", [this](const auto& request, auto& response) { ServeProgress(request, response); });
  _http.Get("/config", [this](const auto&, auto& response) { ServeConfig(response); });
  _http.Get(fmt::format("/{}(.+)", FOLDER_IN_BUCKET),
            [this](const auto& request, auto& response) { ServeBundle(request.matches[1], response); });
}

void StandInServer::Bind(int port) {
  // The library's default would let a second server share the port without a word.
  _http.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // One call returns the port it chose, or a negative number, the other only whether it succeeded;
  // both end up as a port or -1.
  const int bound = port == 0 ? _http.bind_to_any_port(LOOPBACK) : (_http.bind_to_port(LOOPBACK, port) ? port : -1);
  if (bound < 0) Fail("Port {} cannot be used.", port);
  _url = fmt::format("http://{}:{}/", LOOPBACK, bound);
}

void StandInServer::WriteFirstSettings() const {
  // The address ends in a slash, so the path is appended without one.
  const Json settings = {{"serverUrl", _url},
                         {"serverAccessKey", NewAccessKey()},
                         {"remoteConfigUrl", _url + "config"},
                         {"bucketUrl", _url}};
  WriteFileAtomically(SettingsFile(), settings.dump(2) + '\n');
}

void StandInServer::ServeProgress(const httplib::Request& request, httplib::Response& response) {
  if (request.get_header_value(ACCESS_KEY_HEADER) != _accessKey) {
    response.status = FORBIDDEN;
    return;
  }
  // Held until the answer is complete, so one request's work on the database never mixes with
  // another's.
  const std::lock_guard lock(_databaseMutex);
  const WebResponse answer = _database.Handle(request.matches.str(1), request.body);
  response.status = answer.status;
  response.set_content(answer.body, JSON_TYPE);
}

void StandInServer::ServeConfig(httplib::Response& response) const {
  // Read anew for each request, so an edit shows without a restart; with no file the answer is an
  // empty object.
  response.set_content(ReadFile(_folder / "remote_config.json").value_or("{}"), JSON_TYPE);
}

void StandInServer::ServeBundle(const std::string& name, httplib::Response& response) const {
  // The name comes from the request, so it is checked before it becomes part of a path. A refused
  // name and an absent file both end as 404.
  const auto zip = AssetBundle::IsValidName(name) ? ReadFile(_folder / "bundles" / (name + ".zip")) : std::nullopt;
  if (zip) return response.set_content(*zip, "application/zip");
  response.status = NOT_FOUND;
}

}  // namespace loramel
