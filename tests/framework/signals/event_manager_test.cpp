/*
 * Checks which listeners of an event hear a dispatch when some take a parameter and others do not.
 */
#include "framework/signals/event_manager.h"

#include "support/scene_test.h"

namespace {

struct Listener {
  std::vector<int> heard;
  void Plain() { heard.push_back(0); }
  void WithParam(const std::any& param) { heard.push_back(std::any_cast<int>(param)); }
};

using EventManagerTest = SceneTest;

TEST_F(EventManagerTest, ListenersWithoutAParameterShadowTheOthers) {
  const EventID id{1};
  Listener listener;
  EventManager::AddListener(id, &listener, &Listener::WithParam);
  // Removing a method that was never added leaves WithParam in place, so 7 is heard. Once Plain is
  // added, dispatching 9 reaches Plain alone, which records 0.
  EventManager::RemoveListener(id, &listener, &Listener::Plain);
  EventManager::Dispatch(id, 7);
  EventManager::Dispatch(EventID{2}, 8);
  EventManager::AddListener(id, &listener, &Listener::Plain);
  EventManager::Dispatch(id, 9);
  EXPECT_THAT(listener.heard, testing::ElementsAre(7, 0));
}

}  // namespace
