/*
 * Looks up the nodes of a play screen's header and buttons while the object is built: each field's
 * initializer calls the View base, which is constructed before the fields. A copy takes the
 * handles along without binding again. PayingToCounter reads the shop button and its coin icon
 * from those fields, so that a popup knows where its coins are to fly.
 */
#pragma once

#include "core/popups/popup_manager.h"
#include "core/ui/devad_button.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "level/header/button_consumable_controller.h"
#include "level/header/extra_words_button_script.h"
#include "widgets/coins/coin_counter.h"

namespace loramel {

// The header and the buttons that the level's templates share with the daily puzzle's.
struct PlayUIHolder : View {
  using View::View;

  // The properties of a popup that gives coins away, set up so that they fly to this screen's counter.
  template <class PopupProperties>
  PopupProperties PayingToCounter() const {
    // A popup's properties need the three fields that are set here. The rest are left for the
    // caller to fill in.
    PopupProperties properties;
    properties.shopButton = shopButton;
    properties.shopButtonCoinTarget = shopButtonCoinIconRectTransform;
    properties.claimCanvasRectTransform = Service<PopupManager>().Holder().claimHolderCanvasRectTransform;
    return properties;
  }

  Handle<Text> levelNumberText = Bind("levelNumberText");
  Handle<DevadButton> settingsButton = Bind("settingsButton");
  Handle<DevadButton> shopButton = Bind("shopButton");
  // The counter goes on the shop button's own node, under the same key as shopButton.
  Handle<CoinCounter> coinCounter = Attach<CoinCounter>("shopButton");
  Handle<Text> shopButtonText = Bind("shopButton/label");
  Handle<Node> shopButtonCoinIconRectTransform = Bind("shopButton/icon");

  Handle<DevadButton> extraWordsButton = Bind("extraWordsButton");
  Handle<ExtraWordsButtonScript> extraWordsButtonController = Attach<ExtraWordsButtonScript>("extraWordsButton");
  Handle<DevadButton> shuffleButton = Bind("shuffleButton");
  Handle<DevadButton> rewardedButton = Bind("rewardedButton");
  Handle<DevadButton> hintButton = Bind("hintButton");
  Handle<ButtonConsumableController> hintConsumable = Attach<ButtonConsumableController>("hintButton", ItemType::HINT);
  Handle<DevadButton> secondHintButton = Bind("secondHintButton");
  Handle<ButtonConsumableController> secondHintConsumable =
      Attach<ButtonConsumableController>("secondHintButton", ItemType::SECOND_HINT);
};

}  // namespace loramel
