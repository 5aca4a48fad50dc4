/*
 * Adjusts interface elements through their setters. The rectangle helpers change one axis and
 * write the other back as it was, since the setters take both. The one animation here is a pop
 * made of two tweens in sequence.
 */
#include "framework/extensions/ui_extensions.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "platform/clipboard.h"

namespace {

constexpr float POP_SCALE = 1.15f;
constexpr float POP_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.05f;

}  // namespace

void GameExtension::Active(CanvasGroup& group, bool isActive) {
  group.SetAlpha(isActive ? 1 : 0);
  group.blocksRaycasts = isActive;
}

void GameExtension::SetAnchor(Image& image, float x, float y) {
  image.GetRect().SetAnchoredPosition({x, y});
}

void GameExtension::ChangeAnchorX(RectTransform& rect, float x) {
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void GameExtension::ChangeAnchorY(RectTransform& rect, float y) {
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void GameExtension::ChangeSizeX(RectTransform& rect, float x) {
  rect.SetSizeDelta({x, rect.SizeDelta().y});
}

void GameExtension::ChangeSizeY(RectTransform& rect, float y) {
  rect.SetSizeDelta({rect.SizeDelta().x, y});
}

void GameExtension::SetLeft(RectTransform& rect, float left) {
  rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

void GameExtension::SetRight(RectTransform& rect, float right) {
  // The offset of the right edge is negative inside the anchor, so a distance of 20 is stored as
  // -20.
  rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

void GameExtension::ChangeAlpha(Drawable& graphic, float alpha) { graphic.SetAlpha(alpha); }

void GameExtension::ChangeAlpha(const Material& material, float alpha) {
  material.SetColor(material.GetColor().WithAlpha(alpha));
}

void GameExtension::SetScaleByViewSize(Image& image, Sprite sprite, float viewSize) {
  image.GetNode().SetActive(true);
  image.SetSprite(sprite);
  // This must follow the sprite, whose size it takes. A 200 by 50 sprite with a view size of 100
  // is then scaled by 0.5 and appears as 100 by 25.
  image.SetNativeSize();
  image.GetNode().SetLocalScale(viewSize / std::max(sprite.Size().x, sprite.Size().y));
}

Sequence GameExtension::ShowButton(Button& button) {
  Node& node = button.GetNode();
  // Set at once, so the button does not show at full size before the first tween runs. It then
  // grows to 1.15 in 0.2 seconds and settles at 1 in another 0.05.
  node.SetLocalScale(0);
  return tween::NewSequence(node)
      .Append(tween::Scale(node, POP_SCALE, POP_SECONDS))
      .Append(tween::Scale(node, 1, SETTLE_SECONDS));
}

void GameExtension::CopyString(const std::string& text) { SetClipboardText(text); }
