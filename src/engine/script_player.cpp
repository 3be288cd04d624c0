/*
 * Plays a queue of input commands into an InputState, as if a player were acting. The queue is
 * filled by the chainable methods or by Load, which parses a text script and builds each line
 * through those same methods. Advance runs commands until one of them asks for a pause, then
 * returns and picks up there on a later call. The two pause counters and the queue are all the
 * playback state.
 */
#include "engine/script_player.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/engine_log.h"
#include "engine/time_epsilon.h"

namespace alpenglow::engine {
namespace {

// The whole word must be a finite number: "1.5x", "inf" and an empty string fail. On failure `out`
// may still have been written.
bool ParseFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "1.5" fails because parsing stops at the dot, and a value too large for int fails too.
bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Runs of whitespace count as one separator, and the \r of a Windows line ending is dropped with
// them. A blank line gives no words.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

}  // namespace

ScriptPlayer& ScriptPlayer::Move(Vec2 point) {
  commands_.push_back({Command::Kind::Move, point});
  return *this;
}

// The move is queued first so that the press lands on the point. The frame wait puts whatever
// follows into a later Advance call.
ScriptPlayer& ScriptPlayer::Press(Vec2 point) {
  Move(point);
  commands_.push_back({Command::Kind::Press});
  return WaitFrames(1);
}

ScriptPlayer& ScriptPlayer::Release() {
  commands_.push_back({Command::Kind::Release});
  return WaitFrames(1);
}

ScriptPlayer& ScriptPlayer::Tap(Vec2 point) {
  Press(point);
  return Release();
}

ScriptPlayer& ScriptPlayer::Hold(Vec2 point, float seconds) {
  Move(point);
  // Queued directly, since going through Press would add a frame on top of the requested seconds.
  commands_.push_back({Command::Kind::Press});
  Wait(seconds);
  return Release();
}

ScriptPlayer& ScriptPlayer::PressKey(std::string_view key_name) {
  Command press{Command::Kind::KeyPress};
  press.key = KeyFromName(key_name);
  // Only a warning: the unknown key is queued all the same and takes its two frames. Script lines
  // with such a key are rejected earlier, in ParseLine.
  if (press.key == Key::Unknown) Log::Warning("script: unknown key " + std::string(key_name));
  Command release{Command::Kind::KeyRelease};
  release.key = press.key;
  commands_.push_back(press);
  WaitFrames(1);
  commands_.push_back(release);
  return WaitFrames(1);
}

ScriptPlayer& ScriptPlayer::PressPad(PadButton button) {
  Command press{Command::Kind::PadPress};
  press.button = button;
  Command release{Command::Kind::PadRelease};
  release.button = button;
  commands_.push_back(press);
  WaitFrames(1);
  commands_.push_back(release);
  return WaitFrames(1);
}

ScriptPlayer& ScriptPlayer::Type(std::string text) {
  Command c{Command::Kind::Text};
  c.text = std::move(text);
  commands_.push_back(std::move(c));
  return WaitFrames(1);
}

ScriptPlayer& ScriptPlayer::Wait(float seconds) {
  Command c{Command::Kind::Wait};
  c.seconds = seconds;
  commands_.push_back(c);
  return *this;
}

// Counts Advance calls: a wait of 3 reached in call 10 lets the next command run in call 13.
ScriptPlayer& ScriptPlayer::WaitFrames(int frames) {
  Command c{Command::Kind::Frames};
  c.frames = frames;
  commands_.push_back(c);
  return *this;
}

ScriptPlayer& ScriptPlayer::Call(std::function<void()> action) {
  Command c{Command::Kind::Call};
  c.action = std::move(action);
  commands_.push_back(std::move(c));
  return *this;
}

ScriptPlayer& ScriptPlayer::Quit() {
  commands_.push_back({Command::Kind::Quit});
  return *this;
}

// Set handlers before Load, which looks verbs up while parsing. Built-in forms are tried first,
// but a line that doesn't fit one still reaches a handler of that name: "tap start" goes to a
// handler called "tap".
void ScriptPlayer::SetVerb(std::string verb, VerbHandler handler) { verbs_[std::move(verb)] = std::move(handler); }

void ScriptPlayer::Clear() {
  commands_.clear();
  wait_left_ = 0.0f;
  frames_left_ = 0;
}

// `w` must hold at least one word. Commands are appended to `out` only when the line is
// understood.
bool ScriptPlayer::ParseLine(const std::vector<std::string>& w, std::vector<Command>& out) const {
  // Builds into a scratch player so the expansions (tap = press, frame, release) are shared.
  ScriptPlayer scratch;
  const std::string& verb = w[0];
  auto point = [&](size_t i, Vec2& p) { return w.size() > i + 1 && ParseFloat(w[i], p.x) && ParseFloat(w[i + 1], p.y); };
  Vec2 p;
  float secs = 0.0f;
  int n = 0;
  if (verb == "tap" && w.size() == 3 && point(1, p)) {
    scratch.Tap(p);
  } else if (verb == "hold" && w.size() == 4 && point(1, p) && ParseFloat(w[3], secs) && secs >= 0.0f) {
    scratch.Hold(p, secs);
  } else if (verb == "press" && w.size() == 3 && point(1, p)) {
    scratch.Press(p);
  } else if (verb == "move" && w.size() == 3 && point(1, p)) {
    scratch.Move(p);
  } else if (verb == "release" && w.size() == 1) {
    scratch.Release();
  } else if (verb == "key" && w.size() == 2 && KeyFromName(w[1]) != Key::Unknown) {
    scratch.PressKey(w[1]);
  } else if (verb == "pad" && w.size() == 2 && PadButtonFromName(w[1])) {
    scratch.PressPad(*PadButtonFromName(w[1]));
  } else if (verb == "wait" && w.size() == 2 && ParseFloat(w[1], secs) && secs >= 0.0f) {
    scratch.Wait(secs);
  } else if (verb == "frames" && w.size() == 2 && ParseInt(w[1], n) && n >= 0) {
    scratch.WaitFrames(n);
  } else if (verb == "text" && w.size() >= 2) {
    std::string joined = w[1];
    // Words are rejoined with single spaces, so wider gaps in the script are not kept.
    for (size_t i = 2; i < w.size(); ++i) joined += " " + w[i];
    scratch.Type(joined);
  } else if (verb == "quit" && w.size() == 1) {
    scratch.Quit();
  } else if (auto it = verbs_.find(verb); it != verbs_.end()) {
    VerbHandler handler = it->second;
    std::vector<std::string> args(w.begin() + 1, w.end());
    // Captures copies, because the handler runs when playback gets here, long after this line's
    // words are gone. Replacing the verb later doesn't change calls already parsed.
    scratch.Call([handler, args] { handler(args); });
  } else {
    if (verb == "pad") Log::Error("script: pad takes one button: a b x y start back left right up down lshoulder rshoulder");
    return false;
  }
  for (Command& c : scratch.commands_) out.push_back(std::move(c));
  return true;
}

bool ScriptPlayer::Load(std::string_view script_text) {
  // Collected apart from the queue, so a bad line leaves the queue as it was. On success the
  // script goes behind the commands already waiting.
  std::vector<Command> parsed;
  int line_number = 0;
  size_t start = 0;
  while (start <= script_text.size()) {
    size_t end = script_text.find('\n', start);
    if (end == std::string_view::npos) end = script_text.size();
    std::string_view line = script_text.substr(start, end - start);
    // Blank and comment lines count too, so the number in the error matches the text.
    ++line_number;
    // Cuts at the first # wherever it stands, so a text line cannot type that character.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string> words = SplitWords(line);
    if (!words.empty() && !ParseLine(words, parsed)) {
      Log::Error("script: line " + std::to_string(line_number) + " not understood: " + std::string(line));
      return false;
    }
    start = end + 1;
  }
  for (Command& c : parsed) commands_.push_back(std::move(c));
  return true;
}

void ScriptPlayer::Advance(float frame_delta, InputState& input) {
  // At most one of the two counters is running, as the loop below returns as soon as it sets
  // either. When a pause ends, this same call goes on to the next commands.
  if (frames_left_ > 0) {
    if (--frames_left_ > 0) return;
  }
  if (wait_left_ > 0.0f) {
    wait_left_ -= frame_delta;
    // The tolerance keeps rounding from costing an extra frame. Overshoot is dropped: a 0.5 s wait
    // at 0.2 s per frame ends in the third call, and the spare 0.1 s doesn't shorten the next
    // wait.
    if (wait_left_ > kTimeEpsilon) return;
    wait_left_ = 0.0f;
  }
  while (!commands_.empty()) {
    Command c = std::move(commands_.front());
    // Removed before it runs, because an action may queue more commands or clear this player.
    commands_.pop_front();
    switch (c.kind) {
      case Command::Kind::Move: input.MovePointer(c.point); break;
      case Command::Kind::Press: input.PressPointer(); break;
      case Command::Kind::Release: input.ReleasePointer(); break;
      case Command::Kind::KeyPress: input.PressKey(c.key); break;
      case Command::Kind::KeyRelease: input.ReleaseKey(c.key); break;
      case Command::Kind::PadPress: input.PressPadButton(c.button, kScriptPad); break;
      case Command::Kind::PadRelease: input.ReleasePadButton(c.button); break;
      case Command::Kind::Text: input.AddText(c.text); break;
      case Command::Kind::Quit: input.RequestQuit(); break;
      case Command::Kind::Call:
        if (c.action) c.action();
        break;
      case Command::Kind::Wait:
        if (c.seconds > kTimeEpsilon) {
          // Counting starts with the next call's delta; the current frame's time is not charged.
          wait_left_ = c.seconds;
          return;
        }
        break;
      case Command::Kind::Frames:
        if (c.frames > 0) {
          frames_left_ = c.frames;
          return;
        }
        break;
    }
  }
}

}  // namespace alpenglow::engine
