/*
 * Gathers, by name, the nodes and components of the level screen that the game module hands to its
 * submodules and transitions. The lookups are member initialisers, so they run in order of
 * declaration while the holder is constructed.
 */
#pragma once

#include "level/header/game_level_info_header_shine_animation_controller.h"
#include "level/screen/play_component_holder.h"

namespace loramel {

// The rectangles and faders of both level templates.
struct GameComponentHolder : PlayComponentHolder {
  using PlayComponentHolder::PlayComponentHolder;

  Handle<Node> levelInfoHolderRectTransform = Bind("levelInfoHolder");
  Handle<Node> letterHolder = Bind("letterHolder");
  // Shares its name with levelInfoHolderRectTransform: one handle is for the node, the other for
  // its canvas group.
  Handle<CanvasGroup> levelInfoCanvasGroup = Bind("levelInfoHolder");
  // Made with Attach, unlike its neighbours, which are bound.
  Handle<GameLevelInfoHeaderShineAnimationController> levelInfoHeaderShineAnimationController =
      Attach<GameLevelInfoHeaderShineAnimationController>("levelDescriptionBg");
  Handle<Node> levelInfoTableRectTransform = Bind("levelInfoTable");
  Handle<Node> levelInfoFlowerRectTransform = Bind("levelInfoFlower");
  Handle<Node> levelEndHighlightMovementConfinementRectTransform = Bind("highlightConfinement");
  Handle<Image> wordDisplayTopEdgeImage = Bind("wordDisplayTopEdge");
  Handle<Image> wordDisplayBottomEdgeImage = Bind("wordDisplayBottomEdge");
};

}  // namespace loramel
