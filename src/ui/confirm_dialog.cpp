/*
 * Runs a modal choice as a small state machine: Open scales the window up, Wait takes keys,
 * WaitConfirm watches a second dialog, and Close scales the window down before destroying the
 * object. The creators go through CreateIn, which gets a bare root from a template or builds one,
 * and Setup then adds the backdrop, window and buttons. A choice reaches Decide or Cancel, which
 * record the result before StartClose. Dialogs of one context share a list, joined in Setup and
 * left in OnDestroy, that settles which of them hears the keyboard.
 */
#include "ui/confirm_dialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/db.h"
#include "engine/draw_context.h"
#include "engine/easing.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/live_view.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "shell/util.h"
#include "ui/binder.h"
#include "ui/ui_button.h"
#include "ui/ui_style.h"
#include "ui/window_panel.h"

namespace alpenglow {
namespace {

constexpr engine::Vec2 kWindowSize{1000.0f, 460.0f};
constexpr float kButtonY = 140.0f;  // below the window's centre
constexpr engine::Vec2 kButtonSize{340.0f, 100.0f};

// Every dialog alive in a context, oldest first: only the newest takes keys.
struct OpenConfirmDialogs {
  std::vector<engine::Handle<UIConfirmDialog>> dialogs;
};
std::vector<engine::Handle<UIConfirmDialog>>& OpenDialogs(engine::World& w) {
  return w.context().Get<OpenConfirmDialogs>().dialogs;
}

// The window panel with the title and the optional body text.
class DialogWindow : public engine::Component {
 public:
  // The dialog is held by handle, so Draw can skip the frame once the dialog is gone instead of
  // following a dead pointer.
  explicit DialogWindow(UIConfirmDialog& d) : dialog_(d.HandleAs<UIConfirmDialog>()) {}
  std::string body;
  void Draw(engine::DrawContext& c) override {
    UIConfirmDialog* d = dialog_.Get();
    if (d == nullptr) return;
    const engine::Rect r = object().WorldRect();
    // The window starts at scale zero and shrinks back to it, so there are frames with practically
    // no area to draw.
    if (r.w < 2.0f || r.h < 2.0f) return;
    // Drawing works from the scaled world rectangle, so corner radius and text sizes are scaled by
    // its height as well: at 230 of 460 the radius is 14 instead of 28.
    c.renderer.FillRoundedRect({r.x, r.y + 10.0f, r.w, r.h}, 28.0f * r.h / kWindowSize.y, engine::Color{0, 0, 0, 70}.Faded(c.alpha));
    c.renderer.FillRoundedRect(r, 28.0f * r.h / kWindowSize.y, ui_style::kPanel.Faded(c.alpha));
    c.renderer.DrawRoundedRect(r, 28.0f * r.h / kWindowSize.y, ui_style::kPanelEdge.Faded(c.alpha), 4.0f);
    if (c.text == nullptr || r.h < kWindowSize.y * 0.6f) return;  // text only once the window is open enough
    const float scale = r.h / kWindowSize.y;
    engine::TextDrawOptions opt;
    opt.size = static_cast<int>(ui_style::kTitleSize * scale);
    opt.color = ui_style::kInk;
    opt.alpha = c.alpha;
    opt.max_width = r.w - 120.0f * scale;
    opt.align = engine::TextAlign::Center;
    opt.pivot = {0.5f, 0.5f};
    // Without buttons the title sits lower, at 0.42 of the height instead of 0.33, as no room is
    // needed beneath it.
    const bool has_buttons = d->yes_button() != nullptr || d->no_button() != nullptr;
    const float title_y = r.y + r.h * (has_buttons ? 0.33f : 0.42f);
    c.text->Draw(c.renderer, DB::Text(d->title_key()), {r.x + r.w * 0.5f, title_y}, opt);
    if (!body.empty()) {
      opt.size = static_cast<int>(ui_style::kBodySize * 0.8f * scale);
      c.text->Draw(c.renderer, body, {r.x + r.w * 0.5f, title_y + 80.0f * scale}, opt);
    }
  }

