/// The publisher's update popup. It lies above everything, in every scene, and speaks the device's
/// language where it can.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace quorix {

class QuorixPopupForceUpdate : public Component {
 public:
  static constexpr const char* ADDRESS = "QuorixPopupForceUpdate";
  static Template Layout();

  void ShowOkOnly() { ShowGroup(false); }
  void ShowOkCancel() { ShowGroup(true); }
  void UpdateUI();

  /// Opens the store page; the popup stays.
  void ButtonUpdate();
  void ButtonCancel();

  Ref<Node> groupOkCancel;
  Ref<Node> groupOk;
  Ref<Text> textTitle;
  Ref<Text> textUpdate;
  Ref<Text> textUpdate1;
  Ref<Text> textCancel;

 private:
  void Awake() override;
  void ShowGroup(bool canCancel);
};

}  // namespace quorix
