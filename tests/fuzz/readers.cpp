#include "fuzz/readers.h"

#include <climits>
#include <cmath>

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/json_object.h"
#include "economy/sections/section_list.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/store/preference_store.h"
#include "engine/text/rich_text.h"
#include "events/daily_tasks/daily_task.h"
#include "events/spin_wheel/spin_wheel_parameters.h"
#include "events/weekend/weekend_event_parameters.h"
#include "host/asset_bundle.h"
#include "host/desktop/http_remote_config.h"
#include "host/desktop/state_file.h"
#include "level/save/base_level_save_data.h"
#include "platform/account/database_user.h"
#include "platform/account/progress_server.h"
#include "wordsearch/dictionary/dawg_dictionary.h"
#include "wordsearch/levels/level.h"

namespace loramel::fuzz {
namespace {

// A fault that the reader hid: it went on with a result that makes no sense.
void Expect(bool holds, const char* what) {
  if (!holds) {
    fmt::print(stderr, "The reader's result breaks a rule: {}\n", what);
    std::abort();
  }
}

void ReadWordGraph(std::string_view bytes) {
  DawgDictionary dictionary;
  try {
    dictionary = DawgDictionary::ReadFromBytes(std::string(bytes));
  } catch (const std::exception&) {
    return;
  }
  // Every word that the bytes could spell, and words that run into the letters that the graph knows.
  for (size_t length = DawgDictionary::MIN_WORD_LENGTH; length <= DawgDictionary::MAX_WORD_LENGTH + 1; ++length) {
    for (size_t start = 0; start + length <= bytes.size() && start < 64; ++start) {
      dictionary.Contains(bytes.substr(start, length));
    }
    const std::string& alphabet = dictionary.AlphabetString();
    for (size_t start = 0; start + length <= alphabet.size(); start += length) {
      dictionary.Contains(std::string_view(alphabet).substr(start, length));
    }
  }
}

// TREE and TOE start on the same cell; the rest of the board is filler.
//
//   T R E E x
//   O B E A R
//   E x x x x
Level SmallLevel() {
  Level level{.boardData = LetterGrid(3, 5), .seed = 7};
  const auto word = [](const char* text, int row, int column, Vec2Int step) {
    return std::make_shared<Word>(
        Word{.word = text, .startingColumn = column, .startingRow = row, .directionIndexVector = step});
  };
  level.words = {word("TREE", 0, 0, {1, 0}), word("TOE", 0, 0, {0, 1}), word("BEAR", 1, 1, {1, 0})};
  std::ranges::copy(std::u32string(U"TREEXOBEAREXXXX"), level.boardData.begin());
  return level;
}

void ReadLevelSave(std::string_view bytes) {
  static const Level level = SmallLevel();
  PreferenceStore store;
  ErrorReporter quiet([](Severity, std::string_view, std::string_view) {});
  PlayerPrefsManager::SetString(PlayerPrefKeys::GAME_MODULE_LEVELDATA_SAVE, std::string(bytes));
  if (const auto saved = BaseLevelSaveData::Load(GameMode::NORMAL)) {
    saved->BelongsTo(level);
    saved->FitsOn(level);
  }
}

void ExpectSoundRecord(const DataBaseUser& user) {
  Expect(user.playerLevel >= 1 && user.legendaryPlayerLevel >= 1, "a level below 1 was taken");
  Expect(std::min({user.dailyLevel, user.coinCount, user.hintCount, user.secondHintCount, user.totalExtraWordFound,
                   user.maxLevelStreak}) >= 0,
         "a negative count was taken");
  Expect(PlayerPrefsManager::CanHold(PlayerPrefKeys::PLAYER_LEVEL, user.playerLevel) &&
             PlayerPrefsManager::CanHold(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL, user.legendaryPlayerLevel),
         "a level that the store cannot hold was taken");
}

void ReadServerAnswer(std::string_view bytes) {
  try {
    ExpectSoundRecord(DataBaseUser::FromJson(bytes));
  } catch (const std::exception&) {
  }
}

void ReadBundle(std::string_view bytes) {
  const auto bundle = AssetBundle::Unpack(bytes);
  if (bundle) bundle->Find("manifest.json");
  AssetBundle::IsValidName(bytes);
}

void ReadRichText(std::string_view bytes) {
  for (const RichText& text : {RichText::Parse(bytes), RichText::Plain(bytes)}) {
    Expect(text.spanOfCharacter.size() == text.characters.size(), "a character without a span");
    Expect(std::ranges::all_of(text.spanOfCharacter, [&](size_t span) { return span < text.spans.size(); }),
           "a span that is not there");
    Expect(std::ranges::all_of(text.links,
                               [&](const TextLink& link) {
                                 return link.first >= 0 && link.count >= 0 &&
                                        link.first + link.count <= std::ssize(text.characters);
                               }),
           "a link beyond the text");
  }
}

void ReadServerReply(std::string_view bytes) {
  ErrorReporter quiet([](Severity, std::string_view, std::string_view) {});
  const std::string body(bytes);
  const ProgressAnswer answer = ProgressServer::ReadProgress(body);
  if (answer.outcome == ProgressAnswer::FOUND) ExpectSoundRecord(answer.record);
  Expect(answer.outcome != ProgressAnswer::NO_ANSWER, "an answer that came was taken for none");
  ProgressServer::ReadDeletion(body);
}

// The shipped default of each remote key that has one, made as the build makes them.
const std::map<std::string, JsonObjectPtr, std::less<>>& ShippedDefaults() {
  static const auto defaults = [] {
    std::map<std::string, JsonObjectPtr, std::less<>> read;
    for (const auto& entry : std::filesystem::directory_iterator(LORAMEL_FUZZ_REMOTE_DEFAULTS)) {
      const std::string text = ReadFile(entry.path()).value();
      const std::string key = entry.path().stem().string();
      read[key] = std::make_shared<JsonObject>(
          key, entry.path().extension() == ".json" ? Json::parse(text).dump() : std::string(Trim(text)));
    }
    return read;
  }();
  return defaults;
}

// How a reader takes a piece of a remote value, judged by what works on the shipped default.
enum class Kind { INT, FLOAT, DICT, LIST, TEXT };

template <class Read>
bool Reads(Read read) {
  try {
    read();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Kind KindOf(const JsonObject& shipped) {
  const std::string_view text = Trim(shipped.StringValue());
  if (text.starts_with('{') && Reads([&] { shipped.DictValue(); })) return Kind::DICT;
  if (text.starts_with('[') && Reads([&] { shipped.ArrayValue(); })) return Kind::LIST;
  if (Reads([&] { shipped.IntValue(); })) return Kind::INT;
  if (Reads([&] { shipped.FloatValue(); })) return Kind::FLOAT;
  return Kind::TEXT;
}

// Reads `value` the way a reader of `shipped` would: every member that the default has, each as the default's
// is read. Elements of a list have no default of their own, so they are read like the default's element in their
// place, or its last one, and throw where they do not read; that leaves the whole value to its default.
void ReadLike(const JsonObject& value, const JsonObject& shipped) {
  switch (KindOf(shipped)) {
    case Kind::INT: {
      const int wanted = shipped.IntValue();
      const int low = std::min(wanted, 0);
      const int high = static_cast<int>(std::min<int64_t>(int64_t{std::max(wanted, 0)} * 2 + 1, INT_MAX));
      const int read = value.IntValue(low, high);
      Expect(read >= low && read <= high, "an integer outside its bounds was taken");
      return;
    }
    case Kind::FLOAT: {
      const float wanted = shipped.FloatValue();
      const float read = value.FloatValue(std::min(wanted, 0.0f), std::max(wanted, 0.0f) * 2 + 1);
      Expect(read >= std::min(wanted, 0.0f) && read <= std::max(wanted, 0.0f) * 2 + 1,
             "a number outside its bounds was taken");
      return;
    }
    case Kind::DICT:
      for (const JsonObjectPtr& member : shipped.DictValue()) ReadLike(value.At(member->Key()), *member);
      return;
    case Kind::LIST: {
      const JsonObject::List& patterns = shipped.ArrayValue();
      const JsonObject::List& elements = value.ArrayValue();
      for (size_t i = 0; i < elements.size() && !patterns.empty(); ++i) {
        ReadLike(*elements[i], *patterns[std::min(i, patterns.size() - 1)]);
      }
      return;
    }
    case Kind::TEXT: value.StringValue(); return;
  }
}

// Every reading of a value that has no default: each may throw, none may go on with a result that breaks its rule.
void ReadEveryWay(const JsonObject& value, int depth) {
  constexpr int DEEPEST = 4;
  constexpr int LOW = -5;
  constexpr int HIGH = 100;
  Reads([&] { value.IntValue(); });
  Reads([&] {
    const int read = value.IntValue(LOW, HIGH);
    Expect(read >= LOW && read <= HIGH, "an integer outside its bounds was taken");
  });
  Reads([&] {
    const float read = value.FloatValue(LOW, HIGH);
    Expect(read >= LOW && read <= HIGH, "a number outside its bounds was taken");
  });
  Reads([&] { value.DoubleValue(); });
  if (depth == DEEPEST) return;
  Reads([&] {
    for (const JsonObjectPtr& element : value.ArrayValue()) ReadEveryWay(*element, depth + 1);
  });
  Reads([&] {
    for (const JsonObjectPtr& member : value.DictValue()) {
      Expect(value.Find(member->Key()) != nullptr, "a member that cannot be found");
      ReadEveryWay(*member, depth + 1);
    }
  });
}

void ExpectSoundRewards(const Rewards& rewards) {
  Expect(std::ranges::all_of(rewards, [](const Reward& reward) { return reward.amount >= 0; }),
         "a negative reward was taken");
}

// The readers of remote values that are built to be called on their own, as the game calls them on a fetched text.
void ReadWithOwnReaders(const std::string& key, const std::string& text) {
  const JsonObject value(key, text);
  Reads([&] {
    const auto wheel = SpinWheelParameters::Parse(value);
    Expect(std::ssize(wheel.prizes) == SpinWheelParameters::SLICE_COUNT, "a wheel with the wrong number of slices");
    Expect(wheel.freeSpinCount >= 0 && wheel.adSpinCount >= 0 && wheel.DailySpinCount() >= 0, "a negative spin count");
    for (const SpinWheelPrize& prize : wheel.prizes) {
      Expect(!prize.rewards.empty() && std::isfinite(prize.weight) && prize.weight >= 0, "a slice without a chance");
      ExpectSoundRewards(prize.rewards);
    }
  });
  Reads([&] {
    const auto weekend = WeekendEventParameters::Parse(value);
    Expect(weekend.minCollectibles >= 0 && weekend.minCollectibles <= weekend.maxCollectibles,
           "collectibles without a sound range");
  });
  Reads([&] { Expect(!ParseDailyTaskParameters(value).phases.empty(), "daily tasks without a phase"); });
  Reads([&] {
    for (const SectionDataPtr& section : ParseSectionList(value, 0)) {
      Expect(section->sectionLevelCount >= 1, "a section without levels");
    }
  });
}

// The remote configuration's answer, and each of its values as the game reads it: with the shipped default where
// there is one, so that a value which cannot be read is reported and the default serves.
void ReadRemoteAnswer(std::string_view bytes) {
  ErrorReporter quiet([](Severity, std::string_view, std::string_view) {});
  PreferenceStore store;
  const auto values = HttpRemoteConfig::Parse(bytes);
  if (!values) return;
  Expect(HttpRemoteConfig::Parse(DumpLeniently(Json(*values))) == values, "the kept copy reads otherwise");
  for (const auto& [key, text] : *values) {
    const auto shipped = ShippedDefaults().find(key);
    if (shipped != ShippedDefaults().end()) {
      const JsonObject value(key, text, shipped->second);
      try {
        value.Parse([&](const JsonObject& read) {
          ReadLike(read, *shipped->second);
          return 0;
        });
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", key, error.what());
        Expect(false, "a value with a readable default was not read");
      }
    }
    ReadEveryWay(JsonObject(key, text), 0);
    ReadWithOwnReaders(key, text);
  }
}

// A picture as a bundle brings it: checked by its header, decoded when it is first drawn, and halved and padded as
// the renderer asks for it.
void ReadPicture(std::string_view bytes) {
  constexpr int SMALLEST_LEVEL = 3;
  bool isDamaged = false;
  ErrorReporter watch([&](Severity, std::string_view, std::string_view) { isDamaged = true; });
  const SpritePtr sprite = DecodeSprite(std::string(bytes));
  if (!sprite) return;
  Expect(sprite->size.x >= 1 && sprite->size.y >= 1, "a picture without pixels was taken");
  const Bitmap& full = sprite->texture->Pixels();
  if (isDamaged) return;
  Expect(Vec2(full.size) == sprite->size, "the picture is not the size that its header announced");
  Expect(std::ssize(full.bytes) == static_cast<ptrdiff_t>(full.size.x) * full.size.y * Bitmap::RGBA,
         "the pixels do not fill the picture");
  for (int level = 0; level <= SMALLEST_LEVEL; ++level) {
    const Bitmap& pixels = sprite->texture->Pixels(level);
    Expect(std::ssize(pixels.bytes) == static_cast<ptrdiff_t>(pixels.size.x) * pixels.size.y * Bitmap::RGBA,
           "a halved picture that its pixels do not fill");
    pixels.Extruded();
  }
}

const Reader READERS[] = {
    {"word_graph", ReadWordGraph},       {"level_save", ReadLevelSave},
    {"server_answer", ReadServerAnswer}, {"bundle", ReadBundle},
    {"rich_text", ReadRichText},         {"server_reply", ReadServerReply},
    {"remote_answer", ReadRemoteAnswer}, {"picture", ReadPicture},
};

}  // namespace

std::span<const Reader> Readers() { return READERS; }

const Reader& FindReader(std::string_view name) {
  const auto found = std::ranges::find(READERS, name, &Reader::name);
  if (found == std::end(READERS)) Fail("There is no reader called {}.", name);
  return *found;
}

}  // namespace loramel::fuzz
