#pragma once

#include <string>
#include <string_view>

namespace loramel {

// A blossom whose colours and petals follow from the account's identifier, as a PNG file's bytes.
std::string DrawAccountPicture(std::string_view accountId);

}  // namespace loramel
