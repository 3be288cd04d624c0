#pragma once
// The modal confirmation dialog: a title, up to two buttons, an optional second confirmation
// ("Confirm" with "Ok"/"Wait") and an optional wait icon with a progress line. A button's action
// runs before the dialog starts closing. Texts are text-table keys in the current language.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace alpenglow {

class UIButton;

class UIConfirmDialog : public engine::Component {
 public:
  enum class Result { Cancel = 0, Yes = 1, No = 2 };
  enum class State { Open = 0, Wait = 1, WaitConfirm = 2, Close = 3 };

  static constexpr const char* kTemplatePath = "UI/Prefabs/UI_ConfirmDialog";
  static constexpr float ScaleOpenTime = 0.22f;
  static constexpr float ScaleCloseTime = 0.14f;

  // All creators place the dialog under the modal root (or a root of its own when the scene has
  // none) and set it up. Keys "" hide a button.
  static UIConfirmDialog* Create(const std::string& iTitle, const std::string& iYes, const std::string& iNo);
  static UIConfirmDialog* Create(const std::string& iTitle) { return Create(iTitle, "Ok", "Wait"); }
  static UIConfirmDialog* Create() { return Create("Confirm", "Ok", "Wait"); }
  static UIConfirmDialog* CreateOneButton(const std::string& iTitle, const std::string& iOk) {
    return Create(iTitle, iOk, "");
  }
  static UIConfirmDialog* CreateNoButton(const std::string& iTitle) { return Create(iTitle, "", ""); }
  // A dialog that belongs to no scene: drawn above everything and kept across scene changes.
  static UIConfirmDialog* CreateDetached(const std::string& iTitle, const std::string& iYes, const std::string& iNo);
  static void RegisterTemplate(engine::World& world);
  // The dialog last set up (null once it is gone).
  static UIConfirmDialog* Inst();

  // A text shown under the title as it is (not a key), e.g. a file name.
  void SetBody(std::string body) { body_ = std::move(body); }
  void SetFilter(bool b);
  void SetShowWaitIcon(bool b);
  // Where the progress line reads its numbers: done count, total, fraction of the current file.
  void SetProgressSource(std::function<void(int&, int&, float&)> source) { progress_ = std::move(source); }
  void SetState(State iState);
  void DecideYes();
  void DecideNo();
  void Cancel();
  void Done();

  bool CanCancel = false;
  bool NeedConfirm = false;
  std::function<void()> CallBackYes;
  std::function<void()> CallBackNo;
  Result SelectedResult = Result::Cancel;
  bool IsDone = false;

  State state() const { return state_; }
  const std::string& title_key() const { return title_; }
  UIButton* yes_button() const;
  UIButton* no_button() const;
  UIConfirmDialog* confirm() const { return confirm_.Get(); }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  static UIConfirmDialog* CreateIn(engine::GameObject* parent, const std::string& iTitle, const std::string& iYes,
                                   const std::string& iNo);
  void Setup(const std::string& iTitle, const std::string& iYes, const std::string& iNo);
  void Decide(Result result, const std::function<void()>& action);
  void StartClose();
  bool IsTopmost() const;

  std::string title_;
  std::string body_;
  State state_ = State::Open;
  float elapsed_ = 0.0f;
  bool show_wait_icon_ = false;
  bool filter_ = true;
  engine::Handle<UIConfirmDialog> confirm_;
  engine::Handle<engine::GameObject> window_;
  engine::Handle<engine::GameObject> filter_object_;
  engine::Handle<UIButton> yes_;
  engine::Handle<UIButton> no_;
  std::function<void(int&, int&, float&)> progress_;
};

}  // namespace alpenglow
