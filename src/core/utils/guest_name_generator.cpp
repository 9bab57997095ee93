/*
 * Builds a guest name from a localized word and random characters; the overload without a
 * generator seeds one of its own.
 */
#include "core/utils/guest_name_generator.h"

#include <limits>

#include "core/localization/devad_localization.h"
#include "core/random/shuffles.h"
#include "engine/base/random.h"
#include "engine/base/unicode.h"

namespace loramel {

std::string GenerateGuestName() {
  SeededRandom random(Random::Range(0, std::numeric_limits<int>::max()));
  return GenerateGuestName(random);
}

std::string GenerateGuestName(SeededRandom& random) {
  constexpr int NAME_LENGTH = 14;
  constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = Localize("guestText") + "_";
  // "Guest_" has 6 characters, so 8 are added. A longer word is not cut.
  for (int length = CharacterCount(name); length < NAME_LENGTH; ++length) name += GetRandomElement(ALPHABET, random);
  return name;
}

}  // namespace loramel
