/*
 * Fits a ribbon under a height limit, then plays its pop, particles, swell and fade as one tween.
 * KeepBelow measures the ribbon at its largest, whatever scale the last run left it with.
 * PlayAnimation undoes what that run changed, applies the variant and returns the tween, whose end
 * tells the caller that the ribbon is free again.
 */
#include "level/board/congrats_animation_controller.h"

namespace loramel {
namespace {

struct Variant {
  const char* sprite;
  Color textEdge;
  Color sparkle;
};

constexpr Variant VARIANTS[CongratsAnimationController::CONGRATS_VARIANT_COUNT] = {
    {"ui/ribbon_red", Color::FromRgb(0x962A36), Color::FromRgb(0xFF7BA3)},
    {"ui/ribbon_blue", Color::FromRgb(0x214A99), Color::FromRgb(0x6DB2FF)},
    {"ui/ribbon_green", Color::FromRgb(0x27701F), Color::FromRgb(0x8BDB4F)},
    {"ui/ribbon_gold", Color::FromRgb(0x9C5A08), Color::FromRgb(0xFFF3B8)},
};
constexpr Color GOLD = Color::FromRgb(0xFFC933);

constexpr float POP_SECONDS = 0.3f;
constexpr float PARTICLES_AT = 0.1f;
constexpr float LEAVE_AT = 1.05f;
constexpr float LEAVE_SECONDS = 0.3f;
constexpr float LEAVE_SCALE = 1.2f;
// Follows the fade, which ends at 1.05 + 0.3 = 1.35 seconds, so that sparks thrown before Stop can
// die out.
constexpr float LINGER_SECONDS = 1.5f;

}  // namespace

// Between a ribbon at its fullest and the header above it.
constexpr float HEADER_GAP = 16;

CongratsAnimationController::CongratsAnimationController(Node& node)
    : IPoolable(node), _view(node), _restY(node.Position().y) {}

void CongratsAnimationController::KeepBelow(std::optional<float> ceiling) {
  Node& node = GetNode();
  // Goes back first, so that an earlier shift neither adds up nor distorts the measurement.
  node.SetY(_restY);
  if (!ceiling) return;
  Node& ribbon = _view.textBgImage->GetNode();
  const Vec2 scale = ribbon.Scale();
  ribbon.SetScale(LEAVE_SCALE);
  const float reach = ribbon.WorldBounds().max.y + HEADER_GAP - *ceiling;
  ribbon.SetScale(scale);
  // Subtracting the converted origin drops the parent's own offset. With the top at 520 and the
  // ceiling at 500, reach is 520 + 16 - 500 = 36, which under a parent scaled by 2 lowers the node
  // by 18.
  if (reach > 0) node.SetY(_restY - node.Parent()->ToLocal(Vec2(0, reach)).y + node.Parent()->ToLocal(Vec2(0)).y);
}

Tween CongratsAnimationController::PlayAnimation(int backgroundIndex, std::string_view message, bool moreEffects) {
  Node& ribbon = _view.textBgImage->GetNode();
  ApplyVariant(backgroundIndex);
  _view.text->SetText(message);
  _view.fader->SetAlpha(1);
  ribbon.SetScale(0);
  GetNode().SetAsLastSibling();
  GetNode().SetActive(true);

  const Handle<ParticleSystem> particles = moreEffects ? _view.confetti : _view.lightParticle;
  return Sequence(*this)
      .Append(ribbon.ScaleTo(1, POP_SECONDS).With(Ease::OUT_QUINT))
      .CallAt(PARTICLES_AT, [particles] { particles->Play(); })
      .CallAt(LEAVE_AT, [particles] { particles->Stop(); })
      .Insert(LEAVE_AT, ribbon.ScaleTo(LEAVE_SCALE, LEAVE_SECONDS))
      .Join(_view.fader->Fade(0, LEAVE_SECONDS))
      .Wait(LINGER_SECONDS);
}

// The index is not checked here and must be 0 to 3. The confetti's colours are left alone.
void CongratsAnimationController::ApplyVariant(int index) {
  const Variant& variant = VARIANTS[index];
  _view.textBgImage->SetSprite(variant.sprite);
  _view.text->SetEdgeColor(variant.textEdge);
  _view.lightParticle->settings.colors = {variant.sparkle, GOLD};
}

}  // namespace loramel
