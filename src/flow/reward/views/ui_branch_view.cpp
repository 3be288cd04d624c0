/*
 * Paints the two routes of a UIBranch side by side and turns taps and keys into its DecideNormal
 * and DecideHard calls. Attach puts the view on the branch's own object, and Build creates the two
 * tappable route objects and the gear picture. From then on Update reads the input while Draw
 * paints from the branch's state, so selection and result live in the branch alone. Child objects
 * are held by handles, and Update does nothing when a route object is gone, the branch is done or
 * a modal window is open.
 */
#include "flow/reward/views/ui_branch_view.h"

#include "data/climb_enums.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "data/records.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "flow/reward/ui_branch.h"
#include "shell/util.h"
#include "ui/hover_help_system.h"
#include "ui/ui_gear_button.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {
namespace {

constexpr engine::Color kNormalTint{70, 128, 110, 255};
constexpr engine::Color kHardTint{150, 58, 52, 255};
constexpr float kGearY = 50.0f;  // below the route's centre, under its two lines of text

// The pivot lies in the middle, so the local position is the panel's centre. Draw computes its
// boxes from the same centres and size, which keeps the tap area and the picture together.
engine::GameObject& RouteObject(engine::GameObject& parent, const char* name, engine::Vec2 centre) {
  engine::GameObject& o = parent.world().CreateObject(name, &parent);
  o.SetSize(UIBranchView::kRouteSize);
  o.SetPivot({0.5f, 0.5f});
  o.SetLocalPosition(centre);
  o.SetHitTarget(true);
  return o;
}

// A missing help record gives an empty text, so the window still draws without it.
std::string HelpName(HelpTextType t) {
  const MstHelpEntity* h = DB::Help(t);
  return h != nullptr ? h->GetName() : std::string();
}

std::string HelpInfo(HelpTextType t) {
  const MstHelpEntity* h = DB::Help(t);
  return h != nullptr ? h->GetInfo() : std::string();
}

}  // namespace

UIBranchView& UIBranchView::Attach(UIBranch& iBranch) {
  engine::GameObject& o = iBranch.object();
  // A second Attach finds the existing component and only rebuilds its children.
  UIBranchView& v = o.GetOrAddComponent<UIBranchView>();
  v.Build();
  return v;
}

UIBranch* UIBranchView::Branch() const { return object().GetComponent<UIBranch>(); }

void UIBranchView::Build() {
  engine::GameObject& self = object();
  // On the first build both handles are empty and nothing happens; on a later one the old route
  // objects go before their successors are made.
  for (engine::GameObject* o : {mNormal.Get(), mHard.Get()}) {
    if (o != nullptr && !o->destroy_pending()) world().Destroy(o);
  }
  if (UIGearButton* g = mGear.Get(); g != nullptr && !g->object().destroy_pending()) world().Destroy(&g->object());
  // The centre has to be read before size and pivot change, because both alter the rectangle. With
  // a parent at the origin and a centre of (960, 540), the corner becomes 960 - 580 = 380 and 540
  // - 330 = 210, so the window grows or shrinks around its middle.
  const engine::Vec2 centre = self.WorldRect().Center();
  const engine::Vec2 parentPos = self.parent() != nullptr ? self.parent()->WorldPosition() : engine::Vec2{};
  self.SetSize(kWindowSize);
  self.SetPivot({0.0f, 0.0f});
  self.SetLocalPosition({centre.x - parentPos.x - kWindowSize.x * 0.5f, centre.y - parentPos.y - kWindowSize.y * 0.5f});
  self.SetHitTarget(true);
  mNormal = RouteObject(self, "BranchNormal", kNormalCentre).handle();
  mHard = RouteObject(self, "BranchHard", kHardCentre).handle();
  UIBranch* b = Branch();
  const Gear::Type gear = b != nullptr ? b->gear() : Gear::Type::None;
  // The promised gear explains itself while the hard route is selected or pointed at; the whole
  // route panel, gear included, takes the taps.
  UIGearButton& g = UIGearButton::Create(self, gear, UIGearButton::ModeType::Unlock, {kHardCentre.x, kHardCentre.y + kGearY});
  g.object().SetName("BranchGear");
  g.object().SetHitTarget(false);
  mGear = g.HandleAs<UIGearButton>();
  // The help window is shared through Inst(), so one is created only when none exists yet.
  if (HoverHelpSystem::Inst() == nullptr) HoverHelpSystem::Create(world());
}

