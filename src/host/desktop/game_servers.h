#pragma once

#include "host/desktop/progress_database.h"
#include "host/game_server.h"
#include "host/service_link.h"

namespace loramel {

// Sends a web request by way of a link, which tests can break.
void SendThrough(ServiceLink& link, const Owner& owner, WebRequest request, WebCallback onAnswer);

class HttpGameServer final : public GameServer {
 public:
  HttpGameServer(std::string baseUrl, ServiceLink& link) : _baseUrl(std::move(baseUrl)), _link(link) {}

  std::string BaseUrl() const override { return _baseUrl; }
  void Send(const Owner& owner, WebRequest request, WebCallback onAnswer) override {
    SendThrough(_link, owner, std::move(request), std::move(onAnswer));
  }

 private:
  std::string _baseUrl;
  ServiceLink& _link;
};

// Answers from a file in the data folder.
class InProcessGameServer final : public GameServer {
 public:
  InProcessGameServer(const std::filesystem::path& dataFolder, ServiceLink& link)
      : _database(dataFolder), _link(link) {}

  std::string BaseUrl() const override { return "in-process:/"; }
  void Send(const Owner& owner, WebRequest request, WebCallback onAnswer) override;

 private:
  ProgressDatabase _database;
  ServiceLink& _link;
};

}  // namespace loramel
