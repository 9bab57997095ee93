#include "level/screen/play_module_creator.h"

#include "core/services/service_locator.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "level/screen/rise_into_free_height.h"
#include "level/screen/shrink_to_fit.h"
#include "platform/ads/mediation_manager.h"

namespace loramel {
namespace {

// Of the ground left free below the board, the part that the theme rises by: with the gap that it keeps at any window,
// it then stands no further above the board than the board above the buttons.
constexpr float THEME_RISE_SHARE = 0.25f;

}  // namespace

PlayModuleCreator::PlayModuleCreator(Node& node) : BaseModuleCreator(node) {
  const View view(node);
  Node& mover = view.NodeAt("boardMover");
  view.Attach<ShrinkToFit>("boardMover");
  if (const Handle<Node> theme = view.BindOptional("levelInfoLift")) {
    theme->Add<RiseIntoFreeHeight>(mover, THEME_RISE_SHARE);
  }
}

BaseModuleCreator& PlayModuleCreator::ResetModule() {
  if (GetModule()) Service<MediationManager>().HideBanner(true);
  return BaseModuleCreator::ResetModule();
}

void PlayModuleCreator::FadePanelFade(float alpha, float seconds) {
  const Handle<Image> fadePanel = View(GetNode()).Bind("fadePanel");
  fadePanel->Fade(alpha, seconds);
}

void PlayModuleCreator::ShowScreen() { GetNode().GetOrAdd<CanvasGroup>().SetShown(true); }

void PlayModuleCreator::SetCanvasGroupInteractable(bool interactable) {
  auto& group = GetNode().GetOrAdd<CanvasGroup>();
  group.SetInteractable(interactable);
  group.SetBlocksPointer(interactable);
}

}  // namespace loramel
