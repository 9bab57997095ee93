#pragma once

#include "core/ui/devad_button.h"
#include "engine/text/text_field.h"
#include "host/identity.h"
#include "platform/cards/overlay.h"

namespace loramel {

// Lets the player pick an account that was used here before, or name another.
class AccountDialog final : public Overlay {
 public:
  AccountDialog(Node& node, const std::vector<std::string>& names, TextCallback onClosed);

 private:
  struct DialogView : View {
    using View::View;
    Handle<Node> accounts = Bind("accounts");
    Handle<TextField> nameField = Bind("nameField");
    Handle<DevadButton> signInButton = Bind("accountSignInButton");
  };

  void ListAccounts(const std::vector<std::string>& names);
  void OnNameChanged(const std::string& name);
  void Choose(const std::string& name);

  DialogView _view;
  TextCallback _onClosed;
};

}  // namespace loramel
