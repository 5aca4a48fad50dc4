/*
 * Fills the shared notice with a row of star icons, which are pictures only and take no rating.
 */
#include "framework/theme/theme.h"
#include "local/review/local_review.h"

namespace {

constexpr int STARS = 5;
constexpr Vec2 STAR_SIZE{150, 150};
constexpr float STAR_STEP = 160;

}  // namespace

void LayOutLocalReview(LocalReview& sheet) {
  RectTransform& content = LayOutLocalNotice(
      sheet, {.title = "Test review", .message = "A real review would open here."});
  RectTransform& stars = theme::AddInset(content, "Stars", place::Fill());
  for (int i = 0; i < STARS; ++i) {
    // Centres the row on zero: the five stars stand at -320, -160, 0, 160 and 320.
    const float x = (i - (STARS - 1) / 2.f) * STAR_STEP;
    theme::AddIcon(stars, "Star", place::Center({x, 0}, STAR_SIZE), "icons/star");
  }
}
