#include "level/board/word_found_letter.h"

#include "core/ui/rect_transform_class.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "level/board/letter.h"

namespace loramel {

void WordFoundLetter::Initialize(const Letter& source, Node& destination) {
  Node& node = GetNode();
  node.SetParent(destination);
  ResetTransform(node);
  node.SetSize(source.GetNode().Size());
  node.SetWorldPosition(source.WorldPosition());
  node.SetActive(true);

  _fontSize = source.GetFontSize();
  const Handle<Text> text = View(node).Bind("");
  text->SetText(source.TextComponent().GetText());
  text->SetFont(source.TextComponent().GetFont());
  text->SetFontSize(_fontSize);
}

Tween WordFoundLetter::Animate(Vec2 targetLocalPosition, float finalFontSize, float duration, float delay) {
  return Sequence(*this)
      .Wait(delay)
      .Append(GetNode().MoveLocal(targetLocalPosition, duration))
      .Join(GetNode().ScaleTo(_fontSize > 0 ? finalFontSize / _fontSize : 1, duration));
}

}  // namespace loramel
