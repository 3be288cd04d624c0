#include "app/game_script.h"

#include <sstream>

#include "core/log.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/reference_screen.h"
#include "engine/world.h"
#include "sim/sim_answer.h"
#include "sim/sim_bot.h"
#include "progress/public_data.h"
#include "data/card_names.h"
#include "data/enum_info.h"
#include "ui/ui_button.h"
#include "ui/ui_card_button.h"

namespace alpenglow {
namespace {

bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

}  // namespace

GameScript::GameScript() = default;
GameScript::~GameScript() = default;

bool GameScript::Load(std::string_view text, std::string& error) {
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const size_t hash = raw.find('#');
    const std::string body = hash == std::string::npos ? raw : raw.substr(0, hash);
    std::istringstream words(body);
    Line line{number, {}, body};
    for (std::string w; words >> w;) line.words.push_back(w);
    if (line.words.empty()) continue;
    const std::string& verb = line.words[0];
    const size_t n = line.words.size();
    if (verb == "bot") {
      const std::string& what = n > 1 ? line.words[1] : "";
      if (n < 2 || (what != "off" && what != "pages" && !MakeSimBot(what)) || (n > 2 && !IsNumber(line.words[2]))) {
        error = "line " + std::to_string(number) + ": \"bot\" needs greedy, random, pages or off (and seconds)";
        return false;
      }
      lines_.push_back(std::move(line));
      continue;
    }
    const bool ours = verb == "scene" || verb == "element" || verb == "screenshot" ||
                      (verb == "tap" && n == 2 && !IsNumber(line.words[1]));
    if (ours && n < 2) {
      error = "line " + std::to_string(number) + ": \"" + verb + "\" needs a name";
      return false;
    }
    if (!ours) {
      // Let the engine judge its own steps now, so a typo fails before anything runs.
      engine::ScriptPlayer probe;
      if (!probe.Load(body)) {
        error = "line " + std::to_string(number) + ": cannot read \"" + body + "\"";
        return false;
      }
    }
    lines_.push_back(std::move(line));
  }
  return true;
}

engine::GameObject* GameScript::FindElement(engine::World& world, const std::string& name) {
  // Only what a player could tap: on screen, and for buttons, usable.
  auto on_screen = [](const engine::GameObject& o) {
    const engine::Vec2 c = o.WorldRect().Center();
    return engine::kReferenceScreen.Contains(c);
  };
  // "HandCard:FWalk": the card of that kind among the cards named HandCard0, HandCard1... (the
  // slot a card lands in depends on the shuffle).
  if (const size_t colon = name.find(':'); colon != std::string::npos) {
    const std::string prefix = name.substr(0, colon), card = name.substr(colon + 1);
    for (UICardButton* c : world.FindObjectsOfType<UICardButton>()) {
      engine::GameObject& o = c->object();
      if (o.name().rfind(prefix, 0) == 0 && EnumName(c->CardType()) == card && on_screen(o)) return &o;
    }
    return nullptr;
  }
  if (engine::GameObject* o = world.Find(name); o != nullptr && on_screen(*o)) {
    UIButton* b = o->GetComponent<UIButton>();
    if (b == nullptr || b->interactable()) return o;
  }
  for (UIButton* b : world.FindObjectsOfType<UIButton>()) {
    if (b->text_key() == name && b->interactable() && on_screen(b->object())) return &b->object();
  }
  return nullptr;
}

