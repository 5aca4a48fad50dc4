/*
 * Looks the canvas up by name, so repeated calls share one.
 */
#include "engine/ui/canvas.h"
#include "support/scene_test.h"

RectTransform& SceneTest::Ui() {
  Node* canvas = Root().Find("TestCanvas");
  return canvas ? *canvas->AsRect() : AddCanvas(Root(), "TestCanvas");
}
