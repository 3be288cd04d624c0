/*
 * Gives the world map its picture: terrain, trails, figures, mountain names and the choosing
 * prompt. InstallWorldMapViews registers a builder that creates one WorldMapPicture object. Each
 * update, that component adds the missing view components to the mountain buttons and the
 * information window. Its Draw copies the state of WorldMapSequence into a WorldMapFrame and hands
 * that to the painter. The game state is only read here, apart from attaching the views.
 */
#include "progress/world_map/views/world_map_views.h"

#include <algorithm>

#include "data/db.h"
#include "engine/app.h"
#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "presentation/place_catalogue.h"
#include "presentation/world_map_painter.h"
#include "progress/public_data.h"
#include "progress/world_map/button_mountain.h"
#include "progress/world_map/ui_mountain_info.h"
#include "progress/world_map/views/mountain_info_view.h"
#include "progress/world_map/world_map_rules.h"
#include "progress/world_map/world_map_scene.h"
#include "progress/world_map/world_map_sequence.h"
#include "ui/ui_style.h"

namespace alpenglow {
namespace {

using presentation::MapFigureLook;
using presentation::MapMountainLook;
using presentation::MapRouteLine;
using presentation::WorldMapFrame;

bool IsVolcano(const MstMountainEntity& m) {
  // Fuji and the volcanoes of the far shores are cones.
  return m.Label == "A10" || m.Label == "B10" || m.Label == "B05" || m.Label == "B13" || m.Label == "A03";
}

float Facing(float heading) {
  // Heading -90 runs to the right; our figures are drawn from the side.
  const float s = std::sin(heading * 3.14159265f / 180.0f);
  // A heading of -90 has sine -1 and gives 1; a heading of 90 gives -1. The small threshold keeps
  // headings close to straight up or down from flipping the figure: at 2 degrees the sine is
  // 0.035, so the result is still 1.
  return s > 0.05f ? -1.0f : 1.0f;
}

// The name of a mountain under its foot, shown for the mountain under the pointer or the keys,
// and for every mountain once the map is zoomed in far enough to give them room.
class ButtonMountainView : public engine::Component {
 public:
  void Draw(engine::DrawContext& c) override {
    WorldMapSequence* map = WorldMapSequence::inst();
    ButtonMountain* b = object().GetComponent<ButtonMountain>();
    if (map == nullptr || b == nullptr || b->mountain() == nullptr || c.text == nullptr) return;
    const std::string& label = b->mountain()->Label;
    UIMountainInfo* info = map->info_window();
    const bool chosen = info != nullptr && info->Mountain() == b->mountain();
    // The keyboard focus counts only while a mountain is being selected; in other states the label
    // falls back to the remaining conditions.
    const bool focused = map->focused_mountain() == label && map->state() == WorldMapSequence::State::Select;
    const bool near = map->projection().PixelsPerUnit() > 70.0f;
    if (!(b->hovered() || focused || chosen || near)) return;
    const engine::Rect r = object().WorldRect();
    // Zoom alone gives the small, plain label. Hover, focus or choice gives the large one with a
    // border.
    const bool big = b->hovered() || focused || chosen;
    engine::TextDrawOptions opt;
    opt.size = big ? 30 : 24;
    opt.bold = big;
    opt.color = ui_style::kInk;
    opt.alpha = c.alpha;
    opt.align = engine::TextAlign::Center;
    opt.pivot = {0.5f, 0.5f};
    const std::string name = b->mountain()->GetName();
    // Measured with the same options as the drawing, since size and weight decide the plate. A
    // text of 120 by 30 gets a plate of 148 by 42.
    const engine::Vec2 size = c.text->Measure(name, opt);
    // Above the mountain: its foot is where the figures stand.
    const engine::Vec2 at{r.x + r.w * 0.5f, r.y - 6.0f};
    const engine::Rect plate{at.x - size.x * 0.5f - 14.0f, at.y - size.y * 0.5f - 6.0f, size.x + 28.0f, size.y + 12.0f};
    c.renderer.FillRoundedRect(plate, plate.h * 0.45f, (big ? engine::Color{255, 248, 226, 255} : engine::Color{250, 246, 238, 215}).Faded(c.alpha));
    if (big) c.renderer.DrawRoundedRect(plate, plate.h * 0.45f, ui_style::kAccent.Faded(c.alpha), 3.0f);
    c.text->Draw(c.renderer, name, at, opt);
    // Only under a large label's conditions, so a zoomed-in map is not crowded with second lines.
    // The options are changed after the name has been drawn.
    if (b->Cleared() && big) {
      opt.size = 22;
      opt.bold = false;
      opt.color = engine::Color{176, 60, 52, 255};
      c.text->Draw(c.renderer, DB::Text("WorldMap_Cleared"), {at.x, plate.y - 16.0f}, opt);
    }
  }
};

// The map itself and the prompt, under the interface; it also gives the driver's buttons and
// windows their looks as they appear.
class WorldMapPicture : public engine::Component {
 protected:
  // Runs every frame because buttons and the window can appear at any time. GetOrAddComponent
  // makes repeating it harmless, and a button handle that no longer resolves is skipped.
  void Update() override {
    WorldMapSequence* map = WorldMapSequence::inst();
    if (map == nullptr) return;
    for (const WorldMapSequence::MapMountain& m : map->mountains()) {
      if (engine::GameObject* b = m.button.Get()) b->GetOrAddComponent<ButtonMountainView>();
    }
    if (UIMountainInfo* info = map->info_window()) info->object().GetOrAddComponent<MountainInfoView>();
  }

