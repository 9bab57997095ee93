/*
 * Passes each request through a service link, then on to the web client or into the database in
 * this process. A failed link gives the same error response on both ways.
 */
#include "host/desktop/game_servers.h"

namespace loramel {
namespace {

WebResponse NoAnswer() { return {.error = "The service did not answer."}; }

}  // namespace

void SendThrough(ServiceLink& link, const Owner& owner, WebRequest request, WebCallback onAnswer) {
  // The link calls back only while the owner lives.
  const auto send = [&owner, request, onAnswer](bool worked) {
    if (!worked) return onAnswer(NoAnswer());
    WebClient::Get().Send(owner, request, onAnswer);
  };
  link.Ask(owner, send, request.timeoutSeconds);
}

void InProcessGameServer::Send(const Owner& owner, WebRequest request, WebCallback onAnswer) {
  const auto answer = [this, request, onAnswer](bool worked) {
    // A request for `in-process:/get.php` reaches the database as `get.php`; a URL with another
    // beginning gets no further than here.
    if (!worked || !request.url.starts_with(BaseUrl())) return onAnswer(NoAnswer());
    onAnswer(_database.Handle(request.url.substr(BaseUrl().size()), request.body));
  };
  _link.Ask(owner, answer, request.timeoutSeconds);
}

}  // namespace loramel
