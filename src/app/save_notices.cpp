/*
 * Compares the state of saving with what the player was last told and shows a toast only where the
 * two differ.
 */
#include "app/save_notices.h"

#include "core/localization/devad_localization.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {

void SaveNotices::Update(const PreferenceStore& store, bool isUploadFailing) {
  if (store.IsNewAfterDamage() && !std::exchange(_isNewGameTold, true)) ShowNotice(Localize("savedGameDamagedText"));
  if (std::exchange(_isUploadFailingTold, isUploadFailing) != isUploadFailing) {
    ShowNotice(Localize(isUploadFailing ? "accountSaveFailingText" : "accountSavedAgainText"));
  }

  const bool isFailing = store.IsSavingFailing();
  // The reason is chosen when saving starts to fail. A disk that fills up during a failure already
  // told brings no second toast.
  if (std::exchange(_isFailingTold, isFailing) == isFailing) return;
  if (!isFailing) return ShowNotice(Localize("progressSavedAgainText"));
  ShowNotice(Localize(store.IsDiskFull() ? "diskFullText" : "progressNotSavedText"));
}

}  // namespace loramel
