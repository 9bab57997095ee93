#pragma once

namespace loramel {

enum class SignInPlatform {
  // For developers: signs in at once as this device.
  EDITOR,
  // The accounts of other systems. A cloud copy may name it, but nobody can sign in with it here.
  FOREIGN,
  // An account that this device knows.
  CREDENTIALS,
  SOCIAL_NETWORK,
};

}  // namespace loramel
