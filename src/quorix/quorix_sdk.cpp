#include "quorix/quorix_sdk.h"

#include "engine/assets/assets.h"
#include "engine/runtime.h"
#include "quorix/actions/q_action.h"
#include "quorix/attribution/quorix_advertising_id.h"
#include "quorix/config/analytic_config.h"
#include "quorix/config/q_config_init.h"
#include "quorix/data/q_data_pool.h"
#include "quorix/facts/play_time_check_service.h"
#include "quorix/facts/q_device_info_repo.h"
#include "quorix/facts/q_player_info_repo.h"
#include "quorix/facts/retention_check_service.h"
#include "quorix/force_update/core_popup_force_update.h"
#include "quorix/force_update/quorix_popup_force_update.h"
#include "quorix/runtime/q_generics.h"
#include "quorix/runtime/q_thread_service.h"
#include "quorix/utils/guid.h"

namespace quorix {

void InstallSdk(Runtime& run) {
  QGenerics::Register<IQInit, QuorixAdvertisingId>();
  QGenerics::Register<IQInit, QConfigInit>();
  QGenerics::Register<IPioneerService, QThreadService>();
  QGenerics::Register<ITerminalService, QDataPool>();
  Assets::AddTemplate(QuorixPopupForceUpdate::ADDRESS, QuorixPopupForceUpdate::Layout());

  run.AddLoadHook(LoadStage::BeforeSplash, Guid::Seed);
  run.AddLoadHook(LoadStage::BeforeSplash, QFile::OnStart);
  run.AddLoadHook(LoadStage::BeforeSplash, QDeviceInfoRepo::Init);

  run.AddLoadHook(LoadStage::BeforeFirstScene, QuorixMain::Init);

  run.AddLoadHook(LoadStage::AfterFirstScene, CorePopupForceUpdate::Init);
  run.AddLoadHook(LoadStage::AfterFirstScene, QThreadService::Init);
  run.AddLoadHook(LoadStage::AfterFirstScene, QAction::InitQAction);
  run.AddLoadHook(LoadStage::AfterFirstScene, QPlayerInfoRepo::Init);
  run.AddLoadHook(LoadStage::AfterFirstScene, PlayTimeCheckService::Init);
  run.AddLoadHook(LoadStage::AfterFirstScene, RetentionCheckService::Init);
  run.AddLoadHook(LoadStage::AfterFirstScene, AnalyticConfigs::AssignEvent);
}

}  // namespace quorix
