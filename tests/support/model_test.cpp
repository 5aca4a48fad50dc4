/*
 * Starts a run with just the framework and the model, and lets tests fake a battle or plant stored
 * text. The framework and the model are both set up before they are connected.
 */
#include "support/model_test.h"

#include "app/model_wiring.h"
#include "framework/framework_setup.h"
#include "framework/storage/local_storage_utils.h"
#include "model/model_links.h"
#include "model/model_setup.h"

void ModelTest::SetUpRun(Runtime& run) {
  SetUpFramework(run);
  SetUpModel(run);
  ConnectFrameworkToModel();
}

void ModelTest::PretendBattle(bool isRunning, float speed) {
  ModelLinks::Current().isBattle = [isRunning] { return isRunning; };
  ModelLinks::Current().isFighting = [isRunning] { return isRunning; };
  ModelLinks::Current().gameSpeed = [speed] { return speed; };
}

std::string ModelTest::Stored(std::string_view key) { return LocalStorageUtils::GetString(key); }

void ModelTest::RestartWith(std::string_view key, std::string_view text) {
  // The text is written before the restart, so the new run finds it in storage as it loads.
  LocalStorageUtils::SetString(key, text);
  game.Restart();
}
