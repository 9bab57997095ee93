#pragma once

#include "engine/web/web_client.h"

namespace loramel {

enum class RequestType { GET, POST };

// Talks to the game's own server, with its access key. It neither reads the answers nor tries twice.
class RequestManager {
 public:
  static constexpr float REQUEST_TIMEOUT_SECONDS = 15;

  // One of the two is called later, if the owner still lives: the first with the body of an answer that is no HTTP
  // error, the second in every other case.
  void SendWebRequest(const Owner& owner, const std::string& url, const WebFields& parameters, RequestType type,
                      std::function<void(const std::string&)> onSuccess = {}, Action onFailure = {}) const;
};

}  // namespace loramel
