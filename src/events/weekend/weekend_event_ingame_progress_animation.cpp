/*
 * Plays a short, self-contained animation for a collected item: it builds the item from a
 * template, places it and runs one sequence that ends by destroying it.
 */
#include "events/weekend/weekend_event_ingame_progress_animation.h"

#include "core/services/service_locator.h"
#include "engine/render/image.h"
#include "engine/scene/canvas_group.h"
#include "engine/templates/template_library.h"
#include "engine/templates/view.h"
#include "events/weekend/weekend_event_manager.h"

namespace loramel {
namespace {

constexpr float SWELL_TIME = 0.4f;
constexpr float SWELL_SECONDS = 0.35f;
constexpr float SWOLLEN_SCALE = 2;
constexpr float RISE_TIME = 0.9f;
constexpr float RISE_SECONDS = 0.55f;
constexpr float RISE_HEIGHT = 50;

struct IngameProgressItemView : View {
  using View::View;
  Handle<CanvasGroup> group = Bind("");
  Handle<Image> iconImage = Bind("");
  Handle<Node> increaseText = Bind("increaseText");
};

}  // namespace

void WeekendEventIngameProgressAnimation(Node& claimCanvas, Vec2 startingWorldPosition, float imageHeight) {
  Node& item = Instantiate("Weekend/IngameProgressItem", claimCanvas);
  const IngameProgressItemView view(item);
  view.iconImage->SetSprite(Service<WeekendEventManager>().GetCurrentTheme().iconSprite);
  item.SetSize(Vec2(imageHeight));
  item.SetWorldPosition(startingWorldPosition);

  // The text appears and the swelling starts at 0.4 s, which ends at 0.75 s. The rise and the fade
  // run from 0.9 s to 1.45 s, and then the node goes. The target height is worked out here from
  // the current position, so the item must be placed before the sequence is built.
  Sequence(item)
      .CallAt(SWELL_TIME, [text = view.increaseText] { text->SetActive(true); })
      .Insert(SWELL_TIME, item.ScaleTo(SWOLLEN_SCALE, SWELL_SECONDS).With(Ease::OUT_BACK))
      .Insert(RISE_TIME, item.MoveY(item.Position().y + RISE_HEIGHT, RISE_SECONDS))
      .Join(view.group->Fade(0, RISE_SECONDS))
      .OnComplete([&item] { item.Destroy(); });
}

}  // namespace loramel
