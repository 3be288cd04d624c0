#pragma once
// The world map's driver (`WorldMap` scene): it shows the mountains the current climber may
// climb, reveals newly earned groups mountain by mountain, opens the first challenge level,
// switches between the two climbers, walks their figures along the map's routes to the mountain
// the player points at, opens the mountain's information window and, once the player decides,
// fades out and starts the climb. The save is written once per visit, when the reveals are done.
//
// Views are not part of it: headless, the buttons and windows exist (scripts and bots use them)
// and nothing is drawn; in a window the scene adds the map's picture beside it.
//
// Input in `Select`: a tap on a mountain's button, or the arrows (between the buttons in map
// order) and Enter; with the window open Enter climbs, Escape goes back, the arrows move on to
// the next mountain. Choices without a pointer: the labels of the shown mountains, then
// "Decide" / "Close" while the window is open, and "Player" / "Friend" for the climber switch.
#include <functional>
#include <string>
#include <vector>

#include "data/save_enums.h"
#include "data/records.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "flow/deal_camp_choices.h"
#include "presentation/map_projection.h"
#include "progress/world_map/world_map_camera.h"
#include "progress/world_map/world_map_character.h"
#include "progress/world_map/world_map_layout.h"

namespace alpenglow {

class ButtonMountain;
class UIMountainInfo;
class UIButton;
class FadeSystem;
class PublicData;

class WorldMapSequence : public engine::Component {
 public:
  enum class State {
    FadeIn = 0, GroupOpen = 1, MountainOpen_BeginMountain = 2, MountainOpen_ZoomMountain = 3, Select = 4,
    Decided = 5, FadeOut = 6, Done = 7,
  };
  enum class Mode { None = 0, Japan = 1, World = 2 };
  static const char* StateName(State s);

  // One mountain of the map: its record, its place on the ground, whether it is shown, its button.
  struct MapMountain {
    const MstMountainEntity* mst = nullptr;
    engine::Vec2 point;
    bool active = false;
    float shown_for = 1000.0f;  // seconds since it popped up (large when it was there already)
    engine::Handle<engine::GameObject> button;
  };

  // Made by the map scene with the run state it shows, which outlives the scene.
  explicit WorldMapSequence(PublicData& iPd);

  static WorldMapSequence* inst();
  // The music room's entry shows only once the music room exists (off until then).
  static void SetMusicRoomAvailable(bool iAvailable);
  static bool MusicRoomAvailable();
  // What the entry's button does (the music room's own question and wipe); by default it asks
  // "ConfirmMusicRoom" and changes the scene.
  static void SetMusicRoomEntry(std::function<void()> iEntry);
  // Told whether the settings button may show (true once the map is open, false once a
  // mountain is decided); the settings window installs it.
  static void SetSettingsButtonHook(std::function<void(bool)> iHook);

  float DecideFadeoutStartTime = 0.25f;
  float DecideFadeoutTime = 0.5f;
  float DecideTotalTime = 1.0f;
  float _friendDelay = 0.45f;
  float JumpCameraWait = 0.4f;
  // Reveal steps: the zoom before a mountain pops up, and the time each one takes.
  float RevealPopTime = 1.0f;
  float RevealStepTime = 2.0f;
  world_map::MapTuning Tuning;

  void SelectMountain(const MstMountainEntity& m);
  void DecideMountain(UIMountainInfo& iInfo);
  void CancelMountain();
  void SetPlayerTypePlayer() { SetPlayerType(PlayerTypes::Player); }
  void SetPlayerTypeFriend() { SetPlayerType(PlayerTypes::Friend); }
  void SetPlayerType(PlayerTypes iType);
  void UpdateGroup();
  void UpdateChallenge();
  void OpenChallenge();
  void UpdatePlayerPosition();
  void MovePlayers(const MstMountainEntity& m, bool iForce);
  void SetDone();

