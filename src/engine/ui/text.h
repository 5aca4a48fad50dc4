/// UTF-8 text in a rectangle. It understands the tags `<color=#rrggbb>` (or a colour's name),
/// `<size=40>` (or `80%`), `<sprite index=0>` (or `<sprite=0>`), `<b>` and `<br>`; any other tag
/// is shown as it stands. For text in the world, put the rectangle under a scaled-down node.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

class TextLayout;

class Text : public Graphic {
 public:
  /// The style's colour becomes the graphic's, which `SetColor` changes later.
  explicit Text(std::string text = {}, const TextStyle& style = {});
  ~Text() override;

  /// The pictures that sprite tags number, for the whole run.
  static void SetInlineSprites(std::vector<Sprite> sprites);
  /// Pictures for this text alone, in place of those.
  void SetOwnSprites(std::vector<Sprite> sprites);

  const std::string& GetText() const { return _text; }
  /// Costs nothing when the text is the same as before.
  void SetText(std::string_view text);
  /// As the player reads it, without the tags.
  std::string PlainText() const;

  void SetStyle(const TextStyle& style);
  /// The room it takes at its full size, wrapped to the rectangle's width if it wraps.
  Vec2 PreferredSize() const;
  /// Where its letters and pictures stand, in its rectangle's units: at the rectangle's centre
  /// and of no size while there are none.
  Rect InkBox() const;

  void Draw(Painter& painter) override;

 private:
  /// Brought up to date with the text, the style and the rectangle's size.
  const TextLayout& Layout() const;

  std::string _text;
  TextStyle _style;
  std::vector<Sprite> _ownSprites;
  std::unique_ptr<TextLayout> _layout;
  mutable Vec2 _laidOutSize{0, 0};
  mutable unsigned _spritesVersion = 0;
  mutable bool _isStale = true;
};

/// A text on a new child of `parent`.
Text& AddText(Node& parent, std::string name, const Placement& placement, std::string text,
              const TextStyle& style);
