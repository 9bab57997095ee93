/*
 * Shows the stored extra words as a jar filling up, and pays it out when full. Open reads the jar
 * from the opener and the words from the preferences. Both buttons pay through an action made by
 * Claim, which empties the stored jar and then, if a popup is open, has it animate over to the
 * next one.
 */
#include "popups/extra_words/extra_word_popup.h"

#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "economy/schedule/level_event_service.h"
#include "economy/stored_list.h"
#include "engine/base/unicode.h"
#include "engine/templates/template_library.h"
#include "payloads/economy.h"
#include "platform/ads/mediation_manager.h"
#include "widgets/coins/coin_claim_animation_service.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {
namespace {

constexpr StoredList FOUND_WORDS(PlayerPrefKeys::FOUND_EXTRA_WORDS);
constexpr int VIDEO_MULTIPLIER = 2;

constexpr float GIFT_SCALE_SECONDS = 0.3f;
constexpr float BAR_RESET_SECONDS = 0.5f;
// The next gift appears once the coins of the last have landed.
constexpr float NEXT_GIFT_PAUSE_SECONDS = 1.5f;
constexpr float COIN_FLIGHT_SECONDS = 1;

// A word that is no longer shown, one dot a letter.
std::string Hidden(std::string_view word) {
  std::string dots;
  // Counts code points, not bytes: "für" is four bytes in UTF-8 but gives three dots.
  for (size_t i = 0; i < DecodeUtf8(word).size(); ++i) dots += "\u2022";
  return dots;
}

// Also serves as the number of the jar now being filled, since each payment raises it by one.
int ClaimedJarCount() { return PlayerPrefsManager::GetInt(PlayerPrefKeys::EXTRA_WORD_COMPLETION_COUNT); }

void PayAndEmptyJar(int coins) {
  Fire(CurrencyIncreaseEvent{{{{ItemType::COIN, coins}}, CurrencyIncreaseReason::EXTRA_WORDS}});
  // Raising the count is what makes every claim action still held for this jar worthless.
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::EXTRA_WORD_COMPLETION_COUNT);
  FOUND_WORDS.Clear();
}

}  // namespace

void ExtraWordPopup::Initialize() {
  _forceRewarded = Remote(RC::extra_words_parameters)->Int("forceRewarded") > 0;
  // The claim is made at the click, not here, so that it takes the reward and number of the jar
  // then shown.
  _view.collectButton->AddListener(*this, [this] { Claim(_jar.reward)(); });
  _view.doubleRewardButton->AddListener(*this, &ExtraWordPopup::OnDoubleRewardButtonClicked);
}

void ExtraWordPopup::Open() {
  RaiseShopButton();
  _jar = _properties.GetRewardInfoFunc();
  _view.giftHolder->SetScale(1);
  ShowRewardButtons();

  const std::vector<std::string> words = FOUND_WORDS.GetItems();
  // The list can hold more than the jar needs: 23 words in a jar of 20 show as 20 of 20.
  _view.progressBar->SetProgress(std::min(static_cast<int>(words.size()), _jar.progress), _jar.progress);
  ShowWords(words);
}

void ExtraWordPopup::ShowRewardButtons() {
  const bool offersVideo = Service<LevelEventService>().HasPlayerReached(LevelEvent::REWARDED_VIDEO);
  // PlayClaimAnimation leaves the buttons locked and at scale 0; this undoes both.
  _view.buttonContainer->SetInteractable(true);
  // Forcing the video hides the plain button only once videos are offered, so one of the two
  // buttons is always active.
  _view.collectButton->GetNode().SetActive(!offersVideo || !_forceRewarded);
  _view.collectButton->GetNode().SetScale(1);
  _view.doubleRewardButton->GetNode().SetActive(offersVideo);
  _view.doubleRewardButton->GetNode().SetScale(1);
  _view.doubleRewardButton->text->SetText(_forceRewarded
                                              ? Localize("extraWordPopupRewardedCollectText")
                                              : Localize("extraWordPopupDoubleCollectText", VIDEO_MULTIPLIER));
  _view.doubleRewardLook->Refresh();
}

