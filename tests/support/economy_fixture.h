/*
 * Brings up the economy's services on a detached host whose bundle store is wrapped, so that a
 * test can withhold bundles by name and see which were read locally. The folder, the host and the
 * wrapper are made by member initializers, in that order, before the constructor registers the
 * services. From then on each frame also updates the host.
 */
#pragma once

#include <set>

#include "economy/economy_services.h"
#include "economy/sections/section_localization_service.h"
#include "engine/base/files.h"
#include "host/bundle_store.h"
#include "host/detached_host.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "support/core_fixture.h"

namespace loramel {

// The shipped bundles, of which a test can withhold some.
class WithholdingBundleStore final : public BundleStore {
 public:
  explicit WithholdingBundleStore(std::unique_ptr<BundleStore> shipped) : _shipped(std::move(shipped)) {}

  // The name is noted at once, but `missing` is consulted when the answer arrives, so a name added
  // in between still counts. A withheld bundle answers with an empty result.
  void ReadLocal(const Owner& owner, BundleId id, Callback onAnswer) override {
    requested.insert(id.name);
    _shipped->ReadLocal(owner, id, [this, id, onAnswer](const BundleResult& result) {
      onAnswer(missing.contains(id.name) ? BundleResult() : result);
    });
  }
  // Downloads are neither recorded nor withheld.
  void Download(const Owner& owner, const std::string& folderUrl, BundleId id, float timeoutSeconds,
                Callback onAnswer) override {
    _shipped->Download(owner, folderUrl, id, timeoutSeconds, onAnswer);
  }

  std::set<std::string> missing;
  std::set<std::string> requested;

 private:
  std::unique_ptr<BundleStore> _shipped;
};

// The economy's services for a player at level 1, on the shipped content.
class EconomyFixture : public CoreFixture {
 protected:
  EconomyFixture() {
    PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, 1);
    PlayerPrefsManager::SetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL, 1);
    RegisterEconomyServices();
    Service<SectionLocalizationService>().Init(*this);
    engine.onUpdate.Subscribe(*this, [this](float) { host.Update(Time::UnscaledDelta()); });
  }

  // Registered, so that they outlive the services which use them.
  TemporaryFolder& folder = RegisterService<TemporaryFolder>();
  DetachedHost& host = RegisterService<DetachedHost>(folder.Path());
  WithholdingBundleStore& bundles = WrapBundles();

 private:
  // The old store is moved into the wrapper before the wrapper takes its place, which also makes
  // the cast valid.
  WithholdingBundleStore& WrapBundles() {
    host.bundles = std::make_unique<WithholdingBundleStore>(std::move(host.bundles));
    return static_cast<WithholdingBundleStore&>(*host.bundles);
  }
};

}  // namespace loramel
