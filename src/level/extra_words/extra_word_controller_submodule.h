#pragma once

#include <set>
#include <string>

#include "core/modules/submodule.h"
#include "level/board/letter.h"
#include "level/extra_words/extra_word_jar.h"

namespace loramel {

// Each may be left empty.
struct ExtraWordControllerSubmoduleProperties {
  std::function<void(const Letters&, const std::string& word)> OnExtraWordFound;
  Action ExtraWordFoundAgain;
  Action ExtraWordsFull;
  // Explains to a player who keeps trying why the word is not taken.
  std::function<void(const std::string& message)> ShowToast;
  // For the menu.
  Action PlayProgressFullMenuAnimation;
};

// Decides what becomes of a dictionary word that is not on the level's list: it goes into the jar, once a level, as
// long as there is room. The menu has one too, to remind the player of a full jar.
class ExtraWordControllerSubmodule final : public Submodule {
 public:
  explicit ExtraWordControllerSubmodule(ExtraWordControllerSubmoduleProperties properties);

  void OnLevelCreated();
  void HandleSaveData(const std::vector<std::string>& extraWords);

  void OnExtraWordSubmitted(const Letters& letters, const std::string& word);
  // After any other outcome of a swipe, a repeated word is let pass in silence once more.
  void OnWordFound() { _repeatedWords.clear(); }
  void OnInvalidWord() { _repeatedWords.clear(); }
  void OnWordFailed() { _repeatedWords.clear(); }

  bool WasFoundInLevel(const std::string& word) const { return _extraWords.contains(word); }
  const ExtraWordJar& GetJar() const { return _jar; }
  ProgressAndRewardInfo GetProgressAndRewardInfo() const { return _jar.GetProgressAndRewardInfo(); }
  bool IsExtraWordsFull() const { return _jar.IsFull(); }
  float GetExtraWordProgress() const { return _jar.GetProgress(); }

  // The menu has come to rest after a level. Every few times, it points out a full jar.
  void OnPlayButtonSequenceEnd();

 private:
  void OnFoundAgain(const std::string& word);
  void OnJarFull();

  ExtraWordControllerSubmoduleProperties _properties;
  ExtraWordJar _jar;
  // Those of this level.
  std::set<std::string> _extraWords;
  std::set<std::string> _repeatedWords;
  bool _extraFoundWhenHolderFullOnce = false;
  // 0 is never.
  int _reminderInterval;
  int _animationIntervalCounter = 0;
};

}  // namespace loramel
