/*
 * Queues questions to the outside services and answers them as frame time runs down. Ask fixes the
 * wait and the outcome from the state of that moment, so a later Set leaves waiting questions
 * alone; Update calls back those that are due.
 */
#include "host/service_link.h"

namespace loramel {
namespace {

// Named and Update both walk this table, so a link left out of it could not be found and would
// never answer.
constexpr std::pair<std::string_view, ServiceLink ServiceLinks::*> LINKS[] = {
    {"remoteConfig", &ServiceLinks::remoteConfig},
    {"server", &ServiceLinks::server},
    {"bundles", &ServiceLinks::bundles},
    {"ads", &ServiceLinks::ads},
    {"consent", &ServiceLinks::consent},
    {"shop", &ServiceLinks::shop},
    {"signIn", &ServiceLinks::signIn},
    {"socialNetwork", &ServiceLinks::socialNetwork},
    {"analytics", &ServiceLinks::analytics},
    {"attribution", &ServiceLinks::attribution},
    {"notifications", &ServiceLinks::notifications},
    {"shortcuts", &ServiceLinks::shortcuts},
    {"review", &ServiceLinks::review},
};

}  // namespace

void ServiceLink::Set(State state, float delaySeconds) {
  _state = state;
  _delaySeconds = delaySeconds;
}

// With a delay of 5 and a time-out of 3, the answer is a failure after 3 seconds. A silent link
// asked without a time-out drops the callback.
void ServiceLink::Ask(const Owner& owner, Callback onAnswer, float timeoutSeconds) {
  const bool isSilent = _state == State::SILENT;
  if (timeoutSeconds > 0 && (isSilent || _delaySeconds > timeoutSeconds)) {
    _questions.push_back({owner.GetLifetime(), std::move(onAnswer), timeoutSeconds, false});
  } else if (!isSilent) {
    _questions.push_back({owner.GetLifetime(), std::move(onAnswer), _delaySeconds, IsWorking()});
  }
}

void ServiceLink::Update(float seconds) {
  // The queue is swapped out first, as a callback may ask this link again and would otherwise grow
  // the vector under the loop.
  for (Question& question : std::exchange(_questions, {})) {
    if (!question.owner.IsAlive()) continue;
    question.secondsLeft -= seconds;
    if (question.secondsLeft > 0) {
      _questions.push_back(std::move(question));
    } else {
      Guarded("outside service", [&] { Invoke(std::move(question.onAnswer), question.works); });
    }
  }
}

ServiceLink& ServiceLinks::Named(std::string_view name) {
  for (const auto& [linkName, link] : LINKS) {
    if (linkName == name) return this->*link;
  }
  Fail("There is no outside service \"{}\".", name);
}

void ServiceLinks::Update(float seconds) {
  for (const auto& [name, link] : LINKS) (this->*link).Update(seconds);
}

}  // namespace loramel
