#include "platform/account/database_user.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/stored_list.h"
#include "engine/base/json.h"
#include "payloads/daily.h"
#include "payloads/platform.h"
#include "platform/notification_manager.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using Prefs = PlayerPrefsManager;

template <class User, class Visitor>
void VisitMembers(User& user, Visitor visit) {
  visit("PlayerLevel", user.playerLevel);
  visit("LegendaryPlayerLevel", user.legendaryPlayerLevel);
  visit("DailyLevel", user.dailyLevel);
  visit("CoinCount", user.coinCount);
  visit("HintCount", user.hintCount);
  visit("SecondHintCount", user.secondHintCount);
  visit("SignInPlatform", user.signInPlatform);
  visit("Language", user.language);
  visit("LegendaryAvatarCollection", user.legendaryAvatarCollection);
  visit("DailyMonthData", user.dailyMonthData);
  visit("TotalExtraWordFound", user.totalExtraWordFound);
  visit("MaxLevelStreak", user.maxLevelStreak);
}

// The stored key that each count of the record is restored into.
constexpr std::pair<int DataBaseUser::*, PlayerPrefKeys> RESTORED_COUNTS[] = {
    {&DataBaseUser::playerLevel, PLAYER_LEVEL},
    {&DataBaseUser::legendaryPlayerLevel, LEGENDARY_PLAYER_LEVEL},
    {&DataBaseUser::dailyLevel, DAILY_TOTAL_FINISHED_COUNT},
    {&DataBaseUser::coinCount, COIN},
    {&DataBaseUser::hintCount, HINT},
    {&DataBaseUser::secondHintCount, SECOND_HINT},
    {&DataBaseUser::totalExtraWordFound, EXTRA_WORD_TOTAL_COUNT},
    {&DataBaseUser::maxLevelStreak, MAX_LEVEL_STREAK_COUNT},
};

// What an upload is filled from, besides the keys above.
constexpr PlayerPrefKeys UPLOADED_COUNTS[] = {DAILY_LAST_MONTH};
constexpr PlayerPrefKeys UPLOADED_TEXTS[] = {SIGN_IN_PLATFORM_KEY, GAME_LANGUAGE, LEGENDARY_AVATAR_COLLECTION,
                                             DAILY_PLAYED_DAYS};

void ReadMember(const Json& value, std::string& text) { text = value; }

void ReadMember(const Json& value, int& count) {
  if (!value.is_number_unsigned() || !std::in_range<int>(value.get<uint64_t>())) Fail("A count is out of range.");
  count = value;
}

int KeepLarger(PlayerPrefKeys key, int value) {
  Prefs::SetInt(key, std::max(Prefs::GetInt(key), value));
  return Prefs::GetInt(key);
}

void RestoreLegendary(const DataBaseUser& user) {
  Prefs::SetInt(LEGENDARY_REACHED_COUNT, KeepLarger(LEGENDARY_PLAYER_LEVEL, user.legendaryPlayerLevel) == 1 ? 0 : 1);
  if (user.legendaryAvatarCollection.empty()) return;
  Prefs::SetString(LEGENDARY_AVATAR_COLLECTION, user.legendaryAvatarCollection);
  const size_t flowers = StoredList(LEGENDARY_AVATAR_COLLECTION).GetItems().size();
  Prefs::SetInt(LEGENDARY_FLOWER_EARNED_COUNT, static_cast<int>(flowers));
}

void RestoreLanguage(const std::string& name) {
  const std::optional<DevadLanguage> language = FindLanguage(name);
  if (!language) return;
  // Those that are scheduled speak the old language.
  if (!DevadLocalization::IsLanguageSelected(*language)) Service<NotificationManager>().CancelAllNotifications();
  DevadLocalization::ChangeLanguage(*language);
}

}  // namespace

