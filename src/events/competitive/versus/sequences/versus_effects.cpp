/*
 * Holds the small effects that the duel sequences share: flashing an image's alpha, striking two
 * pens and keeping sparks on the seam between two bars. The pens carry state between calls, their
 * rest positions, so Prepare has to run before Play. A flash is tied to its image, while the pen
 * strokes are tied to the owner passed in.
 */
#include "events/competitive/versus/sequences/versus_effects.h"

#include "core/services/event_bus.h"
#include "payloads/feedback.h"

namespace loramel {

void VersusBarShineHelper::Flash(Image& image, float upDuration, float downDuration, float peakAlpha,
                                 float startDelay) {
  // Clears an earlier flash first, so that two sequences don't drive the same alpha. The image
  // then stays dark through startDelay.
  SetAlpha(image, 0);
  Sequence(image)
      .Wait(startDelay)
      .Append(image.Fade(peakAlpha, upDuration).With(Ease::OUT_QUAD))
      .Append(image.Fade(0, downDuration).With(Ease::IN_QUAD));
}

void VersusBarShineHelper::Hide(Image& image) { SetAlpha(image, 0); }

void VersusBarShineHelper::SetAlpha(Image& image, float alpha) {
  image.KillTweens();
  image.SetAlpha(alpha);
}

void VersusPenStrike::Prepare(const Node& redPen, const Node& bluePen) {
  _redRest = redPen.Position();
  _blueRest = bluePen.Position();
}

void VersusPenStrike::Play(const Owner& owner, Node& redPen, Node& bluePen, Ease outEase, Ease backEase) const {
  const auto stroke = [&](Node& pen, Vec2 rest, Vec2 offset) {
    return Sequence(owner)
        .Append(pen.Move(rest + offset, OUT_SECONDS).With(outEase))
        .Append(pen.Move(rest, BACK_SECONDS).With(backEase));
  };
  Fire(VersusSoundEvent{SoundType::PVP_PENCIL_CLASH});
  // Red runs from 0 to 0.55 s (0.2 out, 0.35 back) and blue from 0.15 to 0.70 s, which is as long
  // as PENS_SETTLE in the result sequence.
  stroke(redPen, _redRest, RED_OFFSET);
  stroke(bluePen, _blueRest, BLUE_OFFSET).After(STAGGER);
}

void VersusSeamParticleHelper::Play(ParticleSystem& particle, const Node& leftBar, const Node& rightBar) {
  // Placed before it plays, so that the first sparks come from the current seam.
  Follow(particle, leftBar, rightBar);
  particle.Clear();
  particle.Play();
}

void VersusSeamParticleHelper::Follow(ParticleSystem& particle, const Node& leftBar, const Node& rightBar) {
  particle.GetNode().SetWorldPosition(Seam(leftBar, rightBar));
}

void VersusSeamParticleHelper::Stop(ParticleSystem& particle) { particle.Stop(); }

Vec2 VersusSeamParticleHelper::Seam(const Node& leftBar, const Node& rightBar) {
  return (EdgeCenter(leftBar, true) + EdgeCenter(rightBar, false)) * 0.5f;
}

Vec2 VersusSeamParticleHelper::EdgeCenter(const Node& bar, bool rightEdge) {
  const Rect rect = bar.LocalRect();
  // Corners go to world space before they are averaged, so a scaled or rotated bar still gives the
  // true middle of its edge.
  _corners = {bar.ToWorld(rect.min), bar.ToWorld({rect.min.x, rect.max.y}), bar.ToWorld(rect.max),
              bar.ToWorld({rect.max.x, rect.min.y})};
  return rightEdge ? (_corners[2] + _corners[3]) * 0.5f : (_corners[0] + _corners[1]) * 0.5f;
}

}  // namespace loramel
