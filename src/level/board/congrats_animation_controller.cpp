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
constexpr float LINGER_SECONDS = 1.5f;

}  // namespace

CongratsAnimationController::CongratsAnimationController(Node& node) : IPoolable(node), _view(node) {}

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

void CongratsAnimationController::ApplyVariant(int index) {
  const Variant& variant = VARIANTS[index];
  _view.textBgImage->SetSprite(variant.sprite);
  _view.text->SetEdgeColor(variant.textEdge);
  _view.lightParticle->settings.colors = {variant.sparkle, GOLD};
}

}  // namespace loramel
