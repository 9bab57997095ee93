/*
 * Slides the progress tab out from the pot and back. The flower's controller shows and hides it
 * around a count, while a click also opens a popover with the flower's name and switches updates
 * on to wait for the next press. Both directions share one tween, so a new slide replaces the one
 * under way.
 */
#include "menu/flower/menu_flower_info_button_controller.h"

#include <fmt/format.h>

#include "engine/input/input.h"

namespace loramel {
namespace {

constexpr float INITIAL_X_POSITION = -285;
constexpr float FINAL_X_POSITION = -48;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float POPOVER_MARGIN = 30;
constexpr float POPOVER_OFFSET_PERCENT = 50;

}  // namespace

MenuFlowerInfoButtonController::MenuFlowerInfoButtonController(Node& node) : Component(node), _view(node) {
  _view.infoSlider->SetX(INITIAL_X_POSITION);
  _view.button->AddListener(*this, &MenuFlowerInfoButtonController::OnClick);
}

void MenuFlowerInfoButtonController::UpdateProgressText(int percent) {
  // The sign comes before the number: 40 reads "%40".
  _view.infoText->SetText(fmt::format("%{}", percent));
}

void MenuFlowerInfoButtonController::Show() { Slide(FINAL_X_POSITION, Ease::OUT_BACK); }

void MenuFlowerInfoButtonController::Hide() {
  // Hiding after a count usually finds no popover, hence the check.
  if (_popover) _popover->Close();
  SetWantsUpdates(false);
  Slide(INITIAL_X_POSITION, Ease::IN_BACK);
}

void MenuFlowerInfoButtonController::OnClick() {
  // A press that closes the tab may also end as a click on this button. While the tab is still
  // sliding, that click is ignored and doesn't open it again.
  if (_slide.IsActive()) return;
  _popover = TextPopoverController::Show(GetNode(), {.popover = {.popoverPlacement = PopoverPlacement::UP,
                                                                 .popoverSize = PopoverSize::NARROW,
                                                                 .margin = POPOVER_MARGIN},
                                                     .text = _flowerName,
                                                     .arrowOffsetPercent = POPOVER_OFFSET_PERCENT});
  // Updates run only while a click holds the tab out; `Hide` ends them.
  SetWantsUpdates(true);
  Show();
}

void MenuFlowerInfoButtonController::OnUpdate(float) {
  if (Input::GetPointer().IsDown()) Hide();
}

void MenuFlowerInfoButtonController::Slide(float x, Ease ease) {
  _slide.Kill();
  _slide = _view.infoSlider->MoveX(x, SLIDE_SECONDS).With(ease);
}

}  // namespace loramel
