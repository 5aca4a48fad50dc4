/// Shows draw lists in a window: keeps a texture of each atlas page and submits the batches.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/drawing/bitmap.h"

struct AtlasPage;
struct DrawList;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

class WindowRenderer {
 public:
  /// Throws `StartupError` when nothing can draw in the window.
  explicit WindowRenderer(SDL_Window* window);

  /// In pixels, of which a dense screen has several to each point of the window.
  Vec2 Size() const;
  void Show(const DrawList& list);
  /// For when the graphics card has lost them.
  void ForgetTextures() { _pages.clear(); }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  struct PageTexture {
    Texture texture;
    unsigned serial = 0;
  };

  Texture MakeTexture(const Bitmap& bitmap) const;
  void CopyPage(AtlasPage& page, PageTexture& copy) const;
  void Submit(const DrawList& list);
  void PaintInSoftware(const DrawList& list);

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  std::vector<PageTexture> _pages;
  // Without a graphics card SDL neither filters triangles nor blends premultiplied colours, so
  // the frame is then painted by our own code.
  bool _paintsInSoftware = false;
  Bitmap _frame;
  Texture _frameTexture;
};