DataBaseUser DataBaseUser::FromLocalProgress() {
  return {.playerLevel = Prefs::GetInt(PLAYER_LEVEL),
          .legendaryPlayerLevel = Prefs::GetInt(LEGENDARY_PLAYER_LEVEL),
          .dailyLevel = Prefs::GetInt(DAILY_TOTAL_FINISHED_COUNT),
          .coinCount = Prefs::GetInt(COIN),
          .hintCount = Prefs::GetInt(HINT),
          .secondHintCount = Prefs::GetInt(SECOND_HINT),
          .signInPlatform = Prefs::GetString(SIGN_IN_PLATFORM_KEY),
          .language = Prefs::GetString(GAME_LANGUAGE),
          .legendaryAvatarCollection = Prefs::GetString(LEGENDARY_AVATAR_COLLECTION),
          .dailyMonthData = fmt::format("{}|{}", Prefs::GetInt(DAILY_LAST_MONTH), Prefs::GetString(DAILY_PLAYED_DAYS)),
          .totalExtraWordFound = Prefs::GetInt(EXTRA_WORD_TOTAL_COUNT),
          .maxLevelStreak = Prefs::GetInt(MAX_LEVEL_STREAK_COUNT)};
}

DataBaseUser DataBaseUser::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  DataBaseUser user;
  VisitMembers(user, [&](const char* name, auto& member) {
    if (json.contains(name) && !json[name].is_null()) ReadMember(json[name], member);
  });
  if (user.playerLevel < 1 || user.legendaryPlayerLevel < 1) Fail("A level is below 1.");
  // Stored, such a number would read as damaged and the player would start again from its default.
  for (const auto& [member, key] : RESTORED_COUNTS) {
    if (!Prefs::CanHold(key, user.*member)) {
      Fail("{} cannot be {}.", Prefs::GetKeyString(key), user.*member);
    }
  }
  return user;
}

bool DataBaseUser::IsLocalProgressDamaged() {
  const auto isCountDamaged = [](const auto& count) { return Prefs::IsDamaged<int>(count.second); };
  return std::ranges::any_of(RESTORED_COUNTS, isCountDamaged) ||
         std::ranges::any_of(UPLOADED_COUNTS, Prefs::IsDamaged<int>) ||
         std::ranges::any_of(UPLOADED_TEXTS, Prefs::IsDamaged<std::string>);
}

std::string DataBaseUser::ToJson() const {
  Json json;
  VisitMembers(*this, [&](const char* name, const auto& member) { json[name] = member; });
  return json.dump();
}

DBProgressStatus DataBaseUser::CompareWithLocalProgress() const {
  const std::pair stored(playerLevel, legendaryPlayerLevel);
  const std::pair local(Prefs::GetInt(PLAYER_LEVEL), Prefs::GetInt(LEGENDARY_PLAYER_LEVEL));
  if (stored == local) return DBProgressStatus::EQUAL;
  return stored > local ? DBProgressStatus::LARGER : DBProgressStatus::SMALLER;
}

void DataBaseUser::OverwriteLocalProgress() const {
  Prefs::SetInt(PLAYER_LEVEL, playerLevel);
  Prefs::SetInt(DAILY_TOTAL_FINISHED_COUNT, dailyLevel);
  if (dailyLevel > 0) Prefs::SetBool(DAILY_HARD_SWIPE_TUTORIAL, true);
  Prefs::SetInt(COIN, coinCount);
  Prefs::SetInt(HINT, hintCount);
  Prefs::SetInt(SECOND_HINT, secondHintCount);
  KeepLarger(MAX_LEVEL_STREAK_COUNT, maxLevelStreak);
  Prefs::SetString(SIGN_IN_PLATFORM_KEY, signInPlatform);
  RestoreLegendary(*this);
  if (KeepLarger(EXTRA_WORD_TOTAL_COUNT, totalExtraWordFound) > 0) Prefs::SetBool(EXTRA_WORD_TUTORIAL, true);
  Fire(DailyProgressRestoredEvent{dailyLevel, dailyMonthData});
  Fire(PlayerLevelRestoredEvent{playerLevel});
  RestoreLanguage(language);
}

}  // namespace loramel
