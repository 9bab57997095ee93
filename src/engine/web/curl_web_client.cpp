/*
 * Runs web requests side by side on one curl multi handle. Send sets up an easy handle for each
 * request, and Poll drives them all, records the results and then answers the owners. Transfers
 * advance only during Poll, so it has to be called regularly.
 */
#include "engine/web/curl_web_client.h"

#include <curl/curl.h>

namespace loramel {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr size_t MAX_BODY_BYTES = 64 << 20;
// Even a request without a time-out gives up on a connection that has gone quiet.
constexpr long STALLED_SECONDS = 60;

// Curl passes 1 as the second argument and the byte count as the third. The error return aborts
// the transfer, so Finish gets a failure; a body of exactly the maximum still passes.
size_t AppendToBody(char* bytes, size_t, size_t size, std::string* body) {
  if (body->size() + size > MAX_BODY_BYTES) return CURL_WRITEFUNC_ERROR;
  body->append(bytes, size);
  return size;
}

}  // namespace

class CurlWebClient::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

class CurlWebClient::Transfer {
 public:
  // Curl keeps pointers to this object and to its body string, so a Transfer must not move in
  // memory; the client therefore holds it by unique_ptr.
  Transfer(CURLM* multi, const Owner& owner, const WebRequest& request, WebCallback onAnswer)
      : _multi(multi), _easy(curl_easy_init()), _owner(owner.GetLifetime()), _onAnswer(std::move(onAnswer)) {
    for (const auto& [name, value] : request.headers) {
      _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // A URL that starts with "https:" cannot be redirected to plain HTTP.
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : PROTOCOLS);
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // 2.5 seconds become 2500; curl takes 0 as no limit.
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, STALLED_SECONDS);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_response.body);
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    // Copied by curl, because the request is gone once Send returns.
    if (request.isPost) curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    curl_multi_add_handle(_multi, _easy);
  }
  // The handle leaves the multi handle before it is cleaned up, and the header list goes last
  // because the handle points to it. Destroying an unfinished transfer aborts it.
  ~Transfer() {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  static Transfer& Of(CURL* easy) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *transfer;
  }

  bool IsOver() const { return _isFinished || !_owner.IsAlive(); }

  // A failure replaces the whole response, so a partly received body is dropped and the status
  // stays 0. An HTTP error such as 404 is still CURLE_OK here and keeps its status and body.
  void Finish(CURLcode result) {
    _isFinished = true;
    if (result != CURLE_OK) {
      _response = {.error = curl_easy_strerror(result)};
      return;
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
  }

  void Answer() const {
    // Checked again, because an answer given earlier in the same Poll may have ended this owner.
    if (_owner.IsAlive()) Guarded("web request", [this] { Invoke(_onAnswer, _response); });
  }

 private:
  CURLM* _multi;
  CURL* _easy;
  curl_slist* _headers = nullptr;
  Lifetime _owner;
  WebCallback _onAnswer;
  WebResponse _response;
  bool _isFinished = false;
};

CurlWebClient::CurlWebClient() = default;
CurlWebClient::~CurlWebClient() = default;

void CurlWebClient::Send(const Owner& owner, WebRequest request, WebCallback onAnswer) {
  if (!_session) _session = std::make_unique<Session>();
  _transfers.push_back(std::make_unique<Transfer>(_session->multi, owner, request, std::move(onAnswer)));
}

void CurlWebClient::Poll() {
  // Also covers the time before the first Send, when `_session` is still null.
  if (_transfers.empty()) return;
  int count = 0;
  curl_multi_perform(_session->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_session->multi, &count)) {
    if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).Finish(message->data.result);
  }

  // Taken out before any is answered, because an answer may send the next request.
  std::vector<std::unique_ptr<Transfer>> over;
  for (auto& transfer : _transfers) {
    if (transfer->IsOver()) over.push_back(std::move(transfer));
  }
  // Moving a transfer out left a null pointer behind.
  std::erase(_transfers, nullptr);
  for (const auto& transfer : over) transfer->Answer();
}

}  // namespace loramel
