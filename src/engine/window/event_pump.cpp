/*
 * Turns SDL's events into calls on the current Input and Scene. Pump can sleep until a first event
 * comes and then empties the queue; Handle sorts the events by type and passes window changes and
 * keys to their own handlers. Focus and minimizing are remembered, so that listeners hear only of
 * real changes.
 */
#include "engine/window/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/window/clipboard.h"
#include "engine/window/window.h"

namespace loramel {
namespace {

// Both Enter keys give the same Key. Typed characters are not listed, as they arrive as
// SDL_TEXTINPUT.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_DELETE, Key::DELETE},
    {SDLK_LEFT, Key::LEFT},
    {SDLK_RIGHT, Key::RIGHT},
    {SDLK_HOME, Key::HOME},
    {SDLK_END, Key::END},
    {SDLK_RETURN, Key::ENTER},
    {SDLK_KP_ENTER, Key::ENTER},
    {SDLK_ESCAPE, Key::ESCAPE},
    {SDLK_TAB, Key::TAB},
    {SDLK_F12, Key::F12},
};

}  // namespace

EventPump::EventPump(const Window& window) : _window(window) {
  // The click that brings the window forward may be the start of a swipe.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Gives the scene its size before any size event has arrived.
  Scene::Get().SetViewport(window.PixelSize());
}

void EventPump::Pump(float patienceSeconds) {
  // An on-screen keyboard or input method should show only while there is a field to type in.
  const bool typing = Input::Get().KeyboardFocus() != nullptr;
  // Compared with SDL's own state, so it is started or stopped only when that has to change.
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();

  SDL_Event event;
  const int patience = RoundToInt(patienceSeconds * 1000);
  // Waiting takes the event off the queue, so it is handled here. A patience of 0.0004 seconds
  // rounds to 0 and does not wait.
  if (patience > 0 && SDL_WaitEventTimeout(&event, patience)) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  Input& input = Input::Get();
  // The mouse is reported in window units, but the scene wants pixels: in a window 800 units and
  // 1600 pixels wide, x = 100 becomes 200. The lower bound of 1 avoids dividing by zero.
  const auto toWorld = [this](int x, int y) {
    return Scene::Get().PixelToWorld(Vec2(x, y) * Vec2(_window.PixelSize()) / Vec2(glm::max(_window.Size(), 1)));
  };
  // The first finger on a touch screen arrives as the mouse.
  switch (event.type) {
    case SDL_QUIT: _quitRequested = true; break;
    // The renderer may keep a hidden window of its own.
    case SDL_WINDOWEVENT:
      if (event.window.windowID == _window.Id()) HandleWindow(event.window.event);
      break;
    case SDL_MOUSEMOTION: input.MoveTo(toWorld(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(toWorld(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(toWorld(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: input.Wheel(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym.sym, event.key.keysym.mod); break;
    default: break;
  }
}

void EventPump::HandleWindow(int change) {
  switch (change) {
    // SDL itself asks to quit only once the last of its windows is closed.
    case SDL_WINDOWEVENT_CLOSE: _quitRequested = true; break;
    // Unlike SDL_WINDOWEVENT_RESIZED, this also comes when the program itself changes the size.
    case SDL_WINDOWEVENT_SIZE_CHANGED: Scene::Get().SetViewport(_window.PixelSize()); break;
    case SDL_WINDOWEVENT_EXPOSED: Scene::Get().MarkDirty(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetMinimized(false); break;
    default: break;
  }
}

// Repeats of a held key are not filtered out, so holding Backspace keeps sending it. The masks
// accept the left and the right modifier alike.
void EventPump::HandleKey(int key, int modifiers) {
  if ((key == SDLK_v && (modifiers & KMOD_CTRL)) || (key == SDLK_INSERT && (modifiers & KMOD_SHIFT))) {
    Input::Get().Type(ClipboardText());
  }
  for (const auto& [code, ours] : KEYS) {
    if (code == key) Input::Get().PressKey(ours);
  }
}

void EventPump::SetFocused(bool focused) {
  // The exchange stores the new value and yields the old one, so a repeated report ends here.
  if (focused == std::exchange(_focused, focused)) return;
  // The button may be released over another window, so a press in progress is dropped before
  // listeners run.
  if (!focused) Input::Get().Cancel();
  onFocusChanged.Fire(focused);
}

void EventPump::SetMinimized(bool minimized) {
  // Showing, maximizing and restoring all report false; only the first after a minimize gets past
  // this.
  if (minimized == std::exchange(_minimized, minimized)) return;
  Scene::Get().MarkDirty();
  onMinimizedChanged.Fire(minimized);
}

}  // namespace loramel
