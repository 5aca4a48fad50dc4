/// Finds the game's content by address. Files are addressed by their path under `assets/`;
/// templates, which are code, by the address they were registered under. Pictures, sounds and
/// rigs are loaded by name through their own classes.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/operation.h"
#include "engine/scene/template.h"

class Assets {
 public:
  /// Throws `StartupError` for an address that would leave the asset folder.
  static std::filesystem::path PathOf(std::string_view address);
  /// Throws `StartupError` naming the file.
  static std::string ReadText(std::string_view address);
  /// The addresses of the files with that extension below a folder, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
  /// True for a file and for a registered template.
  static bool Exists(std::string_view address);

  /// Reads a described record strictly; a `StartupError` names the file and the field. The caller
  /// includes "platform/json/json_record.h".
  template <class T>
  static void ReadJson(std::string_view address, T& into) {
    ReadJsonFile(PathOf(address), into);
  }

  static void AddTemplate(std::string address, Template recipe);
  /// No template when nothing is registered there.
  static Template FindTemplate(std::string_view address);

  /// Runs `load` at the start of the next frame; what it throws fails the operation.
  template <class T>
  static Operation<T> LoadAsync(std::function<T()> load) {
    const auto operation = Operation<T>::Pending();
    Defer([operation, load = std::move(load)] {
      try {
        operation.Succeed(load());
      } catch (const std::exception& error) {
        operation.Fail(error.what());
      }
    });
    return operation;
  }
  static Operation<Template> LoadTemplateAsync(std::string address);

  // Groups are folders that a phone build may fetch after it is installed. Here all of them ship
  // with the game, so a group that exists has nothing to download and one that does not fails.

  static Operation<bool> InitializeAsync();
  /// In bytes.
  static Operation<std::int64_t> DownloadSizeAsync(std::vector<std::string> groups);
  static Operation<bool> DownloadAsync(std::string group);
  static void ClearDownloadCache() {}

 private:
  friend class Runtime;

  static void Defer(std::function<void()> load);
  static void RunDeferredLoads();
};
