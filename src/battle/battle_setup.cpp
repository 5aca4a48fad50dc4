/*
 * Runs the start-up steps in a fixed order, with the battle screen last, so a catalogue that is
 * refused stops the start before there is a screen to show.
 */
#include "battle/battle_setup.h"

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/modes/boss_data.h"
#include "battle/screen/battle_screen_setup.h"
#include "battle/skills/skill_data.h"
#include "battle/templates/battle_templates.h"
#include "battle/waves/campaign_data.h"
#include "battle/waves/units_out_campaign_data.h"
#include "model/model_setup.h"

void SetUpBattle() {
  RegisterBattleTemplates();
  CheckModelTemplates();
  DataHolder::GetInstance()
      .Load<CampaignData, UnitsOutCampaignData, BossData, SkillData, AirDropBuffStatsData>();
  SetUpBattleScreen();
}
