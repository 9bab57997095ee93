/*
 * Lays the hidden words over the quote and keeps them in step with play. OnLevelCreated takes a
 * widget from the pool for each word, puts an invisible gap into the quote and sets the widget
 * over it. HandleSaveData then restores found and hinted words, and both it and OnWordFound check
 * whether the last word needs its reminder.
 */
#include "daily/quote/daily_word_display_submodule.h"

#include <algorithm>

#include "core/remote/remote_config_manager.h"
#include "daily/daily_texts.h"
#include "level/board/color_constants.h"

namespace loramel {
namespace {

constexpr int POOL_CAPACITY = 10;

// Negative times count as 0, so a start_delay of -2 starts the pulse at once.
std::optional<LastWordReminder> ReadReminder() {
  const JsonObjectPtr parameters = Remote(RC::daily_last_word_reminder_parameters);
  if (parameters->Int("isActive") == 0) return std::nullopt;
  return LastWordReminder{.perpetual = parameters->Flag("perpetual"),
                          .startDelay = std::max(parameters->Float("start_delay"), 0.0f),
                          .animationInterval = std::max(parameters->Float("animation_interval"), 0.0f)};
}

// The cast holds because OnLevelCreated gives each word a display from this submodule's own pool.
DailyWordDisplay& DisplayOf(const Word& word) { return static_cast<DailyWordDisplay&>(*word.display); }

}  // namespace

DailyWordDisplaySubmodule::DailyWordDisplaySubmodule(Node& wordDisplayHolder, Text& quoteText)
    : _quoteText(quoteText),
      _wordDisplayPool(DailyWordDisplay::TEMPLATE, {wordDisplayHolder, POOL_CAPACITY, true}),
      _reminder(ReadReminder()) {}

void DailyWordDisplaySubmodule::OnLevelCreated(const Words& words, std::string quote, int searchStartIndex) {
  _words = words;
  int mark = searchStartIndex;
  for (const auto& word : _words) {
    DailyWordDisplay& display = _wordDisplayPool.GetObject();
    display.InitializeWord(word->word);
    word->display = display;
    // With a `searchStartIndex` of 3, two words fill the marks {3} and {4}.
    quote = FillQuoteMark(quote, mark++, DailyWordDisplay::BuildWordSlot(*_quoteText, word->word));
  }
  _quoteText->SetText(quote);
  // Gaps are measured after the full quote is set, since filling a mark shifts the text behind it.
  PlaceWordDisplays();
}

void DailyWordDisplaySubmodule::PlaceWordDisplays() {
  const auto gaps = _quoteText->GetLinks();
  // Gap i belongs to word i, because the marks follow the order of the words. A word without a gap
  // stays unplaced.
  for (size_t i = 0; i < std::min(gaps.size(), _words.size()); ++i) {
    const Vec2 center = _quoteText->GetNode().ToWorld(_quoteText->CapCenter(gaps[i].first, gaps[i].count));
    DisplayOf(*_words[i]).SetFontSizeAndPosition(_quoteText->GetFontSize(), center);
  }
}

void DailyWordDisplaySubmodule::HandleSaveData(const std::vector<HintedLetterSaveData>& hinted) {
  for (const auto& word : _words) {
    const auto hint = std::ranges::find(hinted, word->word, &HintedLetterSaveData::word);
    // Found wins over a saved hint for the same word.
    if (word->isFound) {
      DisplayOf(*word).SetFoundInstant();
    } else if (hint != hinted.end()) {
      DisplayOf(*word).SetHintedInstant(ColorConstants::GetSwipeColor(hint->highlightColorIndex));
    }
  }
  LastWordReminderControl();
}

void DailyWordDisplaySubmodule::OnWordFound(const Word& word) {
  word.display->OnWordFound();
  LastWordReminderControl();
}

void DailyWordDisplaySubmodule::OnWordHinted(const Word& word) {
  word.display->OnWordHinted(ColorConstants::GetSwipeColor(word.highlightColorIndex));
}

void DailyWordDisplaySubmodule::LastWordReminderControl() {
  // A word just found must have `isFound` set by now, or it would still be counted as left.
  if (!_reminder || std::ranges::count(_words, false, &Word::isFound) != 1) return;
  const Word& last = **std::ranges::find(_words, false, &Word::isFound);
  if (!last.isHinted) DisplayOf(last).ReminderAnimation(*_reminder);
}

}  // namespace loramel
