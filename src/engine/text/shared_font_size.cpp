/*
 * Reads every size before setting one, because GetFontSize changes its answer once a text is
 * resized.
 */
#include "engine/text/shared_font_size.h"

namespace loramel {

void ShareFontSize(std::span<Text* const> texts) {
  float shared = INFINITY;
  for (const Text* text : texts) shared = std::min(shared, text->GetFontSize());
  for (Text* text : texts) text->IsAutoSized() ? text->SetMaxFontSize(shared) : text->SetFontSize(shared);
}

}  // namespace loramel
