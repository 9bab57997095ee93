/*
 * Builds a row for each language and keeps a single mark that follows the taps. Opening puts the
 * mark on the language in use, and confirming switches only if the mark stands on another.
 */
#include "popups/settings/language_popup.h"

#include "core/localization/devad_localization.h"
#include "engine/templates/template_library.h"
#include "widgets/buttons/plate_color.h"

namespace loramel {

void LanguagePopup::Initialize() {
  for (const LanguageInfo& info : LANGUAGES) AddItem(info);
  _view.confirmButton->AddListener(*this, &LanguagePopup::OnConfirmButtonClicked);
}

void LanguagePopup::Open() { Mark(DevadLocalization::GetLanguage()); }

void LanguagePopup::AddItem(const LanguageInfo& info) {
  Node& node = Instantiate("Popups/LanguagePopup/LanguagePopupItem", *_view.languageItemHolder);
  node.SetName(std::string(info.code));
  const LanguagePopupItem& item = _items.emplace_back(node, info.language);
  item.button->text->SetKey(fmt::format("{}Key", info.code));
  // Captures the language by value, since the reference to the item may dangle once the vector
  // grows with the next row.
  item.button->AddListener(*this, [this, language = info.language] { Mark(language); });
}

void LanguagePopup::Mark(DevadLanguage language) {
  _marked = language;
  for (const LanguagePopupItem& item : _items) {
    const bool isMarked = item.language == language;
    item.toggleActiveObject->SetActive(isMarked);
    item.button->bgImage->SetSprite(isMarked ? "ui/row_green" : "ui/row");
  }
  // Gold when confirming would merely close the popup, green when it would change the language.
  SetPlateColor(*_view.confirmButton,
                DevadLocalization::IsLanguageSelected(language) ? PlateColor::GOLD : PlateColor::GREEN);
}

void LanguagePopup::OnConfirmButtonClicked() {
  if (DevadLocalization::IsLanguageSelected(_marked)) return ClosePopup();
  // The language changes before the action runs, because the screens rebuilt by it need the new
  // one.
  DevadLocalization::ChangeLanguage(_marked);
  ClosePopup();
  Invoke(_properties.languageChangeAction);
}

}  // namespace loramel
