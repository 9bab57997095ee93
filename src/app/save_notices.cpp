#include "app/save_notices.h"

#include "core/localization/devad_localization.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {

void SaveNotices::Update(const PreferenceStore& store) {
  if (store.IsNewAfterDamage() && !std::exchange(_isNewGameTold, true)) ShowToast(Localize("savedGameDamagedText"));

  const bool isFailing = store.IsSavingFailing();
  if (std::exchange(_isFailingTold, isFailing) == isFailing) return;
  if (!isFailing) return ShowToast(Localize("progressSavedAgainText"));
  ShowToast(Localize(store.IsDiskFull() ? "diskFullText" : "progressNotSavedText"));
}

}  // namespace loramel
