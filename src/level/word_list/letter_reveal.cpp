#include "level/word_list/letter_reveal.h"

#include "core/services/event_bus.h"
#include "engine/text/text.h"
#include "level/board/color_constants.h"
#include "level/board/letter.h"
#include "level/word_list/word_display.h"
#include "payloads/feedback.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float BONUS_FLIGHT_SECONDS = 0.4f;
constexpr float WORDLE_FLIGHT_SECONDS = 0.5f;
constexpr float WORDLE_START_DELAY = 0.2f;
constexpr float WORDLE_STAGGER = 0.05f;
constexpr size_t LANDINGS_PER_HAPTIC = 3;
// Between two letters that one board letter gives, so that they leave it one after the other.
constexpr float SAME_LETTER_STAGGER = 0.06f;

// For each gift, how many gifts of the same board letter leave before it.
std::vector<int> TurnsAtTheirLetter(const auto& gifts) {
  std::vector<int> turns;
  for (size_t i = 0; i < gifts.size(); ++i) {
    turns.push_back(static_cast<int>(std::count_if(gifts.begin(), gifts.begin() + i,
                                                   [&](const auto& gift) { return gift.source == gifts[i].source; })));
  }
  return turns;
}

}  // namespace

LetterReveal::LetterReveal(Node& poolParent)
    : _letterRevealItemPool(LetterRevealItem::TEMPLATE, {.parent = poolParent, .createInactive = true}) {}

void LetterReveal::AnimateLetterReveal(const Word& found, const WordDisplays& displays, CoinClaim claimCoins) {
  const std::vector<Gift> gifts = GiveLetters(found, displays);
  if (gifts.empty()) return;
  const std::vector<int> turns = TurnsAtTheirLetter(gifts);
  for (size_t i = 0; i < gifts.size(); ++i) {
    Fly(gifts[i], std::nullopt, BONUS_FLIGHT_SECONDS, SAME_LETTER_STAGGER * turns[i], [gift = gifts[i]] {
      if (gift.receiver) gift.receiver->LandGivenLetter(gift.position);
    });
  }
  const float lastLanding = BONUS_FLIGHT_SECONDS + SAME_LETTER_STAGGER * std::ranges::max(turns);
  std::vector<Vec2> coins;
  coins.reserve(gifts.size());
  for (const Gift& gift : gifts) coins.push_back(gift.receiver->GetLetterCenters({gift.position}).front());

  Delay(_level, lastLanding, [receiver = gifts.back().receiver, coins, claimCoins] {
    if (receiver) claimCoins(*receiver, coins);
  });
}

void LetterReveal::AnimateLetterRevealForWordle(const Word& found, const WordDisplays& displays) {
  const std::vector<Gift> gifts = GiveLetters(found, displays);
  const Color trailColor = ColorConstants::GetWordFoundColor(found.highlightColorIndex);
  for (size_t i = 0; i < gifts.size(); ++i) {
    const bool isFelt = i % LANDINGS_PER_HAPTIC == 0 || i + 1 == gifts.size();
    const auto land = [gift = gifts[i], isFelt] {
      Fire<WordleLetterRevealHitSoundEvent>();
      if (gift.receiver) gift.receiver->LandGivenLetter(gift.position);
      if (isFelt) Fire<WordleLetterLandedHapticEvent>();
    };
    Fly(gifts[i], trailColor, WORDLE_FLIGHT_SECONDS, WORDLE_START_DELAY + WORDLE_STAGGER * i, land);
  }
}

void LetterReveal::Reset() {
  _level.CancelAll();
  _revealedLetters.clear();
  _letterRevealItemPool.ReturnAllObjects();
}

std::vector<LetterReveal::Gift> LetterReveal::GiveLetters(const Word& found, const WordDisplays& displays) {
  std::vector<Gift> gifts;
  for (const auto& source : found.letters) {
    if (_revealedLetters.find(source->letter) != std::u32string::npos) continue;
    _revealedLetters += source->letter;
    for (const auto& display : displays) {
      if (display->GetWord().isFound) continue;
      for (const int position : display->GetMask().GetHiddenPositions(source->letter)) {
        gifts.push_back({source, display, position});
      }
    }
  }
  // At once, so that a word that is found before the letter lands does not pay its coin again, and so that each
  // letter flies to where its word will show it.
  for (const Gift& gift : gifts) gift.receiver->AwaitGivenLetter(gift.position);
  return gifts;
}

void LetterReveal::Fly(const Gift& gift, std::optional<Color> trailColor, float duration, float delay,
                       Action onLanded) {
  LetterRevealItem& letter = _letterRevealItemPool.GetObject();
  letter.Initialize(*gift.source, gift.receiver->GetNode(), trailColor);
  // At the size of the characters that its word shows, which a hidden word may draw smaller than the found one. The
  // word may be laid out anew while it flies, as other letters are given to it, and it follows its place.
  const auto place = [receiver = gift.receiver, position = gift.position]() -> std::optional<LetterRevealItem::Place> {
    if (!receiver) return std::nullopt;
    return LetterRevealItem::Place{receiver->GetLetterCenters({position}).front(), receiver->GetText().GetFontSize()};
  };
  const LetterRevealItem::Place target = *place();
  const Text& text = gift.receiver->GetText();
  const Vec2 landingSize =
      text.GetNode().WorldTransform().Bounds(Rect{{0, 0}, {target.fontSize, target.fontSize}}).Size();
  const std::optional<ListEntry> entry =
      EntryInto(gift.receiver->GetNode(), gift.receiver->GetNode(), gift.source->WorldPosition(), target.world,
                landingSize, Way::UNSEEN_ALONG_ITS_LINE);
  letter.Animate(place, duration, delay, entry, std::move(onLanded)).OnComplete([this, &letter] {
    _letterRevealItemPool.ReturnObject(letter);
  });
}

}  // namespace loramel
