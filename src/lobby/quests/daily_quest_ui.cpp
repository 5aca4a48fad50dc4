/*
 * Shows the current quest and redraws on each quest update while enabled. Claiming goes through
 * the quest data, whose update for the next quest brings the new text, so ClaimQuest draws nothing
 * itself.
 */
#include "lobby/quests/daily_quest_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/overlays/reward_flight.h"
#include "lobby/quests/daily_quest_data.h"

void DailyQuestUI::Start() { questBtn->onClick.AddListener(this, &DailyQuestUI::ClaimQuest); }

void DailyQuestUI::OnEnable() {
  DailyQuestData::OnQuestUpdate().AddListener(this, &DailyQuestUI::OnUpdateQuest);
  DailyQuestData::OnCompleteAllQuest().AddListener(this, &DailyQuestUI::OnCompleteAllQuest);
  // This may be the call that starts the quest. Its update then runs ShowViews once more inside
  // this one, which does no harm.
  ShowViews();
}

void DailyQuestUI::OnDisable() {
  DailyQuestData::OnQuestUpdate().RemoveListeners(this);
  DailyQuestData::OnCompleteAllQuest().RemoveListeners(this);
}

void DailyQuestUI::ShowViews() {
  const BaseDailyQuest* quest = questData->CurrentQuest();
  // Hides the frame and not this component's own node, so the listening goes on.
  questFrameGo->SetActive(quest != nullptr);
  if (!quest) return;

  rewardCountTxt->SetText(std::to_string(quest->reward));
  questDescriptionTxt->SetText(quest->QuestDescription());
  questFrameIm->SetSprite(questFrameSprites[quest->IsCanReward() ? 0 : 1]);
  notifyGo->SetActive(quest->IsCanReward());
}

void DailyQuestUI::ClaimQuest() {
  const BaseDailyQuest* quest = questData->CurrentQuest();
  // Checked here too, since DailyQuestData::ClaimQuest does not report a refusal, and sound and
  // gems would follow any tap.
  if (!quest || !quest->IsCanReward()) return;

  AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
  questData->ClaimQuest();
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Gem, gemIc->Position());
}

void DailyQuestUI::OnCompleteAllQuest() { questFrameGo->SetActive(false); }
