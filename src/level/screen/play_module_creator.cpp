#include "level/screen/play_module_creator.h"

#include "core/services/service_locator.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/view.h"
#include "level/screen/shrink_to_fit.h"
#include "platform/ads/mediation_manager.h"

namespace loramel {

PlayModuleCreator::PlayModuleCreator(Node& node) : BaseModuleCreator(node) {
  View(node).Attach<ShrinkToFit>("boardMover");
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