 public:
  void Draw(engine::DrawContext& c) override {
    WorldMapSequence* map = WorldMapSequence::inst();
    if (map == nullptr) return;
    PublicData* pd = PublicData::Inst();
    WorldMapFrame frame;
    frame.view = map->projection();
    frame.time = static_cast<float>(time().time);
    const UIMountainInfo* info = map->info_window();
    std::vector<std::string> shown;
    for (const WorldMapSequence::MapMountain& m : map->mountains()) {
      // A mountain left out here is also missing from shown, so trails to it are left out as well.
      if (!m.active) continue;
      shown.push_back(m.mst->Label);
      // The seed comes from the label, so a mountain is given the same seed in every frame.
      MapMountainLook look = presentation::MountainLookFor(m.point, m.mst->Difficulty, presentation::NameSeed(m.mst->Label),
                                                          m.mst->World, IsVolcano(*m.mst));
      const ButtonMountain* b = map->Button(m.mst->Label);
      look.cleared = b != nullptr && b->Cleared();
      // Hover highlights in any state, while the key focus does so only during selection, as for
      // the name labels.
      look.highlighted = (b != nullptr && b->hovered()) ||
                         (map->state() == WorldMapSequence::State::Select && map->focused_mountain() == m.mst->Label);
      look.chosen = info != nullptr && info->Mountain() == m.mst;
      // Grows in over 0.6 seconds: 0.3 seconds after appearing the value is 0.5, and from 0.6 on
      // it stays 1.
      look.appear = std::clamp(m.shown_for / 0.6f, 0.0f, 1.0f);
      frame.mountains.push_back(look);
    }
    // Trails between routes whose mountains are both shown.
    const auto isShown = [&shown](const std::string& label) { return std::find(shown.begin(), shown.end(), label) != shown.end(); };
    const auto& nodes = map->route_objects();
    for (const world_map::RouteNodeObject& node : nodes) {
      const MstWorldMapRoute* r = DB::WorldMapRoute(node.name);
      if (r == nullptr || !isShown(r->Mountain1)) continue;
      for (const std::string* next : {&r->Route1, &r->Route2, &r->Route3}) {
        // Labels are compared as text and only the smaller one of a pair draws the trail. If R1
        // and R2 name each other, R1 adds the line and R2 skips it, so a link has to be listed on
        // the smaller label's side.
        if (next->empty() || *next < r->Label) continue;  // each pair once
        const MstWorldMapRoute* other = DB::WorldMapRoute(*next);
        if (other == nullptr || !isShown(other->Mountain1)) continue;
        // The route record gives no position, so the node object with the neighbour's name is
        // looked up for the other end of the line.
        for (const world_map::RouteNodeObject& o : nodes) {
          if (o.name != *next) continue;
          const MstMountainEntity* ma = DB::Mountain(r->Mountain1);
          const MstMountainEntity* mb = DB::Mountain(other->Mountain1);
          // One mountain with World set at either end is enough to make the trail a sea route.
          const bool sea = (ma != nullptr && ma->World) || (mb != nullptr && mb->World);
          frame.routes.push_back(MapRouteLine{node.position, o.position, sea});
        }
      }
    }
    for (PlayerTypes type : {PlayerTypes::Player, PlayerTypes::Friend}) {
      const world_map::WorldMapCharacter& ch = map->Figure(type);
      MapFigureLook fig;
      fig.position = ch.position();
      fig.facing = Facing(ch.heading());
      fig.pose = ch.animator().CurrentPose();
      fig.look = type == PlayerTypes::Friend ? presentation::FigureLook::Companion(false) : presentation::FigureLook::Climber(false);
      // Two separate switches, the character's and its model's; both must be on.
      fig.visible = ch.visible() && ch.model_visible();
      frame.figures.push_back(fig);
    }
    // Painted before the prompt, which has to lie on top of the map.
    presentation::PaintWorldMap(c.renderer, frame);

    if (c.text == nullptr) return;
    // Hidden as soon as an information window is open, even if the state is still Select.
    if (map->choose_prompt_shown() && map->state() == WorldMapSequence::State::Select && info == nullptr) {
      engine::TextDrawOptions opt;
      opt.size = 40;
      opt.bold = true;
      opt.color = ui_style::kInk;
      opt.align = engine::TextAlign::Center;
      opt.pivot = {0.5f, 0.5f};
      const std::string text = DB::Text("WorldMap_Choose");
      const engine::Vec2 size = c.text->Measure(text, opt);
      // Centred across the screen with 36 units beside the text and 15 above and below. A text of
      // 300 by 40 gives a plate of 372 by 70, with its text centre at y 95.
      const engine::Rect plate{engine::kReferenceCentre.x - size.x * 0.5f - 36.0f, 60.0f, size.x + 72.0f, size.y + 30.0f};
      c.renderer.FillRoundedRect({plate.x, plate.y + 6.0f, plate.w, plate.h}, plate.h * 0.5f, engine::Color{0, 0, 0, 60});
      c.renderer.FillRoundedRect(plate, plate.h * 0.5f, ui_style::kPanel);
      c.text->Draw(c.renderer, text, {engine::kReferenceCentre.x, plate.y + plate.h * 0.5f}, opt);
    }
    (void)pd;
  }
};

// Without an app, or in a headless one, no picture is created, and so the buttons and the window
// get no views either.
void BuildViews(engine::World& w) {
  engine::App* app = engine::App::Current();
  if (app == nullptr || app->headless()) return;
  engine::GameObject& picture = w.CreateObject("WorldMapPicture");
  // The lowest layer of the map screen, so that the buttons and windows are drawn over it.
  picture.SetDrawOrder(0);
  picture.AddComponent<WorldMapPicture>();
}

}  // namespace

// Only hands over the builder and creates nothing by itself, so it has to be called before the map
// scene builds its views.
void InstallWorldMapViews() { SetWorldMapViewBuilder(BuildViews); }

}  // namespace alpenglow
