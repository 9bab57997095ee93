#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace loramel {

// The alphabet for addresses and tokens ("-" and "_"), written without padding and read with or without it.
std::string EncodeBase64Url(std::string_view bytes);
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace loramel