 private:
  engine::Handle<UIConfirmDialog> dialog_;
};

// OutBack overshoots its end value before settling, so the window is briefly larger than full
// size. Clamping the time makes a long frame land on exactly the final scale.
float ScaleOpen(float t) { return engine::EaseValue(engine::Ease::OutBack, std::clamp(t, 0.0f, 1.0f)); }
float ScaleClose(float t) { return 1.0f - engine::EaseValue(engine::Ease::InQuad, std::clamp(t, 0.0f, 1.0f)); }

// Serves both as the registered template and as the fallback in CreateIn. It makes only the root,
// because the children depend on the texts that Setup receives.
engine::GameObject* BuildDialog(engine::World& w, engine::GameObject* parent) {
  engine::GameObject& root = w.CreateObject("UI_ConfirmDialog", parent);
  root.SetSize(engine::kReferenceSize);
  root.AddComponent<Binder>();
  root.AddComponent<UIConfirmDialog>();
  return &root;
}

}  // namespace

void UIConfirmDialog::RegisterTemplate(engine::World& world) {
  if (world.services().resources != nullptr) world.services().resources->RegisterTemplate(kTemplatePath, BuildDialog);
}

UIConfirmDialog* UIConfirmDialog::Inst() { return engine::LiveView<UIConfirmDialog>(); }

UIConfirmDialog* UIConfirmDialog::Create(const std::string& iTitle, const std::string& iYes, const std::string& iNo) {
  return CreateIn(Util::GetModalRoot(), iTitle, iYes, iNo);
}

UIConfirmDialog* UIConfirmDialog::CreateDetached(const std::string& iTitle, const std::string& iYes,
                                                 const std::string& iNo) {
  UIConfirmDialog* d = CreateIn(nullptr, iTitle, iYes, iNo);
  if (d != nullptr) {
    // CreateIn has already given a parentless dialog order 50000; this later call raises a
    // detached one above those.
    d->object().SetDrawOrder(70000);
    d->world().MarkPersistent(&d->object());
  }
  return d;
}

// Returns null only when there is no world. A template registered under this path must put a
// UIConfirmDialog on its root, since the component is used directly for Setup.
UIConfirmDialog* UIConfirmDialog::CreateIn(engine::GameObject* parent, const std::string& iTitle,
                                           const std::string& iYes, const std::string& iNo) {
  engine::World* world = Util::World();
  if (world == nullptr) return nullptr;
  engine::GameObject* root = nullptr;
  if (world->services().resources != nullptr && world->services().resources->HasTemplate(kTemplatePath)) {
    root = world->services().resources->Instantiate(kTemplatePath, *world, parent);
  }
  if (root == nullptr) root = BuildDialog(*world, parent);
  if (parent == nullptr) root->SetDrawOrder(50000);
  UIConfirmDialog* d = root->GetComponent<UIConfirmDialog>();
  d->Setup(iTitle, iYes, iNo);
  return d;
}

// Runs once for each dialog, as it creates the child objects anew. The window must exist before
// the buttons, which are its children.
void UIConfirmDialog::Setup(const std::string& iTitle, const std::string& iYes, const std::string& iNo) {
  engine::World& w = world();
  SelectedResult = Result::Cancel;
  title_ = iTitle;

  engine::GameObject& filter = w.CreateObject("Filter", &object());
  filter.SetSize(engine::kReferenceSize);
  filter.SetHitTarget(true);
  filter.AddComponent<ModalBackdrop>();
  filter_object_ = filter.handle();
  filter.SetActive(filter_);

  engine::GameObject& window = w.CreateObject("Window", &object());
  window.SetLocalPosition(engine::kReferenceCentre);
  window.SetSize(kWindowSize);
  window.SetPivot({0.5f, 0.5f});
  window.SetHitTarget(true);
  // Zero scale until the first Update keeps the window from flashing up at full size.
  window.SetLocalScale(0.0f);
  window.AddComponent<DialogWindow>(*this);
  window_ = window.handle();

  // A key made only of spaces or tabs hides its button just as an empty one does.
  const bool yes = !iYes.empty() && iYes.find_first_not_of(" \t") != std::string::npos;
  const bool no = !iNo.empty() && iNo.find_first_not_of(" \t") != std::string::npos;
  // Two buttons stand 210.8 to either side of the centre, which leaves a gap of 81.6 between
  // widths of 340. A lone button is centred.
  const float yes_x = no ? -kButtonSize.x * 0.62f : 0.0f;
  const float no_x = yes ? kButtonSize.x * 0.62f : 0.0f;
  // Buttons sit relative to the window's centre, so they follow its scale.
  if (yes) {
    UIButton& b = UIButton::Create(window, "ButtonYes", iYes, {yes_x, kButtonY},
                                   kButtonSize, [this] { DecideYes(); });
    yes_ = b.HandleAs<UIButton>();
  }
  if (no) {
    UIButton& b = UIButton::Create(window, "ButtonNo", iNo, {no_x, kButtonY},
                                   kButtonSize, [this] { DecideNo(); });
    b.SetColors({112, 104, 120, 255}, {136, 128, 146, 255});
    no_ = b.HandleAs<UIButton>();
  }
  SetShowWaitIcon(show_wait_icon_);
  SetState(State::Open);
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  // Appending keeps the list in order of creation, which IsTopmost relies on when it searches from
  // the back.
  OpenDialogs(world()).push_back(HandleAs<UIConfirmDialog>());
}

UIButton* UIConfirmDialog::yes_button() const { return yes_.Get(); }
UIButton* UIConfirmDialog::no_button() const { return no_.Get(); }

void UIConfirmDialog::SetFilter(bool b) {
  filter_ = b;
  if (engine::GameObject* f = filter_object_.Get()) f->SetActive(b);
}

void UIConfirmDialog::SetShowWaitIcon(bool b) { show_wait_icon_ = b; }

// Each state counts its time from zero; the opening and closing scales are computed from this
// counter, so states should change through here.
void UIConfirmDialog::SetState(State iState) {
  state_ = iState;
  elapsed_ = 0.0f;
}

// Clicks are accepted while the window is still opening, but not once it closes or waits for the
// second dialog, so a double click decides once. The result is set first so that the action can
// read it, and the action runs ahead of any second confirmation.
void UIConfirmDialog::Decide(Result result, const std::function<void()>& action) {
  if (state_ == State::Close || state_ == State::WaitConfirm) return;
  SelectedResult = result;
  if (action) action();
  if (NeedConfirm) {
    SetState(State::WaitConfirm);
    UIConfirmDialog* second = Create();
    // If no second dialog could be made, confirm_ holds nothing and the next Update returns this
    // one to Wait.
    if (second != nullptr) {
      second->CanCancel = false;
      confirm_ = second->HandleAs<UIConfirmDialog>();
    }
    return;
  }
  StartClose();
}

void UIConfirmDialog::DecideYes() { Decide(Result::Yes, CallBackYes); }
void UIConfirmDialog::DecideNo() { Decide(Result::No, CallBackNo); }

// Runs neither callback; the caller learns of it from SelectedResult and IsDone.
void UIConfirmDialog::Cancel() {
  if (!CanCancel || state_ == State::Close) return;
  SelectedResult = Result::Cancel;
  StartClose();
}

// IsDone turns true when closing begins, not when it ends, so a watcher can act on the answer
// while the window is still shrinking.
void UIConfirmDialog::StartClose() {
  SetState(State::Close);
  IsDone = true;
}

void UIConfirmDialog::Done() {
  engine::ReleaseLiveView(*this);
  world().Destroy(&object());
}

// Handles of destroyed dialogs are passed over, so the newest one still alive counts as the top.
bool UIConfirmDialog::IsTopmost() const {
  auto& open = OpenDialogs(world());
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (UIConfirmDialog* d = it->Get()) return d == this;
  }
  return false;
}

