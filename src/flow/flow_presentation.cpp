/*
 * Decides which view objects receive the drivers' calls, and turns those calls into sound or into
 * lines of text. Install puts a partial set into the current context as a layer, and the token it
 * returns takes that layer out again. Current lays the visible layers over the context's defaults
 * and caches the result, comparing two counters to see when it is out of date. The plain sound
 * view passes its calls on to the sound manager, while the recording set writes them down as
 * strings that can be searched.
 */
#include "flow/flow_presentation.h"

#include <algorithm>
#include <cstdio>

#include "core/game_context.h"
#include "data/card_names.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "sound/sound_manager.h"
#include "ui/config/ui_config_button.h"

namespace alpenglow {
namespace {

// A context's own default set: nothing on screen, sound through its sound manager.
struct DefaultPresentation {
  AnimationDirector director;
  PanelsView panels;
  EffectsView effects;
  SoundView sound;
  CameraView camera;
  StageView stage;
};

// The sets installed while a context was current, oldest first, each under its token's number.
struct PresentationLayer {
  unsigned long long id;
  FlowPresentation set;
};
struct PresentationLayers {
  std::vector<PresentationLayer> layers;
};

// Process-wide on purpose: only numbers. Token numbers are unique across contexts, and every
// install or removal anywhere moves `changes` on, so a composed set knows when to compose again.
struct PresentationSerials {
  // Starts at 1 because a token holding 0 counts as ended.
  unsigned long long nextId = 1;
  unsigned long long changes = 0;
};
PresentationSerials& Serials() {
  static PresentationSerials serials;
  return serials;
}

// The current context's composed set and the serials it was composed at.
struct ComposedPresentation {
  FlowPresentation set{};
  unsigned long long living = 0;
  unsigned long long changes = 0;
  // Needed for the first call: `changes` is 0 on both sides until something is installed, so the
  // counters alone could pass the still empty set as current.
  bool composed = false;
};

// The pointers lead into an object the context keeps, so they are good only as long as that
// context holds it.
FlowPresentation DefaultsOf(GameContext& context) {
  DefaultPresentation& d = context.Get<DefaultPresentation>();
  return {&d.director, &d.panels, &d.effects, &d.sound, &d.camera, &d.stage};
}

// Every member from the newest layer that sets it, the layers of older contexts under those of
// newer ones, else the current context's default.
FlowPresentation Compose() {
  // Starting from the defaults keeps every member non-null, whatever the layers leave out.
  FlowPresentation composed = DefaultsOf(GameContext::Current());
  // A null member leaves what is already there. With one layer setting sound and stage and a newer
  // one setting only sound, sound comes from the newer, stage from the older and the other four
  // from the defaults.
  auto take = [](auto*& into, auto* from) {
    if (from != nullptr) into = from;
  };
  GameContext::ForEachAround<PresentationLayers>([&](const PresentationLayers& ls) {
    for (const PresentationLayer& l : ls.layers) {
      take(composed.director, l.set.director);
      take(composed.panels, l.set.panels);
      take(composed.effects, l.set.effects);
      take(composed.sound, l.set.sound);
      take(composed.camera, l.set.camera);
      take(composed.stage, l.set.stage);
    }
  });
  return composed;
}

// Joined by commas without spaces; an empty list gives an empty string, so the recorded line then
// ends in the space after its method name.
std::string Cards(const std::vector<Card::Type>& cards) {
  std::string s;
  for (Card::Type c : cards) {
    if (!s.empty()) s += ',';
    s += EnumName(c);
  }
  return s;
}

std::string Seconds(float t) {
  char buf[32];
  // %g drops trailing zeros, so 0.5f is written "0.5" and 2.0f just "2"; expected lines must use
  // that form.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(t));
  return buf;
}

}  // namespace

void StageView::SettingsButton(bool shown) {
  UIConfigButton* b = UIConfigButton::Inst();
  if (b == nullptr) return;
  if (shown) b->Show();
  else b->Hide();
}

const char* ClimberMoveName(ClimberMove m) {
  switch (m) {
    case ClimberMove::None: return "None";
    case ClimberMove::SlowWalk: return "SlowWalk";
    case ClimberMove::Walk: return "Walk";
    case ClimberMove::Skip: return "Skip";
    case ClimberMove::Run: return "Run";
    case ClimberMove::Dash: return "Dash";
    case ClimberMove::Back: return "Back";
    case ClimberMove::BackRun: return "BackRun";
  }
  // Reached only by a number cast to the enum that matches none of its names.
  return "?";
}

void SoundView::PlayBgm(const std::string& iCue, float iFade, bool iLoop, int iPosition) {
  mPlaying = iCue;
  SoundManager::Inst().PlayBgm(iCue, iFade, iLoop, iPosition);
}

float SoundView::StopBgm(float iFade) { return SoundManager::Inst().StopBgm(iFade); }

// Asks the sound manager rather than `mPlaying`; the silent and recording views answer from
// `mPlaying`, since they start no music.
const std::string& SoundView::PlayingBgm() const { return SoundManager::Inst().PlayingBgm(); }

void SoundView::PlayEnv(const std::string& iCue, float iVolume) { SoundManager::Inst().PlayEnv(iCue, iVolume); }
void SoundView::StopEnv(float iFade) { SoundManager::Inst().StopEnv(iFade); }
void SoundView::PlaySe(const std::string& iCue) { SoundManager::Inst().PlaySe(iCue); }

FlowPresentation FlowPresentation::Default() { return DefaultsOf(GameContext::Current()); }

// The reference leads to the context's cached set, which a later call may rewrite in place. A
// copied member pointer is not updated when its token ends.
FlowPresentation& FlowPresentation::Current() {
  // Read on every call a driver makes: composed again only when a set or a context came or went.
  ComposedPresentation& c = GameContext::Current().Get<ComposedPresentation>();
  const PresentationSerials& serials = Serials();
  const unsigned long long living = GameContext::LivingSerial();
  if (!c.composed || c.living != living || c.changes != serials.changes) {
    c.set = Compose();
    c.living = living;
    c.changes = serials.changes;
    c.composed = true;
  }
  return c.set;
}

// Only the pointers are copied, so the views in the set must outlive the token.
PresentationToken FlowPresentation::Install(const FlowPresentation& iSet) {
  PresentationSerials& serials = Serials();
  GameContext& context = GameContext::Current();
  const unsigned long long id = serials.nextId++;
  context.Get<PresentationLayers>().layers.push_back({id, iSet});
  // Moves the shared counter so that every context composes again at its next Current call, not
  // just this one.
  ++serials.changes;
  return PresentationToken(&context, id);
}

PresentationToken& PresentationToken::operator=(PresentationToken&& o) noexcept {
  if (this != &o) {
    // Ends the set this token held before taking over the other. The self-check above matters
    // here: without it, assigning a token to itself would remove its own set.
    Reset();
    context_ = o.context_;
    id_ = o.id_;
    // The source gives up its number, so its destructor leaves the moved set in place.
    o.id_ = 0;
  }
  return *this;
}

// Harmless to repeat: the number is cleared at the end, and a token without one returns at once.
void PresentationToken::Reset() {
  if (id_ == 0) return;
  // A context that went took its layers with it.
  if (GameContext::IsLiving(context_)) {
    if (PresentationLayers* ls = context_->Find<PresentationLayers>()) {
      // Searched by number, not popped from the back, because tokens may end in any order.
      std::erase_if(ls->layers, [this](const PresentationLayer& x) { return x.id == id_; });
    }
  }
  id_ = 0;
  ++Serials().changes;
}

// Sets sound alone; the null members let lower layers or the defaults show through.
FlowPresentation SilentPresentation::Set() { return {nullptr, nullptr, nullptr, this, nullptr, nullptr}; }

// One object serves as all six views, so the calls of every group land in a single list in call
// order.
FlowPresentation RecordingPresentation::Set() { return {this, this, this, this, this, this}; }

std::vector<std::string> RecordingPresentation::With(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    if (l.starts_with(prefix)) out.push_back(l);
  }
  return out;
}

