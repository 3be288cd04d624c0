/*
 * Drives a visit to the world map as a state machine stepped once a frame. Start builds the
 * interface and one button per mountain; when the fade-in ends, GroupOpen and the two MountainOpen
 * states reveal the queued groups, and then the visit is saved and Select begins. Buttons, keys
 * and Choose all lead to SelectMountain, which opens the information window and moves the figures.
 * DecideMountain starts the way out: a delay, a fade, Done, and one scene change in Depart. The
 * save decides which mountains are active, and _lastMountain, where the figures stand, also steers
 * the camera and the key focus.
 */
#include "progress/world_map/world_map_sequence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/player_status.h"
#include "core/game_context.h"
#include "core/log.h"
#include "core/random.h"
#include "data/db.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "flow/challenge/challenge_opening.h"
#include "flow/challenge/challenge_picker.h"
#include "flow/flow_views.h"
#include "progress/public_data.h"
#include "progress/world_map/button_mountain.h"
#include "progress/world_map/ui_climb_history.h"
#include "progress/world_map/ui_mountain_info.h"
#include "progress/world_map/world_map_departure.h"
#include "progress/world_map/world_map_route.h"
#include "progress/world_map/world_map_rules.h"
#include "shell/fade_system.h"
#include "shell/util.h"
#include "sound/sound_manager.h"
#include "ui/confirm_dialog.h"
#include "ui/deck_view.h"
#include "ui/hover_help_sender.h"
#include "ui/hover_help_system.h"
#include "ui/ui_button.h"

