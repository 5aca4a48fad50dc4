/*
 * Maps addresses to files under the host's asset folder and to templates registered in code, and
 * queues loads for later. The asynchronous calls wrap their work with LoadAsync, which puts it in
 * the run's deferredLoads; RunDeferredLoads then carries it out and completes the operations. Both
 * the templates and the queue belong to the run.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/startup_error.h"

namespace {

namespace fs = std::filesystem;

struct AssetState {
  std::map<std::string, Template, std::less<>> templates;
  std::vector<std::function<void()>> deferredLoads;
};

AssetState& State() { return PerRun<AssetState>(); }

// Judges the address by its text alone, so "a/../b" is refused although it would end up inside.
// Absolute paths must be refused as well, because joining one to the asset folder would replace
// the folder.
bool StaysInside(const fs::path& address) {
  return address.is_relative() && std::ranges::find(address, fs::path("..")) == address.end();
}

void RequireGroup(const std::string& group) {
  if (!fs::is_directory(Assets::PathOf(group))) {
    throw StartupError("the asset group " + group + " is missing");
  }
}

}  // namespace

fs::path Assets::PathOf(std::string_view address) {
  if (!StaysInside(address)) throw StartupError(std::string(address) + " is no asset address");
  return Runtime::Host().assetsDir / address;
}

std::string Assets::ReadText(std::string_view address) {
  const fs::path path = PathOf(address);
  std::optional<std::string> text = ReadFile(path);
  if (!text) throw StartupError(path.string() + ": cannot be read");
  return std::move(*text);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> addresses;
  // With an error code a folder that is missing gives an empty list instead of an exception.
  std::error_code missingFolder;
  for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder), missingFolder)) {
    if (entry.path().extension() != extension) continue;
    addresses.push_back(entry.path().lexically_relative(Runtime::Host().assetsDir).string());
  }
  // Directories are walked in no specified order; sorting gives callers the same order on every
  // machine.
  std::ranges::sort(addresses);
  return addresses;
}

bool Assets::Exists(std::string_view address) {
  // StaysInside comes first so that an address leading outside answers false here, where PathOf
  // would throw.
  return FindTemplate(address) || (StaysInside(address) && fs::is_regular_file(PathOf(address)));
}

void Assets::AddTemplate(std::string address, Template recipe) {
  // Registering an address again replaces its earlier template.
  State().templates[std::move(address)] = std::move(recipe);
}

Template Assets::FindTemplate(std::string_view address) {
  const auto found = State().templates.find(address);
  return found != State().templates.end() ? found->second : Template();
}

Operation<Template> Assets::LoadTemplateAsync(std::string address) {
  // The lookup happens when the load runs, not when it is asked for, so a template registered in
  // between is still found.
  return LoadAsync<Template>([address = std::move(address)] {
    Template recipe = FindTemplate(address);
    if (!recipe) throw std::runtime_error("there is no template " + address);
    return recipe;
  });
}

Operation<bool> Assets::InitializeAsync() {
  return LoadAsync<bool>([] {
    // The address "." stands for the asset folder itself.
    RequireGroup(".");
    return true;
  });
}

Operation<std::int64_t> Assets::DownloadSizeAsync(std::vector<std::string> groups) {
  return LoadAsync<std::int64_t>([groups = std::move(groups)] {
    // The first missing group throws, which fails the whole operation; otherwise there are 0 bytes
    // to fetch.
    std::ranges::for_each(groups, RequireGroup);
    return 0;
  });
}

Operation<bool> Assets::DownloadAsync(std::string group) {
  return LoadAsync<bool>([group = std::move(group)] {
    RequireGroup(group);
    return true;
  });
}

void Assets::Defer(std::function<void()> load) { State().deferredLoads.push_back(std::move(load)); }

void Assets::RunDeferredLoads() {
  // Takes the queue away before running it. A load may complete an operation whose callback defers
  // another load; that one goes into the fresh queue for the next call and does not disturb this
  // loop.
  for (const auto& load : std::exchange(State().deferredLoads, {})) load();
}
