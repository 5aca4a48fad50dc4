/*
 * Turns names on the screen into paced taps and readings. Tap, and TryTap on top of it, wait for
 * the screen to settle and then note the open popups, while Buy and FollowHint tap through the
 * driver directly to keep their own timing. Await and ClearScreen both run on KeepTrying, which
 * repeats an attempt until its goal is met and throws once the tries run out.
 */
#include "play/player/hands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.h"
#include "framework/numbers/kr_number.h"
#include "lobby/navigation/ui_manager.h"
#include "play/driver/driver.h"
#include "play/driver/sight.h"

namespace {

constexpr double SETTLE_TIME = 0.6;  // seconds
constexpr int MOST_TRIES = 40;
constexpr std::array CLOSE_FIELDS{"closeBtn", "close", "outCloseBtn", "outBtnClose"};

bool HasActiveNode(const Node& node, std::string_view name) {
  if (!node.IsActive()) return false;
  return node.Name() == name || std::ranges::any_of(node.Children(), [name](const Node& child) {
           return HasActiveNode(child, name);
         });
}

// The first suffix stands for 1000, the second for 1000 squared, and so on. Text that is no suffix
// as a whole, such as the "/20" left over from "5/20", gives 1.
double FactorOf(std::string_view suffix) {
  const auto& suffixes = KRNumber::Alpha();
  const auto found = std::ranges::find(suffixes, suffix);
  return found == suffixes.end() ? 1 : std::pow(1000., found - suffixes.begin() + 1);
}

}  // namespace

std::string Nth(std::string_view name, int index) { return fmt::format("{}#{}", name, index); }

void Hands::Tap(std::string_view control) {
  game.Tap(control);
  game.Wait(SETTLE_TIME);
  for (const std::string& popup : OpenPopups()) popupsSeen.insert(popup);
}

bool Hands::TryTap(std::string_view control) {
  if (!game.CanTap(control)) return false;
  Tap(control);
  return true;
}

bool Hands::OpenTab(int tab) { return TryTap(Nth("UIManager.tabs", tab)); }

std::optional<double> Hands::Amount(std::string_view text) const {
  const std::string words = game.TextOf(text).value_or("");
  const std::size_t start = words.find_first_of("0123456789");
  if (start == std::string::npos) return std::nullopt;
  std::size_t length = 0;
  // For "1.5K", stod reads 1.5 and sets the length to 3, which leaves "K" for the factor.
  const double number = std::stod(words.substr(start), &length);
  return number * FactorOf(std::string_view(words).substr(start + length));
}

bool Hands::Sees(std::string_view node) const { return HasActiveNode(Scenes::TreeRoot(), node); }

bool Hands::IsOpen(std::string_view popupClass) const {
  return std::ranges::count(OpenPopups(), popupClass) > 0;
}

double Hands::Coins() const { return Amount("PlayerCurrencyView.playerCurrencyTxt#0").value(); }

double Hands::Gems() const { return Amount("PlayerCurrencyView.playerCurrencyTxt#1").value(); }

bool Hands::Buy(std::string_view button) {
  game.Tap(button);
  game.Wait(REPEAT_TIME);
  // The refusal has to be looked for before ClearScreen closes its popup.
  const bool isRefused = IsOpen("GoldExchangePopup");
  ClearScreen();
  return !isRefused;
}

bool Hands::FollowHint() {
  const std::optional<Vec2> pixel = PointedAtPixel();
  if (!pixel) return false;
  game.Wait(SETTLE_TIME);
  if (const auto title = game.TextOf("TextTutorial.mainText")) hintsSeen.insert(*title);
  // The pointer may have moved while the screen settled, so it is looked up again; the first pixel
  // serves if it has gone.
  game.Tap(PointedAtPixel().value_or(*pixel));
  game.Wait(SETTLE_TIME);
  return true;
}

void Hands::FollowTutorial() {
  if (!PointedAtPixel()) return;
  while (FollowHint()) ClearScreen();
  OpenTab(UIManager::HOME);
}

void Hands::Await(std::string_view control) {
  KeepTrying([&] { return game.CanTap(control); }, [this] { return TryTap("LocalAd.close"); });
}

void Hands::ClearScreen() {
  KeepTrying([this] { return OpenPopups().empty() && !game.TextOf("LocalAd.title"); },
             [this] { return CloseSomething(); });
}

void Hands::KeepTrying(const std::function<bool()>& isDone, const std::function<bool()>& attempt) {
  for (int tries = 0; !isDone(); ++tries) {
    if (tries == MOST_TRIES) throw DriverError("no way on from " + DumpJson(game.See()));
    // A failed attempt waits 0.6 seconds, so 40 of them give an ad about 24 seconds to offer its
    // close button.
    if (!attempt()) game.Wait(SETTLE_TIME);
  }
}

bool Hands::CloseSomething() {
  if (TryTap("LocalAd.close")) return true;
  for (const std::string& popup : OpenPopups()) {
    popupsSeen.insert(popup);
    for (const char* field : CLOSE_FIELDS) {
      // Stops at the first tap that lands, since it can change which popups are open; KeepTrying
      // then looks afresh.
      if (TryTap(fmt::format("{}.{}", popup, field))) return true;
    }
  }
  return false;
}
