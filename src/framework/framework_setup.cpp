/*
 * Checks the save and the catalogue first, then registers two load hooks. Nothing is registered
 * when a check throws, and the services are made when the first hook runs, not during the setup
 * itself.
 */
#include "framework/framework_setup.h"

#include "engine/runtime.h"
#include "framework/behaviours/keep_across_scenes_object.h"
#include "framework/catalogues/addressable_data_holder.h"
#include "framework/logging/kr_logger.h"
#include "framework/scheduling/execute_on_main_thread.h"
#include "framework/scheduling/executors.h"
#include "framework/scheduling/kr_timer.h"
#include "framework/storage/damaged_entries.h"
#include "framework/time/daily_reset.h"
#include "platform/startup_error.h"

namespace {

void AddServices() {
  Node& services = Scenes::ActiveRoot().AddChild("FrameworkServices");
  services.Add<KeepAcrossScenesObject>();
  auto& logger = services.Add<KRLogger>();
  logger.enableLog = true;
  logger.logFilter = LogType::Warning;
  services.Add<Executors>();
  services.Add<KRTimerController>();
  services.Add<ExecuteOnMainThread>();
}

void CheckAddressableData() {
  // Stops the start here, with the file's path in the message, instead of leaving a null catalogue
  // to its first user.
  if (AddressableDataHolder::Instance()) return;
  const auto path = Assets::PathOf(AddressableDataHolder::File().Address());
  throw StartupError(path.string() + ": cannot be read");
}

}  // namespace

void SetUpFramework(Runtime& run) {
  CheckStorageKey();
  CheckAddressableData();
  run.AddLoadHook(LoadStage::BeforeSplash, AddServices);
  // Passed as a function, so the resets run at that stage and not now.
  run.AddLoadHook(LoadStage::BeforeFirstScene, DailyReset::Apply);
}
