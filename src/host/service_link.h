#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/owner.h"

namespace loramel {

// The way to one outside service. Its answers come through here on a later frame, as a real service's would, and a
// test can make them fail, come late or never come.
class ServiceLink {
 public:
  enum class State { WORKING, FAILING, SILENT };
  using Callback = std::function<void(bool worked)>;

  // For the questions asked from now on.
  void Set(State state, float delaySeconds = 0);
  bool IsWorking() const { return _state == State::WORKING; }

  // With a time-out, an answer that would take longer fails when the time is up.
  void Ask(const Owner& owner, Callback onAnswer, float timeoutSeconds = 0);
  void Update(float seconds);

 private:
  struct Question {
    Lifetime owner;
    Callback onAnswer;
    float secondsLeft;
    bool works;
  };

  State _state = State::WORKING;
  float _delaySeconds = 0;
  std::vector<Question> _questions;
};

struct ServiceLinks {
  ServiceLink remoteConfig, server, bundles, ads, consent, shop, signIn, socialNetwork, analytics, attribution,
      notifications, shortcuts, review;

  // By its field's name. Throws for any other.
  ServiceLink& Named(std::string_view name);
  void Update(float seconds);
};

}  // namespace loramel
