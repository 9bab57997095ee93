#include "fuzz/readers.h"

#include "core/prefs/player_prefs_manager.h"
#include "engine/base/error.h"
#include "engine/base/unicode.h"
#include "engine/store/preference_store.h"
#include "engine/text/rich_text.h"
#include "host/asset_bundle.h"
#include "level/save/base_level_save_data.h"
#include "platform/account/database_user.h"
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

void ReadServerAnswer(std::string_view bytes) {
  try {
    const DataBaseUser user = DataBaseUser::FromJson(bytes);
    Expect(user.playerLevel >= 1 && user.legendaryPlayerLevel >= 1, "a level below 1 was taken");
    Expect(std::min({user.dailyLevel, user.coinCount, user.hintCount, user.secondHintCount, user.totalExtraWordFound,
                     user.maxLevelStreak}) >= 0,
           "a negative count was taken");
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

const Reader READERS[] = {
    {"word_graph", ReadWordGraph}, {"level_save", ReadLevelSave}, {"server_answer", ReadServerAnswer},
    {"bundle", ReadBundle},        {"rich_text", ReadRichText},
};

}  // namespace

std::span<const Reader> Readers() { return READERS; }

const Reader& FindReader(std::string_view name) {
  const auto found = std::ranges::find(READERS, name, &Reader::name);
  if (found == std::end(READERS)) Fail("There is no reader called {}.", name);
  return *found;
}

}  // namespace loramel::fuzz
