/*
 * Signs players in by name alone. `LocalAccounts` runs the dialog and remembers names, and both
 * services build on it: credentials turn the picked name into a token, and the social network
 * stores it as its login. The two keep separate ids for the same name because the provider is part
 * of the id. An empty login name means logged out, both in memory and in the login file.
 */
#include "host/desktop/local_accounts.h"

#include "engine/base/base64.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "host/desktop/account_picture.h"
#include "host/desktop/state_file.h"
#include "host/host_screens.h"

namespace loramel {
namespace {

constexpr size_t REMEMBERED_NAMES = 3;

// Lower-casing comes before encoding, so "Ann" and "ann" both become `local-YW5u` for the provider
// `local`. Changing either step would give existing players new ids.
std::string AccountId(std::string_view provider, const std::string& name) {
  return fmt::format("{}-{}", provider, EncodeBase64Url(ToLower(name, "en")));
}

// A JWT in three parts, header, claims and signature; the last dot stays because the signature
// part is there but empty.
std::string UnsignedToken(const Json& claims) {
  return fmt::format("{}.{}.", EncodeBase64Url(R"({"alg":"none"})"), EncodeBase64Url(DumpLeniently(claims)));
}

}  // namespace

void LocalAccounts::Pick(const Owner& owner, ServiceLink& link, TextCallback onPicked) const {
  // A cancelled dialog and a name of nothing but blanks both answer with nothing and are not
  // remembered. The wrapper matters because the dialog may be closed after the owner is gone.
  const TextCallback answer = owner.WhileAlive([this, onPicked](const std::optional<std::string>& typed) {
    const std::string name(Trim(typed.value_or("")));
    if (name.empty()) return onPicked(std::nullopt);
    Remember(name);
    onPicked(name);
  });
  link.Ask(owner, [this, answer](bool worked) {
    if (!worked || !HostScreens::TryGet()) return answer(std::nullopt);
    HostScreens::Get().PickAccount(Names(), answer);
  });
}

std::vector<std::string> LocalAccounts::Names() const {
  std::vector<std::string> names;
  for (const Json& name : ReadStateFile(_file).value("names", Json::array())) {
    // Entries that are not text are passed over and do not use up one of the places.
    if (name.is_string() && names.size() < REMEMBERED_NAMES) names.push_back(name);
  }
  return names;
}

void LocalAccounts::Remember(const std::string& name) const {
  std::vector<std::string> names = Names();
  // Erasing first moves a known name to the front instead of listing it twice. With A, B, C
  // remembered, picking D writes D, A, B, C, and the next read returns D, A, B.
  std::erase(names, name);
  names.insert(names.begin(), name);
  WriteStateFile(_file, {{"names", names}});
}

void LocalCredentials::SignIn(const Owner& owner, TextCallback onToken) {
  _accounts.Pick(owner, _link, [this, onToken](const std::optional<std::string>& name) {
    if (!name) return onToken(std::nullopt);
    onToken(UnsignedToken({{"sub", AccountId("local", *name)}, {"aud", _clientId}}));
  });
}

void LocalCredentials::SignOut(const Owner& owner, Action onSignedOut) {
  // The result of the link is ignored, so signing out ends the same way even when the link is
  // broken.
  _link.Ask(owner, [onSignedOut](bool) { Invoke(onSignedOut); });
}

LocalSocialNetwork::LocalSocialNetwork(const std::filesystem::path& dataFolder, ServiceLink& link)
    : _accounts(dataFolder),
      _journal(dataFolder / "social_events.jsonl"),
      _loginFile(dataFolder / "social_login.json"),
      _link(link) {
  // Indexing a missing member of this temporary object gives null rather than throwing, so a first
  // start simply stays logged out.
  if (const Json name = ReadStateFile(_loginFile)["name"]; name.is_string()) _name = name;
}

void LocalSocialNetwork::ActivateApp() { _journal.Append({{"event", "activate_app"}}); }

void LocalSocialNetwork::LogLevelAchieved(int level) {
  _journal.Append({{"event", "level_achieved"}, {"level", std::to_string(level)}});
}

void LocalSocialNetwork::LogIn(const Owner& owner, Action onEnd) {
  _accounts.Pick(owner, _link, [this, onEnd](const std::optional<std::string>& name) {
    // A cancelled pick leaves an earlier login as it was, and `onEnd` is invoked either way; the
    // caller finds out with `IsLoggedIn`.
    if (name) SetLogin(*name);
    Invoke(onEnd);
  });
}

std::string LocalSocialNetwork::UserId() const { return IsLoggedIn() ? AccountId("social", _name) : ""; }

void LocalSocialNetwork::FetchFirstName(const Owner& owner, TextCallback onName) {
  const auto firstName = [this] { return Split(_name, " ").front(); };
  Fetch(owner, firstName, std::move(onName));
}

void LocalSocialNetwork::FetchPicture(const Owner& owner, TextCallback onPicture) {
  const auto picture = [this] { return DrawAccountPicture(UserId()); };
  Fetch(owner, picture, std::move(onPicture));
}

void LocalSocialNetwork::SetLogin(const std::string& name) {
  _name = name;
  WriteStateFile(_loginFile, {{"name", name}});
}

// `read` runs only after the link has answered and the login is checked again, so logging out in
// the meantime gives no answer text. This also means `read` may count on a name that is not empty.
void LocalSocialNetwork::Fetch(const Owner& owner, std::function<std::string()> read, TextCallback onAnswer) {
  _link.Ask(owner, [this, read, onAnswer](bool worked) {
    onAnswer(worked && IsLoggedIn() ? std::optional(read()) : std::nullopt);
  });
}

}  // namespace loramel
