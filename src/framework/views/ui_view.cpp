/*
 * Keeps one current full screen and a stack of the screens to go back to. Opening by type loads
 * the template, lets the registry find or make the instance, closes the current screen and opens
 * the new one. A transition wraps that switch in the flash panel.
 */
#include "framework/views/ui_view.h"

#include "engine/core/per_run.h"
#include "framework/overlays/flash_panel_mediator.h"
#include "framework/views/view_registry.h"

namespace {

struct ScreenState {
  ViewRegistry screens{ObjectID::ScreenHolder};
  std::vector<Ref<UIViewBase>> historyView;
  Ref<UIViewBase> currentScreen;
};

ScreenState& State() { return PerRun<ScreenState>(); }

}  // namespace

ScreenData& UIViewBase::GetScreenData() { return PerRun<ScreenData>(); }

UIViewBase* UIViewBase::CurrentScreen() { return State().currentScreen.Get(); }

void UIViewBase::OpenView(UIViewBase& view, bool remember, bool isUseTransition) {
  const Ref<UIViewBase> previous = State().currentScreen;
  if (previous && remember) State().historyView.push_back(previous);
  // The switch may run later, behind the flash, so it holds references and tests them again in
  // case a view has been destroyed by then.
  const auto switchOver = [previous, next = Ref(view)] {
    if (previous) previous->Close();
    if (next) next->Open();
  };
  if (isUseTransition) {
    // The condition is true from the start because the view exists already and nothing has to
    // load.
    FlashPanelMediator::OpenWithPredicate([] { return true; }, switchOver);
  } else {
    switchOver();
  }
  State().currentScreen = view;
}

void UIViewBase::ShowLast(bool isUseTransition) {
  auto& history = State().historyView;
  // Remembered screens may have been destroyed since; their empty references must go before the
  // last one is dereferenced.
  std::erase_if(history, [](const Ref<UIViewBase>& screen) { return !screen; });
  if (history.empty()) return;
  UIViewBase& last = *history.back();
  history.pop_back();
  // The screen being left is not remembered. With A and B in the history and C shown, going back
  // twice shows B, then A.
  OpenView(last, false, isUseTransition);
}

void UIViewBase::OpenScreenWithInstance(const std::type_info& type, UIViewBase& ins,
                                        bool remember) {
  if (IsCurrent(type)) return;
  if (UIViewBase* current = CurrentScreen()) {
    if (remember) State().historyView.push_back(current);
    // `OnClose` is called directly because `Close` would also play the close sound.
    current->OnClose(nullptr);
  }
  ins.Open();
  State().currentScreen = ins;
}

void UIViewBase::OpenScreenByTypeAsync(const std::type_info& type, bool remember) {
  OpenByType(type, nullptr, remember);
}

void UIViewBase::PreloadAsyncView(const std::type_info& type) {
  GetScreenData().GetScreenAsync(type);
}

void UIViewBase::OnOpen() {
  ShowInFront();
  UIBaseView::OnOpen();
  // This also covers a direct `Open()`, which goes through none of the static functions.
  State().currentScreen = this;
}

void UIViewBase::OnClose(std::function<void()> onComplete) {
  OnStop();
  ReverseAndHide(std::move(onComplete));
}

bool UIViewBase::IsCurrent(const std::type_info& type) {
  const UIViewBase* current = CurrentScreen();
  // The dynamic type must match exactly; a class derived from the requested one does not count.
  return current && typeid(*current) == type;
}

UIViewBase* UIViewBase::FindByType(const std::type_info& type) {
  return static_cast<UIViewBase*>(State().screens.Find(type));
}

void UIViewBase::OpenByType(const std::type_info& type, OpenCallback onComplete, bool remember) {
  // `type` can be captured by reference although the load may finish later, since `type_info`
  // objects last until the program ends.
  const auto open = [&type, onComplete = std::move(onComplete), remember](UIBaseView& view) {
    auto& screen = static_cast<UIViewBase&>(view);
    OpenScreenWithInstance(type, screen, remember);
    if (onComplete) onComplete(screen);
  };
  State().screens.Request(type, GetScreenData().GetScreenAsync(type), open);
}

void UIViewBase::OpenBehindFlash(const std::type_info& type, OpenCallback onComplete,
                                 bool remember) {
  // A screen that cannot be loaded would keep the cover up for ever.
  if (!GetScreenData().GetScreenAsync(type).IsValid()) return;
  FlashPanelMediator::OpenWithPredicate(
      [&type] { return IsCurrent(type); },
      [&type, onComplete, remember] { OpenByType(type, onComplete, remember); });
}
