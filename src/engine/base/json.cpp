#include "engine/base/json.h"

#include "engine/base/error.h"
#include "engine/base/unicode.h"

namespace loramel {

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // What the library says, without its number in brackets or what it last read.
    std::string_view message = error.what();
    message = message.substr(0, message.find("; last read:"));
    const size_t number = message.find("] ");
    if (message.starts_with('[') && number != std::string_view::npos) message.remove_prefix(number + 2);
    Fail("{}, in {}", message, Quote(text));
  }
}

}  // namespace loramel
