/*
 * Leads a key-word level to its end transition, directly or by way of the rocket. On the longer
 * way the unfound words' highlights are placed unseen, and the rocket's callback fades them in
 * before the transition plays.
 */
#include "level/level_types/key_word_level_submodule.h"

#include "core/modules/submodule_holder.h"
#include "engine/render/image.h"
#include "level/board/board_submodule.h"
#include "level/level_end/level_end_submodule.h"
#include "level/level_types/key_word_rocket_prefab.h"
#include "level/word_list/word_display_submodule.h"

namespace loramel {
namespace {

constexpr float FADE_DURATION = 0.5f;
constexpr float STRIKE_STAGGER = 0.08f;

Image& LineImage(const WordHighlight& highlight) { return *highlight.Line().Get<Image>(); }

}  // namespace

void KeyWordLevelSubmodule::OnKeyWordLevelEnd(bool keyWordTriggered) {
  auto& levelEnd = _submodules.GetSubmodule<LevelEndSubmodule>();
  levelEnd.MarkLevelComplete();
  if (!keyWordTriggered) return levelEnd.PlayLevelEndTransition();

  auto& wordList = _submodules.GetSubmodule<WordDisplaySubmodule>();
  wordList.FireWeekendEventForRemainingWords();
  const WordHighlights highlights = _submodules.GetSubmodule<BoardSubmodule>().PlaceUnfoundHighlights();
  // The highlights exist from here on but stay transparent until KeyWordLevelEndAnimation fades
  // them up to 1.
  for (const auto& highlight : highlights) LineImage(*highlight).SetAlpha(0);

  const Handle<WordDisplay> keyWord = wordList.GetKeyWordDisplay();
  // Without a display there is no point to launch from, so the ending goes on without the rocket.
  if (!keyWord) return KeyWordLevelEndAnimation(highlights);
  auto& rocket = Instantiate<KeyWordRocketPrefab>(KeyWordRocketPrefab::TEMPLATE, *_canvasRect);
  _rocket = rocket.GetNode();
  rocket.Play(keyWord->GetNode().WorldCenter(), [this, highlights] { KeyWordLevelEndAnimation(highlights); });
}

void KeyWordLevelSubmodule::OnReset() {
  // A reset may come in mid-flight; on a level that launched no rocket the handle is empty.
  if (_rocket) _rocket->Destroy();
}

void KeyWordLevelSubmodule::KeyWordLevelEndAnimation(const WordHighlights& highlights) {
  const Sequence fades(UntilReset());
  for (const auto& highlight : highlights) fades.Insert(0, LineImage(*highlight).Fade(1, FADE_DURATION));
  fades.OnComplete([this] { _submodules.GetSubmodule<LevelEndSubmodule>().PlayLevelEndTransition(); });
  // Runs beside the fades. The transition waits for the fades alone, not for these animations.
  _submodules.GetSubmodule<WordDisplaySubmodule>().PlayWordFoundAnimationOnRemainingDisplays(STRIKE_STAGGER);
}

}  // namespace loramel
