#pragma once

#include <filesystem>
#include <vector>

#include "host/desktop/journal.h"
#include "host/identity.h"
#include "host/service_link.h"

namespace loramel {

// Accounts that are only a name, picked or typed in a dialog. The same name is the same account on every computer.
// There is no password: they stand in for a real provider and protect nothing.
class LocalAccounts {
 public:
  explicit LocalAccounts(const std::filesystem::path& dataFolder) : _file(dataFolder / "local_accounts.json") {}

  // Answers with the account's name.
  void Pick(const Owner& owner, ServiceLink& link, TextCallback onPicked) const;

 private:
  // The last used first.
  std::vector<std::string> Names() const;
  void Remember(const std::string& name) const;

  std::filesystem::path _file;
};

class LocalCredentials final : public CredentialService {
 public:
  LocalCredentials(const std::filesystem::path& dataFolder, std::string clientId, ServiceLink& link)
      : _accounts(dataFolder), _clientId(std::move(clientId)), _link(link) {}

  void SignIn(const Owner& owner, TextCallback onToken) override;
  void SignOut(const Owner& owner, Action onSignedOut) override;

 private:
  LocalAccounts _accounts;
  std::string _clientId;
  ServiceLink& _link;
};

class LocalSocialNetwork final : public SocialNetwork {
 public:
  LocalSocialNetwork(const std::filesystem::path& dataFolder, ServiceLink& link);

  void Initialize(const Owner& owner, std::function<void(bool)> onAnswer) override { _link.Ask(owner, onAnswer); }
  void ActivateApp() override;
  void LogLevelAchieved(int level) override;

  void LogIn(const Owner& owner, Action onEnd) override;
  void LogOut() override { SetLogin(""); }
  bool IsLoggedIn() const override { return !_name.empty(); }
  std::string UserId() const override;
  void FetchFirstName(const Owner& owner, TextCallback onName) override;
  void FetchPicture(const Owner& owner, TextCallback onPicture) override;

 private:
  void SetLogin(const std::string& name);
  void Fetch(const Owner& owner, std::function<std::string()> read, TextCallback onAnswer);

  LocalAccounts _accounts;
  Journal _journal;
  std::filesystem::path _loginFile;
  ServiceLink& _link;
  std::string _name;
};

}  // namespace loramel
