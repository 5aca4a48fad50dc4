/*
 * Registers and executes each model before making the next, so a model can use those listed
 * earlier.
 */
#include "framework/singletons/model_container.h"

namespace {
struct RunModels : std::vector<std::unique_ptr<BaseModel>> {};
}  // namespace

void ModelContainer::Awake() {
  for (const auto& make : _factories) {
    BaseModel& model = *PerRun<RunModels>().emplace_back(make());
    model.SetInstance(&model);
    model.Execute();
  }
}
