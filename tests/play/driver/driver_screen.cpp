// The driver's hands and eyes.

#include <fmt/format.h>

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "battle/control/battle_controller.h"
#include "battle/states/base_character_state_machine.h"
#include "battle/units/base_character.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/json/json_record.h"
#include "play/driver/driver.h"
#include "play/driver/sight.h"

namespace {

// Turns "cannot be reached" into an error, so a tap or press by name either lands on that control
// or throws.
Vec2 PixelOf(std::string_view control) {
  const std::optional<Vec2> pixel = ReachablePixelOf(control);
  if (!pixel) throw DriverError(fmt::format("{} is hidden, covered or unknown", control));
  return *pixel;
}

Json SeeTexts() {
  Json texts = Json::array();
  for (const auto& [name, text] : ShownTexts()) texts.push_back({{"name", name}, {"text", text}});
  return texts;
}

Json SeeControls() {
  Json controls = Json::array();
  for (const auto& [name, pixel] : ReachableControls()) {
    controls.push_back(
        {{"name", name}, {"x", static_cast<int>(pixel.x)}, {"y", static_cast<int>(pixel.y)}});
  }
  return controls;
}

Json SeeUnits() {
  using boost::describe::enum_to_string;
  Json units = Json::array();
  // Asked first so that the list is simply empty when there is no battle.
  if (!BattleController::Existing()) return units;
  for (const Ref<BaseCharacter>& unit : BattleController::Characters()) {
    if (unit->IsDie()) continue;  // a beaten dungeon boss stays in the list
    const Vec2 position = unit->GetNode().Position();
    // A value without a described name gives an empty string, so one unknown state does not spoil
    // the whole answer.
    units.push_back(
        {{"team", enum_to_string(unit->Team(), "")},
         {"tier", enum_to_string(unit->CharacterType(), "")},
         {"boss", unit->boss},
         {"x", ToJson(position.x)},
         {"y", ToJson(position.y)},
         {"health", ToJson(unit->Stats()[CharacterStatType::Health].currentValue.ToFloat())},
         {"state", enum_to_string(unit->Fsm().CurrentState()->stateId, "")}});
  }
  return units;
}

}  // namespace

void Driver::Tap(std::string_view control) { Tap(PixelOf(control)); }

// Takes two frames, one with the finger down and one after it is lifted.
void Driver::Tap(Vec2 pixel) {
  Press(pixel);
  Release();
}

void Driver::Press(std::string_view control) { Press(PixelOf(control)); }

void Driver::Press(Vec2 pixel) {
  // A paused game runs no frames, so the press would go unseen; refusing it tells the caller why
  // nothing happens.
  if (Run().IsPaused()) throw DriverError("the game is paused");
  // The input is set before the frame runs, so that this very frame handles it.
  Input::Press(pixel);
  Frames();
}

void Driver::Move(Vec2 pixel) {
  Input::Move(pixel);
  Frames();
}

// The click of a button comes with this step, and the frame lets the game act on it before the
// next command.
void Driver::Release() {
  Input::Release();
  Frames();
}

// Uses the same search as a tap by name, so the answer holds for a tap made right now. It runs no
// frame, and the next frame may change it.
bool Driver::CanTap(std::string_view control) const {
  return ReachablePixelOf(control).has_value();
}

std::optional<std::string> Driver::TextOf(std::string_view name) const {
  return ShownTextNamed(name);
}

// Matches capitals exactly and looks in one text at a time, so words spread over two labels are
// not found. Empty words match as soon as some text is shown.
bool Driver::Shows(std::string_view words) const {
  return std::ranges::any_of(ShownTexts(), [words](const ShownText& shown) {
    return shown.text.find(words) != std::string::npos;
  });
}

// Runs no frame, so two calls in a row describe the same moment of the game.
Json Driver::See() const {
  return {{"scene", Scenes::ActiveName()}, {"timeScale", ToJson(Time::Scale())},
          {"popups", OpenPopups()},        {"texts", SeeTexts()},
          {"controls", SeeControls()},     {"units", SeeUnits()}};
}
