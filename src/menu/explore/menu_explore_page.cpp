/*
 * Lists the journey's sections as a column of cards, with the first section at the bottom and the
 * last at the top. Each menu start brings the cards in line with the section data, opens those the
 * player has completed and places the view at the player's own card. Selecting the page and the
 * jump buttons use the same computed offset, so they agree on where that card is.
 */
#include "menu/explore/menu_explore_page.h"

#include <fmt/format.h>

#include "core/services/service_locator.h"
#include "economy/sections/section_service.h"
#include "engine/templates/template_library.h"
#include "menu/explore/explore_item.h"

namespace loramel {
namespace {

// From one card to the next.
constexpr float CARD_HEIGHT = 1060;
// Leaves the first section's card clear of the bottom bar's raised button.
constexpr float BOTTOM_PADDING = 130;
constexpr float SELECTION_SCROLL_SECONDS = 0.25f;
constexpr float SELECTION_END_GAP = 15;
constexpr float JUMP_BUTTON_FADE_SECONDS = 0.1f;

int PlayerSectionIndex() { return Service<SectionService>().GetCurrentOrLastNormalSectionData().sectionIndex; }

bool IsOpen(const SectionData& section) {
  const bool isInBloom = Service<SectionService>().GetCurrentFlowerStage() == FLOWER_STAGE_COUNT - 1;
  // A player at index 4 has cards 0 to 3 open, and card 4 joins them once its flower reaches the
  // last stage.
  return section.sectionIndex < PlayerSectionIndex() + (isInBloom ? 1 : 0);
}

}  // namespace

void MenuExplorePage::OnInitialize() {
  UseScrollView(*_view.scrollView, MenuState::EXPLORE_SCROLL);
  // The offset is passed as a function, so it follows the player's section and the number of cards
  // instead of being fixed here.
  _jumpButtons = _view.Attach<JumpButtons>("jumpButtons", *_view.scrollView,
                                           JumpButtonsProperties{
                                               .GetPlayerOffset = [this] { return GetPlayerOffset(); },
                                               .endMargin = CARD_HEIGHT,
                                               .hidesAtEnd = true,
                                               .fadeOutSeconds = JUMP_BUTTON_FADE_SECONDS,
                                               .ease = Ease::OUT_QUAD,
                                           });
}

// A card opens only while the menu is away.
void MenuExplorePage::OnMenuStart(bool, GameMode) {
  const SectionList& sections = Service<SectionService>().GetSectionDataArray();
  // Cards are rebuilt only when their number changes. Otherwise the old ones are reused and given
  // their sections again.
  if (sections.size() != _exploreItems.size()) BuildCards(static_cast<int>(sections.size()));
  for (size_t i = 0; i < sections.size(); ++i) _exploreItems[i]->SetSection(*sections[i], IsOpen(*sections[i]));
  // Needs the cards in place, since both their number and the content's height go into the offset.
  _view.scrollView->SetOffset(GetPlayerOffset());
  // Comes last, so that the cards handed over already have their sections.
  _bundleGate.Open({_exploreItems.begin(), _exploreItems.end()});
}

void MenuExplorePage::OnPageSelected() {
  // The scroll stops 15 short of the end: with a greatest offset of 5000 it goes no further than
  // 4985. A list too short for that gap stays at 0.
  const float lowest = std::max(_view.scrollView->MaxOffset() - SELECTION_END_GAP, 0.0f);
  _jumpButtons->ScrollTo(std::min(GetPlayerOffset(), lowest), SELECTION_SCROLL_SECONDS);
}

void MenuExplorePage::BuildCards(int count) {
  Node& cards = _view.scrollView->Content();
  cards.DestroyChildren();
  _exploreItems.clear();
  for (int i = 0; i < count; ++i) {
    auto& card = Instantiate<ExploreItem>("Menu/Explore/Card", cards);
    card.GetNode().SetName(fmt::format("card{}", i));
    // With three cards, card 2 sits at 0, card 1 at -1060 and card 0 at -2120.
    card.GetNode().SetY(-CARD_HEIGHT * static_cast<float>(count - 1 - i));
    _exploreItems.emplace_back(card);
  }
  // Three cards make 3 * 1060 + 130 = 3310.
  cards.SetHeight(CARD_HEIGHT * static_cast<float>(count) + BOTTOM_PADDING);
}

// Puts the player's card at the top of the view, as far as the list allows.
float MenuExplorePage::GetPlayerOffset() const {
  // Higher sections lie above: with 10 cards and the player at index 3, six cards come first and
  // the offset is 6360 before the clamp.
  const int cardsAbove = static_cast<int>(_exploreItems.size()) - 1 - PlayerSectionIndex();
  return std::clamp(CARD_HEIGHT * static_cast<float>(cardsAbove), 0.0f, _view.scrollView->MaxOffset());
}

}  // namespace loramel
