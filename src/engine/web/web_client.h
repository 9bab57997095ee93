#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/owner.h"

namespace loramel {

// Names and values in the order in which they are sent.
using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
  std::string url;
  bool isPost = false;
  // The body of a POST, as URL-encoded form data.
  std::string body;
  // Headers may be secrets, so a request that has any does not follow redirects.
  WebFields headers;
  // For the whole exchange. With 0 it ends only when the connection does.
  float timeoutSeconds = 0;
};

struct WebResponse {
  // 0 when no whole answer came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;

  bool Succeeded() const { return status >= 200 && status < 300; }
};

using WebCallback = std::function<void(const WebResponse&)>;

// HTTP and HTTPS requests that never block a frame. Every request is answered once, from a later `Poll`, unless its
// owner is gone by then: that abandons it.
class WebClient : public Current<WebClient> {
 public:
  virtual ~WebClient() = default;

  virtual void Send(const Owner& owner, WebRequest request, WebCallback onAnswer) = 0;
  virtual void Poll() = 0;
  virtual bool IsBusy() const = 0;
};

// "key=value&key=value", percent-encoded: a query string or a form's body.
std::string EncodeForm(const WebFields& fields);
WebFields DecodeForm(std::string_view form);

}  // namespace loramel
