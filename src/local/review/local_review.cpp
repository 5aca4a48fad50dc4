/*
 * Shows the review sheet and has the notice call onClosed when it ends.
 */
#include "local/review/local_review.h"

void LocalReview::Launch(std::function<void()> onClosed) {
  Post<LocalReview>(LayOutLocalReview, std::move(onClosed));
}
