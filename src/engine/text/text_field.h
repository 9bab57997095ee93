#pragma once

#include "engine/base/signal.h"
#include "engine/input/control.h"
#include "engine/text/text.h"
#include "engine/text/typed_line.h"

namespace loramel {

// One line of text that the player types or pastes. A tap gives it the keyboard and sets the caret.
//
// It shows its value in `label`, never as markup, and `placeholder` while the value is empty. The line does not
// scroll: give the label auto-size and the field a limit that fits.
class TextField final : public Control {
 public:
  TextField(Node& node, Text& label, Text* placeholder = nullptr);

  std::string GetText() const { return _line.GetText(); }
  // Fires nothing: the signals tell of what the player does.
  void SetText(std::string_view text);
  void SetPlaceholder(std::string_view text);
  // 0 is no limit.
  void SetCharacterLimit(int limit) { _line.SetLimit(std::max(limit, 0)); }

  // Takes the keyboard, as a tap would.
  void Focus();
  bool HasFocus() const;

  Signal<const std::string&> onValueChanged;
  // The keyboard has gone: by Enter, Escape, Tab or a press elsewhere.
  Signal<const std::string&> onEndEdit;
  // Enter was pressed. It follows `onEndEdit`.
  Signal<const std::string&> onSubmit;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnText(std::string_view typed) override;
  void OnKey(Key key) override;
  void OnKeyboardFocusLost() override;
  void OnResized() override { Refresh(); }

  void Edit(const Action& change);
  void Submit();
  void Refresh();
  void Blink(bool shown);

  Handle<Text> _label;
  Handle<Text> _placeholder;
  Handle<Graphic> _caret;
  TypedLine _line;
  Tween _blink;
};

}  // namespace loramel
