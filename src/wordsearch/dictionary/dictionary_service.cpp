/*
 * Replaces both word lists when the language changes, each in its own try block, so that a failure
 * in one leaves the other usable.
 */
#include "wordsearch/dictionary/dictionary_service.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace loramel {

std::string DictionaryService::ResourceName(std::string_view languageCode) {
  return fmt::format("Dictionaries/{}words", ToLowerAscii(languageCode));
}

void DictionaryService::LoadDictionary(std::string_view languageCode) {
  // Emptied first, so that a failed load does not leave the previous language's words in force.
  _dict = {};
  try {
    _dict = DawgDictionary::LoadFromResources(ResourceName(languageCode));
  } catch (const Error& error) {
    ReportRecovered("DictionaryService", error.what());
  }
  _rude = {};
  try {
    _rude = RudeWords::LoadFromResources(languageCode);
  } catch (const Error& error) {
    ReportRecovered("DictionaryService", error.what());
  }
}

}  // namespace loramel