void UIConfirmDialog::Update() {
  elapsed_ += time().delta;
  engine::GameObject* window = window_.Get();
  switch (state_) {
    case State::Open:
      if (window) window->SetLocalScale(ScaleOpen(elapsed_ / ScaleOpenTime));
      if (elapsed_ >= ScaleOpenTime) SetState(State::Wait);
      break;
    case State::Wait:
      if (window) window->SetLocalScale(1.0f);
      break;
    case State::WaitConfirm: {
      UIConfirmDialog* second = confirm_.Get();
      // A second dialog answered with "No" is done and in Close, so this one goes back to Wait and
      // forgets it. With "Yes" this one closes too. A second dialog that vanished counts as
      // refused.
      if (second == nullptr || second->IsDone) {
        const bool yes = second != nullptr && second->SelectedResult == Result::Yes;
        if (yes) {
          StartClose();
        } else if (second == nullptr || second->state() == State::Close) {
          SetState(State::Wait);  // back to the choice; the result stays as it was
        }
        if (second == nullptr || yes || second->state() == State::Close) confirm_ = {};
      }
      break;
    }
    case State::Close:
      if (window) window->SetLocalScale(ScaleClose(elapsed_ / ScaleCloseTime));
      if (elapsed_ >= ScaleCloseTime) Done();
      // Returning here keeps a closing dialog, possibly just destroyed by Done, from reading keys
      // below.
      return;
  }
  // Keys go to the newest dialog only, and only while it waits for a choice.
  if (state_ == State::Wait && IsTopmost()) {
    const engine::InputState& in = input();
    // The key goes through the button's own Click rather than DecideYes, and does nothing when the
    // dialog has no yes button.
    if ((in.key_down("Return") || in.key_down("Space") || in.key_down("KeypadEnter")) && yes_.Get()) {
      yes_.Get()->Click();
    } else if (in.key_down("Escape")) {
      Cancel();
    }
  }
}

