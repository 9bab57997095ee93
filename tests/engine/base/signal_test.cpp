/*
 * Pins down what a Signal does when a handler changes it in the middle of a dispatch, up to
 * destroying it.
 */
#include "engine/base/signal.h"

#include <gmock/gmock.h>

namespace loramel {
namespace {

TEST(Signal, ADispatchWalksTheListAsItStoodButSkipsDeadOwners) {
  Signal<> signal;
  Scope lasting;
  Scope dying;
  std::string calls;
  Subscription cancelled;
  signal.Subscribe(lasting, [&] {
    calls += 'a';
    // Changes the list in the first dispatch only. There the cancelled c still runs, d does not
    // because its scope was cancelled, and n waits for the second.
    if (calls.size() > 1) return;
    cancelled.Cancel();
    dying.CancelAll();
    signal.Subscribe(lasting, [&] { calls += 'n'; });
  });
  cancelled = signal.Subscribe(lasting, [&] { calls += 'c'; });
  signal.Subscribe(dying, [&] { calls += 'd'; });

  signal.Fire();
  EXPECT_EQ(calls, "ac");
  signal.Fire();
  EXPECT_EQ(calls, "acan");
}

TEST(Signal, AHandlerMayDestroyTheSignal) {
  auto signal = std::make_unique<Signal<int>>();
  Scope owner;
  int sum = 0;
  signal->Subscribe(owner, [&](int) { signal.reset(); });
  // Still receives the 7, although the handler before it has destroyed the signal.
  signal->Subscribe(owner, [&](int value) { sum += value; });
  signal->Fire(7);
  EXPECT_EQ(sum, 7);
}

}  // namespace
}  // namespace loramel
