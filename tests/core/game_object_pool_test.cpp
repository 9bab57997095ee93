/*
 * Checks that a pool reuses its items in turn, accepts each back once and ends whatever the last
 * user started on them.
 */
#include "core/pools/game_object_pool.h"

#include "support/engine_fixture.h"

namespace loramel {
namespace {

struct Coin : IPoolable {
  using IPoolable::IPoolable;
  // Counts resets, so that a refused second return can be shown to have had no effect.
  void Reset() override { ++resets; }

  int resets = 0;
};

class GameObjectPoolTest : public EngineFixture {
 protected:
  Node& home = Stage().AddChild("home");
  // Two coins exist from the start, and createInactive leaves a coin inactive even when handed
  // out.
  GameObjectPool<Coin> pool{[](Node& parent) -> Coin& { return parent.AddChild("coin").Add<Coin>(); },
                            {.parent = home, .initialCapacity = 2, .createInactive = true}};
};

TEST_F(GameObjectPoolTest, ItemsCirculateFirstInFirstOutAndComeBackOnce) {
  Coin& first = pool.GetObject();
  EXPECT_FALSE(first.GetNode().IsActiveSelf());
  pool.ReturnAllObjects();
  EXPECT_THROW(pool.ReturnObject(first), Error);
  EXPECT_EQ(first.resets, 1);

  // The returned coin queues behind the unused second one, so it comes out second.
  EXPECT_NE(&pool.GetObject(), &first);
  EXPECT_EQ(&pool.GetObject(), &first);
  // Both coins are out, so the pool makes a third, which is destroyed while in use. The next call
  // makes another, leaving three under home.
  pool.GetObject().GetNode().Destroy();
  pool.GetObject();
  EXPECT_EQ(home.Children().size(), 3u);

  pool.DisposePool();
  EXPECT_TRUE(home.Children().empty());
}

TEST_F(GameObjectPoolTest, NothingOfOneUseReachesTheNext) {
  Coin& coin = pool.GetObject();
  coin.GetNode().SetParent(Stage());
  Sequence(*this).Append(coin.GetNode().MoveX(500, 1));
  Delay(coin.UntilReturned(), 0.5f, [] { ADD_FAILURE(); });
  Delay(coin, 0.5f, [] { ADD_FAILURE(); });

  pool.ReturnObject(coin);
  Wait(1);
  EXPECT_EQ(coin.GetNode().Parent(), &home);
  EXPECT_THAT(coin.GetNode().Position(), IsNear(0, 0));
}

}  // namespace
}  // namespace loramel
