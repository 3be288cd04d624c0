/*
 * Ties each scene number to the function that fills the scene, and creates the objects that stay
 * across scene changes. Other parts hand in builders through SetSceneBuilder; RegisterGameScenes
 * copies them into the scene manager, so a builder set afterwards has no effect on that world. The
 * language and title scenes get their run state from PublicData, so CreatePersistentObjects must
 * have run before either is built.
 */
#include "shell/scene_list.h"

#include <map>
#include <string>

#include "core/log.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "progress/public_data.h"
#include "shell/fade_system.h"
#include "shell/placeholder_scene.h"
#include "shell/save_notice.h"
#include "shell/scene_registry.h"
#include "shell/start_sequences.h"
#include "shell/title_backdrop.h"
#include "shell/util.h"
#include "sound/sound_driver.h"
#include "sound/download/sound_load_sequence.h"
#include "ui/config/screen_mode_keys.h"
#include "ui/config/ui_config_button.h"
#include "ui/config/ui_config_window.h"
#include "ui/confirm_dialog.h"
#include "ui/save_toast.h"
#include "ui/tap_ripple.h"

namespace alpenglow {
namespace {

using engine::GameObject;
using engine::SceneInfo;
using engine::World;

// Process-wide on purpose: plain functions registered at start-up by each part's Install*
// (the same ones every time), only read after; no game state goes through them.
std::map<int, engine::SceneManager::Factory>& Builders() {
  // Made on the first call, so a builder can be registered even during static initialisation,
  // whatever the order of the source files.
  static std::map<int, engine::SceneManager::Factory> builders;
  return builders;
}

void BuildRoots(World& w) { BuildSceneRoots(w); }

}  // namespace

void SetSceneBuilder(Util::Scenes iScene, engine::SceneManager::Factory iFactory) {
  // A second builder for the same scene replaces the first.
  Builders()[static_cast<int>(iScene)] = std::move(iFactory);
}

engine::SceneManager::Factory SceneBuilder(Util::Scenes iScene) {
  auto it = Builders().find(static_cast<int>(iScene));
  // An empty factory tests as false, which is how RegisterGameScenes knows to use a placeholder.
  // `find` is used because `[]` would add an empty entry for each scene asked about.
  return it == Builders().end() ? engine::SceneManager::Factory{} : it->second;
}

// Every scene has an interface root and a modal root above it for its dialogs.
void BuildSceneRoots(World& w) {
  // The draw orders stack the layers: backdrop 0, driver 500, interface 1000, dialogs 50000. The
  // persistent SaveNotice at 60000 and the fades at 100000 lie above them all.
  GameObject& ui = w.CreateObject("UIRoot");
  ui.SetTag("UIRoot");
  ui.SetDrawOrder(1000);
  GameObject& modal = w.CreateObject("ModalRoot");
  modal.SetTag("ModalRoot");
  modal.SetDrawOrder(50000);
}

namespace {

// Makes the object that carries a scene's sequence or placeholder. Its order of 500 puts whatever
// the component draws above the backdrop and below the interface.
GameObject& Driver(World& w, const char* name) {
  GameObject& o = w.CreateObject(name);
  o.SetDrawOrder(500);
  return o;
}

// The run state a driver is made with; without one (logged) the scene keeps only its backdrop.
PublicData* RunStateFor(const char* iScene) {
  // Looked up when the scene is built, not when it is registered, so registering scenes does not
  // need the run state to exist.
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) Log::Error(std::string(iScene) + ": the run state does not exist; the scene cannot start");
  return pd;
}

void Backdrop(World& w, TitleBackdrop::Mood mood) {
  GameObject& back = w.CreateObject("Backdrop");
  back.SetTag("TitleBackdrop");
  back.SetDrawOrder(0);
  back.AddComponent<TitleBackdrop>(mood);
}

void BuildLanguageSelect(World& w, const SceneInfo&) {
  Backdrop(w, TitleBackdrop::Mood::Night);
  BuildRoots(w);
  if (PublicData* pd = RunStateFor("LanguageSelect")) Driver(w, "LanguageSelectSequence").AddComponent<LanguageSelectSequence>(*pd);
}

void BuildLoadSound(World& w, const SceneInfo&) {
  Backdrop(w, TitleBackdrop::Mood::Night);
  BuildRoots(w);
  Driver(w, "SoundLoadSequence").AddComponent<SoundLoadSequence>();
}

void BuildBeforeTitle(World& w, const SceneInfo&) {
  Backdrop(w, TitleBackdrop::Mood::Night);
  BuildRoots(w);
  Driver(w, "BeforeTitleSequence").AddComponent<BeforeTitleSequence>();
}

void BuildTitle(World& w, const SceneInfo&) {
  Backdrop(w, TitleBackdrop::Mood::Dusk);
  BuildRoots(w);
  if (PublicData* pd = RunStateFor("Title")) Driver(w, "TitleSequence").AddComponent<TitleSequence>(*pd);
}

engine::SceneManager::Factory Placeholder(std::string name) {
  // The name is captured by value because the factory is kept and called long after this function
  // has returned. A placeholder gets no backdrop, since it fills the whole screen itself.
  return [name](World& w, const SceneInfo&) {
    BuildRoots(w);
    Driver(w, name.c_str()).AddComponent<PlaceholderScene>(name);
  };
}

}  // namespace

