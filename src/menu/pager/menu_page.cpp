#include "menu/pager/menu_page.h"

#include "engine/input/scroll_view.h"
#include "menu/menu_state_handler.h"

namespace loramel {

void IMenuPage::Initialize(MenuStateHandler& stateHandler, const IMenuPageProperties& properties) {
  _stateHandler = &stateHandler;
  _properties = properties;
  OnInitialize();
}

void IMenuPage::SetScrollRectStatus(bool status) {
  for (const auto& view : _scrollViews) view->SetEnabled(status);
}

void IMenuPage::UseScrollView(ScrollView& view, MenuState scrollState) {
  _scrollViews.emplace_back(view);
  view.onBeginDrag.Subscribe(*this, [this, scrollState] { _stateHandler->ChangeMenuState(scrollState); });
  view.onEndDrag.Subscribe(*this, [this, scrollState] {
    // A frame late, so that the pager does not take the same release for its own.
    if (_stateHandler->GetMenuState() == scrollState) _stateHandler->ChangeMenuStateWithDelay(MenuState::IDLE);
  });
}

}  // namespace loramel