// Compares whole lines, unlike With, which matches only their beginning.
int RecordingPresentation::Count(std::string_view line) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

int RecordingPresentation::Find(std::string_view line, int from) const {
  // A negative `from` counts as 0, and one past the end finds nothing. To step through repeats,
  // pass the last index found plus 1.
  for (int i = std::max(0, from); i < static_cast<int>(lines.size()); ++i) {
    if (lines[static_cast<size_t>(i)] == line) return i;
  }
  return -1;
}

void RecordingPresentation::Call(DirectorEvent e, Card::Type card) {
  std::string line = std::string("director:") + DirectorEventName(e);
  if (card != kNoCard) line += " " + EnumName(card);
  Add(std::move(line));
}

// The scale is left out of the line; a value of 12 on the mountain ends in " 12 mountain".
void RecordingPresentation::FloatingNumber(EffectiveType kind, int value, float, bool onMountain) {
  Add("effect:Number " + EnumName(kind) + " " + std::to_string(value) + (onMountain ? " mountain" : " climber"));
}

// Writes only what departs from a looping start without fade: cue "a" with fade 1.5, no loop and
// position 300 gives "sound:bgm a fade 1.5 once at 300", while no fade, loop and position 0 give
// "sound:bgm a".
void RecordingPresentation::PlayBgm(const std::string& iCue, float iFade, bool iLoop, int iPosition) {
  mPlaying = iCue;
  std::string line = "sound:bgm " + iCue;
  if (iFade > 0.0f) line += " fade " + Seconds(iFade);
  if (!iLoop) line += " once";
  if (iPosition > 0) line += " at " + std::to_string(iPosition);
  Add(std::move(line));
}

float RecordingPresentation::StopBgm(float iFade) {
  Add("sound:stopbgm " + Seconds(iFade));
  // No music really plays, so there is no position to resume from; `mPlaying` keeps the last cue.
  return 0.0f;
}

void RecordingPresentation::PlayEnv(const std::string& iCue, float iVolume) {
  Add("sound:env " + iCue + " " + Seconds(iVolume));
}

void RecordingPresentation::StopEnv(float iFade) { Add("sound:stopenv " + Seconds(iFade)); }

void RecordingPresentation::SetInterpolation(float t) { Add("camera:Interpolation " + Seconds(t)); }

void RecordingPresentation::HandDealt(const std::vector<Card::Type>& hand) { Add("stage:HandDealt " + Cards(hand)); }

void RecordingPresentation::HandSlotChanged(int slot, Card::Type card) {
  Add("stage:HandSlot " + std::to_string(slot) + " " + EnumName(card));
}

void RecordingPresentation::HandSlotAway(int slot, bool toTrash) {
  Add("stage:HandSlotAway " + std::to_string(slot) + (toTrash ? " trash" : " used"));
}

void RecordingPresentation::PenaltiesIntoDeck(const std::vector<Card::Type>& cards) {
  Add("stage:PenaltiesIntoDeck " + Cards(cards));
}

void RecordingPresentation::AutoGear(std::string_view what, AutoGearType type) {
  Add("stage:AutoGear " + std::string(what) + " " + EnumName(type));
}

}  // namespace alpenglow
