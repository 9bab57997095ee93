#include "core/localization/devad_localization.h"

#include <map>
#include <set>

#include "core/localization/plural_form.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "payloads/core.h"

namespace loramel {
namespace {

using TextTable = std::map<std::string, std::string, std::less<>>;

struct LocalizationState {
  DevadLanguage language = DevadLanguage::ENGLISH;
  std::optional<TextTable> texts;
  std::set<std::string> reportedKeys;
  bool isAnalyticsReady = false;
  bool owesFirstRunReport = false;
};

LocalizationState& State() { return LazyService<LocalizationState>(); }

const TextTable& Texts() {
  std::optional<TextTable>& texts = State().texts;
  if (!texts) {
    const auto file = Resources::Get().TryRead("texts/" + DevadLocalization::GetLanguageCode() + ".json");
    texts = file ? nlohmann::json::parse(*file).get<TextTable>() : TextTable();
  }
  return *texts;
}

std::string Missing(std::string_view key) {
  if (State().reportedKeys.emplace(key).second) {
    ReportRecovered("localization", fmt::format("The text \"{}\" is missing.", key));
  }
  return std::string(key);
}

std::string EventName(DevadLanguage language) { return ToLowerAscii(InfoOf(language).name); }

// The count and the word after it, its noun in every count text, stay on one line: "за 22 минуты" never leaves "22"
// at the end of one line and "минуты" at the start of the next.
constexpr std::string_view COUNT_MARK_AND_SPACE = "%@ ";
constexpr std::string_view COUNT_MARK_AND_NO_BREAK_SPACE = "%@\u00A0";

DevadLanguage ParseLanguage(const std::string& name) {
  const auto language = FindLanguage(name);
  if (!language) Fail("It names no language.");
  return *language;
}

}  // namespace

void DevadLocalization::InitLanguage(std::string_view deviceLocale) {
  if (const auto stored = PlayerPrefsManager::Parse(PlayerPrefKeys::GAME_LANGUAGE, ParseLanguage)) {
    return SetLanguage(*stored);
  }
  const DevadLanguage language = LanguageOfLocale(deviceLocale);
  State().owesFirstRunReport = !State().isAnalyticsReady;
  // Analytics knows a first run as a change from the first language of the enumeration.
  Fire(LanguageChangedEvent{EventName(DevadLanguage::TURKISH), EventName(language)});
  SetLanguage(language);
}

void DevadLocalization::OnAnalyticsReady() {
  State().isAnalyticsReady = true;
  if (std::exchange(State().owesFirstRunReport, false)) Fire(LanguageChangedEvent{"init", EventName(GetLanguage())});
}

void DevadLocalization::ChangeLanguage(DevadLanguage language) {
  Fire(LanguageChangedEvent{EventName(GetLanguage()), EventName(language)});
  SetLanguage(language);
}

void DevadLocalization::SetLanguage(DevadLanguage language) {
  if (std::exchange(State().language, language) != language) State().texts.reset();
  PlayerPrefsManager::SetString(PlayerPrefKeys::GAME_LANGUAGE, InfoOf(language).name);
}

DevadLanguage DevadLocalization::GetLanguage() { return State().language; }

std::string DevadLocalization::GetLowerCaseLanguageCode() { return ToLowerAscii(GetLanguageCode()); }

std::string DevadLocalization::GetLocalizedText(std::string_view key) {
  const TextTable& texts = Texts();
  if (const auto found = texts.find(key); found != texts.end()) return found->second;
  return Missing(key);
}

std::string DevadLocalization::GetCountText(std::string_view key, int64_t count) {
  const TextTable& texts = Texts();
  // Only a count beyond the game's, such as a Spanish million, asks for a form that the texts need not give.
  for (const PluralForm form : {PluralFormOf(GetLanguage(), count), PluralForm::OTHER}) {
    if (const auto found = texts.find(CountFormKey(key, form)); found != texts.end())
      return ReplaceAll(found->second, COUNT_MARK_AND_SPACE, COUNT_MARK_AND_NO_BREAK_SPACE);
  }
  return Missing(key);
}

bool DevadLocalization::HasText(std::string_view key) {
  const TextTable& texts = Texts();
  if (texts.contains(key)) return true;
  // A text about a count is there when its forms are.
  const std::string forms = fmt::format("{}{}", key, COUNT_FORM_MARK);
  const auto next = texts.lower_bound(forms);
  return next != texts.end() && next->first.starts_with(forms);
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values) {
  if (values.size() == 0) return std::string(text);
  const std::vector<std::string> pieces = Split(text, "%@");
  std::string filled = pieces.front();
  for (size_t i = 1; i < pieces.size(); ++i) filled += values.begin()[std::min(i, values.size()) - 1] + pieces[i];
  return filled;
}

}  // namespace loramel
