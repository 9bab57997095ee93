#pragma once

#include <memory>
#include <string>

#include "engine/base/owner.h"

namespace loramel {

struct SectionAssetBundle;

// Holds the pictures of the section being played, of the one just completed, and of the fallback section, which
// stands in for a bundle that cannot be had.
class SectionBundles : public Owner {
 public:
  using BundlePtr = std::shared_ptr<const SectionAssetBundle>;

  // Completes also when the fallback cannot be read.
  void LoadFallback(Action onComplete = {});

  // Makes the section's bundle the current one, or failing that the fallback. It always completes.
  void LoadCurrent(const std::string& sectionId, Action onComplete);
  // Keeps the current bundle as the previous one, until it is released.
  void RetireCurrent();
  void ReleasePrevious();

  // Has the loader fetch a bundle that will be needed later, without keeping it in memory.
  void Warm(const std::string& sectionId);

  // Whether the fallback is shown although the section's own bundle has arrived since.
  bool CanReplaceFallback(const std::string& sectionId) const;

  // Null while there is none.
  const BundlePtr& GetCurrent() const { return _current.bundle; }
  const BundlePtr& GetPrevious() const { return _previous.bundle; }

 private:
  struct Held {
    BundlePtr bundle;
    // The name to release at the loader; empty when this holds no delivery of its own.
    std::string retainedName;
  };

  static void Replace(Held& held, Held replacement);
  void UseFallback(const std::string& sectionId, Action onComplete);

  Held _current;
  Held _previous;
  BundlePtr _fallback;
  bool _isFallbackUsed = false;
};

}  // namespace loramel
