/*
 * Answers both steps of a review from one setting, always through the main-thread queue and never
 * inside the call itself.
 */
#include "local/review/local_review_service.h"

#include "engine/runtime.h"
#include "local/local_answers.h"
#include "local/review/local_review.h"
#include "platform/platform.h"

namespace {

bool IsWorking() { return Runtime::Host().settings.local.review == Settings::Local::Review::Ok; }

}  // namespace

void LocalReviewService::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) {
  // The setting is read at the request, and its result is delivered after the latency.
  const auto info = IsWorking() ? std::optional(ReviewInfo{"local"}) : std::nullopt;
  LocalAnswers::OnMainThread([onDone, info] { onDone(info); }, LocalAnswers::LATENCY);
}

void LocalReviewService::LaunchReviewFlow(const ReviewInfo& /*info*/,
                                          std::function<void(bool)> onDone) {
  Runtime::Host().outbox.Append("review", "launch");
  // Here the setting is read only after the sheet has closed, when the queued answer runs.
  LocalReview::Launch([onDone] { LocalAnswers::OnMainThread([onDone] { onDone(IsWorking()); }); });
}
