/*
 * Turns a line of text into one call on the driver and its outcome into JSON. The line is split
 * into words, the verb and the number of arguments choose the call, and whatever is thrown on the
 * way becomes the error answer.
 */
#include "play/driver/commands.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace {

using Words = std::vector<std::string>;

double Number(const std::string& word) {
  constexpr double LARGEST = 1e9;
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The text must be used up: "1s" stops at the "s" and is refused. The limit is tested in the
  // negative because NaN fails every comparison, and it keeps a wait within 6e10 frames, which
  // fits the frame count.
  if (error != std::errc() || *end != '\0' || !(std::abs(number) <= LARGEST)) {
    throw DriverError(word + " is no usable number");
  }
  return number;
}

double Seconds(const std::string& word) {
  const double seconds = Number(word);
  if (seconds < 0) throw DriverError("time does not run backward");
  return seconds;
}

Json Execute(Driver& driver, const Words& words) {
  const auto is = [&words](std::string_view verb, std::size_t argumentCount) {
    return words.size() == argumentCount + 1 && words[0] == verb;
  };
  // Being a function, this reads the words only after a command with two arguments has matched.
  const auto pixel = [&words] { return Vec2(Number(words[1]), Number(words[2])); };

  if (is("see", 0)) return driver.See();
  // clang-format off
  if (is("wait", 1)) driver.Wait(Seconds(words[1]));
  else if (is("tap", 1)) driver.Tap(words[1]);
  else if (is("tap", 2)) driver.Tap(pixel());
  else if (is("press", 1)) driver.Press(words[1]);
  else if (is("press", 2)) driver.Press(pixel());
  else if (is("move", 2)) driver.Move(pixel());
  else if (is("release", 0)) driver.Release();
  else if (is("shot", 1)) driver.Shot(words[1]);
  else if (is("pause", 0)) driver.Pause();
  else if (is("resume", 0)) driver.Resume();
  else if (is("quit", 0)) driver.Quit();
  else throw DriverError("unknown command, or wrong number of arguments");
  // clang-format on
  return {{"ok", true}};
}

/// A file name may hold spaces, so it is the whole rest of its line.
Words Split(const std::string& line) {
  std::istringstream stream(line);
  // Starting with one empty word lets an empty line be looked up like any other and refused as
  // unknown.
  Words words(1);
  stream >> words[0] >> std::ws;
  // "shot my file.png" gives "shot" and "my file.png"; the line is then used up, so the insertion
  // below adds nothing.
  if (std::string file; words[0] == "shot" && std::getline(stream, file)) words.push_back(file);
  words.insert(words.end(), std::istream_iterator<std::string>(stream), {});
  return words;
}

}  // namespace

Json RunCommand(Driver& driver, const std::string& line) {
  try {
    return Execute(driver, Split(line));
  } catch (const std::exception& error) {
    return {{"error", error.what()}};
  }
}
