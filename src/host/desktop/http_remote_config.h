#pragma once

#include <filesystem>

#include "host/remote_config.h"
#include "host/service_link.h"

namespace loramel {

// Fetches one JSON object of key to text. Once activated it is kept for the next start. Without an address every
// fetch succeeds and brings nothing.
class HttpRemoteConfig final : public RemoteConfig, Owner {
 public:
  HttpRemoteConfig(const std::filesystem::path& dataFolder, std::string url, ServiceLink& link);

  void Fetch(std::function<void(bool succeeded)> onDone) override;
  void Activate() override;
  std::optional<std::string> Find(std::string_view key) const override;

  using Values = std::map<std::string, std::string, std::less<>>;

  // The server's answer, or the copy kept of it: nothing unless it is one object whose members are all texts.
  static std::optional<Values> Parse(std::string_view text);

  // Values that a test puts above the server's.
  LocalRemoteConfig overrides;

 private:
  std::filesystem::path _file;
  std::string _url;
  ServiceLink& _link;
  Values _active;
  std::optional<Values> _fetched;
};

}  // namespace loramel
