/*
 * Polls the run state for a notice about a damaged save and shows it in a dialog. Update takes the
 * notice, builds the text and keeps a handle to the dialog; while that dialog lives, no other
 * notice is taken. IsPending covers both the waiting and the showing, which lets the language
 * choice hold back its own dialog.
 */
#include "shell/save_notice.h"

#include <filesystem>

#include "data/db.h"
#include "data/msg.h"
#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "ui/confirm_dialog.h"

namespace alpenglow {
engine::GameObject& SaveNotice::CreatePersistent(engine::World& world) {
  engine::GameObject& o = world.CreateObject("SaveNotice");
  o.SetDrawOrder(60000);
  world.MarkPersistent(&o);
  SaveNotice& n = o.AddComponent<SaveNotice>();
  engine::ClaimLiveView(n, engine::ClaimMode::Replace);
  return o;
}

bool SaveNotice::IsPending() {
  SaveNotice* n = engine::LiveView<SaveNotice>();
  if (n != nullptr && n->dialog_.Get() != nullptr) return true;
  PublicData* pd = PublicData::Inst();
  // Without a live SaveNotice nobody would show the notice, so the answer is false and callers do
  // not wait for good.
  return n != nullptr && pd != nullptr && pd->HasSaveNotice();
}

void SaveNotice::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

void SaveNotice::Update() {
  if (dialog_.Get() != nullptr) return;
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return;
  std::optional<SaveLoadResult> notice = pd->TakeSaveNotice();
  if (!notice) return;
  // Only the file name is shown: a path ending in "saves/old.bytes" becomes "old.bytes".
  const std::string kept = notice->movedAsidePath.empty()
                               ? std::string("save.bytes")
                               : std::filesystem::path(notice->movedAsidePath).filename().string();
  // Set before `Msg::Get` below, which builds the body from the text and this argument.
  Msg::Set(0, kept);
  const bool backup = notice->status == SaveLoadResult::Status::RestoredFromBackup;
  const std::string body = Msg::Get(DB::Text(backup ? "SaveDamaged_Backup" : "SaveDamaged_Fresh"));
  // A dialog of its own, above every scene and kept across scene changes.
  UIConfirmDialog* d = UIConfirmDialog::CreateDetached("SaveDamaged_Title", "Ok", "");
  if (d == nullptr) return;
  d->SetBody(body);
  d->CanCancel = true;
  dialog_ = d->HandleAs<UIConfirmDialog>();
}

}  // namespace alpenglow
