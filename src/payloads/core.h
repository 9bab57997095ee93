#pragma once

#include <string>

namespace loramel {

// Remote values can be read: the shipped defaults at least.
struct RemoteConfigInitializedEvent {};

// A fetch has ended, successfully or not. Whoever holds a remote value reads it again.
struct RemoteConfigFetchCompleteEvent {};

// Both are lower-cased names of `DevadLanguage`. The first run's report has "init" as its previous language.
struct LanguageChangedEvent {
  std::string previousLanguage;
  std::string selectedLanguage;
};

}  // namespace loramel
