/*
 * Checks the life of submodules: they are added to a holder, then reset and destroyed in the order
 * they were added, and delayed work tied to them ends with them.
 */
#include "core/modules/base_module_creator.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The letter makes each instantiation a type of its own, since a holder takes one submodule per
// type.
template <char Name>
struct LoggingSubmodule : Submodule {
  explicit LoggingSubmodule(std::string& into) : log(into) {}
  using Submodule::UntilReset;
  void OnReset() override { log += fmt::format("reset {} ", Name); }
  void OnDestroy() override { log += fmt::format("destroy {} ", Name); }

  // Refers to the test's string, which outlives the submodule.
  std::string& log;
};

struct BoardSubmodule : Submodule {};

struct Creator : BaseModuleCreator {
  using BaseModuleCreator::BaseModuleCreator;
  void HideModuleWithAnimation(Action onHidden) override { onHidden(); }
  void AnimateModuleIn(MenuStartingState) override {}

  // The module is created along with the Creator, so tests can add submodules at once.
  SubmoduleHolder& holder = CreateModule<Module>().submoduleHolder;
};

using ModuleTest = EngineFixture;

TEST_F(ModuleTest, SubmodulesAreResetAndDestroyedInOrderAndTheirWorkEnds) {
  std::string log;
  Creator& creator = Stage().AddChild("screen").Add<Creator>();
  auto& b = creator.holder.AddSubmodule<LoggingSubmodule<'b'>>(log);
  creator.holder.AddSubmodule<LoggingSubmodule<'a'>>(log);
  Delay(b.UntilReset(), 0.1f, [&] { log += "stale "; });
  // The callback destroys the submodule it is tied to and then uses it, so b has to stay in memory
  // until the callback returns. The delay after it is due at the same time but must not run any
  // more.
  Delay(b, 0.2f, [&] {
    creator.DestroyModule();
    b.log += "still readable";
  });
  Delay(b, 0.2f, [&] { log += "dead "; });

  // Ends the delay tied to UntilReset before its 0.1 seconds are over, while those tied to b
  // itself go on.
  creator.ResetModule();
  Wait(1);
  EXPECT_EQ(log, "reset b reset a destroy b destroy a still readable");
}

TEST_F(ModuleTest, MisuseNamesTheSubmodule) {
  SubmoduleHolder holder;
  holder.AddSubmodule<BoardSubmodule>();
  EXPECT_THAT([&] { holder.AddSubmodule<BoardSubmodule>(); },
              ThrowsMessage<Error>(StrEq("Submodule of type BoardSubmodule is already registered.")));
  // Afterwards the type counts as not registered, so asking for it throws.
  holder.DestroyAllSubmodules();
  EXPECT_THAT([&] { holder.GetSubmodule<BoardSubmodule>(); },
              ThrowsMessage<Error>(StrEq("Submodule BoardSubmodule not found.")));
}

}  // namespace
}  // namespace loramel
