#include "app/prewarm.h"

#include "engine/text/font_library.h"

namespace loramel {
namespace {

constexpr std::string_view FONTS[] = {"Bold", "Black"};
constexpr std::string_view COMMON_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

Routine Prewarm() {
  for (const std::string_view font : FONTS) {
    co_await NextFrame();
    FontLibrary::Get().WarmUp(font, COMMON_CHARACTERS);
  }
}

}  // namespace loramel
