/*
 * Sorts a submitted extra word into one of three outcomes: already found in this level, refused
 * because the jar is full, or stored and reported. Sets of this level's words and repeats, with
 * one flag, decide when a toast explains a refusal.
 */
#include "level/extra_words/extra_word_controller_submodule.h"

#include "core/localization/devad_localization.h"
#include "core/remote/remote_config_manager.h"

namespace loramel {

ExtraWordControllerSubmodule::ExtraWordControllerSubmodule(ExtraWordControllerSubmoduleProperties properties)
    : _properties(std::move(properties)),
      _reminderInterval(Remote(RC::extra_words_parameters)->Int("endGameFullAnimPerLevel")) {}

// The flag for a full jar is left as it is; a word that goes into the jar clears it.
void ExtraWordControllerSubmodule::OnLevelCreated() {
  _extraWords.clear();
  _repeatedWords.clear();
}

void ExtraWordControllerSubmodule::HandleSaveData(const std::vector<std::string>& extraWords) {
  _extraWords = {extraWords.begin(), extraWords.end()};
}

void ExtraWordControllerSubmodule::OnExtraWordSubmitted(const Letters& letters, const std::string& word) {
  // Tested before the jar, so a repeat counts as a repeat even when the jar is full.
  if (WasFoundInLevel(word)) return OnFoundAgain(word);
  if (_jar.IsFull()) return OnJarFull();

  // Stored before the callback runs, so a listener that reads the progress finds this word
  // counted.
  ExtraWordJar::AddExtraWordToPref(word);
  _extraWords.insert(word);
  _repeatedWords.clear();
  _extraFoundWhenHolderFullOnce = false;
  Invoke(_properties.OnExtraWordFound, letters, word);
}

void ExtraWordControllerSubmodule::OnPlayButtonSequenceEnd() {
  if (!_jar.IsFull()) {
    _animationIntervalCounter = 0;
    return;
  }
  ++_animationIntervalCounter;
  // The test for 0 comes first because a remainder by 0 is undefined. With an interval of 3, the
  // third call with a full jar plays the animation and the count starts over.
  if (_reminderInterval == 0 || _animationIntervalCounter % _reminderInterval != 0) return;
  _animationIntervalCounter = 0;
  Invoke(_properties.PlayProgressFullMenuAnimation);
}

void ExtraWordControllerSubmodule::OnFoundAgain(const std::string& word) {
  // insert() reports true only for a word not yet in the set, so the first repeat shows no toast
  // and the second does.
  const bool isFirstRepeat = _repeatedWords.insert(word).second;
  if (!isFirstRepeat) Invoke(_properties.ShowToast, Localize("extraWordAlreadyFoundToastMessage", word));
  Invoke(_properties.ExtraWordFoundAgain);
}

void ExtraWordControllerSubmodule::OnJarFull() {
  // exchange() returns the old value: the first refusal sets the flag silently, and later ones
  // show the toast until a word is stored.
  if (std::exchange(_extraFoundWhenHolderFullOnce, true)) {
    Invoke(_properties.ShowToast, Localize("extraWordsFullToastMessage"));
  }
  Invoke(_properties.ExtraWordsFull);
}

}  // namespace loramel
