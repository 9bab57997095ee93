/*
 * Offers a button for each known account and a field for another name, and hands the chosen name
 * to one callback. The account buttons, the field's submit and the sign-in button all end in
 * `Choose`, while the overlay's own close button answers with no name.
 */
#include "platform/cards/account_dialog.h"

#include "engine/base/strings.h"
#include "engine/templates/template_library.h"
#include "widgets/buttons/plate_color.h"

namespace loramel {

AccountDialog::AccountDialog(Node& node, const std::vector<std::string>& names, TextCallback onClosed)
    : Overlay(node, std::bind_front(onClosed, std::nullopt)), _view(node), _onClosed(std::move(onClosed)) {
  ListAccounts(names);
  _view.nameField->onValueChanged.Subscribe(*this, [this](const std::string& name) { OnNameChanged(name); });
  _view.nameField->onSubmit.Subscribe(*this, [this](const std::string& name) { Choose(name); });
  _view.signInButton->AddListener(*this, [this] { Choose(_view.nameField->GetText()); });
  // Nothing is typed yet, so the sign-in button starts grey and disabled.
  OnNameChanged("");
  _view.nameField->Focus();
}

void AccountDialog::ListAccounts(const std::vector<std::string>& names) {
  _view.accounts->SetActive(!names.empty());
  for (const std::string& name : names) {
    const Handle<DevadButton> button = View(Instantiate("Platform/AccountButton", *_view.accounts)).Bind("");
    button->text->SetText(name);
    // The listener keeps its own copy of the name, since it outlives the loop.
    button->AddListener(*this, [this, name] { Choose(name); });
  }
}

void AccountDialog::OnNameChanged(const std::string& name) {
  const bool isNamed = !Trim(name).empty();
  _view.signInButton->SetInteractable(isNamed);
  SetPlateColor(*_view.signInButton, isNamed ? PlateColor::GREEN : PlateColor::GREY);
}

void AccountDialog::Choose(const std::string& name) {
  // Submitting from the field does not pass through the disabled button, so blank names are
  // refused here as well.
  if (!Trim(name).empty()) Close(std::bind_front(_onClosed, name));
}

}  // namespace loramel
