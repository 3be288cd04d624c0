/*
 * Steps through the battle music types and writes the choice straight into the save data. Start
 * switches the whole object off unless both cleared flags are set, and only an open selector
 * becomes the live instance. Each step changes the stored type first and then has Refresh rebuild
 * the cached name, which Draw centres in the object's rectangle.
 */
#include "sound/music_room/ui_bgm_change.h"

#include <algorithm>
#include <cstdio>

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/live_view.h"
#include "engine/text_system.h"
#include "progress/public_data.h"
#include "sound/sound_manager.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"

namespace alpenglow {

UIBgmChange* UIBgmChange::Inst() { return engine::LiveView<UIBgmChange>(); }

std::string UIBgmChange::BgmName(int iType) {
  if (iType <= 0) return DB::Text("Bgm_Normal");
  if (iType == 1) return DB::Text("Bgm_Random");
  char label[8];
  // Type 2 gives "A00" and type 16 gives "A14"; larger types are held at 16. If no mountain has
  // that label, the label itself is shown.
  std::snprintf(label, sizeof label, "A%02d", std::min(iType, kMaxType) - 2);
  const MstMountainEntity* m = DB::Mountain(label);
  return m != nullptr ? m->GetName() : std::string(label);
}

void UIBgmChange::Start() {
  const PublicData* pd = PublicData::Inst();
  const bool open = pd != nullptr && pd->GetSaveData().GetFlag(SaveFlags::AllCleared_A) &&
                    pd->GetSaveData().GetFlag(SaveFlags::AllCleared_B);
  if (!open) {
    object().SetActive(false);
    return;
  }
  Refresh();
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
}

void UIBgmChange::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

void UIBgmChange::Step(int by) {
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return;
  // This is a reference, so the assignment below changes the save data itself. The ends do not
  // wrap: stepping up from 16 stays at 16.
  int& type = pd->MutableSaveData().BgmType;
  type = std::clamp(type + by, 0, kMaxType);
  Refresh();
  SoundManager::Inst().PlaySe("CardPop");
}

void UIBgmChange::BgmUp() { Step(1); }
void UIBgmChange::BgmDown() { Step(-1); }

void UIBgmChange::Refresh() {
  const PublicData* pd = PublicData::Inst();
  shown_ = BgmName(pd != nullptr ? pd->GetSaveData().BgmType : 0);
}

void UIBgmChange::Draw(engine::DrawContext& c) {
  if (c.text == nullptr) return;
  const engine::Rect r = object().WorldRect();
  engine::TextDrawOptions opt;
  opt.size = 32;
  opt.color = ui_style::kInk;
  opt.alpha = c.alpha;
  opt.align = engine::TextAlign::Center;
  opt.pivot = {0.5f, 0.5f};
  opt.max_width = r.w - 200.0f;
  c.text->Draw(c.renderer, shown_, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, opt);
}

}  // namespace alpenglow
