/*
 * Draws one calendar day in the look of a past, present or coming day, and shows or animates the
 * mark of a played one. The still and the animated form both go through ShowPlayed, so background
 * and tick appear together.
 */
#include "menu/daily/calendar_cell_script.h"

namespace loramel {
namespace {

struct DayLook {
  const char* background;
  Color textColor;
};

constexpr DayLook PAST_DAY{"daily/day_past", Color::FromRgb(0x344262)};
constexpr DayLook CURRENT_DAY{"daily/day_today", Color::FromRgb(0x008C11)};
constexpr DayLook FUTURE_DAY{"daily/day_future", Color::FromRgb(0xD9D9D9)};

constexpr float TICK_SECONDS = 0.65f;
constexpr float TICK_OVERSHOOT = 7.5f;
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

void CalendarCellScript::InitializeCalendarDay(int day, int today, bool isPlayed) {
  const DayLook& look = day < today ? PAST_DAY : day == today ? CURRENT_DAY : FUTURE_DAY;
  _view.cellBackground->SetSprite(look.background);
  _view.calendarDayText->SetColor(look.textColor);
  _view.calendarDayText->SetNumber(day);
  // A coming day gets no tick even when it is flagged as played: if today is 10, a flag on day 12
  // is dropped.
  ShowPlayed(isPlayed && day <= today);
}

void CalendarCellScript::AnimateCalendarCellComplete(ParticleSystem& particles, Action soundAction) {
  particles.GetNode().SetWorldPosition(_view.tickIcon->WorldPosition());
  ShowPlayed(true);
  // Both nodes are active by now, and they start from zero so that the tweens below have something
  // to grow from.
  _view.tickIcon->SetScale(0);
  _view.cellCompletedBg->SetAlpha(0);
  // The last step uses the particle system by reference, so it must outlive this sequence.
  Sequence(*this)
      .Append(_view.tickIcon->ScaleTo(1, TICK_SECONDS).With(Ease::OUT_BACK, TICK_OVERSHOOT))
      .Join(_view.cellCompletedBg->Fade(1, FADE_SECONDS))
      .Call(std::move(soundAction))
      .Call([&particles] { particles.Play(); });
}

void CalendarCellScript::ShowPlayed(bool isPlayed) {
  _view.cellCompletedBg->GetNode().SetActive(isPlayed);
  _view.tickIcon->SetActive(isPlayed);
}

}  // namespace loramel
