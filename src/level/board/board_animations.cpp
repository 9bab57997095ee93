/*
 * Draws what happens on the letter board: the swipe's capsule, found words, hint dots, flying orbs
 * and the half turn. Highlights, pulses and orbs are borrowed from pools and must go back once
 * each, through a callback, a Remove method or OnReset. SetBoard has to come before the first
 * highlight, since the thickness depends on the board's columns. A swipe runs from OnDragStart
 * through OnDrag to a found word or to RemoveSwipeHighlight, and its colour index is carried over
 * to the word.
 */
#include "level/board/board_animations.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/services/event_bus.h"
#include "level/board/board_word_found_particle_system.h"
#include "level/board/color_constants.h"
#include "payloads/feedback.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

// A highlight's thickness is a multiple of the cell's size, within limits.
constexpr int NARROW_BOARD_COLUMNS = 5;
constexpr float NARROW_BOARD_THICKNESS = 1.2f;
constexpr float WIDE_BOARD_THICKNESS = 1.1f;
constexpr float MAX_CAPSULE_THICKNESS = 170;
constexpr float MAX_DOT_THICKNESS = 200;
constexpr float VERTICAL_LAYOUT_MAX_CAPSULE_THICKNESS = 230;
// Must not exceed any of the maximums used with it, as std::clamp is undefined when the lower
// limit is above the upper one.
constexpr float VERTICAL_LAYOUT_MIN_THICKNESS = 120;

constexpr float HINT_ATTACK_SECONDS = 0.85f;
// How long an orb's burst and trail are given to die away.
constexpr float ORB_LINGER_SECONDS = 1;

constexpr float ROTATE_ANGLE = -180;
constexpr float TURN_SHRINK_SECONDS = 0.2f;
constexpr float TURN_GROW_SECONDS = 0.3f;
constexpr float TURN_SECONDS = TURN_SHRINK_SECONDS + TURN_GROW_SECONDS;
constexpr float TURN_SCALE = 0.6f;

// The largest scale, up to 1, at which the holder turned by so many degrees still lies within its parent.
float TurnedFit(const Node& holder, float degrees) {
  const Node* paper = holder.Parent();
  if (!paper) return 1;
  const float cos = std::abs(std::cos(Radians(degrees)));
  const float sin = std::abs(std::sin(Radians(degrees)));
  const Vec2 size = holder.Size();
  const Vec2 turned(size.x * cos + size.y * sin, size.x * sin + size.y * cos);
  const Vec2 room = paper->Size();
  // An empty holder would otherwise lead to a division by zero.
  if (turned.x <= 0 || turned.y <= 0) return 1;
  return std::min({1.0f, room.x / turned.x, room.y / turned.y});
}

}  // namespace

BoardAnimations::BoardAnimations(const BoardView& view)
    : _view(view),
      _wordHighlightPool(WordHighlight::TEMPLATE, {view.capsules, 3, true}),
      _wordFoundPulsePool(WordHighlightFoundPulse::TEMPLATE, {view.effects, 1, true}),
      _hintAnimationPool(BoardHintAnimationPrefab::TEMPLATE, {view.effects, 1, true}),
      _hintAttackOrbPool(HintAttackOrbPrefab::TEMPLATE, {view.effects, 0, true}),
      _flyingLetters(*view.effects),
      _wordFoundParticleSystem(view.Attach<BoardWordFoundParticleSystem>("wordFoundParticles")) {}

void BoardAnimations::SetBoard(const LetterBoard& board, bool isVerticalLayout) {
  _board = board;
  _isVerticalLayout = isVerticalLayout;
}

void BoardAnimations::OnReset() {
  // Comes first, so that a running turn or a waiting extra word's callback does not act on the
  // board while it is cleared. A turn cut short leaves its angle and scale behind, so both are set
  // back by hand.
  _untilReset.CancelAll();
  _view.letterHolder->SetRotation(0);
  _view.letterHolder->SetScale(1);
  _flyingLetters.Clear();
  _wordFoundPulsePool.ReturnAllObjects();
  _wordHighlightPool.ReturnAllObjects();
  _hintAnimationPool.ReturnAllObjects();
  _hintAttackOrbPool.ReturnAllObjects();
  _wordFoundParticleSystem->Clear();
  _foundWordHighlights.clear();
  // The pool has already taken this highlight back. A pointer kept here would make the next
  // RemoveSwipeHighlight return it a second time.
  _swipeHighlight = nullptr;
  _board = {};
}

void BoardAnimations::OnDragStart(const Letter& startLetter, int highlightColorIndex, Color highlightColor) {
  RemoveSwipeHighlight();
  _swipeHighlight = StartCapsule(startLetter, highlightColor);
  _swipeColorIndex = highlightColorIndex;
}

void BoardAnimations::OnDrag(float angle, float length) {
  if (_swipeHighlight) _swipeHighlight->DrawLine(angle, length);
}

