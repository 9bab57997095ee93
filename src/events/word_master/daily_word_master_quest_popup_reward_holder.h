#pragma once

#include "engine/tween/routine.h"
#include "events/shared/reward_track.h"
#include "events/word_master/daily_word_master_quest_popup_arrow.h"
#include "events/word_master/daily_word_master_quest_popup_reward_item.h"

namespace loramel {

// The card of one tier: it fills from the bottom as words are found, and gets a tick once it is paid. Rewards that do
// not fit on it are shown as one gift box. It grants nothing.
class DailyWordMasterQuestPopupRewardHolder final : public Component {
 public:
  explicit DailyWordMasterQuestPopupRewardHolder(Node& node) : Component(node), _view(node) {}

  void Show(TierRange range, const Rewards& rewards, int shownProgress);
  void PointArrow(DailyWordMasterArrowDirection direction) { _view.arrow->Point(direction); }
  void SetRewardItemSparkParticleStatus(bool on);

  Tween ProgressFillAnimation(int progress);
  // The rewards leave, the tick comes and the arrow turns. All of it stops with `visit`.
  Routine RewardClaimAnimation(const Owner& visit);

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> baseTable = Bind("baseTable");
    Handle<Node> fillMask = Bind("fillMask");
    Handle<Image> fillImage = Bind("fill");
    Handle<Image> claimedTableImage = Bind("claimedTable");
    Handle<Text> thresholdText = Bind("threshold/label");
    std::vector<Handle<DailyWordMasterQuestPopupRewardItem>> items =
        AttachToChildren<DailyWordMasterQuestPopupRewardItem>("items");
    Handle<Image> tickImage = Bind("tick");
    Handle<ParticleSystem> tickParticle = Bind("tickParticle");
    // The grand prize has these two, and no arrow.
    Handle<Image> grandPrizeTableImage = BindOptional("grandPrizeTable");
    Handle<Text> grandPrizeText = BindOptional("grandPrizeText");
    Handle<DailyWordMasterQuestPopupArrow> arrow =
        grandPrizeText ? nullptr : Attach<DailyWordMasterQuestPopupArrow>("arrow");
  };

  bool IsGiftBox() const { return _rewards.size() > _view.items.size(); }
  bool IsGrandPrize() const { return static_cast<bool>(_view.grandPrizeText); }
  void ShowItems(bool claimed);
  Routine OpenGiftBox();
  Routine TurnAfterHandOver(const Owner& visit);
  // The tick comes and then the arrow fills.
  Routine Turn(const Owner& visit);
  Tween RewardHolderClaimAnimation();

  const Parts _view;
  TierRange _range;
  Rewards _rewards;
};

}  // namespace loramel
