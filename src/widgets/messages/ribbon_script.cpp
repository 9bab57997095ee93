/*
 * Animates a ribbon's width from rolled up to open and back. ShowRibbon starts the unrolling and a
 * delay, the delay calls HideRibbon, and the end of that roll leads to OnRolledUp, which hides the
 * node and reports completion.
 */
#include "widgets/messages/ribbon_script.h"

namespace loramel {
namespace {

constexpr float STARTING_WIDTH = 165;
constexpr float FINAL_WIDTH = 804;
constexpr float ROLL_SECONDS = 0.25f;

}  // namespace

RibbonScript::RibbonScript(Node& node, bool destroyAfterShow)
    : Component(node), _view(node), _destroyAfterShow(destroyAfterShow) {
  _view.particles->GetNode().SetActive(false);
  node.SetActive(false);
}

void RibbonScript::ShowRibbon(RibbonProperties properties) {
  _onComplete = std::move(properties.onComplete);
  _view.text->SetText(properties.text);

  Node& ribbon = GetNode();
  ribbon.SetActive(true);
  // Ends a roll-up left from an earlier show, whose completion would switch the ribbon off again.
  ribbon.KillTweens();
  ribbon.SetWidth(STARTING_WIDTH);
  ribbon.ResizeX(FINAL_WIDTH, ROLL_SECONDS).With(Ease::OUT_BACK).OnComplete([this] {
    _view.particles->GetNode().SetActive(true);
  });
  _hideDelay.Kill();
  // The time counts from the start of the unrolling, so 1 s on screen leaves about 0.75 s fully
  // open.
  _hideDelay = DelayUnscaled(*this, properties.onScreenTimeInSeconds, [this] { HideRibbon(); });
}

void RibbonScript::HideRibbon() {
  Node& ribbon = GetNode();
  if (!ribbon.IsActiveSelf()) return;
  _hideDelay.Kill();
  ribbon.KillTweens();
  ribbon.ResizeX(STARTING_WIDTH, ROLL_SECONDS).With(Ease::IN_BACK).OnComplete([this] { OnRolledUp(); });
}

void RibbonScript::SkipToEnd() {
  // The delay is pending just between ShowRibbon and HideRibbon, so a roll-up under way is not
  // restarted.
  if (_hideDelay.IsActive()) HideRibbon();
}

void RibbonScript::StopParticles() { _view.particles->StopAndClear(); }

void RibbonScript::OnDisable() {
  _hideDelay.Kill();
  GetNode().KillTweens();
}

void RibbonScript::OnRolledUp() {
  _view.particles->GetNode().SetActive(false);
  GetNode().SetActive(false);
  if (_destroyAfterShow) GetNode().Destroy();
  Invoke(_onComplete);
}

}  // namespace loramel
