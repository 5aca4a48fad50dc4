/*
 * Drives the consent check as the loading scene calls it and watches three results: how often the
 * continuation ran, the time scale, and whether ads became available. The first two tests work
 * with the local form and its settings across restarts. The parameterized one swaps in a service
 * that replies from a table row, so each way the exchange can end is played without a form on
 * screen. The continuation itself initializes ads, so ads can start only after the check has
 * ended.
 */
#include "engine/core/time.h"
#include "local/local_answers.h"
#include "platform/json/json_record.h"
#include "services/ads/ads_manager.h"
#include "services/consent/cmp_wrapper.h"
#include "support/services_test.h"

namespace {

class ConsentTest : public ServicesTest {
 protected:
  /// As the loading scene does it.
  void Check() {
    CmpWrapper::Instance().ShowConsentPopup([this] {
      ++continuations;
      AdsManager::Instance().Initialize();
    });
    // The replies may arrive later than the call, so the game has to run for a moment before a
    // test reads the counter.
    game.Wait(0.5);
  }

  int continuations = 0;
};

TEST_F(ConsentTest, TheFormHoldsTheGameAndIsShownOncePerInstall) {
  Start();
  Check();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(continuations, 0);
  game.Tap("LocalConsent.accept");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(continuations, 1);

  Restart();
  Check();
  EXPECT_FALSE(game.CanTap("LocalConsent.accept"));
  // The fixture outlives the restart, so the count goes on from 1. Reaching 2 with no form on
  // screen means that the second check ended by itself.
  EXPECT_EQ(continuations, 2);
}

TEST_F(ConsentTest, AfterAnErrorTheGameGoesOnWithoutAdsAndTheNextStartAsksAgain) {
  Local().consent = Settings::Local::Consent::Error;
  Start();
  Check();
  EXPECT_EQ(continuations, 1);
  EXPECT_TRUE(game.Outbox("ads").empty());

  Local().consent = Settings::Local::Consent::Required;
  Restart();
  Check();
  EXPECT_TRUE(game.CanTap("LocalConsent.accept"));
}

struct Answers {
  const char* name;
  bool passes;
  ConsentStatus status = ConsentStatus::Required;
  bool isFormAvailable = true;
  // Error codes, 0 for none.
  int update = 0;
  int load = 0;
  int dismiss = 0;
};

struct ScriptedConsent : ConsentService {
  explicit ScriptedConsent(Answers given) : answers(given) {}

  static std::function<void()> Reply(Answer answer, int code) {
    // Code 0 becomes an empty optional, which stands for success, while 4 becomes `ConsentError{4,
    // "scripted"}`. Both values are captured by copy because the reply runs after this function
    // has returned.
    return [=] { answer(code ? std::optional(ConsentError{code, "scripted"}) : std::nullopt); };
  }
  void UpdateInformation(const ConsentRequest&, Answer answer) override {
    LocalAnswers::OnMainThread(Reply(answer, answers.update));
  }
  ConsentStatus Status() const override { return answers.status; }
  bool IsFormAvailable() const override { return answers.isFormAvailable; }
  // This reply comes by way of `OnWorker` and the other two by way of `OnMainThread`, so the flow
  // under test has to cope with both.
  void LoadForm(Answer answer) override { LocalAnswers::OnWorker(Reply(answer, answers.load)); }
  void ShowForm(Answer answer) override {
    LocalAnswers::OnMainThread(Reply(answer, answers.dismiss));
  }

  Answers answers;
};

class ConsentAnswersTest : public ConsentTest, public testing::WithParamInterface<Answers> {};

TEST_P(ConsentAnswersTest, TheCheckAlwaysEndsAndOnlyAPassAllowsAds) {
  replaceServices = [](OutsideServices& services) {
    services.consent = std::make_unique<ScriptedConsent>(GetParam());
  };
  Start();
  Check();
  // Exactly one continuation is expected even in the rows that do not pass: a refusal costs the
  // ads, not the game.
  EXPECT_EQ(continuations, 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(CmpWrapper::IsGdprShown().Value(), GetParam().passes);
  EXPECT_EQ(AdsManager::Instance().IsRewardedVideoAvailable(), GetParam().passes);
}

// A row names just what differs from a required, available form without errors. Update errors 2
// and 3 pass although the status stays `Required`, and error 4 does not. Failing to load the form
// passes, but an error on its dismissal does not.
const Answers ANSWERS[] = {
    {.name = "NotRequired",
     .passes = true,
     .status = ConsentStatus::NotRequired,
     .isFormAvailable = false,
     .load = 9},
    {.name = "ObtainedBefore", .passes = true, .status = ConsentStatus::Obtained},
    {.name = "UpdateError2", .passes = true, .update = 2},
    {.name = "UpdateError3", .passes = true, .update = 3},
    {.name = "FormFailsToLoad", .passes = true, .load = 1},
    {.name = "OtherUpdateError", .passes = false, .update = 4},
    {.name = "StatusUnknown", .passes = false, .status = ConsentStatus::Unknown},
    {.name = "DismissalError", .passes = false, .dismiss = 1},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, ConsentAnswersTest, testing::ValuesIn(ANSWERS),
                         [](const auto& test) { return test.param.name; });

}  // namespace
