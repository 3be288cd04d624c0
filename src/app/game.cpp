#include "app/game.h"
#include "app/climb_deck.h"
#include "app/climb_scene.h"
#include "app/dev_panels.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/log.h"
#include "core/random.h"
#include "data/data_asset.h"
#include "data/db.h"
#include "data/lang.h"
#include "engine/app.h"
#include "engine/version.h"
#include "flow/flow_scenes.h"
#include "flow/views/install_flow_views.h"
#include "progress/world_map/ui_climb_history.h"
#include "progress/world_map/views/world_map_views.h"
#include "progress/world_map/world_map_departure.h"
#include "progress/world_map/world_map_scene.h"
#include "progress/world_map/world_map_sequence.h"
#include "progress/config_system.h"
#include "progress/public_data.h"
#include "progress/climb_replay.h"
#include "progress/replay/climb_recorder.h"
#include "shell/scene_list.h"
#include "sim/replay_player.h"
#include "shell/util.h"
#include "sound/download/external_data_manager.h"
#include "sound/music_room/music_room_scene.h"
#include "sound/download/load_external_music_data.h"
#include "sound/sound_files.h"
#include "ui/config/ui_config_button.h"
#include "ui/config/ui_licence_window.h"

#ifndef ALPENGLOW_VERSION
#define ALPENGLOW_VERSION "0"
#endif
#ifndef ALPENGLOW_DEFAULT_ASSET
#define ALPENGLOW_DEFAULT_ASSET "data/master.bin"
#endif
#ifndef ALPENGLOW_DEFAULT_SOUND_DIR
#define ALPENGLOW_DEFAULT_SOUND_DIR "sound"
#endif
#ifndef ALPENGLOW_DEFAULT_MUSIC_TREE
#define ALPENGLOW_DEFAULT_MUSIC_TREE "music/korvelin"
#endif
#ifndef ALPENGLOW_DEFAULT_MUSIC_URL
#define ALPENGLOW_DEFAULT_MUSIC_URL ""
#endif

