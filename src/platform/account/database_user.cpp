#include "platform/account/database_user.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/stored_list.h"
#include "engine/base/json.h"
#include "host/game_server.h"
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

struct TextBound {
  const char* name;
  std::string DataBaseUser::*member;
  // As the text takes room in an upload's form: escaped for JSON, then for the form.
  size_t bytes;
};

// Each far above what play can lead to (the collection holds hundreds of flower ids, the month data 31 days), and
// together, with the counts and the account's id, well within what the server takes in one form.
constexpr TextBound TEXT_BOUNDS[] = {
    {"SignInPlatform", &DataBaseUser::signInPlatform, 96},
    {"Language", &DataBaseUser::language, 96},
    {"LegendaryAvatarCollection", &DataBaseUser::legendaryAvatarCollection, 4096},
    {"DailyMonthData", &DataBaseUser::dailyMonthData, 512},
};
static_assert([] {
  size_t sum = 0;
  for (const TextBound& bound : TEXT_BOUNDS) sum += bound.bytes;
  return sum;
}() < MAX_FORM_BYTES * 2 / 3);

size_t RoomInForm(const std::string& text) {
  return EncodeForm({{"", Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)}}).size() - 1;
}

// A text that would not fit is left out, as if the record had none: taken, it would be sent back with every upload,
// and the server would refuse each one.
void LeaveOutOverlongTexts(DataBaseUser& user, std::string_view whose) {
  for (const TextBound& bound : TEXT_BOUNDS) {
    std::string& text = user.*bound.member;
    const size_t room = RoomInForm(text);
    if (room <= bound.bytes) continue;
    ReportRecovered(fmt::format("{} progress", whose),
                    fmt::format("{} takes {} bytes, more than {}, and is left out.", bound.name, room, bound.bytes));
    text.clear();
  }
}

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
  DataBaseUser user{
      .playerLevel = Prefs::GetInt(PLAYER_LEVEL),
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
  LeaveOutOverlongTexts(user, "This device's");
  return user;
}

DataBaseUser DataBaseUser::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  DataBaseUser user;
  VisitMembers(user, [&](const char* name, auto& member) {
    if (json.contains(name) && !json[name].is_null()) ReadMember(json[name], member);
  });
  if (user.playerLevel < 1 || user.legendaryPlayerLevel < 1) Fail("A level is below 1.");
  LeaveOutOverlongTexts(user, "The server's");
  // Stored, such a number would read as damaged and the player would start again from its default.
  for (const auto& [member, key] : RESTORED_COUNTS) {
    if (!Prefs::CanHold(key, user.*member)) {
      Fail("{} cannot be {}.", Prefs::GetKeyString(key), user.*member);
    }
  }
  return user;
}

void DataBaseUser::RepairLocalProgress() {
  for (const auto& [member, key] : RESTORED_COUNTS) Prefs::Repair<int>(key);
  std::ranges::for_each(UPLOADED_COUNTS, Prefs::Repair<int>);
  std::ranges::for_each(UPLOADED_TEXTS, Prefs::Repair<std::string>);
}

// A text that is no valid UTF-8, as a damaged store may hold, goes up with the bad bytes replaced rather than not at
// all.
std::string DataBaseUser::ToJson() const {
  Json json;
  VisitMembers(*this, [&](const char* name, const auto& member) { json[name] = member; });
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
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
  // One that was left out keeps the platform that the player has just signed in with.
  if (!signInPlatform.empty()) Prefs::SetString(SIGN_IN_PLATFORM_KEY, signInPlatform);
  RestoreLegendary(*this);
  if (KeepLarger(EXTRA_WORD_TOTAL_COUNT, totalExtraWordFound) > 0) Prefs::SetBool(EXTRA_WORD_TUTORIAL, true);
  Fire(DailyProgressRestoredEvent{dailyLevel, dailyMonthData});
  Fire(PlayerLevelRestoredEvent{playerLevel});
  RestoreLanguage(language);
}

}  // namespace loramel
