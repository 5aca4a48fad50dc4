/*
 * Opens popups by class and keeps them from piling up. A request by type goes to the registry,
 * which finds or makes the instance; that instance then closes its shown rivals and opens in
 * front.
 */
#include "framework/views/ui_popup.h"

#include "engine/core/per_run.h"
#include "engine/ui/canvas_group.h"
#include "framework/views/view_registry.h"

namespace {

struct PopupRegistry : ViewRegistry {
  PopupRegistry() : ViewRegistry(ObjectID::PopupHolder) {}
};

ViewRegistry& Popups() { return PerRun<PopupRegistry>(); }

}  // namespace

PopupData& UIPopupBase::GetPopupData() { return PerRun<PopupData>(); }

void UIPopupBase::CloseAllPopup() {
  for (const Ref<UIBaseView>& popup : Popups().Instances()) popup->Close();
}

void UIPopupBase::OpenPopupWithInstance(UIPopupBase& ins) {
  // `Instances` returns a copy of the list, so the loop does not walk the registry's own entries
  // while popups close.
  for (const Ref<UIBaseView>& view : Popups().Instances()) {
    auto& other = static_cast<UIPopupBase&>(*view);
    const bool isShown = other.GetNode().IsActiveInHierarchy();
    // When a popup of priority 10 opens, shown ones of 10 or 20 close and one of 5 stays open.
    if (&other != &ins && isShown && other.priority >= ins.priority) other.Close();
  }
  ins.Open();
}

void UIPopupBase::OnOpen() {
  SetInteractable(true);
  ShowInFront();
  UIBaseView::OnOpen();
}

void UIPopupBase::OnClose(std::function<void()> onComplete) {
  SetInteractable(false);
  ReverseAndHide(std::move(onComplete));
}

UIPopupBase* UIPopupBase::FindByType(const std::type_info& type) {
  return static_cast<UIPopupBase*>(Popups().Find(type));
}

void UIPopupBase::OpenByType(const std::type_info& type,
                             std::function<void(UIPopupBase&)> onComplete) {
  const auto open = [onComplete = std::move(onComplete)](UIBaseView& view) {
    // The cast relies on `PopupData::Add`, which accepts only classes derived from `UIPopupBase`.
    auto& popup = static_cast<UIPopupBase&>(view);
    OpenPopupWithInstance(popup);
    onComplete(popup);
  };
  Popups().Request(type, GetPopupData().GetPopupAsync(type), open);
}

void UIPopupBase::SetInteractable(bool isInteractable) {
  if (auto* group = GetNode().Get<CanvasGroup>()) group->interactable = isInteractable;
}
