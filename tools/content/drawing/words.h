#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// The pieces of a drawing's value, which spaces keep apart.
std::vector<std::string> SplitAtSpaces(std::string_view text);

// The numbers of a drawing's value: `required` of them, then as many as `defaults` has, which stand in for those left
// out.
std::vector<float> ReadNumbers(std::string_view text, size_t required, const std::vector<float>& defaults = {});

}  // namespace loramel
