/// Small operations on the rectangles and graphics of the interface.
#pragma once

#include <string>

#include "engine/scene/rect_transform.h"
#include "engine/tweens/tween.h"

class Button;
class CanvasGroup;
class Drawable;
class Image;
class Material;
class Sprite;

namespace GameExtension {

/// Opaque and touchable, or invisible and letting taps through.
void Active(CanvasGroup& group, bool isActive);

void SetAnchor(Image& image, float x, float y);
void ChangeAnchorX(RectTransform& rect, float x);
void ChangeAnchorY(RectTransform& rect, float y);
void ChangeSizeX(RectTransform& rect, float x);
void ChangeSizeY(RectTransform& rect, float y);
/// The distances inward from the left and the right anchor.
void SetLeft(RectTransform& rect, float left);
void SetRight(RectTransform& rect, float right);

void ChangeAlpha(Drawable& graphic, float alpha);
void ChangeAlpha(const Material& material, float alpha);

/// Shows the sprite in its own shape, scaled so that its longer side is `viewSize`.
void SetScaleByViewSize(Image& image, Sprite sprite, float viewSize);
/// Pops the button up from nothing.
Sequence ShowButton(Button& button);

/// Puts the text on the clipboard.
void CopyString(const std::string& text);

}  // namespace GameExtension