void RegisterGameScenes(World& world) {
  auto& scenes = world.scenes();
  // Registers a scene at the index equal to its enum value, so that number, its name and its path
  // all lead to the same factory. Changing the order of `Util::Scenes` therefore moves the indices
  // too.
  auto reg = [&scenes](Util::Scenes s, engine::SceneManager::Factory f) {
    const std::string name = Util::SceneName(s);
    scenes.RegisterAt(static_cast<int>(s), name, "Scenes/" + name, std::move(f));
  };
  reg(Util::Scenes::LanguageSelect, BuildLanguageSelect);
  reg(Util::Scenes::LoadSound, BuildLoadSound);
  reg(Util::Scenes::BeforeTitle, BuildBeforeTitle);
  reg(Util::Scenes::Title, BuildTitle);
  for (Util::Scenes s : {Util::Scenes::GameDeal, Util::Scenes::GameMain, Util::Scenes::GameCamp,
                         Util::Scenes::GameStaffRoll, Util::Scenes::WorldMap, Util::Scenes::FriendEntry,
                         Util::Scenes::AllCleared, Util::Scenes::GrandEnding, Util::Scenes::GameMusic}) {
    engine::SceneManager::Factory builder = SceneBuilder(s);
    // The choice is made once, here: a scene without a builder at this moment stays a placeholder
    // showing its name.
    reg(s, builder ? builder : Placeholder(Util::SceneName(s)));
  }
  // Walks the enum by number, so the endings must have consecutive values with no other scene
  // between Ending00 and Ending34; a stranger in the range would be registered a second time.
  for (int i = static_cast<int>(Util::Scenes::Ending00); i <= static_cast<int>(Util::Scenes::Ending34); ++i) {
    const auto s = static_cast<Util::Scenes>(i);
    engine::SceneManager::Factory builder = SceneBuilder(s);
    reg(s, builder ? builder : Placeholder(Util::SceneName(s)));
  }
  // These windows and fades are made from templates, so the templates are registered along with
  // the scenes, before any scene is built from them.
  FadeSystem::RegisterTemplate(world);
  UIConfirmDialog::RegisterTemplate(world);
  UIConfigWindow::RegisterTemplate(world);
}

// Creates the objects that scene changes leave in place and returns the run state, or null if it
// did not come up. Call it once per world: each call creates a new set.
PublicData* CreatePersistentObjects(World& world) {
  // The run state comes first, so it is there for the objects created after it and for the lookup
  // further down.
  GameObject& pd = world.CreateObject("PublicData");
  world.MarkPersistent(&pd);
  pd.AddComponent<PublicData>();
  SoundManagerDriver::CreatePersistent(world);
  SaveNotice::CreatePersistent(world);
  UITapRipple::CreatePersistent(world);
  UIConfigButton::CreatePersistent(world);
  ScreenModeKeys::CreatePersistent(world);
  UISaveToast& toast = UISaveToast::CreatePersistent(world);
  engine::Handle<UISaveToast> toast_handle = toast.HandleAs<UISaveToast>();
  PublicData* run = PublicData::Inst();
  if (run != nullptr) {
    // The run state keeps this callback, so it holds a handle: a save after the toast is gone
    // shows nothing. The result is passed on as it is, so failed writes reach the toast as well as
    // good ones.
    run->SetOnSaved([toast_handle](const SaveWriteResult& r) {
      if (UISaveToast* t = toast_handle.Get()) t->Show(r.ok);
    });
  }
  return run;
}

}  // namespace alpenglow
