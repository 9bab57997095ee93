/*
 * Checks that the service locator keeps one object per type and that the event bus delivers by
 * exact type, in the order of subscription.
 */
#include "support/core_fixture.h"

namespace loramel {
namespace {

using testing::ElementsAre;

using ServicesTest = CoreFixture;

template <int Id>
struct Noisy {
  std::vector<int>* destroyed = nullptr;
  ~Noisy() {
    // While object 2 is being destroyed, object 1 must still be found, so a destructor may use
    // services registered earlier.
    EXPECT_TRUE(Id == 1 || FindService<Noisy<1>>());
    if (destroyed) destroyed->push_back(Id);
  }
};

TEST(ServiceLocatorTest, HoldsOneObjectPerTypeAndDestroysTheNewestFirst) {
  std::vector<int> destroyed;
  {
    ServiceLocator services;
    EXPECT_THROW(Service<Noisy<1>>(), Error);
    RegisterService<Noisy<1>>().destroyed = &destroyed;
    EXPECT_THROW(RegisterService<Noisy<1>>(), Error);
    LazyService<Noisy<2>>().destroyed = &destroyed;
    EXPECT_EQ(&LazyService<Noisy<2>>(), &Service<Noisy<2>>());
  }
  EXPECT_THAT(destroyed, ElementsAre(2, 1));
}

struct Ping {
  int value = 1;
};
struct LoudPing : Ping {};

struct Listener : Owner {
  void Add(const Ping& ping) { sum += ping.value; }
  void Count() { ++count; }

  int sum = 0;
  int count = 0;
};

TEST_F(ServicesTest, TheBusReachesEveryFormOfHandlerOfExactlyTheFiredType) {
  Listener listener;
  Subscribe<Ping>(listener, &Listener::Add);
  Subscribe<Ping>(listener, &Listener::Count);
  Subscription doubling = Subscribe<Ping>(listener, [&] { listener.sum *= 2; });

  Fire(Ping{5});
  doubling.Cancel();
  Fire<Ping>();
  Fire<LoudPing>();

  // Ping 5 is added and then doubled to 10; after the cancel the default Ping adds 1. LoudPing
  // reaches no Ping handler though it derives from Ping.
  EXPECT_EQ(listener.sum, 11);
  EXPECT_EQ(listener.count, 2);
}

}  // namespace
}  // namespace loramel
