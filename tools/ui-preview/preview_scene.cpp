// The preview's scenes, built from the real widgets with a climber and a mountain of their own.
#include "preview_scene.h"

#include <algorithm>
#include <memory>

#include "battle/climb_context.h"
#include "battle/enemy.h"
#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/condition_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/records.h"
#include "engine/app.h"
#include "engine/draw_context.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "core/utf8.h"
#include "progress/save_data.h"
#include "ui/card_hand_keys.h"
#include "ui/deck_view.h"
#include "ui/deck_view_pile.h"
#include "ui/hover_help_system.h"
#include "ui/mountain_panel.h"
#include "ui/pictures.h"
#include "ui/player_status_panel.h"
#include "ui/ui_card_button.h"
#include "ui/ui_gear_button.h"
#include "ui/ui_tutorial.h"

namespace alpenglow {

namespace {

// A sky that darkens upwards and a ridge line, so the panels sit on something like the game.
class Backdrop : public engine::Component {
 public:
  void Draw(engine::DrawContext& c) override {
    const float w = engine::kReferenceWidth, h = engine::kReferenceHeight;
    // Twelve bands start 90 apart but are 91 high, so each overlaps the next by one and no gap
    // shows. `t` runs from 0 in the top band to 1 in the last; band 5 has t = 0.45 and a red of 40
    // + 196 * 0.45, cut to 129.
    for (int i = 0; i < 12; ++i) {
      const float t = static_cast<float>(i) / 11.0f;
      const auto mix = [t](int a, int b) { return static_cast<uint8_t>(a + (b - a) * t); };
      c.renderer.FillRect({0, 90.0f * static_cast<float>(i), w, 91}, {mix(40, 236), mix(52, 160), mix(96, 140), 255});
    }
    // The two ridge shapes share the edge at x = 760 from y = 640 down, so they meet without a
    // hole. They are drawn after the bands to cover them.
    c.renderer.FillPolygon({{0, 760}, {420, 520}, {760, 640}, {760, h}, {0, h}}, {70, 62, 84, 255});
    c.renderer.FillPolygon({{760, 640}, {1180, 430}, {w, 700}, {w, h}, {760, h}}, {84, 72, 96, 255});
  }
};

// Draws the pictures of four enums as blocks of wrapped rows, walking the enum values, so a new
// value appears without a change here. Cards, gears and conditions start at value 1, hazards at 0.
class Gallery : public engine::Component {
 public:
  void Draw(engine::DrawContext& c) override {
    float x = 20, y = 20;
    // Moves to the next cell, 8 units on, and wraps when a picture would pass x = 1900. At size 84
    // the step is 92, so a row holds 20 pictures; at size 60 it holds 27.
    auto next = [&](float size) {
      x += size + 8;
      if (x > 1900 - size) {
        x = 20;
        y += size + 8;
      }
    };
    for (int i = 1; i < EnumCount<Card::Type>(); ++i) {
      DrawPicture(c.renderer, CardPictureKey(static_cast<Card::Type>(i)), {x, y, 84, 84});
      next(84);
    }
    // Starts a new block at the left edge. The 100 is the picture height of 84 plus a gap of 16;
    // after the smaller condition icons the step is 76 for the same gap.
    x = 20;
    y += 100;
    for (int i = 1; i < EnumCount<Gear::Type>(); ++i) {
      DrawPicture(c.renderer, GearPictureKey(static_cast<Gear::Type>(i)), {x, y, 84, 84});
      next(84);
    }
    x = 20;
    y += 100;
    for (int i = 1; i < EnumCount<Condition::Type>(); ++i) {
      DrawPicture(c.renderer, ConditionIconKey(static_cast<Condition::Type>(i)), {x, y, 60, 60});
      next(60);
    }
    x = 20;
    y += 76;
    for (int i = 0; i < EnumCount<EnemyAttack::Type>(); ++i) {
      DrawPicture(c.renderer, HazardIconKey(static_cast<EnemyAttack::Type>(i)), {x, y, 84, 84});
      next(84);
    }
  }
};

// Destroys the world's root objects whichever scene made them, so it has to run before a new scene
// creates its own.
void ClearWorld(engine::World& w) {
  for (engine::GameObject* root : w.RootObjects()) w.Destroy(root);
  w.EndFrame();
}

}  // namespace

// The widgets, the status and the enemy are handed references or addresses inside the climb. It
// lives on the heap so these stay valid when the pointer is returned, and the caller must keep it
// while frames of this scene are drawn.
std::unique_ptr<PreviewClimb> BuildBattlePreview(engine::App& app) {
  engine::World& w = app.world();
  auto climb = std::make_unique<PreviewClimb>();
  climb->ctx.Save = &climb->save;
  climb->ctx.InBattle = true;
  climb->ctx.Round = 3;
  climb->ctx.Height = 1240;
  // The order follows the dependencies: the status is built on the context, and the enemy below on
  // both.
  climb->ps = std::make_unique<PlayerStatus>(climb->ctx);
  PlayerStatus& ps = *climb->ps;
  ps.HP = 37;
  ps.MHP = 50;
  ps.Attack = 1;
  ps.Money = 124;
  ps.MBP = 5;
  ps.BP = 3;
  ps.BuffRound.Attack = 2;
  ps.BuffTemp.Defence = 3;
  ps.Conditions.Set(Condition::Type::Prevent, 1);
  ps.Conditions.Set(Condition::Type::HiddenNextAtk, 2);
  ps.Gears = {Gear::Type::Bell, Gear::Type::Boots, Gear::Type::Warmer, Gear::Type::Compass};
  ps.Deck = {Card::Type::Walk, Card::Type::Stride, Card::Type::Run, Card::Type::Food, Card::Type::Water, Card::Type::Check,
             Card::Type::Walk, Card::Type::Breath, Card::Type::ZigZag, Card::Type::Stay, Card::Type::Jump, Card::Type::Candy};
  ps.CardUsed = {Card::Type::Walk, Card::Type::Talk};

  climb->enemy = std::make_unique<Enemy>(climb->ctx, ps);
  Enemy& e = *climb->enemy;
  e.MHP = 200;
  e.HP = 120;
  e.BHP = 80;
  // Makes a hazard without the database. The rank also serves as the attack value: hazard(Wind, 9,
  // 2) gives Rank 9, Atk 9 and Ex1 2, and other fields keep their defaults.
  auto hazard = [](EnemyAttack::Type t, int rank, int ex) {
    auto d = std::make_shared<MstEnemyDeckEntity>();
    d->Type = t;
    d->Rank = rank;
    d->Atk = rank;
    d->Ex1 = ex;
    return d;
  };
  e.NextAttack = hazard(EnemyAttack::Type::Wind, 9, 2);
  e.NextNextAttack = hazard(EnemyAttack::Type::Rain, 14, 1);
  e.NextNextNextAttack = hazard(EnemyAttack::Type::Snow, 20, 1);
  e.Conditions.Set(Condition::Type::EnemyAtkUp, 1);
  // A plain pointer; the climb keeps ownership of the enemy.
  climb->ctx.CurrentEnemy = &e;

  engine::GameObject& bg = w.CreateObject("Backdrop");
  bg.SetDrawOrder(-10);
  bg.AddComponent<Backdrop>();
  engine::GameObject& ui = w.CreateObject("UIRoot");
  ui.SetTag("UIRoot");
  HoverHelpSystem::Create(w);

  UIHeight& height = UIHeight::Create(ui, {24, 24});
  height.SetSource(&climb->ctx, nullptr);
  UIEnemyStatus& mountain = UIEnemyStatus::Create(ui, {510, 20});
  mountain.SetSource(&e, &ps);
  mountain.SetBranch(true);
  UIPlayerStatus& panel = UIPlayerStatus::Create(ui, {24, 470}, {1860, 790});
  panel.SetStatus(&ps);
  panel.ForceUpdateHP();
  panel.IconsPerRow = 5;
  UIBattery& battery = UIBattery::Create(ui, {178, 612});
  battery.SetStatus(&ps);
  UIDeckPile::Create(ui, UIDeckPile::Kind::Deck, {110, 960}).SetStatus(&ps);
  UIDeckPile::Create(ui, UIDeckPile::Kind::Used, {1730, 975}).SetStatus(&ps);

  const Card::Type hand[] = {Card::Type::Walk, Card::Type::Run, Card::Type::Check, Card::Type::Food, Card::Type::TrailRun};
  std::vector<UICardButton*> cards;
  for (int i = 0; i < 5; ++i) {
    // Cards are spaced 232 apart around the middle one, at x = 496, 728, 960, 1192 and 1424. The
    // preview's main taps at (960, 880) to reach the third card, so moving the row means moving
    // that tap.
    UICardButton& c = UICardButton::Create(ui, hand[i], UICardButton::ModeType::ForUse, {960.0f + 232.0f * static_cast<float>(i - 2), 900.0f}, i);
    c.SetStatus(&ps);
    c.HoverOffsetY = 120.0f;
    // The status gets the same cards in the same order as the buttons, so button i stands for
    // CardHand[i].
    ps.CardHand.push_back(hand[i]);
    cards.push_back(&c);
  }
  // The seal on the fifth card is set by hand to show that state; it is not worked out here from
  // the BP given above.
  cards[4]->Seal(Condition::Type::LackBattery);
  ui.AddComponent<UICardHandKeys>().SetHand(cards);
  // The refreshes come last, once the gears, buffs and conditions they are to show have been set.
  panel.UpdateGears();
  panel.UpdateStatusModifier();
  mountain.UpdateStatusModifier();
  return climb;
}

// Opens the list on top of the scene already in the world, without clearing it. The callback is
// empty because a choice has no effect in the preview.
void BuildListPreview(engine::App& app, PreviewClimb& climb) {
  UIDeckCards& d = UIDeckCards::Create(app.world());
  d.SetStatus(climb.ps.get());
  d.Open(UIDeckCards::Type::SearchDeck, [](Card::Type) {}, {});
}

// Swaps the climb's deck for the cards with the longest names in the current language and shows it
// through BuildListPreview. The old deck is not restored, so later scenes using this climb see the
// new one. Without data the deck ends up empty.
void BuildLongNamesPreview(engine::App& app, PreviewClimb& climb) {
  std::vector<const MstCardEntity*> cards;
  if (const MstCard* data = DB::Data()) {
    for (const MstCardEntity& c : data->Card) cards.push_back(&c);
  }
  // Counts characters rather than bytes: five Japanese characters take 15 bytes in UTF-8 and would
  // otherwise outrank a ten-letter English name. The stable sort keeps table order among equal
  // lengths, so the choice is repeatable.
  std::stable_sort(cards.begin(), cards.end(), [](const MstCardEntity* a, const MstCardEntity* b) {
    return CountCodepoints(a->GetName()) > CountCodepoints(b->GetName());
  });
  if (cards.size() > 16) cards.resize(16);
  climb.ps->Deck.clear();
  for (const MstCardEntity* c : cards) climb.ps->Deck.push_back(c->Type);
  BuildListPreview(app, climb);
}

// Replaces the battle scene but reuses its climb, which lives outside the world and so survives
// the clearing.
void BuildOffersPreview(engine::App& app, PreviewClimb& climb) {
  engine::World& w = app.world();
  ClearWorld(w);
  engine::GameObject& bg = w.CreateObject("Backdrop");
  bg.SetDrawOrder(-10);
  bg.AddComponent<Backdrop>();
  engine::GameObject& ui = w.CreateObject("UIRoot");
  ui.SetTag("UIRoot");
  HoverHelpSystem::Create(w);
  const Card::Type rewards[] = {Card::Type::Jump, Card::Type::Concentration, Card::Type::FWalker};
  for (int i = 0; i < 3; ++i) {
    UICardButton& c = UICardButton::Create(ui, rewards[i], UICardButton::ModeType::Get, {620.0f + 260.0f * static_cast<float>(i), 300.0f}, i);
    c.SetStatus(climb.ps.get());
  }
  const Gear::Type gears[] = {Gear::Type::Boots, Gear::Type::Compass, Gear::Type::TeaSet};
  for (int i = 0; i < 3; ++i) {
    // Gears sit in the same columns as the rewards above, at x = 620, 880 and 1140. The preview's
    // main points at (620, 640) to make the first gear explain itself, so the two positions belong
    // together.
    UIGearButton& g = UIGearButton::Create(ui, gears[i], UIGearButton::ModeType::Camp, {620.0f + 260.0f * static_cast<float>(i), 640.0f}, i);
    g.SetStatus(climb.ps.get());
  }
  UIPlayerStatus& panel = UIPlayerStatus::Create(ui, {24, 470}, {1860, 790});
  panel.SetStatus(climb.ps.get());
  panel.SetCampAddMHP(5);
  panel.ForceUpdateHP();
  panel.UpdateGears();
  UITutorial::Create(w, "Tutorial_0");
}

// Needs no climb, so it can run after the caller has let the climb go.
void BuildPictureGallery(engine::App& app) {
  engine::World& w = app.world();
  ClearWorld(w);
  w.CreateObject("Gallery").AddComponent<Gallery>();
}

}  // namespace alpenglow
