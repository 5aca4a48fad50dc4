/*
 * Builds the sample screens with one shared layout function and adds each to the catalogue under
 * its class name.
 */
#include "framework/theme/theme.h"
#include "framework/views/sample_screens.h"

namespace {

template <class T>
void LayOutSampleScreen(T& screen) {
  RectTransform& root = screen.GetRect();
  theme::AddBackdrop(root);
  theme::AddRibbon(root, "Title", place::Center({0, 300}, {800, theme::RIBBON_HEIGHT}),
                   TypeName<T>());
  // `UITest3Screen` has no `nextBtn`, so this branch is dropped for it at compile time.
  if constexpr (requires { screen.nextBtn; }) {
    screen.nextBtn =
        theme::AddButton(root, TypeName<T>() + ".nextBtn",
                         place::Center({0, 0}, theme::BUTTON_SIZE), {.caption = "Next"});
  }
}

}  // namespace

void AddSampleScreens(ScreenData& screens) {
  screens.Add(LayOutSampleScreen<UITestScreen>);
  screens.Add(LayOutSampleScreen<UITest2Screen>);
  screens.Add(LayOutSampleScreen<UITest3Screen>);
}
