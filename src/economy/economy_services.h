#pragma once

namespace loramel {

// Registers the economy's services of the first start-up phase, each after those that it needs. The event bus must be
// registered, and the remote values not yet initialised.
void RegisterEconomyServices();

}  // namespace loramel