// The swipe's capsule goes back to the pool, and a new one is drawn between the word's own first
// and last letters, so the final line does not depend on where the drag stopped. The word keeps
// the colour index of the swipe.
void BoardAnimations::OnWordFound(Word& word, bool withParticle) {
  RemoveHintHighlight(word);
  RemoveSwipeHighlight();
  word.highlightColorIndex = _swipeColorIndex;
  WordHighlight& highlight = HandleFoundWordData(*word.letters.front(), *word.letters.back(), _swipeColorIndex);

  WordHighlightFoundPulse& pulse = _wordFoundPulsePool.GetObject();
  pulse.Play(highlight).OnComplete([this, &pulse] { _wordFoundPulsePool.ReturnObject(pulse); });
  if (withParticle) _wordFoundParticleSystem->EmitFromRect(highlight.Line(), static_cast<int>(word.letters.size()));
  _flyingLetters.AnimateWordFoundLetters(word);
}

void BoardAnimations::RemoveSwipeHighlight() {
  // The pointer is cleared as it is read, so a second call finds nothing to return.
  if (_swipeHighlight) _wordHighlightPool.ReturnObject(*std::exchange(_swipeHighlight, nullptr));
}

void BoardAnimations::OnExtraWordFound(const Letters& letters, Node& extraWordsButton, Action onHit) {
  RemoveSwipeHighlight();
  _flyingLetters.AnimateExtraWordFoundLetters(letters, extraWordsButton);
  // The delay hangs on _untilReset, so a reset before the letters arrive drops onHit.
  DelayUnscaled(_untilReset, FlyingLetters::EXTRA_WORD_SECONDS, std::move(onHit));
}

WordHighlight& BoardAnimations::HandleFoundWordData(const Letter& first, const Letter& last, int colorIndex) {
  const Color color = ColorConstants::GetWordFoundColor(colorIndex);
  WordHighlight& highlight = StartCapsule(first, color);
  highlight.FinalizeLine(first.Position(), last.Position(), color);
  // Kept until OnReset, as a found word's highlight stays on the board.
  _foundWordHighlights.emplace_back(highlight);
  return highlight;
}

void BoardAnimations::OnHintUsed(Word& word, Vec2 fromWorldPos) {
  const auto [color, index] = ColorConstants::GetNextSwipeColor();
  Letter& letter = *_board(word.startingRow, word.startingColumn);
  WordHighlight& dot = StartHighlight(letter, *_view.hintDots, MAX_DOT_THICKNESS, color);
  // The dot starts fully transparent. Word and letter are marked as hinted at once, while the
  // picture waits for the orb to arrive.
  dot.FinalizeSingleLetter(color.WithAlpha(0));
  word.highlightColorIndex = index;
  word.hintHighlight = dot;
  letter.SetHinted(dot, index, false);

  // A quick player finds the word before the orb is there, and then there is no dot left to show.
  auto showDot = dot.UntilReturned().WhileAlive([&dot, &letter] {
    dot.PlayFadeInAnimation();
    letter.SetLetterColorHinted();
  });
  BoardHintAnimationPrefab& orb = _hintAnimationPool.GetObject();
  orb.SetColor(color);
  orb.PlayHintAnimation(fromWorldPos, letter.WorldPosition(), Thickness(letter), [this, &orb, showDot]() mutable {
    showDot();
    OnOrbHit(_hintAnimationPool, orb);
  });
}

void BoardAnimations::RemoveHintHighlight(Word& word) {
  // The word's handle is emptied before the highlight goes back. A word without a hint passes on
  // an empty handle, which is ignored.
  RemoveHintAttackHighlight(std::exchange(word.hintHighlight, nullptr));
}

// Shows the dot in full colour at once, unlike OnHintUsed. The returned mark holds the handle that
// RemoveHintAttackHighlight takes.
HintMark BoardAnimations::ApplyHintAttackHighlight(Letter& letter, int overrideColorIndex, bool instant) {
  const PreviewHighlightColorScheme scheme = ColorConstants::GetSchemeForSwipe(overrideColorIndex);
  WordHighlight& dot = StartHighlight(letter, *_view.hintDots, MAX_DOT_THICKNESS, scheme.swipeColor);
  dot.FinalizeSingleLetter(scheme.swipeColor);
  letter.SetHinted(dot, scheme.index, instant);
  return {dot, scheme.index};
}

void BoardAnimations::RemoveHintAttackHighlight(Handle<WordHighlight> highlight) {
  if (highlight) _wordHighlightPool.ReturnObject(*highlight);
}

