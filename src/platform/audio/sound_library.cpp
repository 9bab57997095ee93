/*
 * Builds the table that gives each sound type its clips and volumes. `Shipped` starts from an
 * empty library and fills it in three passes: a group for each single effect, one sequential group
 * for the letter notes, and the list of main themes. Resource paths are put together here from
 * short names and running numbers, so a renamed or renumbered sound file must be matched in this
 * code.
 */
#include "platform/audio/sound_library.h"

namespace loramel {
namespace {

using enum SoundType;

// A row that leaves out the volume gets 1, as SECOND_HINT does, while HINT gets 0.9.
struct Effect {
  SoundType type;
  const char* name;
  float volume = 1;
};

constexpr Effect EFFECTS[] = {
    {HINT, "hint", 0.9f},
    {SECOND_HINT, "second_hint"},
    {SHUFFLE, "shuffle"},
    {ORB_HIT, "orb_hit"},
    {EXTRA_WORD_FOUND, "extra_word_found"},
    {WORD_FOUND, "word_found", 0.85f},
    {WORD_FAILED, "word_failed"},
    {BUTTON_CLICK, "button_click"},
    {COIN_HIT, "coin_hit"},
    {REWARD_COLLECT_DISAPPEAR, "reward_collect_disappear"},
    {MENU_SWIPE, "menu_swipe"},
    {BUTTON_APPEAR, "button_appear"},
    {BUTTON_SHINE, "button_shine"},
    {GIFT_BOX_MOVEMENT, "gift_box_movement"},
    {REWARD_ITEM_APPEAR, "reward_item_appear"},
    {REWARD_ITEM_HIT, "reward_item_hit"},
    {LEVEL_END_LOGO, "level_end_logo"},
    {LEVEL_END_ORB_APPEAR, "level_end_orb_appear"},
    {LEVEL_START, "level_start"},
    {REWARD_BOX_EARNED, "reward_box_earned"},
    {SECTION_TRANSITION, "section_transition"},
    {FLOWER_CLAIM, "flower_claim"},
    {FLOWER_STAGE_UP, "flower_stage_up"},
    {MENU_EVENT_ITEM_HIT, "menu_event_item_hit"},
    {DAILY_TASK_REWARD_CLAIM, "daily_task_reward_claim"},
    {DAILY_WORD_MASTER_QUEST_REWARD_CLAIM, "daily_word_master_quest_reward_claim"},
    {SPINWHEEL_CLICK, "spinwheel_click"},
    {SPINWHEEL_STOP, "spinwheel_stop"},
    {SPINWHEEL_COIN_BUMP, "spinwheel_coin_bump"},
    {SPINWHEEL_WIND_SOUND, "spinwheel_wind_sound"},
    {KEY_WORD_ROCKET_LAUNCH, "key_word_rocket_launch"},
    {KEY_WORD_ROCKET_EXPLOSION, "key_word_rocket_explosion"},
    {KEY_WORD_ROCKET_EXPLOSION_CLUSTER, "key_word_rocket_explosion_cluster"},
    {LEVEL_TYPE_ITEM_HIT, "level_type_item_hit"},
    {WINDY_WORD_FOUND, "windy_word_found"},
    {WORDLE_LETTER_HIT, "wordle_letter_hit"},
    {PVP_OPPONENT_FOUND, "pvp_opponent_found"},
    {PVP_PENCIL_CLASH, "pvp_pencil_clash"},
    {PVP_CLASH, "pvp_clash"},
    {PVP_BAR_INCREASE, "pvp_bar_increase"},
    {PVP_VICTORY, "pvp_victory"},
    {PVP_DEFEAT, "pvp_defeat"},
    {VERSUS_OPPONENT_SEARCH_1, "versus_opponent_search_1"},
};

// A rising scale, one note for each letter of a swipe.
constexpr int LETTER_NOTE_COUNT = 12;
constexpr float LETTER_VOLUME = 0.8f;
// One entry for each main theme. Another volume here adds a theme, which then needs a music file
// with the next number.
constexpr float THEME_VOLUMES[] = {0.8f, 0.4f, 0.375f};

}  // namespace

SoundLibrary SoundLibrary::Shipped() {
  SoundLibrary library;
  for (const Effect& effect : EFFECTS) {
    // Indexing creates the group on first use. It stays random by default, which makes no
    // difference while it holds one sound; a second row of the same type would join the group as
    // an alternative.
    library.groups[effect.type].sounds.push_back({fmt::format("sound/{}.ogg", effect.name), effect.volume});
  }

  AudioGroup& letters = library.groups[WORD_SELECT];
  // Left random, the notes would not rise with the swipe.
  letters.isRandom = false;
  for (int note = 0; note < LETTER_NOTE_COUNT; ++note) {
    // Pushed in the order of the scale, from word_select_0 to word_select_11.
    letters.sounds.push_back({fmt::format("sound/word_select_{}.ogg", note), LETTER_VOLUME});
  }

  for (const float volume : THEME_VOLUMES) {
    // The size before the push is the theme's number: the first becomes music_0 at 0.8, the third
    // music_2 at 0.375.
    library.mainThemes.push_back({fmt::format("sound/music_{}.ogg", library.mainThemes.size()), volume});
  }
  return library;
}

}  // namespace loramel