bool GameScript::Waiting(engine::App& app) {
  engine::World& world = app.world();
  bool done = false;
  if (wait_kind_ == "scene") {
    const engine::SceneInfo* active = world.scenes().active();
    done = active != nullptr && active->name == wait_name_ && !world.scenes().has_pending();
  } else if (wait_kind_ == "element") {
    // Ready to be tapped: found and standing still since the last look (a window that is still
    // opening moves its buttons, and a tap then misses).
    engine::GameObject* o = FindElement(world, wait_name_);
    const engine::Rect rect = o != nullptr ? o->WorldRect() : engine::Rect{};
    const bool still = o != nullptr && o == wait_seen_.Get() && rect.x == wait_rect_.x && rect.y == wait_rect_.y &&
                       rect.w == wait_rect_.w && rect.h == wait_rect_.h;
    wait_seen_ = o != nullptr ? o->handle() : engine::Handle<engine::GameObject>{};
    wait_rect_ = rect;
    done = still;
  }
  if (done) {
    waiting_ = false;
    return false;
  }
  if (world.time().time > wait_until_) {
    failed_ = true;
    failure_ = "script: gave up waiting for " + wait_kind_ + " \"" + wait_name_ + "\"";
    Log::Error(failure_);
    waiting_ = false;
    next_ = lines_.size();
  }
  return true;
}

void GameScript::RunBot(engine::App& app) {
  if (!answerer_) return;
  const double now = app.world().time().time;
  if (now < bot_next_) return;
  if (bot_pages_only_ ? answerer_->AnswerPages() : answerer_->Answer()) bot_next_ = now + bot_pause_;
}

void GameScript::BeforeFrame(engine::App& app) {
  if (failed_) return;
  // The wait is judged before the bot moves, so a step waiting for a window gets to see it (and
  // turn the bot off) before the bot answers it.
  if (waiting_ && Waiting(app)) {
    // Once the awaited element is there, the bot leaves it alone while it settles.
    if (wait_kind_ != "element" || wait_seen_.Get() == nullptr) RunBot(app);
    return;
  }
  StepUntilWait(app);
  RunBot(app);
}

void GameScript::StepUntilWait(engine::App& app) {
  while (next_ < lines_.size() && app.script().finished()) {
    const Line& line = lines_[next_++];
    const std::string& verb = line.words[0];
    if (verb == "scene" || verb == "element") {
      waiting_ = true;
      wait_kind_ = verb;
      wait_name_ = line.words[1];
      const double limit = line.words.size() > 2 && IsNumber(line.words[2]) ? std::stod(line.words[2]) : 30.0;
      wait_until_ = app.world().time().time + limit;
      wait_seen_ = {};
      if (Waiting(app)) return;
      continue;
    }
    if (verb == "tap" && line.words.size() == 2 && !IsNumber(line.words[1])) {
      engine::GameObject* o = FindElement(app.world(), line.words[1]);
      if (o == nullptr) {
        failed_ = true;
        failure_ = "script line " + std::to_string(line.number) + ": no element \"" + line.words[1] + "\" to tap";
        Log::Error(failure_);
        next_ = lines_.size();
        return;
      }
      app.script().Tap(o->WorldRect().Center());
      return;  // the tap takes two frames; go on after it
    }
    if (verb == "bot") {
      answerer_.reset();
      bot_pages_only_ = line.words[1] == "pages";
      bot_ = line.words[1] == "off" ? nullptr : MakeSimBot(bot_pages_only_ ? "greedy" : line.words[1]);
      PublicData* pd = PublicData::Inst();
      if (bot_ && pd != nullptr) {
        answerer_ = std::make_unique<SimAnswerer>(*pd, *bot_, 1);
        bot_pause_ = line.words.size() > 2 ? std::stod(line.words[2]) : 0.5;
        bot_next_ = app.world().time().time + bot_pause_;
      }
      continue;
    }
    if (verb == "screenshot") {
      const std::string path = line.words[1];
      app.RequestScreenshot(path, [path](bool ok) {
        if (!ok) Log::Warning("screenshot not written (no window?): " + path);
      });
      // The picture is of this frame: the next step (a key, a tap) waits for the frame after it,
      // or the picture would already show what that step did. Pictures in a row share the frame.
      if (next_ < lines_.size() && lines_[next_].words[0] != "screenshot") return;
      continue;
    }
    app.script().Load(line.text);
  }
}

}  // namespace alpenglow
