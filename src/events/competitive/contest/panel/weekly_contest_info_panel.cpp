/*
 * Gives the rule texts one shared font size each time the panel opens.
 */
#include "events/competitive/contest/panel/weekly_contest_info_panel.h"

#include "engine/text/shared_font_size.h"

namespace loramel {

void WeeklyContestInfoPanel::Open() {
  std::vector<Text*> rules;
  for (const Handle<Text>& rule : _view.rules) rules.push_back(rule.Get());
  ShareFontSize(rules);
}

}  // namespace loramel
