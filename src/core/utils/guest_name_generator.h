#pragma once

#include <string>

namespace loramel {

class SeededRandom;

// "Guest_k3x9a1qz": the word for a guest in the player's language, filled up to 14 characters.
std::string GenerateGuestName();
std::string GenerateGuestName(SeededRandom& random);

}  // namespace loramel
