#pragma once

#include <httplib.h>

#include <filesystem>
#include <mutex>

#include "host/desktop/progress_database.h"

namespace loramel {

// The game server, the remote configuration and the bundle bucket, on the loopback address only, from one folder:
//
//   settings.json       its "serverAccessKey" is the key that is asked for; made at the first start
//   cloud_saves.json    the accounts' progress
//   remote_config.json  served as /config
//   bundles/NAME.zip    served as the bucket's NAME
class StandInServer {
 public:
  // Port 0 takes any that is free. Throws when the port or the folder cannot be used.
  StandInServer(std::filesystem::path folder, int port);

  const std::string& Url() const { return _url; }
  std::filesystem::path SettingsFile() const { return _folder / "settings.json"; }
  // Until the process is ended.
  void Run() { _http.listen_after_bind(); }

 private:
  void Bind(int port);
  void WriteFirstSettings() const;
  void ServeProgress(const httplib::Request& request, httplib::Response& response);
  void ServeConfig(httplib::Response& response) const;
  void ServeBundle(const std::string& name, httplib::Response& response) const;

  std::filesystem::path _folder;
  std::string _url;
  std::string _accessKey;
  ProgressDatabase _database;
  // Requests are handled on several threads.
  std::mutex _databaseMutex;
  httplib::Server _http;
};

}  // namespace loramel