void ExtraWordPopup::ShowWords(const std::vector<std::string>& words) {
  // Zero or less means full. With 17 of 20 words 3 are missing and the info text shows; with 20 or
  // more the buttons take its place.
  const int missing = _jar.progress - static_cast<int>(words.size());
  _view.giftRewardAmountText->SetText(fmt::format("+{}", _jar.reward));
  _view.buttonContainer->GetNode().SetActive(missing <= 0);
  _view.bottomInfoText->GetNode().SetActive(missing > 0);
  _view.bottomInfoText->SetText(LocalizeCount("extraWordPopupInfoText", missing));
  _view.placeholderText->SetActive(words.empty());

  _view.wordList->SetOffset(0);
  // The rows are built anew each time, so the old ones must go first or the words would pile up.
  _view.wordList->Content().DestroyChildren();
  // A jar filled before a word joined the rude lists still counts it, as the player found it, so it keeps its place
  // in the list, hidden: the list and the count agree, and the word itself is never shown.
  const RudeWords& rude = Service<DictionaryService>().Rude();
  for (const std::string& word : words) {
    const std::string text = ToUpper(word, DevadLocalization::GetLanguageCode());
    const Handle<Text> label =
        View(Instantiate("Popups/ExtraWordPopup/ExtraWordItem", _view.wordList->Content())).Bind("label");
    label->SetText(rude.Refuses(text) ? Hidden(text) : text);
  }
}

void ExtraWordPopup::OnDoubleRewardButtonClicked() {
  // A reward of 50 pays 100 for the video, or 50 when the video is forced.
  const int coins = _jar.reward * (_forceRewarded ? 1 : VIDEO_MULTIPLIER);
  // Claim runs before the video starts, so the action is tied to the jar the player saw, not to
  // whichever is current when the video ends.
  Service<MediationManager>().ShowRewardedVideo(Claim(coins), RewardVideoSourceType::EXTRA_WORDS);
}

Action ExtraWordPopup::Claim(int coins) {
  // Captures copies and not the popup, which may be gone by the time this runs. If the jar number
  // was 4, the first call raises the count to 5, and a second call finds 5 and leaves.
  return [coins, jarNumber = ClaimedJarCount(), opener = _properties] {
    if (jarNumber != ClaimedJarCount()) return;
    PayAndEmptyJar(coins);
    if (opener.shopButton) Invoke(opener.ResetButtonAction);

    // The popup is looked up afresh. With none open there is nothing to animate, and the coin
    // display is told to update at once.
    if (auto* popup = Service<PopupManager>().GetPopup<ExtraWordPopup>()) return popup->PlayClaimAnimation(coins);
    Fire<UpdateCoinUIInstantEvent>();
  };
}

void ExtraWordPopup::PlayClaimAnimation(int coins) {
  // Claim has already emptied the old jar, so this fetches the next one, whose size and reward the
  // switch below displays.
  _jar = _properties.GetRewardInfoFunc();
  _view.buttonContainer->SetInteractable(false);
  const auto shrink = [](Node& node) { return node.ScaleTo(0, GIFT_SCALE_SECONDS).With(Ease::IN_BACK); };
  // Gift and buttons shrink together in 0.3 seconds, and the contents change while the gift is
  // invisible. After 1.5 seconds it grows back in another 0.3, so the whole takes 2.1.
  Sequence(Phase())
      .Append(shrink(*_view.giftHolder))
      .Join(shrink(_view.collectButton->GetNode()))
      .Join(shrink(_view.doubleRewardButton->GetNode()))
      .Call([this] { SwitchPopupToNoProgressState(); })
      .Wait(NEXT_GIFT_PAUSE_SECONDS)
      .Append(_view.giftHolder->ScaleTo(1, GIFT_SCALE_SECONDS).With(Ease::OUT_BACK));

  CoinClaimProperties flyIn =
      CoinsToShopButton(coins, *_view.giftHolder, *_properties.shopButton, *_properties.shopButtonCoinTarget,
                        _properties.claimCanvasRectTransform);
  flyIn.movementDuration = COIN_FLIGHT_SECONDS;
  Service<CoinClaimAnimationService>().PlayClaimAnimation(flyIn);
}

void ExtraWordPopup::SwitchPopupToNoProgressState() {
  _view.progressBar->ResetWithAnimation(BAR_RESET_SECONDS, _jar.progress);
  // An empty list makes the whole of the new jar missing, which hides the buttons and shows the
  // placeholder.
  ShowWords({});
}

}  // namespace loramel
