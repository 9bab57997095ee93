#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace loramel::fuzz {

// One reader of bytes that come from outside the game, fed as a fuzzer feeds it. A fault in the reader crashes, or is
// found by the sanitizers; an input that the reader turns down is no fault.
struct Reader {
  const char* name;
  std::function<void(std::string_view bytes)> read;
};

// The word graph, the level save, the server's answers, the bundle, the rich text, the remote configuration's
// answer and the pictures that bundles bring.
std::span<const Reader> Readers();
const Reader& FindReader(std::string_view name);

}  // namespace loramel::fuzz