namespace alpenglow {
namespace {

using world_map::Vec3;

// What the game installs around the map (the music room, the settings button), one set per
// context.
struct WorldMapHooks {
  // False until the game says otherwise, which keeps the door hidden even for a save that has
  // cleared everything.
  bool music_room_available = false;
  std::function<void()> music_room_entry;
  std::function<void(bool)> settings_button;
};
WorldMapHooks& MapHooks() { return GameContext::Current().Get<WorldMapHooks>(); }
void ShowSettingsButton(bool iShow) {
  if (MapHooks().settings_button) MapHooks().settings_button(iShow);
}

// The climber panel slides out of sight over this long while a mountain is zoomed in on.
constexpr float kPanelSlideTime = 0.35f;
constexpr float kButtonJumpTime = 0.333f;
constexpr float kButtonJumpHeight = 30.0f;
// A button stands over its mountain: its middle this far above the mountain's foot.
constexpr float kButtonLift = 58.0f;

// Ground points are flat pairs whose y holds the world's z, so {3, 5} becomes {3, 0, 5}.
Vec3 Ground3(engine::Vec2 p) { return {p.x, 0.0f, p.y}; }

}  // namespace

const char* WorldMapSequence::StateName(State s) {
  switch (s) {
    case State::FadeIn: return "FadeIn";
    case State::GroupOpen: return "GroupOpen";
    case State::MountainOpen_BeginMountain: return "MountainOpen_BeginMountain";
    case State::MountainOpen_ZoomMountain: return "MountainOpen_ZoomMountain";
    case State::Select: return "Select";
    case State::Decided: return "Decided";
    case State::FadeOut: return "FadeOut";
    case State::Done: return "Done";
  }
  return "?";
}

WorldMapSequence::WorldMapSequence(PublicData& iPd) : mPd(&iPd) {}

WorldMapSequence* WorldMapSequence::inst() { return engine::LiveView<WorldMapSequence>(); }
// These setters are static and write to the context's hooks, not to a map, so they can be called
// before a map exists and hold for the next one too.
void WorldMapSequence::SetMusicRoomAvailable(bool iAvailable) { MapHooks().music_room_available = iAvailable; }
bool WorldMapSequence::MusicRoomAvailable() { return MapHooks().music_room_available; }
void WorldMapSequence::SetMusicRoomEntry(std::function<void()> iEntry) { MapHooks().music_room_entry = std::move(iEntry); }
void WorldMapSequence::SetSettingsButtonHook(std::function<void(bool)> iHook) { MapHooks().settings_button = std::move(iHook); }

// Restarts the per-state clock and the pop flag, which the reveal relies on for each mountain in
// turn. mElapsed is left running; DecideMountain resets that one itself.
void WorldMapSequence::SetState(State s) {
  _state = s;
  _stateElapsed = 0.0f;
  _mountain_opened = false;
}

// --- set-up ---------------------------------------------------------------------------------

void WorldMapSequence::Start() {
  SetState(State::FadeIn);
  mIsPlayedBGM = false;
  mElapsed = 0.0f;
  _Mode = Mode::None;
  SaveData& save = mPd->MutableSaveData();
  // Must be known before SetPlayerType below, which places the figures starting from this
  // mountain.
  _lastMountain = world_map::MountainAtSetUp(save);

  // Comes before the mountain loop, which hangs its buttons on the root created here, and before
  // SetPlayerType, which uses the climber buttons.
  BuildInterface();
  mCamera.ClampSize = Tuning.CameraClampSize;

  // One button per mountain of the table, in table order.
  if (const MstCard* data = DB::Data()) {
    engine::GameObject* root = mButtonRoot.Get();
    for (const MstMountainEntity& m : data->Mountain) {
      MapMountain mm;
      // A pointer into the table's own list, not a copy: the table must stay loaded and unmoved
      // for as long as the map exists.
      mm.mst = &m;
      mm.point = world_map::MountainPoint(m);
      if (root != nullptr) {
        engine::GameObject& b = world().CreateObject(m.Label + "UI", root);
        b.SetSize({ButtonMountain::kWidth, ButtonMountain::kHeight});
        b.SetPivot({0.5f, 0.5f});
        b.SetHitTarget(true);
        // Buttons start hidden; ShowMountain switches on those that the save has opened.
        b.SetActive(false);
        b.AddComponent<ButtonMountain>().Setup(m);
        mm.button = b.handle();
      }
      mMountains.push_back(mm);
    }
  }
  mRouteObjects = world_map::RouteNodeObjects(Tuning);

  mPd->MountainReset();
  mPlayer.Setup();
  mFriend.Setup();
  mShownClimber = save.PlayerType;
  // The type does not change here, so there is no sound and no button hop. The call still sets the
  // figures' visibility, fills the reveal queue, activates the opened mountains and puts the
  // figures in place.
  SetPlayerType(save.PlayerType);
  // Follows SetPlayerType because placing the figures has just aimed the camera.
  mCamera.Snap();
  // A full slide time with no zoom makes climber_panel_slide return 0, so the panel begins in its
  // place instead of sliding in.
  _elapsed_zoom_changed = kPanelSlideTime;
  _Zoomed = false;
  mChoosePrompt = !save.IsClearedMountainNoChallenge("A00");

  // The keys start on the mountain where the figures stand.
  const std::vector<std::string> shown = VisibleMountains();
  if (_lastMountain != nullptr) {
    auto it = std::find(shown.begin(), shown.end(), _lastMountain->Label);
    if (it != shown.end()) mKeyFocus = static_cast<int>(it - shown.begin());
  }

  // Read only now, after the figures are placed and the camera is set, because the fade's circle
  // is centred on the leading figure's spot on the screen, shifted by one ground unit in z.
  const Vec3 at = Figure(save.PlayerType).position();
  StartFade(false, ScreenOf({at.x, at.z - 1.0f}));
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
}

void WorldMapSequence::BuildInterface() {
  engine::World& w = world();
  engine::GameObject* ui = Util::GetUIRoot();
  engine::GameObject& buttons = w.CreateObject("UIMountainRoot", ui);
  // The interface objects are kept as handles. Each use asks Get() again and copes with null, so
  // the map still runs when one of them is gone.
  mButtonRoot = buttons.handle();

  // The climber switch: two buttons on a panel at the lower left.
  engine::GameObject& panel = w.CreateObject("UIPlayerChange", ui);
  panel.SetLocalPosition({60.0f, 930.0f});
  UIPlayerChange = panel.handle();
  UIButton& player = UIButton::Create(panel, "ChangePlayerBtn", "", {150.0f, 0.0f}, {270.0f, 96.0f},
                                      [this] { SetPlayerTypePlayer(); });
  player.object().AddComponent<HoverHelpSender>().SentHelpLabel = "CharaSelect_A";
  ChangePlayerBtn = player.HandleAs<UIButton>();
  UIButton& friendBtn = UIButton::Create(panel, "ChangeFriendBtn", "", {440.0f, 0.0f}, {270.0f, 96.0f},
                                         [this] { SetPlayerTypeFriend(); });
  friendBtn.object().AddComponent<HoverHelpSender>().SentHelpLabel = "CharaSelect_B";
  ChangeFriendBtn = friendBtn.HandleAs<UIButton>();
  // Stays hidden during the fade-in and the reveals. GroupOpen shows it afterwards, and only if
  // the save has the FriendShowed flag.
  panel.SetActive(false);

  // The collection of cards and gears met so far, at the upper left.
  engine::GameObject& items = w.CreateObject("UIItems", ui);
  items.SetLocalPosition({60.0f, 70.0f});
  engine::World* world_ptr = &w;
  UIButton::Create(items, "ItemsCards", "Collect_Card", {150.0f, 0.0f}, {280.0f, 84.0f},
                   [world_ptr] { UIDeckCards::OpenFindCards(*world_ptr); });
  UIButton::Create(items, "ItemsGears", "Collect_Gear", {450.0f, 0.0f}, {280.0f, 84.0f},
                   [world_ptr] { UIDeckCards::OpenFindGears(*world_ptr); });
  items.SetActive(false);
  UIItems = items.handle();

  // The music room's door: asks first, then leaves the map.
  engine::GameObject& music = w.CreateObject("UIMusicRoom", ui);
  music.SetLocalPosition({60.0f, 170.0f});
  UIButton& door = UIButton::Create(music, "MusicRoomBtn", "WorldMap_MusicRoom", {150.0f, 0.0f}, {280.0f, 84.0f}, [] {
    // The hook is copied before the call, so an entry that installs another one does not destroy
    // the function that is running. An installed entry takes the place of the confirm dialog
    // below.
    if (const std::function<void()> entry = MapHooks().music_room_entry) {
      entry();
    } else if (UIConfirmDialog* d = UIConfirmDialog::Create("ConfirmMusicRoom", "Ok", "Wait")) {
      d->CallBackYes = [] { Util::ChangeScene(Util::Scenes::GameMusic); };
    }
  });
  door.object().AddComponent<HoverHelpSender>().SentHelpLabel = "MusicRoom";
  music.SetActive(false);
  UIMusicRoom = music.handle();

  // The climb history, beside the music room's door (in its place while the door is hidden).
  engine::GameObject& history = w.CreateObject("UIHistory", ui);
  history.SetLocalPosition({60.0f, 170.0f});
  UIButton::Create(history, "HistoryBtn", "WorldMap_History", {150.0f, 0.0f}, {280.0f, 84.0f}, [ui] {
    // Modal: the map takes no keys or taps while the window is open.
    engine::GameObject* parent = Util::GetModalRoot() != nullptr ? Util::GetModalRoot() : ui;
    if (parent != nullptr) UIClimbHistory::Create(*parent, PublicData::DataFolder());
  });
  history.SetActive(false);
  UIHistory = history.handle();

  // The challenge picker, for climbers who have cleared every mountain.
  if (UIChallenge* picker = UIChallenge::Create(w, ui)) {
    // A refresh of the picker can change what PlanGroups returns, since groups are revealed at no
    // challenge level only, so the shown mountains are worked out again.
    picker->SetOnRefresh([this] { UpdateGroup(); });
    picker->object().SetActive(false);
    UIChallenge_Inst = picker->object().handle();
  }

  // The information window stands above the buttons.
  engine::GameObject& windows = w.CreateObject("UIModalRoot", ui);
  mWindowRoot = windows.handle();
  if (HoverHelpSystem::Inst() == nullptr) HoverHelpSystem::Create(w);
}

void WorldMapSequence::OnDestroy() {
  // The help system is only told to leave, not destroyed, because BuildInterface takes over one
  // that already exists.
  if (HoverHelpSystem* h = HoverHelpSystem::Inst()) h->OnExitForce();
  engine::ReleaseLiveView(*this);
}

// --- the mountains shown --------------------------------------------------------------------

WorldMapSequence::MapMountain* WorldMapSequence::Find(const std::string& iLabel) {
  // The result points into mMountains, which Start fills. Adding entries later could move them and
  // leave such pointers dangling.
  for (MapMountain& m : mMountains) {
    if (m.mst->Label == iLabel) return &m;
  }
  return nullptr;
}

const WorldMapSequence::MapMountain* WorldMapSequence::Find(const std::string& iLabel) const {
  // Casting const away is sound here because the other Find only reads; it saves a second copy of
  // the loop.
  return const_cast<WorldMapSequence*>(this)->Find(iLabel);
}

ButtonMountain* WorldMapSequence::Button(const std::string& iLabel) const {
  const MapMountain* m = Find(iLabel);
  engine::GameObject* b = m != nullptr ? m->button.Get() : nullptr;
  return b != nullptr ? b->GetComponent<ButtonMountain>() : nullptr;
}

// A window that is already closing counts as none, so keys and Choose go back to the map at once
// instead of reaching a window on its way out.
UIMountainInfo* WorldMapSequence::info_window() const {
  UIMountainInfo* info = mInfo.Get();
  return info != nullptr && !info->closing() ? info : nullptr;
}

// Labels come in table order. mKeyFocus is an index into this list, so the same number can mean
// another mountain once the active ones change, for example after a climber switch.
std::vector<std::string> WorldMapSequence::VisibleMountains() const {
  std::vector<std::string> out;
  for (const MapMountain& m : mMountains) {
    if (m.active) out.push_back(m.mst->Label);
  }
  return out;
}

void WorldMapSequence::ShowMountain(MapMountain& m, bool iShown) {
  // A large time marks the mountain as long since shown. The reveal sets it to 0 afterwards, so
  // only a mountain just revealed starts from zero. Testing m.active first keeps a later
  // UpdateGroup from overwriting a clock that is already running.
  if (iShown && !m.active) m.shown_for = 1000.0f;
  m.active = iShown;
  if (engine::GameObject* b = m.button.Get()) {
    b->SetActive(iShown);
    if (iShown) {
      b->SetLocalPosition(ScreenOf(m.point) - engine::Vec2{0.0f, kButtonLift});
      if (auto* bm = b->GetComponent<ButtonMountain>()) bm->Setup();
    }
  }
}

// Applies the save to the map: groups still to be revealed join the queue that GroupOpen empties,
// and each mountain is shown or hidden according to the plan. Runs on a climber switch and
// whenever the challenge picker refreshes.
void WorldMapSequence::UpdateGroup() {
  const MstCard* data = DB::Data();
  if (data == nullptr) return;
  const SaveData& save = mPd->GetSaveData();
  const world_map::GroupPlan plan = world_map::PlanGroups(save, data->Mountain, [this](const std::string& label) {
    const MapMountain* m = Find(label);
    // A mountain whose button was never made or is gone counts as absent from the map.
    return m != nullptr && m->button.Get() != nullptr;
  });
  for (const std::string& g : plan.toReveal) {
    // Asked again while a reveal is pending (the challenge panel refreshes too), once is enough.
    if (std::find(_need_open_group.begin(), _need_open_group.end(), g) == _need_open_group.end()) {
      _need_open_group.push_back(g);
    }
  }
  for (MapMountain& m : mMountains) {
    const bool shown = std::find(plan.visible.begin(), plan.visible.end(), m.mst->Label) != plan.visible.end();
    ShowMountain(m, shown);
  }
  // Comes after the loop because the standing mountain is chosen with the list of mountains now
  // visible; the one they stood on may just have been hidden.
  UpdatePlayerPosition();
}

engine::Rect WorldMapSequence::MountainRange() const {
  // Starting from the map's origin, so the range always holds it.
  float x0 = 0.0f, x1 = 0.0f, z0 = 0.0f, z1 = 0.0f;
  // With mountains at (2, 1) and (6, 4) the result is {0, 0, 6, 4}, not {2, 1, 4, 3}. With none
  // active it is an empty rectangle at the origin.
  for (const MapMountain& m : mMountains) {
    if (!m.active) continue;
    x0 = std::min(x0, m.point.x);
    x1 = std::max(x1, m.point.x);
    z0 = std::min(z0, m.point.y);
    z1 = std::max(z1, m.point.y);
  }
  return {x0, z0, x1 - x0, z1 - z0};
}

// This is where figures land and what the camera aims at. The buttons use the mountain's own point
// instead.
engine::Vec2 WorldMapSequence::GroundPoint(const MstMountainEntity& m) const {
  return world_map::LandingPoint(world_map::MountainPoint(m), Tuning);
}

engine::Vec2 WorldMapSequence::ScreenOf(engine::Vec2 iGround, float iHeight) const {
  return mCamera.projection().ToScreen({iGround.x, iHeight, iGround.y});
}

// --- the climbers ---------------------------------------------------------------------------

void WorldMapSequence::SetPlayerType(PlayerTypes iType) {
  SaveData& save = mPd->MutableSaveData();
  // Read before the save is overwritten, since a real change of climber is what triggers the sound
  // and the hop below.
  const PlayerTypes before = save.PlayerType;
  save.PlayerType = iType;
  mShownClimber = iType;
  const bool companion = iType == PlayerTypes::Friend;
  // The main climber is seen only when leading, while the companion is seen in both cases:
  // following the main climber, or climbing alone.
  mPlayer.SetVisible(!companion);
  mFriend.SetVisible(true);
  UIButton* chosen = companion ? ChangeFriendBtn.Get() : ChangePlayerBtn.Get();
  // Moves the chosen button to the end of its siblings: of two children it gets index 1.
  if (chosen != nullptr) chosen->object().SetSiblingIndex(static_cast<int>(chosen->object().parent()->children().size()) - 1);
  if (before != iType) {
    if (companion) {
      mFriend.Item();
    } else {
      mPlayer.Ready();
    }
    SoundManager::Inst().PlaySe("CardPop");
    // Zero restarts the hop that LateUpdate draws from this clock.
    mButtonJump = 0.0f;
  }
  UpdateGroup();
  UpdateChallenge();
}

// Puts the figures where StandingMountain says they belong, without a walk. If the label it
// returns has no table row, the previous mountain is kept; if there was none either, nothing
// moves.
void WorldMapSequence::UpdatePlayerPosition() {
  const std::string last = _lastMountain != nullptr ? _lastMountain->Label : "";
  const std::string label = world_map::StandingMountain(mPd->GetSaveData(), last, VisibleMountains());
  if (const MstMountainEntity* m = DB::Mountain(label)) _lastMountain = m;
  if (_lastMountain == nullptr) return;
  MovePlayers(*_lastMountain, true);
  mPlayer.ForceEndPos();
  mFriend.ForceEndPos();
}

// Aims the camera at the mountain and sends both figures there in one of three ways. Forced, they
// are put at the end of the move at once. Otherwise they walk the route, or jump when either end
// is a World mountain or no route is found. Without force, choosing the mountain they already
// stand on only aims the camera again.
void WorldMapSequence::MovePlayers(const MstMountainEntity& m, bool iForce) {
  const PlayerTypes climber = mPd->GetSaveData().PlayerType;
  world_map::WorldMapCharacter& lead = Figure(climber);
  if (Find(m.Label) == nullptr) return;
  // Looks at _lastMountain before it is replaced below, so leaving a World mountain counts just as
  // arriving at one does.
  const bool abroad = m.World || (_lastMountain != nullptr && _lastMountain->World);
  bool walk = !abroad;
  if (!walk && !iForce) mCamera.Hold(JumpCameraWait);
  mCamera.Aim(GroundPoint(m), true, _Zoomed);
  // Compares addresses, so callers must pass the table's own row. A copy would look like another
  // mountain, and _lastMountain would keep pointing at it.
  if (&m == _lastMountain && !iForce) return;
  _lastMountain = &m;

  std::vector<world_map::RouteNode> nodes = world_map::BuildRouteNodes(mRouteObjects, climber);
  // The route starts from where the leading figure is right now, not from _lastMountain, so a new
  // choice in mid-walk continues from the nearest node instead of going back.
  const int start = world_map::NearestRouteNode(nodes, {lead.position().x, lead.position().z});
  if (DB::WorldMapRouteByMountain(m.Label) == nullptr) Log::Info("WorldMap: " + m.Label + " lies on no route");
  std::vector<engine::Vec2> path;
  const bool found = world_map::FindRoute(nodes, start, m.Label, path);
  // A forced move does not need the path, because the landing points added below are enough to end
  // on.
  if (walk && !found && !iForce) {
    // Without a way there the figures jump rather than wander across the map.
    Log::Warning("WorldMap: no route to " + m.Label + "; the figures jump there");
    walk = false;
  }
  const engine::Vec2 landing = GroundPoint(m);
  const Vec3 land = Ground3(landing);
  // The figures stop on either side of the landing point: with a landing x of 10 and an offset of
  // 2, the main climber stands at 8 and the companion at 12.
  const Vec3 left = Ground3(landing - engine::Vec2{Tuning.MountainOffset.x, 0.0f});
  const Vec3 right = Ground3(landing + engine::Vec2{Tuning.MountainOffset.x, 0.0f});
  std::vector<Vec3> pathPlayer, pathFriend;
  for (engine::Vec2 p : path) {
    pathPlayer.push_back(Ground3(p));
    pathFriend.push_back(Ground3(p));
  }
  // Both walk the same nodes to the landing point and part only for the last step to their own
  // sides.
  pathPlayer.insert(pathPlayer.end(), {land, left});
  pathFriend.insert(pathFriend.end(), {land, right});

  if (iForce) {
    mPlayer.SetMoveTo(pathPlayer, 0.0f);
    mFriend.SetMoveTo(pathFriend, 0.0f);
    mPlayer.ForceEndPos();
    mFriend.ForceEndPos();
  } else if (walk) {
    mPlayer.SetMoveTo(pathPlayer, 0.0f);
    // A companion who leads sets off at once; one who follows starts _friendDelay later.
    mFriend.SetMoveTo(pathFriend, climber == PlayerTypes::Friend ? 0.0f : _friendDelay);
  } else {
    // A jump ignores the path and needs only the end points. The companion follows after a quarter
    // of the walking delay: 0.1 for a delay of 0.4.
    mPlayer.SetJumpTo(left, 0.0f);
    mFriend.SetJumpTo(right, _friendDelay * 0.25f);
  }
}

// --- challenge ------------------------------------------------------------------------------

void WorldMapSequence::UpdateChallenge() {
  const SaveData& save = mPd->GetSaveData();
  // Each climber has a flag of their own, so switching climbers can show or hide the picker.
  const SaveFlags flag = save.PlayerType == PlayerTypes::Friend ? SaveFlags::AllCleared_B : SaveFlags::AllCleared_A;
  if (engine::GameObject* panel = UIChallenge_Inst.Get()) panel->SetActive(save.GetFlag(flag));
  if (UIChallenge* picker = UIChallenge::Inst()) picker->Refresh();
  UpdatePlayerPosition();
}

void WorldMapSequence::OpenChallenge() {
  // False means there was nothing to open, so no message appears.
  if (!OpenFirstChallengeLevels(mPd->MutableSaveData())) return;
  if (FlowViews().ShowChallengeToast) FlowViews().ShowChallengeToast(world(), 1);
}

// --- the player's choices -------------------------------------------------------------------

void WorldMapSequence::SelectMountain(const MstMountainEntity& m) {
  if (_state != State::Select) return;
  // Set before MovePlayers, which hands the flag on to the camera.
  _Zoomed = true;
  // One window at a time: a second choice replaces the first one's window.
  if (UIMountainInfo* old = mInfo.Get()) {
    // A window already waiting to be destroyed must not be destroyed again.
    if (!old->destroy_pending()) world().Destroy(&old->object());
  }
  if (engine::GameObject* root = mWindowRoot.Get()) mInfo = UIMountainInfo::Create(*root, m).HandleAs<UIMountainInfo>();
  const std::vector<std::string> shown = VisibleMountains();
  auto it = std::find(shown.begin(), shown.end(), m.Label);
  // Keeps the keys in step with a choice made by button or by Choose, so the next arrow press goes
  // on from this mountain.
  if (it != shown.end()) mKeyFocus = static_cast<int>(it - shown.begin());
  MovePlayers(m, false);
}

// Makes the choice final. Leaving Select shuts out a second decision as well as keys and new
// selections, and the zeroed mElapsed starts the wait that StepState measures before the fade. The
// label is copied because the departure needs it after the window may be gone.
void WorldMapSequence::DecideMountain(UIMountainInfo& iInfo) {
  if (_state != State::Select || iInfo.Mountain() == nullptr) return;
  SoundManager::Inst().PlaySe("DecideCard");
  ShowSettingsButton(false);
  SetState(State::Decided);
  mElapsed = 0.0f;
  mCamera.Hold(0.0f);
  mDecidedMountain = iInfo.Mountain()->Label;
  mPlayer.SetStart();
  mFriend.SetStart();
}

// Only the zoom and the window are given up. _lastMountain stays, so the figures remain at, or
// keep walking to, the mountain last looked at.
void WorldMapSequence::CancelMountain() {
  _Zoomed = false;
  mInfo = {};
}

// Called when the closing fade has ended. The scene change is left to Depart, which runs at the
// next state step.
void WorldMapSequence::SetDone() {
  mPd->GetPlayerStatus().StartMountain();
  SetState(State::Done);
}

void WorldMapSequence::Depart() {
  // However many update steps see the state, the climb starts once: one try, one scene change.
  if (mDone) return;
  mDone = true;
  Util::ChangeScene(world_map::DepartFor(*mPd, mDecidedMountain));
}

std::string WorldMapSequence::focused_mountain() const {
  const std::vector<std::string> shown = VisibleMountains();
  // An empty string stands for no focus, or for an index the list no longer reaches. Callers then
  // find no mountain and do nothing.
  if (mKeyFocus < 0 || mKeyFocus >= static_cast<int>(shown.size())) return "";
  return shown[static_cast<size_t>(mKeyFocus)];
}

void WorldMapSequence::MoveFocus(int iStep) {
  const std::vector<std::string> shown = VisibleMountains();
  if (shown.empty()) return;
  const int n = static_cast<int>(shown.size());
  // Wraps at both ends. With 5 mountains, -1 from index 0 gives (-1 % 5 + 5) % 5 = 4, and +1 from
  // index 4 gives 0. The added n is needed because % keeps the minus sign. With no focus yet,
  // either direction goes to the first mountain.
  mKeyFocus = mKeyFocus < 0 ? 0 : ((mKeyFocus + iStep) % n + n) % n;
  SoundManager::Inst().PlaySe("PickCard");
}

void WorldMapSequence::StepKeys() {
  const engine::InputState& in = input();
  const bool decide = in.key_down("Return") || in.key_down("Space") || in.key_down("KeypadEnter");
  // Right or Down wins when keys of both directions go down in the same frame.
  const int step = (in.key_down("Right") || in.key_down("Down")) ? 1 : (in.key_down("Left") || in.key_down("Up")) ? -1 : 0;
  UIMountainInfo* info = info_window();
  if (step != 0) {
    MoveFocus(step);
    // With the window open the next mountain's window takes its place.
    if (info != nullptr) {
      if (const MstMountainEntity* m = DB::Mountain(focused_mountain())) SelectMountain(*m);
    }
    // A step uses up the frame, so a decide key pressed together with an arrow is ignored rather
    // than applied to the mountain just reached.
    return;
  }
  if (info != nullptr) {
    if (decide) {
      info->Decide();
    } else if (in.key_down("Escape")) {
      info->Close();
    }
    return;
  }
  if (decide) {
    if (const MstMountainEntity* m = DB::Mountain(focused_mountain())) SelectMountain(*m);
  }
}

bool WorldMapSequence::climber_panel_shown() const {
  const engine::GameObject* p = UIPlayerChange.Get();
  return p != nullptr && p->active_self();
}

float WorldMapSequence::climber_panel_slide() const {
  // 0 means the panel is in place, 1 fully away, with a smooth start and stop between. At 0.175 of
  // 0.35 seconds k is 0.5 and the result 0.5; at k = 0.25 it is 1 - 0.0625 * 2.5, about 0.84.
  const float k = std::clamp(_elapsed_zoom_changed / kPanelSlideTime, 0.0f, 1.0f);
  return 1.0f - k * k * (3.0f - 2.0f * k);
}

bool WorldMapSequence::items_shown() const {
  const engine::GameObject* p = UIItems.Get();
  return p != nullptr && p->active_self();
}

bool WorldMapSequence::music_room_shown() const {
  const engine::GameObject* p = UIMusicRoom.Get();
  return p != nullptr && p->active_self();
}

FlowChoices WorldMapSequence::Choices() const {
  FlowChoices out;
  if (_state != State::Select) return out;
  // An open window takes over completely: its choices replace the mountains and climbers, and
  // Choose follows the same order.
  if (UIMountainInfo* info = info_window()) return info->Choices();
  for (const std::string& label : VisibleMountains()) out.push_back({label, true});
  if (climber_panel_shown()) {
    const PlayerTypes now = mPd->GetSaveData().PlayerType;
    // The current climber stays in the list but is marked false.
    out.push_back({"Player", now != PlayerTypes::Player});
    out.push_back({"Friend", now != PlayerTypes::Friend});
  }
  return out;
}

bool WorldMapSequence::Choose(const std::string& iName) {
  if (_state != State::Select) return false;
  if (UIMountainInfo* info = info_window()) return info->Choose(iName);
  if (iName == "Player" || iName == "Friend") {
    if (!climber_panel_shown()) return false;
    SetPlayerType(iName == "Friend" ? PlayerTypes::Friend : PlayerTypes::Player);
    return true;
  }
  const MapMountain* m = Find(iName);
  // A hidden mountain is refused just like an unknown label.
  if (m == nullptr || !m->active) {
    Log::Warning("WorldMap: no mountain " + iName + " to choose");
    return false;
  }
  SelectMountain(*m->mst);
  return true;
}

// --- once a frame ---------------------------------------------------------------------------

void WorldMapSequence::StartFade(bool iOut, engine::Vec2 iAround) {
  FadeSystem* fs = FadeSystem::Create(world(), FadeImage::MaterialType::Cutout);
  fs->SetTexture(FadeSystem::PatternTexture::Circle);
  fs->SetColor(engine::Color::White());
  fs->SetKiteretsu(true);
  fs->SetOffset(iAround);
  _Fade = fs->HandleAs<FadeSystem>();
  // The callbacks hold a handle instead of this, because the fade may end after the map is
  // destroyed; Get() then gives null and nothing happens.
  engine::Handle<WorldMapSequence> self = HandleAs<WorldMapSequence>();
  if (iOut) {
    fs->FadeOut(DecideFadeoutTime, [self] {
      if (WorldMapSequence* map = self.Get()) map->SetDone();
    });
  } else {
    fs->FadeIn(DecideFadeoutTime, [self] {
      WorldMapSequence* map = self.Get();
      // Only a map still waiting in FadeIn moves on, so a late callback cannot throw it back from
      // a later state.
      if (map == nullptr || map->_state != State::FadeIn) return;
      map->SetState(State::GroupOpen);
      ShowSettingsButton(true);
    });
  }
}

void WorldMapSequence::PlayMusicOnce() {
  if (mIsPlayedBGM) return;
  mIsPlayedBGM = true;
  const bool allA = mPd->GetSaveData().GetFlag(SaveFlags::AllCleared_A);
  SoundManager& sound = SoundManager::Inst();
  // The draw is made only when allA is set: then 0.3 plays "MyRoom" and 0.7 plays "WorldMap".
  // Other saves get "WorldMap" without using up a random number.
  sound.PlayBgm(allA && Random::Looks().Value() <= 0.4f ? "MyRoom" : "WorldMap");
  sound.PlayEnv("EnvWind", 0.25f);
}

void WorldMapSequence::Update() {
  // While a modal window is open the clocks, the state, the camera, the figures and the keys all
  // stand still, so a reveal goes on where it stopped.
  if (Util::IsModal()) return;
  const float dt = time().delta;
  mCamera.TickHold(dt);
  _stateElapsed += dt;
  mElapsed += dt;
  mButtonJump += dt;
  for (MapMountain& m : mMountains) m.shown_for += dt;
  // The state is stepped before the camera, so the camera already follows an aim or zoom set in
  // this frame.
  StepState(dt);
  PlayMusicOnce();
  StepCamera(dt);
  mPlayer.Update(dt);
  mFriend.Update(dt);
  // Keys come last, so a mountain chosen here moves the camera and the figures from the next frame
  // on.
  if (_state == State::Select) StepKeys();
}

void WorldMapSequence::StepState(float /*dt*/) {
  switch (_state) {
    // Nothing to do: the fade's callback moves the map on.
    case State::FadeIn:
      break;
    case State::GroupOpen:
      if (!_need_open_group.empty()) {
        // Copied, because the erase below destroys the queue's front element.
        const std::string g = _need_open_group.front();
        _need_open_group.erase(_need_open_group.begin());
        _openMountains.clear();
        if (const MstCard* data = DB::Data()) {
          for (const MstMountainEntity& m : data->Mountain) {
            if (m.Group == g) _openMountains.push_back(&m);
          }
        }
        // Marked as opened before its mountains appear, so an UpdateGroup in the meantime does not
        // queue the group again.
        mPd->MutableSaveData().SetOpenedGroup(g, true);
        SetState(State::MountainOpen_BeginMountain);
        break;
      }
      _Zoomed = false;
      // Runs before the save, so challenge levels opened now are written with it.
      OpenChallenge();
      {
        // Once per visit, after the reveals: what the climb just ended earned reaches the disk.
        mLastSaveOk = mPd->Save();
        ++mSaves;
        const SaveData& save = mPd->GetSaveData();
        if (engine::GameObject* p = UIPlayerChange.Get()) p->SetActive(save.GetFlag(SaveFlags::FriendShowed));
        if (engine::GameObject* p = UIMusicRoom.Get()) {
          p->SetActive(MusicRoomAvailable() && save.GetFlag(SaveFlags::AllCleared_A) && save.GetFlag(SaveFlags::AllCleared_B));
        }
        const engine::GameObject* music = UIMusicRoom.Get();
        if (engine::GameObject* h = UIHistory.Get()) {
          h->SetLocalPosition({music != nullptr && music->active_self() ? 360.0f : 60.0f, 170.0f});
        }
      }
      if (engine::GameObject* p = UIItems.Get()) p->SetActive(true);
      if (engine::GameObject* p = UIHistory.Get()) p->SetActive(true);
      UpdateChallenge();
      SetState(State::Select);
      break;
    case State::MountainOpen_BeginMountain:
      // The reveal loops between this state and the next, taking one mountain off the list each
      // time. An empty list returns to GroupOpen, which takes the next group or ends the reveals.
      if (!_openMountains.empty()) {
        mCamera.Aim(GroundPoint(*_openMountains.front()), false, true);
        _Zoomed = true;
        SetState(State::MountainOpen_ZoomMountain);
      } else {
        SetState(State::GroupOpen);
      }
      break;
    case State::MountainOpen_ZoomMountain:
      // The flag lets the mountain pop once, though this condition stays true until the step ends.
      if (_stateElapsed >= RevealPopTime && !_mountain_opened) {
        _mountain_opened = true;
        if (MapMountain* m = Find(_openMountains.front()->Label)) {
          ShowMountain(*m, true);
          // Must follow ShowMountain, which has just set the time to 1000.
          m->shown_for = 0.0f;
          SoundManager::Inst().PlaySe("SE2_PopMountain");
        }
      }
      // Uses the same clock as the pop and is tested after it, so one long frame that passes both
      // times still shows the mountain before dropping it from the list.
      if (_stateElapsed >= RevealStepTime) {
        _openMountains.erase(_openMountains.begin());
        SetState(State::MountainOpen_BeginMountain);
      }
      break;
    case State::Select:
      break;
    case State::Decided:
      // mElapsed counts from the decision. The flag starts the fade once, although the state stays
      // Decided until the fade's callback reports the end.
      if (!mDecideStarted && mElapsed >= DecideFadeoutStartTime) {
        mDecideStarted = true;
        const MapMountain* m = Find(mDecidedMountain);
        const engine::Vec2 at = m != nullptr ? GroundPoint(*m->mst) : engine::Vec2{};
        StartFade(true, ScreenOf({at.x, at.y - 1.0f}));
        SoundManager::Inst().StopBgm(DecideFadeoutTime);
        SoundManager::Inst().StopEnv(0.0f);
      }
      break;
    case State::FadeOut:
      break;
    case State::Done:
      Depart();
      break;
  }
}

void WorldMapSequence::StepCamera(float dt) {
  const bool revealing = _state == State::GroupOpen || _state == State::MountainOpen_BeginMountain ||
                         _state == State::MountainOpen_ZoomMountain;
  if (_Zoomed) {
    // During a reveal the camera keeps the aim set for the mountain being opened; aiming at the
    // figures here would pull it away.
    if (!revealing && _lastMountain != nullptr) mCamera.Aim(GroundPoint(*_lastMountain), true, true);
    mCamera.SetZoomTarget(mCamera.ZoomMin);
  } else {
    mCamera.Frame(MountainRange());
  }
  mCamera.Step(dt);
  if (_state != State::FadeIn) {
    // The clock runs backwards while zoomed and forwards otherwise, so turning round halfway needs
    // no jump: 0.1 seconds into a zoom it stands at 0.25, and a cancel brings it back to 0.35 in
    // another 0.1.
    _elapsed_zoom_changed += _Zoomed ? -dt : dt;
    _elapsed_zoom_changed = std::clamp(_elapsed_zoom_changed, 0.0f, kPanelSlideTime);
  }
}

void WorldMapSequence::LateUpdate() {
  // Buttons are placed here, after the camera's step in Update, so they stay over their mountains
  // while the view moves.
  for (MapMountain& m : mMountains) {
    engine::GameObject* b = m.button.Get();
    if (b != nullptr && m.active) b->SetLocalPosition(ScreenOf(m.point) - engine::Vec2{0.0f, kButtonLift});
  }
  // The climber panel and the challenge picker make room while a mountain is zoomed in on.
  const float away = climber_panel_slide();
  // Fully away, the panel's y is 930 + 260 = 1190 and the picker's 860 + 300 = 1160.
  if (engine::GameObject* p = UIPlayerChange.Get()) p->SetLocalPosition({60.0f, 930.0f + 260.0f * away});
  if (engine::GameObject* p = UIChallenge_Inst.Get()) p->SetLocalPosition({1560.0f, 860.0f + 300.0f * away});
  // The chosen climber's button jumps once.
  const float t = mButtonJump / kButtonJumpTime;
  // Half a sine wave: 0 at the start, the full 30 at half time, about 0.167 seconds, and 0 again
  // at the end. From t = 1 on it stays 0, so the button rests.
  const float hop = t < 1.0f ? std::sin(std::numbers::pi_v<float> * t) * kButtonJumpHeight : 0.0f;
  const bool companion = mShownClimber == PlayerTypes::Friend;
  if (UIButton* b = ChangePlayerBtn.Get()) {
    b->SetLiteral(DB::Help(HelpTextType::PlayerName) != nullptr ? DB::Help(HelpTextType::PlayerName)->GetName() : "A");
    // Only the chosen climber's button gets the hop. The minus sign lifts it, because y grows
    // downwards on the screen.
    b->object().SetLocalPosition({150.0f, companion ? 0.0f : -hop});
  }
  if (UIButton* b = ChangeFriendBtn.Get()) {
    b->SetLiteral(DB::Help(HelpTextType::FriendName) != nullptr ? DB::Help(HelpTextType::FriendName)->GetName() : "B");
    b->object().SetLocalPosition({440.0f, companion ? -hop : 0.0f});
  }
}

}  // namespace alpenglow
