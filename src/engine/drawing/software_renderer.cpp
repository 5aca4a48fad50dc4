/*
 * Clears the target to the list's background, then paints the batches in their order, so later
 * triangles cover earlier ones. Each triangle is split into pixel rows, and each covered pixel is
 * mapped back to its atlas page, sampled there and blended over the target. Colours count as
 * premultiplied by their alpha, and the target stays opaque wherever something is blended.
 */
#include "engine/drawing/software_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/drawing/atlas.h"
#include "engine/drawing/draw_list.h"

namespace {

constexpr int WEIGHT_BITS = 8;
constexpr int FULL_WEIGHT = 1 << WEIGHT_BITS;

/// `texel` counts from the centre of the top left pixel.
Pixel Sample(const Bitmap& page, Vec2 texel) {
  // Fixed point with 8 fraction bits: 10.25 becomes 2624, which is column 10 and a weight of 64
  // out of 256 for its right neighbour. The limit of size - 2 keeps that neighbour and the row
  // below inside the page, which must therefore measure at least 2 by 2.
  const int x = static_cast<int>(std::clamp(texel.x, 0.f, page.width - 2.f) * FULL_WEIGHT);
  const int y = static_cast<int>(std::clamp(texel.y, 0.f, page.height - 2.f) * FULL_WEIGHT);
  const Pixel* upper = &page.At(x >> WEIGHT_BITS, y >> WEIGHT_BITS);
  const Pixel* lower = upper + page.width;
  const int right = x % FULL_WEIGHT;
  const int down = y % FULL_WEIGHT;
  const auto mix = [&](std::uint8_t Pixel::*channel) {
    const int above = upper[0].*channel * (FULL_WEIGHT - right) + upper[1].*channel * right;
    const int below = lower[0].*channel * (FULL_WEIGHT - right) + lower[1].*channel * right;
    const int sum = above * (FULL_WEIGHT - down) + below * down;
    // The two weights multiply to 65536 in total; adding half of that rounds to the nearest value.
    return static_cast<std::uint8_t>((sum + FULL_WEIGHT * FULL_WEIGHT / 2) >> (2 * WEIGHT_BITS));
  };
  return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
}

void Blend(Pixel source, Pixel tint, Pixel& target) {
  // The share of the target that shows through: alpha 128 under a full tint keeps 127. The source
  // is not multiplied by its alpha again, and the cap at 255 stops a bright sum from wrapping
  // round.
  const int kept = 255 - (source.a * tint.a + 127) / 255;
  const auto over = [kept](int top, int topTint, int bottom) {
    return static_cast<std::uint8_t>(std::min((top * topTint + bottom * kept + 127) / 255, 255));
  };
  target = {over(source.r, tint.r, target.r), over(source.g, tint.g, target.g),
            over(source.b, tint.b, target.b), 255};
}

/// The first pixel whose centre is not before `edge`, within 0 to `count`.
int FirstPixel(float edge, int count) {
  // Pixel 2 has its centre at 2.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3. The same rule
  // serves for starts and ends, so neighbours neither overlap nor leave a gap.
  return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), 0.f, static_cast<float>(count)));
}

/// Always taken from the upper end, so that two triangles agree exactly on the edge they share.
float EdgeX(Vec2 upper, Vec2 lower, float y) {
  // Needs ends of different height. PaintTriangle asks only for rows whose centre lies between
  // them, so a level side is never passed.
  return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

/// The map that takes (0, 0), (1, 0) and (0, 1) to three points.
Affine Spanning(Vec2 first, Vec2 second, Vec2 third) {
  return {second - first, third - first, first};
}

void PaintTriangle(std::array<Vertex, 3> corners, const Bitmap& page, Bitmap& target) {
  std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
  const auto& [top, middle, bottom] = corners;
  const auto texel = [&](const Vertex& corner) {
    // The half pixel moves whole numbers onto pixel centres, as Sample expects.
    return corner.uv * Vec2(page.width, page.height) - 0.5f;
  };
  // Goes from the screen to the unit triangle and on to the texels. Both maps must list the
  // corners in the same order.
  const Affine toTexel = Spanning(texel(top), texel(middle), texel(bottom)) *
                         Spanning(top.position, middle.position, bottom.position).Inverse();

  const int endRow = FirstPixel(bottom.position.y, target.height);
  for (int row = FirstPixel(top.position.y, target.height); row < endRow; ++row) {
    const float y = row + 0.5f;
    const float longSide = EdgeX(top.position, bottom.position, y);
    const float shortSide = y < middle.position.y ? EdgeX(top.position, middle.position, y)
                                                  : EdgeX(middle.position, bottom.position, y);
    const int end = FirstPixel(std::max(longSide, shortSide), target.width);
    for (int x = FirstPixel(std::min(longSide, shortSide), target.width); x < end; ++x) {
      const Pixel source = Sample(page, toTexel.Point({x + 0.5f, y}));
      // The tint comes from one corner and is not interpolated, so the three corners should share
      // it.
      if (source.a != 0) Blend(source, top.color, target.At(x, row));
    }
  }
}

}  // namespace

void RenderInSoftware(const DrawList& list, Bitmap& target) {
  std::ranges::fill(target.pixels, list.background);
  for (const DrawBatch& batch : list.batches) {
    const Bitmap& page = Atlas::Shared().Pages()[batch.page].bitmap;
    const Vertex* vertices = &list.vertices[batch.firstVertex];
    const int* indices = &list.indices[batch.firstIndex];
    for (int i = 0; i < batch.indexCount; i += 3) {
      PaintTriangle({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]},
                    page, target);
    }
  }
}