void UIConfirmDialog::OnDestroy() {
  auto& open = OpenDialogs(world());
  // Entries whose dialog is already gone are swept out together with this one.
  open.erase(std::remove_if(open.begin(), open.end(),
                            [this](const engine::Handle<UIConfirmDialog>& h) { return h.Get() == nullptr || h.Get() == this; }),
             open.end());
}

void UIConfirmDialog::Draw(engine::DrawContext& c) {
  if (!show_wait_icon_) return;
  engine::GameObject* window = window_.Get();
  if (window == nullptr) return;
  const engine::Rect r = window->WorldRect();
  if (r.h < kWindowSize.y * 0.6f) return;
  // The wait icon: three dots climbing a slope, one after another.
  const float t = static_cast<float>(time().time);
  for (int i = 0; i < 3; ++i) {
    // Each dot runs the same cycle of two thirds of a second, shifted by about a third of it. The
    // sine lifts it by up to 18 pixels at phase 0.5 and brings it back to the line at the end.
    const float phase = std::fmod(t * 1.5f + i * 0.33f, 1.0f);
    const float lift = std::sin(phase * 3.14159f) * 18.0f;
    c.renderer.FillCircle({r.x + r.w * 0.5f - 60.0f + i * 60.0f, r.y + r.h * 0.62f - lift}, 14.0f,
                          ui_style::kAccent.Faded(c.alpha));
  }
  // The progress line belongs to the wait icon: with the icon off, Draw has returned before
  // reaching it.
  if (!progress_ || c.text == nullptr) return;
  int done = 0, total = 0;
  float fraction = 0.0f;
  // The source is asked on each draw, and the zeros set above stand for whatever it leaves
  // untouched.
  progress_(done, total, fraction);
  engine::TextDrawOptions opt;
  opt.size = 30;
  opt.color = ui_style::kInk;
  opt.alpha = c.alpha;
  opt.pivot = {0.5f, 0.5f};
  c.text->Draw(c.renderer, std::to_string(done) + " / " + std::to_string(total), {r.x + r.w * 0.5f, r.y + r.h * 0.78f}, opt);
  const engine::Rect bar{r.x + r.w * 0.2f, r.y + r.h * 0.86f, r.w * 0.6f, 14.0f};
  c.renderer.FillRoundedRect(bar, 7.0f, engine::Color{210, 204, 196, 255}.Faded(c.alpha));
  c.renderer.FillRoundedRect({bar.x, bar.y, bar.w * std::clamp(fraction, 0.0f, 1.0f), bar.h}, 7.0f,
                             ui_style::kAccent.Faded(c.alpha));
}

}  // namespace alpenglow
