/*
 * Puts a draw list on the screen in one of two ways, chosen once in the constructor. Normally
 * Submit brings the textures up to date with the shared atlas pages and hands the batches to SDL.
 * Where the renderer refuses the premultiplied blend mode, PaintInSoftware paints the frame into a
 * bitmap and copies it over as a single texture. Either way Show ends by presenting the frame.
 */
#include "engine/window/window_renderer.h"

#include <SDL.h>

#include <cstddef>
#include <string>

#include "engine/drawing/atlas.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/software_renderer.h"
#include "platform/startup_error.h"

namespace {

// Submit casts our vertices to SDL_Vertex without converting them, so a change to either layout
// must stop the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord),
              "vertices are submitted as they are");

// The source factor is one because the colours already hold their alpha: 0.5 at alpha 0.5 over
// white gives 0.5 + 1 * 0.5 = 1, where multiplying by alpha again would give 0.75.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The row at end is not copied: 10 to 14 copies four rows.
void CopyRows(const Bitmap& bitmap, int first, int end, SDL_Texture* texture) {
  const SDL_Rect rows{0, first, bitmap.width, end - first};
  SDL_UpdateTexture(texture, &rows, &bitmap.At(0, first), bitmap.width * sizeof(Pixel));
}

}  // namespace

void WindowRenderer::TextureDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

WindowRenderer::WindowRenderer(SDL_Window* window)
    : _renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer) {
  if (!_renderer) throw StartupError(std::string("cannot draw in the window: ") + SDL_GetError());
  _paintsInSoftware = SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlending()) != 0;
}

Vec2 WindowRenderer::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  // At least one pixel each way, so that PaintInSoftware never asks for an empty bitmap.
  return {std::max(width, 1), std::max(height, 1)};
}

void WindowRenderer::Show(const DrawList& list) {
  if (_paintsInSoftware) {
    PaintInSoftware(list);
  } else {
    Submit(list);
  }
  SDL_RenderPresent(_renderer.get());
}

WindowRenderer::Texture WindowRenderer::MakeTexture(const Bitmap& bitmap) const {
  return Texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                   SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
}

void WindowRenderer::CopyPage(AtlasPage& page, PageTexture& copy) const {
  // A new serial means other contents, so the whole page is copied into a new texture. Serial 0
  // only drops the old one.
  if (copy.serial != page.serial) {
    copy = {nullptr, page.serial};
    if (page.serial == 0) return;
    copy.texture = MakeTexture(page.bitmap);
    SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    CopyRows(page.bitmap, 0, page.bitmap.height, copy.texture.get());
  } else if (page.endChangedRow > 0) {
    CopyRows(page.bitmap, page.firstChangedRow, page.endChangedRow, copy.texture.get());
  }
  page.endChangedRow = 0;
}

void WindowRenderer::Submit(const DrawList& list) {
  std::vector<AtlasPage>& pages = Atlas::Shared().Pages();
  _pages.resize(pages.size());
  // The pages are copied before any batch is drawn, since a batch may use rows changed for this
  // very frame. Entries that are new, or were cleared by ForgetTextures, start at serial 0 and so
  // get whole copies.
  for (std::size_t i = 0; i < pages.size(); ++i) CopyPage(pages[i], _pages[i]);

  const Pixel background = list.background;
  SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, background.a);
  SDL_RenderClear(_renderer.get());
  for (const DrawBatch& batch : list.batches) {
    // SDL is given the vertices from firstVertex on, so the indices count from there: with
    // firstVertex 40, index 2 is vertex 42.
    SDL_RenderGeometry(_renderer.get(), _pages[batch.page].texture.get(),
                       reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
                       batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount);
  }
}

void WindowRenderer::PaintInSoftware(const DrawList& list) {
  const glm::ivec2 size = Size();
  // The bitmap and its texture are replaced together, as CopyRows needs them to be equal in size.
  if (size != glm::ivec2{_frame.width, _frame.height}) {
    _frame = Bitmap(size.x, size.y);
    _frameTexture = MakeTexture(_frame);
  }
  RenderInSoftware(list, _frame);
  CopyRows(_frame, 0, _frame.height, _frameTexture.get());
  SDL_RenderCopy(_renderer.get(), _frameTexture.get(), nullptr, nullptr);
}