namespace alpenglow {

std::string ResolveDataFolder(const GameOptions& options) {
  std::string folder = options.data_dir;
  if (folder.empty()) {
    if (char* pref = SDL_GetPrefPath("Alpenglow", "Alpenglow")) {
      folder = pref;
      SDL_free(pref);
    } else {
      folder = ".";
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string FileUrl(const std::string& folder) {
  std::error_code ec;
  std::string path = std::filesystem::absolute(folder, ec).string();
  std::string url = "file://";
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : path) {
    const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url + "/";
}

Game::Game(GameOptions options) : options_(std::move(options)) {
  // The game's looks are its own: what drew before it (or beside it) never shifts its pictures.
  Random::KeepOwnLooks();
}

Game::~Game() {
  dev_.reset();  // it draws through the app
  app_.reset();  // the world's objects go first, while the helpers they use still answer
  Util::Bind(nullptr);
  DB::Install(nullptr);
  if (!replay_folder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(replay_folder_, ec);
  }
  if (started_log_) {
    Log::Info(std::string("Alpenglow ") + ALPENGLOW_VERSION + " quitting");
    Log::CloseFile();
  }
}

bool Game::Start(std::string& error) {
  // Looks too, so a scripted window run with a seed shows the same pictures.
  if (options_.seed) Random::Looks().Seed(*options_.seed);
  // --lang holds for every way in, a plain launch too: the title applies the save's settings.
  if (!options_.lang.empty()) ConfigSystem::SetLanguageOverride(options_.lang == "en" ? Lang::Type::En : Lang::Type::Jp);

  // The data first: without it there is no game to show.
  std::string asset = options_.asset_file.empty() ? ALPENGLOW_DEFAULT_ASSET : options_.asset_file;
  MasterBuildResult data = LoadDataAsset(asset);
  if (!data.ok()) {
    error = "the game data could not be loaded:";
    for (const DataError& e : data.errors) error += "\n  " + e.ToString();
    return false;
  }
  DB::Install(data.data);
  ClimbRecorder::Inst().SetIdentity(std::string(engine::AppVersion()), FileDigest(asset));
  // The licence notices are built beside the data asset.
  UILicenceWindow::SetSourceFile((std::filesystem::path(asset).parent_path() / "licences.txt").string());

  // The sound: the shipped banks beside the data, the music from the setting or the command line.
  SoundFiles sound;
  sound.shipped_dir = ALPENGLOW_DEFAULT_SOUND_DIR;
  sound.music_url = !options_.music_url.empty()                    ? options_.music_url
                    : std::string(ALPENGLOW_DEFAULT_MUSIC_URL).empty() ? FileUrl(ALPENGLOW_DEFAULT_MUSIC_TREE)
                                                                       : std::string(ALPENGLOW_DEFAULT_MUSIC_URL);
  SoundFiles::Set(sound);

  const std::string folder = ResolveDataFolder(options_);
  // A headless run plays no sound, so it wants no music unless a music URL is given.
  LoadExternalMusicData& music = LoadExternalMusicData::Inst();
  if (options_.headless && options_.music_url.empty()) {
    music.SetBankList({});
  } else {
    music.ReadBankList(SoundFiles::Get().BankListPath());
  }
  music.SetBaseUrl(SoundFiles::Get().music_url);
  ExternalDataManager::Inst().SetDataFolder(folder);
  engine::AppConfig config;
  config.headless = options_.headless;
  config.data_folder = folder;
  config.open_log_file = true;
  config.log_first_line = std::string("Alpenglow ") + ALPENGLOW_VERSION + " starting; data folder " + folder;
  config.sound = !options_.headless;
  config.font_file = options_.font_file;
  if (options_.fast) {
    // The same game time every run whatever the machine: scripted runs give the same pictures.
    config.clock = engine::ClockMode::Fixed;
    config.max_fps = 0;
    config.window.vsync = false;
    config.draw_every = options_.draw_every;
  }
  if (options_.window_width > 0) {
    config.window.width = options_.window_width;
    config.window.height = options_.window_height;
  }
  Log::SetFileLevel(options_.debug_log ? LogLevel::Debug : LogLevel::Info);
  app_ = std::make_unique<engine::App>(config);
  if (!app_->Init()) {
    error = "the window could not be opened (try --headless)";
    return false;
  }
  started_log_ = true;
  dev_ = std::make_unique<DevPanels>(*app_);

  if (!options_.script_file.empty()) {
    std::ifstream in(options_.script_file, std::ios::binary);
    if (!in) {
      error = "cannot read the script " + options_.script_file;
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!script_.Load(text.str(), error)) {
      error = options_.script_file + ": " + error;
      return false;
    }
  }

  engine::World& world = app_->world();
  Util::Bind(&world);
  // Every scene change in the log: the first thing to read when something went wrong.
  world.scenes().AddObserver([](const engine::SceneEvent& e) {
    if (e.kind == engine::SceneEvent::Kind::Loaded && e.scene != nullptr) Log::Info("Scene: " + e.scene->name);
  });
  if (options_.trace_scenes) {
    world.scenes().AddObserver([this](const engine::SceneEvent& e) {
      if (e.kind != engine::SceneEvent::Kind::Loaded || e.scene == nullptr) return;
      trace_ += "scene: " + e.scene->name + "\n";
      std::printf("scene: %s\n", e.scene->name.c_str());
      std::fflush(stdout);
    });
  }
  // A replay played back must never touch the player's save: its run state keeps its save in a
  // folder of its own, removed at the end.
  if (!options_.replay_file.empty()) {
    replay_folder_ = (std::filesystem::temp_directory_path() / ("alpenglow-replay-" + std::to_string(getpid()))).string();
    std::error_code ec;
    std::filesystem::create_directories(replay_folder_, ec);
  }
  PublicData::SetDataFolder(replay_folder_.empty() ? folder : replay_folder_);
  // Every climb's replay goes beside the save (a replay played back records nothing).
  ClimbRecorder::Inst().SetFolder(options_.replay_file.empty() ? folder : "");
  // The offered resolutions are fractions of the display's largest mode.
  const auto modes = app_->platform().Resolutions();
  if (modes.empty()) {
    ConfigSystem::Initialize(1920, 1080);
  } else {
    ConfigSystem::Initialize(modes.back().first, modes.back().second);
  }
  // The settings decide the window, unless the command line did or there is no window.
  if (!options_.headless && options_.window_width == 0) {
    engine::App* app = app_.get();
    ConfigSystem::SetScreenApplier([app](int w, int h, bool fullscreen) { app->SetWindowMode(w, h, fullscreen); });
  } else {
    ConfigSystem::SetScreenApplier(nullptr);
  }
  InstallFlowViews();
  InstallFlowSceneBuilders();
  InstallWorldMapScene();
  // The map shows the settings' corner button while the player chooses.
  WorldMapSequence::SetSettingsButtonHook([](bool iShow) {
    if (UIConfigButton* b = UIConfigButton::Inst()) {
      if (iShow) b->Show();
      else b->Hide();
    }
  });
  InstallWorldMapViews();
  UIClimbHistory::SetWatchHook([this](const std::string& path, std::string& e) { return WatchReplay(path, e); });
  InstallMusicRoomScene();
  RegisterGameScenes(world);
  run_ = CreatePersistentObjects(world);
  if (run_ == nullptr) {
    error = "the run state could not be made";
    return false;
  }
  run_->SetClimbSeed(options_.seed);
  if (!options_.climb.empty()) return StartClimb(error);
  if (!options_.deck.empty()) {
    error = "--deck needs --climb (the climb that starts with it)";
    return false;
  }
  if (!options_.scene.empty()) {
    error = "--scene needs --climb (the climb whose scene it is)";
    return false;
  }
  if (!options_.replay_file.empty()) return StartReplay(error);
  world.scenes().LoadNow("LanguageSelect");
  return true;
}

bool Game::StartClimb(std::string& error) {
  PublicData* pd = run_;
  const MstMountainEntity* m = DB::Mountain(options_.climb);
  if (m == nullptr) {
    error = "--climb: there is no mountain \"" + options_.climb + "\"";
    return false;
  }
  // As the title and the world map would: the save loaded, the mountain's group open, the climb
  // reset and counted; the deal first, except on the very first try of the first mountain.
  pd->TitleReset();
  // The start-up scene is skipped: the stored music banks are mounted here (none is fetched).
  LoadExternalMusicData& music = LoadExternalMusicData::Inst();
  music.MountExternalBGM();
  while (music.Step()) {
  }
  if (!options_.lang.empty()) Lang::Now = options_.lang == "en" ? Lang::Type::En : Lang::Type::Jp;
  SaveData& save = pd->MutableSaveData();
  save.LanguageSelected = true;
  save.SetOpenedGroup(m->Group, true);
  // The climber whose mountain it is, as the map's climber switch would choose.
  save.PlayerType = ClimberOf(*m);
  const Util::Scenes scene = world_map::DepartFor(*pd, m->Label);
  // After the departure's reset, which deals the starting deck; the replay notes them.
  std::vector<Card::Type> deck;
  if (!options_.deck.empty() && !ParseClimbDeck(options_.deck, deck, error)) return false;
  SetClimbShortcut(*pd, deck, options_.round);
  if (!options_.scene.empty()) {
    // Only a scene of the game's list; the name is never used as a path.
    if (app_->world().scenes().IndexOf(options_.scene) < 0 || options_.scene.find('/') != std::string::npos) {
      error = "--scene: there is no scene \"" + options_.scene + "\"";
      return false;
    }
    if (!PrepareClimbScene(*pd, *m, options_.scene, error)) return false;
    app_->world().scenes().LoadNow(options_.scene);
    return true;
  }
  app_->world().scenes().LoadNow(Util::SceneName(options_.round > 0 ? Util::Scenes::GameMain : scene));
  return true;
}

bool Game::ShouldStop() {
  if (script_.failed()) {
    failed_ = true;
    return true;
  }
  if (!options_.until_scene.empty() && !until_reached_) {
    const engine::SceneInfo* active = app_->world().scenes().active();
    if (active != nullptr && active->name == options_.until_scene && !app_->world().scenes().has_pending()) {
      until_reached_ = true;
    }
  }
  // A few frames in the reached scene, so its first picture is drawn.
  if (until_reached_ && ++frames_after_until_ > 3) return true;
  return false;
}

bool Game::Frame() {
  if (!stopped_by_.empty()) return false;
  script_.BeforeFrame(*app_);
  if (replay_) StepReplay();
  const bool last_by_count = options_.frames > 0 && app_->frames() + 1 >= options_.frames;
  const bool last_by_scene = until_reached_ && frames_after_until_ == 3;
  // A replay stops by itself once its result has shown: that frame is its last too.
  const bool last_by_replay = replay_ && !watch_save_ && replay_frames_after_end_ >= replay_hold_frames_;
  if ((last_by_count || last_by_scene || last_by_replay) && !options_.screenshot_file.empty()) {
    const std::string path = options_.screenshot_file;
    app_->RequestScreenshot(path, [path](bool ok) {
      if (!ok) Log::Warning("screenshot not written (no window?): " + path);
    });
  }
  bool go_on = false;
  try {
    go_on = app_->Frame();
  } catch (const std::exception& e) {
    StopOnError(e.what());
    return false;
  } catch (...) {
    StopOnError("an unknown exception");
    return false;
  }
  if (dev_) dev_->Step();
  if (reopen_history_) ReopenHistory();
  if (ShouldStop()) return false;
  if (options_.frames > 0 && app_->frames() >= options_.frames) return false;
  // A replay stops a few seconds after its climb ended, once the result shows.
  if (!watch_save_ && replay_frames_after_end_ >= replay_hold_frames_) return false;
  return go_on;
}

int Game::Run() {
  while (Frame()) {
  }
  if (!stopped_by_.empty()) return 3;
  if (failed_) {
    std::fprintf(stderr, "%s\n", script_.failure().c_str());
    return 1;
  }
  if (replay_stopped_) return kExitReplayStopped;
  if (replay_ && !watch_save_ && replay_frames_after_end_ < 0) {
    std::printf("replay: stopped before the climb ended (%zu of %zu choices played)\n", replay_->played(),
                replay_->total());
    return 1;
  }
  return replay_differs_ ? 1 : 0;
}

}  // namespace alpenglow