void BoardAnimations::PlayHintAttackOrbAnimation(Vec2 wordStartWorldPos, Vec2 wordEndWorldPos,
                                                 const Letter& targetLetter, Color color, Action onArrival) {
  const Vec2 middle = (wordStartWorldPos + wordEndWorldPos) / 2.0f;
  const Vec2 target = targetLetter.WorldPosition();
  const Vec2 run = middle - wordStartWorldPos;
  const Vec2 approach = target - middle;
  // The sign of the cross product tells to which side of the word the target lies. With a run of
  // (100, 0), an approach of (0, -50) gives -5000 and so clockwise; (0, 50) gives 5000 and the
  // other way. A target in line with the word gives 0, which counts as not clockwise.
  const bool clockwise = run.x * approach.y - run.y * approach.x < 0;

  HintAttackOrbPrefab& orb = _hintAttackOrbPool.GetObject();
  orb.SetColor(color);
  orb.Play(wordStartWorldPos, middle, target, clockwise, HINT_ATTACK_SECONDS, [this, &orb, onArrival] {
    OnOrbHit(_hintAttackOrbPool, orb);
    Invoke(onArrival);
  });
}

void BoardAnimations::OnOrbHit(UntypedGameObjectPool& pool, BoardOrb& orb) {
  // The orb stays out for its burst and trail while the event fires at once. Tying the delay to
  // the orb's return keeps it from handing back an orb that a reset has already returned.
  DelayUnscaled(orb.UntilReturned(), ORB_LINGER_SECONDS, [&pool, &orb] { pool.ReturnObject(orb); });
  Fire<HintHitEvent>();
}

void BoardAnimations::OnRotateButtonClicked() {
  // A turn begun midway would start from a slanted angle and leave the board slanted, so clicks
  // during a turn are ignored.
  if (_turn.IsActive()) return;
  Node& holder = *_view.letterHolder;
  // Shrinking alone would leave a tall board wider than its paper partway round, so the turn shrinks it as far as the
  // paper asks too.
  struct Pose {
    float angle;
    float shrink = 1;
  };
  // The pose is shared because the tweens go on after this method has returned, and both the angle
  // and the shrink feed the same scale. The remainder keeps the starting angle within one full
  // turn however often the board is turned.
  const auto pose = std::make_shared<Pose>(Pose{std::fmod(holder.Rotation(), 360.0f)});
  const auto apply = [this, pose] {
    Node& letterHolder = *_view.letterHolder;
    letterHolder.SetRotation(pose->angle);
    // The two factors multiply: a shrink of 0.6 where the fit is 0.75 gives a scale of 0.45.
    letterHolder.SetScale(pose->shrink * TurnedFit(letterHolder, pose->angle));
    // Each letter turns against the holder by the same angle and so stays upright.
    for (const Handle<Letter>& letter : _board) letter->GetNode().SetRotation(-pose->angle);
  };
  const auto turnTo = [pose, apply](float angle) {
    pose->angle = angle;
    apply();
  };
  const auto shrinkTo = [pose, apply](float shrink) {
    pose->shrink = shrink;
    apply();
  };
  // Shrinking and growing follow each other for 0.2 and 0.3 seconds, while the rotation, inserted
  // at 0, spans the whole 0.5.
  _turn = Sequence(_untilReset)
              .Append(TweenValue(holder, 1.0f, TURN_SCALE, TURN_SHRINK_SECONDS, shrinkTo))
              .Append(TweenValue(holder, TURN_SCALE, 1.0f, TURN_GROW_SECONDS, shrinkTo))
              .Insert(0, TweenValue(holder, pose->angle, pose->angle + ROTATE_ANGLE, TURN_SECONDS, turnTo));
}

WordHighlight& BoardAnimations::StartHighlight(const Letter& letter, Node& layer, float maxThickness, Color color) {
  WordHighlight& highlight = _wordHighlightPool.GetObject();
  // A reused highlight may last have lain in the other layer, so its parent is set each time.
  highlight.Holder().SetParent(layer);
  highlight.Holder().SetAsLastSibling();
  const float minThickness = _isVerticalLayout ? VERTICAL_LAYOUT_MIN_THICKNESS : 0;
  // In the vertical layout a computed thickness of 88 is raised to 120. In the other layout a
  // capsule of 176 is cut to 170.
  highlight.InitializeLine(std::clamp(Thickness(letter), minThickness, maxThickness), letter.Position(), color);
  return highlight;
}

WordHighlight& BoardAnimations::StartCapsule(const Letter& letter, Color color) {
  const float maxThickness = _isVerticalLayout ? VERTICAL_LAYOUT_MAX_CAPSULE_THICKNESS : MAX_CAPSULE_THICKNESS;
  return StartHighlight(letter, *_view.capsules, maxThickness, color);
}

float BoardAnimations::Thickness(const Letter& letter) const {
  // A letter 100 high gives 120 on a board of five columns and 110 on one of six.
  const bool isNarrow = _board.ColumnCount() <= NARROW_BOARD_COLUMNS;
  return letter.GetNode().Height() * (isNarrow ? NARROW_BOARD_THICKNESS : WIDE_BOARD_THICKNESS);
}

}  // namespace loramel
