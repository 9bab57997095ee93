/*
 * Passes text to and from the desktop's clipboard through SDL.
 */
#include "engine/window/clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/base/error.h"

namespace loramel {

std::string ClipboardText() {
  // SDL hands over a copy that must be freed with SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Fail("The clipboard cannot be written: {}", SDL_GetError());
}

}  // namespace loramel
