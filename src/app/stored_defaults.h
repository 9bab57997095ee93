#pragma once

namespace loramel {

// Gives the stored settings that a new player lacks their first values. Needs the remote values and the language.
void WriteStoredDefaults();

}  // namespace loramel
