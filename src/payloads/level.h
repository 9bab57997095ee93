#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "payloads/game_modes.h"
#include "payloads/level_types.h"

namespace loramel {

struct LevelStatisticSaveData;

// A level of the main sequence has been built.
struct LevelCreatedEvent {
  LevelType levelType = LevelType::NORMAL;
};

// A level or a part of the daily puzzle has come on screen.
struct LevelStartEvent {};

// A level of the main sequence starts.
struct LevelStartedEvent {
  std::shared_ptr<const LevelStatisticSaveData> saveData;
  ProgressMode progressMode = ProgressMode::DEFAULT;
  LevelType levelType = LevelType::NORMAL;
};

// Sent before the level counter rises.
struct LevelCompletedEvent {
  std::shared_ptr<const LevelStatisticSaveData> saveData;
  ProgressMode progressMode = ProgressMode::DEFAULT;
  LevelType levelType = LevelType::NORMAL;
  // Above 0 only when the key word ended the level early.
  int unfoundWordCount = 0;
};

// A word of the level or of the daily puzzle was found for the first time. Sent before the board reacts.
struct WordFoundEvent {
  std::string word;
  Direction direction = Direction::E;
  // In letters.
  int length = 0;
  WordType wordType = WordType::NORMAL;
  GameMode gameMode = GameMode::NORMAL;
};

// A new extra word went into the jar.
struct ExtraWordFoundEvent {};
struct WordFoundAgainEvent {};
// A swipe of three letters or more matched nothing.
struct WordFailedEvent {};
// A swipe was too short to be a word.
struct WordInvalidEvent {};
struct WindyWordFoundEvent {};

// The swipe gained a letter, lost one, turned at the same length, or ended.
struct LetterSelectedEvent {};
struct LetterDeselectedEvent {};
struct LetterDirectionChangedEvent {};
struct OnWordSubmittedEvent {};

struct SecondHintUsedEvent {};
struct ShuffleUsedEvent {};

// The finished level is fading out, and the menu's flower comes in behind it.
struct MenuFlowerFadeInEvent {};

// The level end asks the menu for the curve along which its orbs fly to the flower.
struct GetLevelEndMenuControlPositions {
  // Takes the control points in world space, the flower last.
  std::function<void(std::vector<Vec2>)> GetLevelEndMenuControlPositionAction;
};

// One of the level end's orbs has reached the menu's flower.
struct LevelToMenuParticleAnimationEndEvent {
  int particleCount = 0;
  int currentIndex = 0;
};

// The player tapped to skip the orbs' flight.
struct KillLevelEndOrbsEvent {};

}  // namespace loramel
