#pragma once

#include <functional>

#include "engine/core/type_name.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"

/// Base of the screens that a local service puts over the game, as a phone would put up another
/// app. The game's time stands still for as long as one is up, so they cannot use tweens or waits.
class LocalScreen : public Component {
 public:
  /// The canvas above all others; it outlives every scene.
  static RectTransform& TopCanvas();

  template <class T>
  static T& Show(std::function<void(T&)> layOut) {
    const TemplateOf<T> recipe =
        Template::Ui(TypeName<T>(), [&](RectTransform& root) { layOut(root.Add<T>()); });
    return recipe.Instantiate(&TopCanvas());
  }

 protected:
  void Dismiss();

 private:
  void OnEnable() final;
  void OnDisable() final;
};
