/*
 * Loads the model's catalogues, then registers the daily key refill and a load hook that creates
 * the booster node. The catalogues come first because the boosters read `BoosterData`.
 */
#include "model/model_setup.h"

#include "engine/runtime.h"
#include "framework/behaviours/keep_across_scenes_object.h"
#include "framework/time/daily_reset.h"
#include "model/ages/timeline_data.h"
#include "model/boosters/buff_form_booster.h"
#include "model/features/unlock_feature_data.h"
#include "model/player/player_model.h"
#include "model/stones/gacha_data.h"
#include "model/stones/sprite_loaders.h"
#include "model/stones/stone_data.h"

namespace {

void AddBoosters() {
  Node& node = Scenes::ActiveRoot().AddChild("BuffFormBooster");
  // The node is added to whichever scene is active, so it needs this component to outlive that
  // scene.
  node.Add<KeepAcrossScenesObject>();
  node.Add<BuffFormBooster>();
}

}  // namespace

void SetUpModel(Runtime& run) {
  DataHolder::GetInstance()
      .Load<AllTimelineData, StoneData, GachaData, SpriteLoaders, BoosterData, UnlockFeatureData>();
  // The keys refill themselves when they are loaded on a new day.
  DailyReset::Register("dungeon keys", [] { PlayerModel::PlayerKeyInfo(); });
  // `AddBoosters` needs an active scene root, so it is handed over as a hook instead of being
  // called here.
  run.AddLoadHook(LoadStage::BeforeSplash, AddBoosters);
}

void CheckModelTemplates() {
  AllTimelineData::GetInstance().CheckTemplates({"data", typeid(AllTimelineData)});
}
