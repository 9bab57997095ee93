#pragma once

namespace loramel {

// Registers the services of a run. Each takes those it needs when it is made, so the order is a dependency order.
class ServiceLocatorInitializer {
 public:
  // What needs no remote values.
  static void InitializeInstant();
  // The rest, once remote values can be read and the stored settings have their defaults.
  static void InitializeDelayed();
  // The live events and their tick. Each may start a new day from the remote values, so this waits for the first fetch.
  static void InitializeLiveEvents();
};

}  // namespace loramel