void UIBranchView::Update() {
  UIBranch* b = Branch();
  engine::GameObject* normal = mNormal.Get();
  engine::GameObject* hard = mHard.Get();
  if (b == nullptr || normal == nullptr || hard == nullptr || b->IsDone() || Util::IsModal()) return;
  // Both detectors step in every frame that gets this far. Folding the calls into the conditions
  // below would let short-circuiting skip one and leave its tap state behind.
  const bool tapNormal = mTapNormal.Step(*normal);
  const bool tapHard = mTapHard.Step(*hard);
  const engine::InputState& in = input();
  const bool enter = in.key_down("Return") || in.key_down("Space") || in.key_down("Keypad Enter");
  // Read before any decision of this frame, so the key tests below compare with the selection the
  // player saw.
  const bool selected = b->IsSelected();
  const RouteDifficulty sel = b->SelectedRoute();
  // Keys select a route without taking it; Enter takes the selected one.
  const bool keyNormal = (in.key_down("Left") || in.key_down("1") || in.key_down("Keypad 1")) &&
                         !(selected && sel == RouteDifficulty::Normal && !in.key_down("1") && !in.key_down("Keypad 1"));
  // An arrow towards the route already selected is ignored, so pressing Right repeatedly cannot
  // take the hard route. The number keys pass this test: with Hard selected, a further 2 calls
  // DecideHard again and counts like a second tap.
  const bool keyHard = (in.key_down("Right") || in.key_down("2") || in.key_down("Keypad 2")) &&
                       !(selected && sel == RouteDifficulty::Hard && !in.key_down("2") && !in.key_down("Keypad 2"));
  // At most one decision is passed on per frame. The normal route goes first if both fire, and
  // Enter counts only when no tap or route key did.
  if (tapNormal || keyNormal) {
    b->DecideNormal();
  } else if (tapHard || keyHard) {
    b->DecideHard();
  } else if (enter && selected) {
    if (sel == RouteDifficulty::Hard) {
      b->DecideHard();
    } else {
      b->DecideNormal();
    }
  }
  if (b->IsDone()) return;
  // The promised gear explains itself while the pointer rests on its picture (the help stands
  // at the pointer, so it would hide the route's text if it came for the whole panel).
  UIGearButton* gear = mGear.Get();
  HoverHelpSystem* h = HoverHelpSystem::Inst();
  if (gear != nullptr && h != nullptr) {
    const bool overGear = in.pointer_inside() && gear->object().WorldRect().Contains(in.pointer_position());
    if (overGear) {
      h->Set(DB::Gear(b->gear()));
    } else if (mHelpShown) {
      h->OnExit();
    }
    // Remembers whether the help was set by this view in the last frame. OnExit is therefore
    // called once as the pointer leaves, not in every frame spent elsewhere.
    mHelpShown = overGear;
  }
}

