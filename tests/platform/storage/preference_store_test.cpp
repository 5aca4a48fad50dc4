/*
 * Checks that the save survives crashes, full stops and a refusing disk without mixing frames. Set
 * changes what Get sees at once, Commit closes a frame, and only closed frames may reach the disk.
 * Flush waits for the writing and tells whether it worked, while WhenSaved runs a callback once
 * the data is stored. A store holds its folder until it is destroyed, so tests that reopen a save
 * end the first store with a block.
 */
#include "platform/storage/preference_store.h"

#include <gmock/gmock.h>

#include <csignal>

#include "platform/log.h"
#include "platform/startup_error.h"
#include "support/temp_dir.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::KilledBySignal;
using testing::Pair;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public testing::Test {
 protected:
  // Reads the file directly, past the store, and so sees only what has really been written.
  Preferences OnDisk() const { return PreferenceFile(file).ReadAll(); }

  void ExpectRefusal(const fs::path& dataDir, const char* message) {
    EXPECT_THAT([&] { PreferenceStore store(dataDir); },
                ThrowsMessage<StartupError>(HasSubstr(message)));
  }

  // The order counts: each of these is initialised from the one before.
  TempDir temp;
  fs::path folder = temp.Path();
  fs::path file = folder / "prefs.db";
};

}  // namespace

TEST_F(PreferenceStoreTest, CommittedFramesSurviveARestartAndAnUnfinishedOneDoesNot) {
  // Quotes and SQL in a key must be stored as plain text.
  const std::string oddKey = "'); DROP TABLE prefs; --";
  {
    PreferenceStore store(folder);
    store.Set("gems", "5");
    store.Set("old", "x");
    store.Commit();
    store.Set("gems", "6");
    store.Set(oddKey, "a\0é"s);
    store.Set("empty", "");
    store.Delete("old");
    store.Commit();
    // Visible to Get straight away, but lost on closing, as no Commit follows.
    store.Set("gems", "0");
    EXPECT_EQ(store.Get("gems"), "0");
  }
  const PreferenceStore store(folder);
  EXPECT_THAT(store.Keys(), ElementsAre(oddKey, "empty", "gems"));
  EXPECT_EQ(store.Get("gems"), "6");
  EXPECT_EQ(store.Get(oddKey), "a\0é"s);
  EXPECT_EQ(store.Get("empty"), "");
  EXPECT_FALSE(store.Has("old"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferenceStoreTest, AKilledGameWakesAtAFrameBoundary) {
  const auto playUntilKilled = [&](int frames) {
    PreferenceStore store(folder);
    for (int frame = 0; frame < frames; ++frame) {
      store.Set("gemsPaid", std::to_string(frame));
      // The pause gives a save running in the background the chance to catch the frame half done,
      // with gemsPaid already ahead of stones.
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      store.Set("stones", std::to_string(frame));
      store.Commit();
      // Makes sure that both keys are on disk however early the kill comes.
      if (frame == 0) store.Flush();
    }
    store.Set("gemsPaid", "in the middle of a frame");
    std::raise(SIGKILL);
  };
  for (const int frames : {2, 30, 111, 300}) {
    // The game plays and dies in a child process; the parent then opens what it left behind.
    // Different lengths let the kill fall at different points of the writing.
    EXPECT_EXIT(playUntilKilled(frames), KilledBySignal(SIGKILL), "");
    const PreferenceStore store(folder);
    EXPECT_EQ(store.Get("gemsPaid").value(), store.Get("stones"));
  }
}

TEST_F(PreferenceStoreTest, WhenSavedWaitsForTheWholeFrameToBeOnDisk) {
  PreferenceStore store(folder);
  Preferences seen;
  // The callback copies the file's content at the moment it runs, so calling it too early would
  // leave "seen" without the gems set after it.
  store.WhenSaved([&] { seen = OnDisk(); });
  store.Set("gems", "500");
  store.Commit();
  EXPECT_THAT(seen, ElementsAre(Pair("gems", "500")));
}

TEST_F(PreferenceStoreTest, WhatTheDiskRefusesIsKeptAndTriedAgain) {
  const LogCapture log(LogCapture::Quiet);
  PreferenceStore store(folder);
  fs::create_directory(folder / "prefs.db-journal");  // no transaction can begin
  bool confirmed = false;
  store.Set("gems", "1");
  store.Set("coins", "2");
  store.WhenSaved([&] { confirmed = true; });
  EXPECT_FALSE(store.Flush());
  // The retry has to write this newer value, not the 1 that failed before, along with the
  // untouched coins.
  store.Set("gems", "3");
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(confirmed);
  // Two failures in a row are logged once.
  EXPECT_EQ(log.Count("Saving failed"), 1);

  fs::remove(folder / "prefs.db-journal");
  // Waits up to 2000 * 5 ms, or 10 seconds, for a retry to succeed.
  for (int frame = 0; frame < 2000 && !confirmed; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    store.Commit();
  }
  EXPECT_TRUE(confirmed);
  EXPECT_THAT(OnDisk(), ElementsAre(Pair("coins", "2"), Pair("gems", "3")));
}

TEST_F(PreferenceStoreTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
  {
    const PreferenceStore first(folder);
    ExpectRefusal(folder, "in use");
  }
  EXPECT_NO_THROW(PreferenceStore{folder});
}

TEST_F(PreferenceStoreTest, AnUnusableSaveIsRefusedAndLeftAsItIs) {
  {
    PreferenceStore store(folder);
    // The values alone make 25,000 bytes, so cutting the file at 10,000 really damages it.
    for (int i = 0; i < 500; ++i) store.Set(std::to_string(i), std::string(50, 'x'));
    store.Commit();
  }
  const std::string cutShort = ReadFile(file)->substr(0, 10'000);
  for (const std::string& content : {cutShort, "this is no database"s}) {
    WriteFileAtomically(file, content);
    ExpectRefusal(folder, "prefs.db: cannot use the save");
    EXPECT_EQ(ReadFile(file), content);
    // The save is the only entry in the folder, so the refused start left no journal or lock file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
  }
  // A regular file stands where the parent folder should be, so the folder cannot be created.
  ExpectRefusal(file / "below", "cannot write the data folder");
}

TEST_F(PreferenceStoreTest, AStartRefusedBeforeAnyCommitLeavesNoTrace) {
  // Even the folders are not created before the first Commit.
  PreferenceStore(folder / "new/deeper").Set("gems", "1");
  EXPECT_TRUE(fs::is_empty(folder));
}
