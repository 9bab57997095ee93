/*
 * Builds a mail link whose text already holds the player's progress, account, device, language and
 * game version. The address, subject and body are escaped separately and then joined, so the
 * link's own separators stay intact.
 */
#include "popups/settings/support_mail.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "core/version.h"
#include "engine/base/unicode.h"
#include "host/device.h"
#include "host/host.h"
#include "platform/account/sign_in_manager.h"

namespace loramel {
namespace {

constexpr std::string_view SUBJECT = "Loramel Word Search Support Mail";
constexpr size_t BLANK_LINES = 10;
// The blank is among them because mail programs do not read a plus sign as one.
constexpr std::string_view RESERVED = " @&;:<>=?\"'/\\!#%+$,{}|^[]`";

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // Works on bytes, so a UTF-8 character outside ASCII becomes several escapes: "é" gives
    // "%c3%a9". The cast keeps such bytes from being negative where char is signed.
    const auto byte = static_cast<uint8_t>(character);
    // A line break lies below the blank and becomes "%0a", which keeps the lines of the body
    // apart.
    const bool isPlain = byte >= ' ' && byte <= '~' && RESERVED.find(character) == std::string_view::npos;
    escaped += isPlain ? std::string(1, character) : fmt::format("%{:02x}", byte);
  }
  return escaped;
}

std::string Body() {
  const auto& account = Service<SignInManager>();
  const DeviceInfo& device = Host::Get().device->info;
  // The blank lines leave room for the player's message above the data.
  std::string body(BLANK_LINES, '\n');
  body += fmt::format("L: {}\n", PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL));
  body += fmt::format("D:{}\n", PlayerPrefsManager::GetInt(PlayerPrefKeys::DAILY_TOTAL_FINISHED_COUNT));
  // Left out altogether when signed out, so the lines after it have no fixed number.
  if (account.IsSignedIn()) body += fmt::format("I: {} - {} \n", account.GetUserID(), account.GetPlatform());
  body += fmt::format("{}\n{}\n{}\n", device.model, device.uniqueId, device.operatingSystem);
  // The system's language as the desktop lists it, "Turkish", and then the game's own, "(ENGLISH)".
  body += fmt::format("{}({})\n", LanguageName(device.locale), InfoOf(DevadLocalization::GetLanguage()).name);
  body += fmt::format("v.{}({})\n", GameVersion(), BuildNumber());
  return body;
}

}  // namespace

std::string SupportMailUrl(std::string_view supportAddress) {
  return fmt::format("mailto:{}?subject={}&body={}", Escape(supportAddress), Escape(SUBJECT), Escape(Body()));
}

}  // namespace loramel