void UIBranchView::Draw(engine::DrawContext& c) {
  UIBranch* b = Branch();
  if (b == nullptr) return;
  const engine::Rect r = object().WorldRect();
  const float a = c.alpha;
  engine::Renderer& g = c.renderer;
  DrawWindowPanel(g, r, a);

  struct Route {
    engine::Vec2 centre;
    engine::Color tint;
    RouteDifficulty route;
    std::string name, info;
  };
  // The texts are looked up anew at each draw, so nothing has to be refreshed when they change.
  const Route routes[] = {
      {kNormalCentre, kNormalTint, RouteDifficulty::Normal, DB::Text("Branch_Normal"), DB::Text("Branch_NormalInfo")},
      {kHardCentre, kHardTint, RouteDifficulty::Hard, HelpName(HelpTextType::BranchHard), HelpInfo(HelpTextType::BranchHard)},
  };
  const bool picked = b->IsSelected();
  for (const Route& rt : routes) {
    // Converts a centre in the window to a box on the screen. The normal route spans x 60 to 560
    // and the hard one 600 to 1100 from the window's left edge, both y 148 to 588.
    const engine::Rect box{r.x + rt.centre.x - kRouteSize.x * 0.5f, r.y + rt.centre.y - kRouteSize.y * 0.5f, kRouteSize.x,
                           kRouteSize.y};
    const bool on = picked && b->SelectedRoute() == rt.route;
    g.FillRoundedRect(box, 24, rt.tint.Faded(a * (on ? 1.0f : 0.85f)));
    // The frame stands 8 outside the box on each side. As the boxes are 40 apart, the frame stays
    // clear of the other route.
    if (on) g.DrawRoundedRect({box.x - 8, box.y - 8, box.w + 16, box.h + 16}, 30, ui_style::kAccent.Faded(a), 6);
    // Without a text system only the coloured panels and the highlight are painted.
    if (c.text == nullptr) continue;
    engine::TextDrawOptions name;
    name.size = 40;
    name.bold = true;
    name.color = ui_style::kButtonText;
    name.alpha = a;
    name.align = engine::TextAlign::Center;
    name.pivot = {0.5f, 0.0f};
    name.max_width = box.w - 40;
    c.text->Draw(g, rt.name, {box.x + box.w * 0.5f, box.y + 22}, name);
    engine::TextDrawOptions info = name;
    info.size = 26;
    info.bold = false;
    info.line_spacing = 1.1f;
    c.text->Draw(g, rt.info, {box.x + box.w * 0.5f, box.y + 80}, info);
    if (rt.route == RouteDifficulty::Normal) {
      // A plain trail sign where the hard route shows its gear.
      const engine::Vec2 m{box.x + box.w * 0.5f, box.y + box.h * 0.5f + kGearY};
      // The post runs from 70 above the point m to 80 below it; the board is a rectangle whose
      // right side comes to a tip at m.x + 100, halfway up its height.
      g.FillRect({m.x - 6, m.y - 70, 12, 150}, engine::Color{240, 232, 214, 255}.Faded(a));
      g.FillPolygon({{m.x - 90, m.y - 70}, {m.x + 70, m.y - 70}, {m.x + 100, m.y - 40}, {m.x + 70, m.y - 10}, {m.x - 90, m.y - 10}},
                    engine::Color{240, 232, 214, 255}.Faded(a));
    } else if (c.text != nullptr) {
      const MstGearEntity* gear = DB::Gear(b->gear());
      // Copied from info, which was copied from name, so centring, top pivot and maximum width
      // carry over and only size and weight differ.
      engine::TextDrawOptions gname = info;
      gname.size = 28;
      gname.bold = true;
      c.text->Draw(g, gear != nullptr ? gear->GetName() : std::string(),
                   {box.x + box.w * 0.5f, box.y + box.h * 0.5f + kGearY + 106}, gname);
    }
    if (on) {
      engine::TextDrawOptions again = name;
      again.size = 28;
      again.color = ui_style::kInk;
      // The prompt for the second tap stands under the box, at 588 + 16 = 604 of the window's 660.
      c.text->Draw(g, DB::Text("Branch_Again"), {box.x + box.w * 0.5f, box.y + box.h + 16}, again);
    }
  }
  if (c.text == nullptr) return;
  engine::TextDrawOptions title = WindowTitleText(a);
  title.max_width = r.w - 80;
  c.text->Draw(g, HelpName(HelpTextType::Branch), {r.x + r.w * 0.5f, r.y + 56}, title);
  // The same options serve the explanation under the title, so its centring and width limit match.
  title.size = 26;
  title.bold = false;
  c.text->Draw(g, HelpInfo(HelpTextType::Branch), {r.x + r.w * 0.5f, r.y + 108}, title);
}

}  // namespace alpenglow
