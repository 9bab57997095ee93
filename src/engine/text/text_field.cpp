/*
 * Passes pointer, text and key events to a TypedLine and mirrors that line in the label. What the
 * player types goes through Edit, which calls Refresh and then reports a changed value. Refresh
 * sets label, placeholder and caret from the line and the keyboard focus. The line holds the
 * value; the label's text is read only in the constructor.
 */
#include "engine/text/text_field.h"

#include "engine/input/input.h"
#include "engine/render/image.h"

namespace loramel {
namespace {

constexpr float BLINK_SECONDS = 0.53f;
// In ems.
constexpr Vec2 CARET_SIZE{0.07f, 1.1f};

}  // namespace

TextField::TextField(Node& node, Text& label, Text* placeholder)
    : Control(node), _label(label), _placeholder(placeholder), _caret(label.GetNode().AddChild("caret").Add<Image>()) {
  // The caret uses label characters and line positions as the same index, which markup would break
  // by hiding its tags.
  label.SetMarkup(false);
  SetText(label.GetText());
}

void TextField::SetText(std::string_view text) {
  _line.SetText(text);
  Refresh();
}

void TextField::SetPlaceholder(std::string_view text) {
  _placeholder->SetMarkup(false);
  _placeholder->SetText(text);
}

void TextField::Focus() {
  Input::Get().SetKeyboardFocus(this);
  Refresh();
}

bool TextField::HasFocus() const { return Input::Get().KeyboardFocus() == this; }

void TextField::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const float x = _label->GetNode().ToLocal(event.position).x;
  // The caret goes after each character whose middle lies left of the press. With characters 10
  // wide starting at 0, a press at 17 passes the middles 5 and 15, so the caret moves to 2.
  _line.MoveTo(std::ranges::count_if(_label->GetCharacters(),
                                     [x](const TextCharacter& each) { return (each.left + each.right) / 2 < x; }));
  Focus();
}

void TextField::OnText(std::string_view typed) {
  Edit([&] { _line.Insert(typed); });
}

void TextField::OnKey(Key key) {
  switch (key) {
    case Key::BACKSPACE: return Edit([this] { _line.DeleteBackward(); });
    case Key::DELETE: return Edit([this] { _line.DeleteForward(); });
    case Key::LEFT: return Edit([this] { _line.MoveLeft(); });
    case Key::RIGHT: return Edit([this] { _line.MoveRight(); });
    case Key::HOME: return Edit([this] { _line.MoveTo(0); });
    case Key::END: return Edit([this] { _line.MoveTo(_line.Length()); });
    case Key::ENTER: return Submit();
    case Key::ESCAPE:
    case Key::TAB: return Input::Get().SetKeyboardFocus(nullptr);
    default: return;
  }
}

void TextField::OnKeyboardFocusLost() {
  Refresh();
  onEndEdit.Fire(GetText());
}

void TextField::Edit(const Action& change) {
  if (!IsInteractable()) return;
  const std::string before = GetText();
  change();
  Refresh();
  // Moving the caret comes through here too, but leaves the text equal and so fires nothing.
  if (const std::string after = GetText(); after != before) onValueChanged.Fire(after);
}

void TextField::Submit() {
  Input::Get().SetKeyboardFocus(nullptr);
  // A handler of onEndEdit may have destroyed or disabled the field by now.
  if (IsAlive() && IsInteractable()) onSubmit.Fire(GetText());
}

void TextField::Refresh() {
  // The label is set before the caret, whose size and place come from the label's new layout.
  _label->SetText(GetText());
  if (_placeholder) _placeholder->SetEnabled(_line.Length() == 0);

  // The pending blink is stopped before the focus check, or it would show the caret again after
  // the keyboard has gone.
  _blink.Kill();
  _caret->SetEnabled(false);
  if (!HasFocus()) return;
  _caret->SetColor(_label->GetColor());
  _caret->GetNode().SetSize(CARET_SIZE * _label->GetFontSize());
  _caret->GetNode().SetLocalPosition(_label->CaretCenter(static_cast<int>(_line.Caret())));
  Blink(true);
}

void TextField::Blink(bool shown) {
  _caret->SetEnabled(shown);
  _blink = DelayUnscaled(*this, BLINK_SECONDS, [this, shown] { Blink(!shown); });
}

}  // namespace loramel
