/*
 * Keeps a tutorial's completion as a stored integer, 1 when finished, which is read on first
 * demand and then answered from a cached copy; loading the catalogue also checks its entries.
 */
#include "lobby/tutorial/tutorial_data.h"

#include <algorithm>

#include "framework/storage/setting_var.h"
#include "model/enum_table.h"
#include "platform/json/json_record.h"

std::string TutorialData::Key() const { return fmt::format("Tut_{}", MemberName(type)); }

bool TutorialData::IsComplete() const {
  if (!_isComplete) _isComplete = IntVar(Key(), 0).Value() == 1;
  return *_isComplete;
}

void TutorialData::SetComplete() {
  _isComplete = true;
  IntVar(Key(), 0).SetValue(1);
}

void AllTutorialData::Load(const CatalogueFile& file) {
  file.Read(*this);
  for (std::size_t index = 0; index < tutorials.size(); ++index) {
    const TutorialData& tutorial = tutorials[index];
    const CatalogueFile place = file.In("tutorials", index);
    // The count includes the entry itself, so 1 means unique; two of one type would share a stored
    // key.
    place.Require(std::ranges::count(tutorials, tutorial.type, &TutorialData::type) == 1, "type",
                  "is listed twice");
    place.Require(!tutorial.stepInfos.empty(), "stepInfos", "expected at least one");
  }
}
