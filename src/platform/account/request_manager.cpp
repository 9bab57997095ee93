/*
 * Builds a request with the access key header and a fixed timeout, hands it to the host's server
 * and passes the outcome to one of two callbacks.
 */
#include "platform/account/request_manager.h"

#include "host/game_server.h"
#include "host/host.h"

namespace loramel {

void RequestManager::SendWebRequest(const Owner& owner, const std::string& url, const WebFields& parameters,
                                    RequestType type, std::function<void(const std::string&)> onSuccess,
                                    Action onFailure) const {
  WebRequest request{.url = url,
                     .isPost = type == RequestType::POST,
                     .headers = {{ACCESS_KEY_HEADER, Host::Get().settings.serverAccessKey}},
                     .timeoutSeconds = REQUEST_TIMEOUT_SECONDS};
  if (request.isPost) {
    request.body = EncodeForm(parameters);
  } else if (!parameters.empty()) {
    // The fields that a POST carries in its body follow a `?` here, so the given address must not
    // already hold a query.
    request.url += '?' + EncodeForm(parameters);
  }
  Host::Get().server->Send(owner, std::move(request), [onSuccess, onFailure](const WebResponse& response) {
    response.Succeeded() ? Invoke(onSuccess, response.body) : Invoke(onFailure);
  });
}

}  // namespace loramel
