#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace loramel {

// The service that overrides the shipped defaults with a server's values.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // Asks for the current values. `onDone` is called once, on the main thread, at once or later.
  virtual void Fetch(std::function<void(bool succeeded)> onDone) = 0;
  // Puts the values of the last successful fetch in force.
  virtual void Activate() = 0;
  // The value in force, or nothing when the server has none for the key.
  virtual std::optional<std::string> Find(std::string_view key) const = 0;
};

// No server: every key keeps its shipped default, unless a test sets it.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  void Set(std::string_view key, std::string value) { _values[std::string(key)] = std::move(value); }

  void Fetch(std::function<void(bool succeeded)> onDone) override { onDone(true); }
  void Activate() override {}
  std::optional<std::string> Find(std::string_view key) const override {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace loramel
