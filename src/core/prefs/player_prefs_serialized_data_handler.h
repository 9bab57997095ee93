#pragma once

#include "core/prefs/player_prefs_manager.h"
#include "engine/base/error.h"
#include "engine/base/json.h"

// Gives a plain record its JSON form: an object with these fields by name. A missing member keeps the field's default.
// Write it after the record, in the same namespace: LORAMEL_JSON_RECORD(WordSaveData, text, isFound)
#define LORAMEL_JSON_RECORD(Type, ...)                                                      \
  inline void to_json(::loramel::Json& nlohmann_json_j, const Type& nlohmann_json_t) {      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
  }                                                                                         \
  inline void from_json(const ::loramel::Json& nlohmann_json_j, Type& nlohmann_json_t) {    \
    const Type nlohmann_json_default_obj{};                                                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
  }

namespace loramel {

// A record that is stored as JSON text under one key.
//
// A stored record that cannot be read is reported and counts as absent. So does one whose `bool IsValid() const`, if
// `T` has it, answers false.
template <class T>
class PlayerPrefsSerializedDataHandler {
 public:
  explicit PlayerPrefsSerializedDataHandler(PlayerPrefKeys key) : _key(key) {}

  std::optional<T> Load() const { return PlayerPrefsManager::Parse(_key, &FromText); }
  T LoadOrCreateNew() const { return Load().value_or(T()); }
  bool SaveExists() const { return Load().has_value(); }

  void Save(const T& record) const {
    PlayerPrefsManager::SetString(_key, Json(record).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  void Delete() const { PlayerPrefsManager::DeleteKey(_key); }

 private:
  static T FromText(const std::string& text) {
    T record = ParseJson(text).get<T>();
    if constexpr (requires { record.IsValid(); }) {
      if (!record.IsValid()) Fail("The record's contents make no sense.");
    }
    return record;
  }

  PlayerPrefKeys _key;
};

}  // namespace loramel
