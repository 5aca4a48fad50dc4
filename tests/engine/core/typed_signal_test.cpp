/*
 * Checks the order in which a signal calls its listeners and what happens when listeners are
 * added, removed, destroyed or throw. Listeners append a letter to one shared string, which shows
 * who was called and when.
 */
#include "engine/core/typed_signal.h"

#include <gtest/gtest.h>

namespace {

struct Ear : Object {
  Ear(std::string& out, char letter) : heard(out), name(letter) {}
  void Hear(int) { heard += name; }
  void Overhear(int) { heard += '?'; }

  std::string& heard;
  char name;
};

class TypedSignalTest : public testing::Test {
 protected:
  // If a listener throws, nothing is returned, and the test reads `heard` itself.
  std::string Dispatch() {
    heard.clear();
    signal.Dispatch(1);
    return heard;
  }

  TypedSignal<int> signal;
  std::string heard;
  Ear a{heard, 'a'};
  Ear b{heard, 'b'};
};

TEST_F(TypedSignalTest, ListenersRunInOrderAndRemovalTakesTheLatestMatch) {
  signal.AddListener(&a, &Ear::Hear);
  signal.AddListener(&b, &Ear::Hear);
  signal.AddListener(&a, &Ear::Hear);
  signal.AddListener(&a, &Ear::Overhear);
  EXPECT_EQ(Dispatch(), "aba?");

  // The third listener goes, not the first, so "aba?" becomes "ab?". The next removal matches
  // nothing and changes nothing.
  signal.RemoveListener(&a, &Ear::Hear);
  signal.RemoveListener(&b, &Ear::Overhear);
  EXPECT_EQ(Dispatch(), "ab?");
  signal.RemoveListeners(&a);
  EXPECT_EQ(Dispatch(), "b");
}

TEST_F(TypedSignalTest, ChangesDuringADispatchCountFromTheNextOneEvenANestedOne) {
  signal.AddListener([this](int depth) {
    // Stops the nested dispatch of 2 from starting yet another.
    if (depth > 1) return;
    signal.RemoveListener(&a, &Ear::Hear);
    signal.AddListener(&b, &Ear::Hear);
    signal.Dispatch(2);
  });
  signal.AddListener(&a, &Ear::Hear);
  // The nested dispatch sees the changes and calls b; the outer one then finishes its old list and
  // still calls a, although it was removed.
  EXPECT_EQ(Dispatch(), "ba");
  EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST_F(TypedSignalTest, AFailingListenerEndsTheDispatch) {
  signal.AddListener(&a, [](int) { throw std::runtime_error("deaf"); });
  signal.AddListener(&b, &Ear::Hear);
  EXPECT_THROW(Dispatch(), std::runtime_error);
  EXPECT_EQ(heard, "");
  signal.RemoveListeners(&a);
  EXPECT_EQ(Dispatch(), "b");
}

TEST_F(TypedSignalTest, ADestroyedListenerDropsOut) {
  auto passing = std::make_unique<Ear>(heard, 'p');
  signal.AddListener(passing.get(), &Ear::Hear);
  // The listener is destroyed without being removed; the signal has to notice by itself.
  passing.reset();
  EXPECT_EQ(Dispatch(), "");
}

}  // namespace
