#include "flow/battle/views/battle_view_scene.h"

#include <algorithm>

#include "battle/enemy.h"
#include "battle/player_status.h"
#include "data/climb_enums.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/world.h"
#include "presentation/effect_system.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "flow/battle/views/battle_auto_gear_view.h"
#include "flow/battle/views/battle_caption_view.h"
#include "flow/battle/battle_debug_log.h"
#include "flow/companion/views/battle_friend_call_view.h"
#include "flow/battle/views/battle_hand_view.h"
#include "flow/battle/views/battle_stage_director.h"
#include "flow/battle/battle_tutorial.h"
#include "ui/deck_view_pile.h"
#include "ui/hover_help_sender.h"
#include "ui/hover_help_system.h"
#include "ui/mountain_panel.h"
#include "ui/player_status_panel.h"
#include "ui/ui_card_button.h"

namespace alpenglow {

namespace {

// A name for scripts on a pile whose own name the card flights look for ("UI_Deck", ...): a
// child of the same rectangle that takes no taps itself, so a tap at its middle reaches the pile.
void NameForScripts(UIDeckPile& iPile, const char* iName) {
  engine::GameObject& o = iPile.object();
  engine::GameObject& tag = o.world().CreateObject(iName, &o);
  tag.SetSize(o.size());
  tag.SetPivot(o.pivot());
}

}  // namespace

BattleView::BattleView(std::unique_ptr<BattleViewPresentation> iPresentation)
    : mPresentation(std::move(iPresentation)) {
  mInstalled = FlowPresentation::Install(mPresentation->Set());
  // A sealed hand card's remark goes to the companion's balloon, while this view lives.
  mSpeakBefore = UICardButton::Hooks().Speak;
  mStepEffectBefore = UICardButton::Hooks().StepEffect;
  engine::Handle<BattleView> self = HandleAs<BattleView>();
  UICardButton::Hooks().Speak = [self](const std::string& key) {
    if (BattleView* v = self.Get()) v->presentation().CompanionBalloon(key);
  };
  // A played card leaves a step mark where it was tapped.
  UICardButton::Hooks().StepEffect = [](engine::Vec2 at) {
    if (presentation::EffectSystem::IsReady()) presentation::EffectSystem::Create(EffectiveType::Click, at.x, at.y);
  };
}

void BattleView::Update() {
  if (!input().key_down("F12")) return;
  if (DebugLog* d = DebugLog::Inst()) d->dIsDebug = !d->dIsDebug;
}

void BattleView::OnDestroy() {
  // Only ours goes: a set another scene put in over it stays.
  mInstalled.Reset();
  UICardButton::Hooks().Speak = std::move(mSpeakBefore);
  UICardButton::Hooks().StepEffect = std::move(mStepEffectBefore);
}

BattleView& BuildBattleView(engine::World& iWorld, PublicData& iPd) {
  // Floating numbers and step marks need the effect kinds registered (once for the world).
  if (!presentation::EffectSystem::IsReady()) presentation::EffectSystem::Initialize(iWorld);
  engine::GameObject& stageRoot = iWorld.CreateObject("Stage");
  presentation::Stage& stage = stageRoot.AddComponent<presentation::Stage>();

  engine::GameObject* ui = iWorld.FindWithTag("UIRoot");
  engine::Handle<UIPlayerStatus> player;
  engine::Handle<UIEnemyStatus> mountain;
  if (ui != nullptr) {
    mountain = UIEnemyStatus::Create(*ui, {510, 20}).HandleAs<UIEnemyStatus>();
    player = UIPlayerStatus::Create(*ui, {24, 470}, {1860, 790}).HandleAs<UIPlayerStatus>();
    UIBattery::Create(*ui, {178, 612});
    // The height climbed, the station, the tent of a camp ahead and the challenge, top left
    // where the sky is free; a tap explains it.
    UIHeight& height = UIHeight::Create(*ui, {24, 20});
    height.object().AddComponent<HoverHelpSender>().SentHelpLabel = EnumName(HelpTextType::Height);
  }
  BattleViewPresentation::HandWidgets widgets;
  if (ui != nullptr) {
    if (HoverHelpSystem::Inst() == nullptr) HoverHelpSystem::Create(iWorld);
    // The piles stand at the two ends of the hand row, the trash beside the used pile.
    UIDeckPile& deck = UIDeckPile::Create(*ui, UIDeckPile::Kind::Deck, {470, 950});
    UIDeckPile& used = UIDeckPile::Create(*ui, UIDeckPile::Kind::Used, {1450, 950});
    UIDeckPile& trash = UIDeckPile::Create(*ui, UIDeckPile::Kind::Trash, {1590, 950});
    NameForScripts(deck, "PileDeck");
    NameForScripts(used, "PileUsed");
    NameForScripts(trash, "PileTrash");
    for (UIDeckPile* p : {&deck, &used, &trash}) widgets.piles.push_back(p->HandleAs<UIDeckPile>());
    widgets.hand = BattleHandView::Create(*ui).HandleAs<BattleHandView>();
    widgets.caption = BattleCaptionView::Create(*ui).HandleAs<BattleCaptionView>();
    BattleFriendCallView::Create(*ui);
    widgets.autoGears = BattleAutoGearView::Create(*ui).HandleAs<BattleAutoGearView>();
  }

  PublicData* pd = &iPd;
  BattleViewPresentation::Source source;
  source.mountain = [pd] { return pd->MountainLabel(); };
  source.round = [pd] { return pd->Round(); };
  source.hazard = [pd]() -> std::optional<EnemyAttack::Type> {
    const Enemy* e = pd->Climb().CurrentEnemy;
    if (e == nullptr || !e->NextAttack) return std::nullopt;
    return e->NextAttack->Type;
  };
  source.heightLeft = [pd] {
    const Enemy* e = pd->Climb().CurrentEnemy;
    return e != nullptr ? e->HP : 0;
  };
  auto view = std::make_unique<BattleViewPresentation>(stage.HandleAs<presentation::Stage>(), player, mountain,
                                                       std::move(source));
  view->SetHandWidgets(std::move(widgets));
  engine::GameObject& o = iWorld.CreateObject("BattleView");
  BattleView& battleView = o.AddComponent<BattleView>(std::move(view));
  // The director and the camera on the stage, over the set the view installed.
  BattleStageDirector::Source ds{[pd] { return pd->Climb().IsFriend(); },
                                 [pd] { return pd->GetPlayerStatus().HP; },
                                 [pd] { return pd->GetPlayerStatus().MHP; }, nullptr};
  BattleStageDirector& director = iWorld.CreateObject("StageDirector")
                                      .AddComponent<BattleStageDirector>(stage.HandleAs<presentation::Stage>(), ds);
  director.InstallAsDirectorAndCamera();
  return battleView;
}

}  // namespace alpenglow