  State state() const { return _state; }
  float state_elapsed() const { return _stateElapsed; }
  const MstMountainEntity* last_mountain() const { return _lastMountain; }
  // The shown mountains' labels, in map (table) order.
  std::vector<std::string> VisibleMountains() const;
  const std::vector<std::string>& need_open_group() const { return _need_open_group; }
  const std::vector<MapMountain>& mountains() const { return mMountains; }
  const std::vector<world_map::RouteNodeObject>& route_objects() const { return mRouteObjects; }
  ButtonMountain* Button(const std::string& iLabel) const;
  UIMountainInfo* info_window() const;
  bool zoomed() const { return _Zoomed; }
  world_map::WorldMapCharacter& Figure(PlayerTypes iType) { return iType == PlayerTypes::Friend ? mFriend : mPlayer; }
  const world_map::WorldMapCharacter& Figure(PlayerTypes iType) const {
    return iType == PlayerTypes::Friend ? mFriend : mPlayer;
  }
  const world_map::WorldMapCamera& camera() const { return mCamera; }
  presentation::MapProjection projection() const { return mCamera.projection(); }
  // Where a map point shows on screen now.
  engine::Vec2 ScreenOf(engine::Vec2 iGround, float iHeight = 0.0f) const;
  // How often the decision has been carried out (once at most).
  const std::string& decided_mountain() const { return mDecidedMountain; }
  // The mountain the keys point at ("" before any).
  std::string focused_mountain() const;
  bool climber_panel_shown() const;
  // How far the climber panel has slid away while zoomed (0 in place, 1 gone).
  float climber_panel_slide() const;
  bool choose_prompt_shown() const { return mChoosePrompt; }
  bool items_shown() const;
  bool music_room_shown() const;
  // Whether the last save of this visit was written (none yet: true).
  bool last_save_ok() const { return mLastSaveOk; }
  int saves() const { return mSaves; }

  FlowChoices Choices() const;
  bool Choose(const std::string& iName);

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void SetState(State s);
  void StepState(float dt);
  void StepCamera(float dt);
  void StepKeys();
  void PlayMusicOnce();
  void StartFade(bool iOut, engine::Vec2 iAround);
  void Depart();
  void BuildInterface();
  void MoveFocus(int iStep);
  MapMountain* Find(const std::string& iLabel);
  const MapMountain* Find(const std::string& iLabel) const;
  void ShowMountain(MapMountain& m, bool iShown);
  engine::Rect MountainRange() const;
  engine::Vec2 GroundPoint(const MstMountainEntity& m) const;

  PublicData* mPd;
  State _state = State::FadeIn;
  Mode _Mode = Mode::None;
  float _stateElapsed = 0.0f;
  float mElapsed = 0.0f;
  bool mIsPlayedBGM = false;
  std::string mDecidedMountain;
  const MstMountainEntity* _lastMountain = nullptr;
  std::vector<std::string> _need_open_group;
  std::vector<const MstMountainEntity*> _openMountains;
  bool _mountain_opened = false;
  std::vector<MapMountain> mMountains;
  std::vector<world_map::RouteNodeObject> mRouteObjects;
  bool _Zoomed = false;
  float _elapsed_zoom_changed = 0.0f;
  world_map::WorldMapCamera mCamera;
  world_map::WorldMapCharacter mPlayer;
  world_map::WorldMapCharacter mFriend;
  PlayerTypes mShownClimber = PlayerTypes::Player;
  bool mDecideStarted = false;
  bool mDone = false;
  int mKeyFocus = -1;
  bool mChoosePrompt = true;
  bool mLastSaveOk = true;
  int mSaves = 0;
  engine::Handle<FadeSystem> _Fade;
  engine::Handle<engine::GameObject> mButtonRoot;
  engine::Handle<engine::GameObject> mWindowRoot;
  engine::Handle<UIMountainInfo> mInfo;
  engine::Handle<engine::GameObject> UIPlayerChange;
  engine::Handle<UIButton> ChangePlayerBtn;
  engine::Handle<UIButton> ChangeFriendBtn;
  engine::Handle<engine::GameObject> UIItems;
  engine::Handle<engine::GameObject> UIMusicRoom;
  engine::Handle<engine::GameObject> UIHistory;  // the climb history's button, beside the music room's
  engine::Handle<engine::GameObject> UIChallenge_Inst;
  float mButtonJump = 10.0f;  // seconds since the chosen climber's button jumped
};

}  // namespace alpenglow
