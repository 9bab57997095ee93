#pragma once

#include <string>

#include "engine/web/web_client.h"

namespace loramel {

constexpr const char* ACCESS_KEY_HEADER = "X-API-KEY";
// The longest form body that the server takes; it refuses a longer one whole.
constexpr size_t MAX_FORM_BYTES = 8192;

// The server that keeps a copy of each account's progress.
class GameServer {
 public:
  virtual ~GameServer() = default;

  // Ends in "/". An endpoint's name is appended as it stands.
  virtual std::string BaseUrl() const = 0;
  virtual void Send(const Owner& owner, WebRequest request, WebCallback onAnswer) = 0;
};

}  // namespace loramel
