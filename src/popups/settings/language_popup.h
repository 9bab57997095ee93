#pragma once

#include "core/localization/devad_language.h"
#include "core/popups/popup.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace loramel {

struct LanguagePopupProperties : PopupProperties {
  // Runs when another language has been selected and the popup is closing. It has to rebuild the screens.
  Action languageChangeAction;
};

struct LanguagePopupItem : View {
  LanguagePopupItem(Node& node, DevadLanguage itemLanguage) : View(node), language(itemLanguage) {}

  DevadLanguage language;
  Handle<DevadButton> button = Bind("");
  Handle<Node> toggleActiveObject = Bind("toggleActiveObject");
};

struct LanguagePopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Node> languageItemHolder = Bind("languageItemHolder");
  Handle<DevadButton> confirmButton = Bind("confirmButton");
};

// Lists the game's languages with one of them marked. Nothing changes until the mark is confirmed.
class LanguagePopup final : public Popup<LanguagePopupView, LanguagePopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "LanguagePopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;

  void AddItem(const LanguageInfo& info);
  void Mark(DevadLanguage language);
  void OnConfirmButtonClicked();

  std::vector<LanguagePopupItem> _items;
  DevadLanguage _marked = DevadLanguage::ENGLISH;
};

}  // namespace loramel
