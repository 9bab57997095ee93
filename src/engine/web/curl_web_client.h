#pragma once

#include <memory>
#include <vector>

#include "engine/web/web_client.h"

namespace loramel {

// The real network, through libcurl's multi interface. Certificates are verified, and time-outs run in real time.
class CurlWebClient final : public WebClient {
 public:
  CurlWebClient();
  ~CurlWebClient() override;

  void Send(const Owner& owner, WebRequest request, WebCallback onAnswer) override;
  void Poll() override;
  bool IsBusy() const override { return !_transfers.empty(); }

 private:
  class Session;
  class Transfer;

  // Made for the first request: most runs never send one.
  std::unique_ptr<Session> _session;
  std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace loramel
