/*
 * Checks the key-value store that the SDK keeps in one JSON file, and the small text files beside
 * it. Values live in memory and reach the disk when the game stops, so the tests prepare a file,
 * launch, change values and then pause or quit before reading the file again.
 */
#include "quorix/data/q_data_pool.h"

#include "quorix/sdk_test.h"

using namespace quorix;
namespace fs = std::filesystem;

using DataPoolTest = SdkTest;

TEST_F(DataPoolTest, AStopWritesEveryValueAsJsonTextForItsOwnerOnly) {
  WriteDataFile(R"({"gone": "1", "empty": null})");
  Launch();
  QDataPool& pool = QDataPool::Instance();
  EXPECT_FALSE(pool.HasKey("empty"));
  pool.Save("number", 5);
  pool.Save<std::string>("text", "hi");
  pool.Delete("gone");
  // Nothing is on disk yet; the pause below writes it.
  EXPECT_EQ(Stored("number"), nullptr);

  game.Pause();
  const Json file = ParseJson(*ReadFile(DataFile()));
  EXPECT_EQ(file["number"], "5");
  EXPECT_EQ(file["text"], "\"hi\"");
  EXPECT_FALSE(file.contains("gone"));
  EXPECT_EQ(fs::status(DataFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DataPoolTest, AValueOfAnotherTypeCountsAsAbsent) {
  WriteDataFile(R"({"a": "\"text\"", "b": "{", "c": "\"text\"", "d": "4"})");
  Launch();
  QDataPool& pool = QDataPool::Instance();
  EXPECT_EQ(pool.GetOrDefault("a", 7), 7);
  // An unreadable value arrives as absent with n at 0, hence 1.
  EXPECT_EQ(pool.Compute<int>("a", [](bool isPresent, int n) { return isPresent ? -1 : n + 1; }),
            1);
  EXPECT_EQ(pool.ComputeIfPresent<int>("b", [](int n) { return n; }), std::nullopt);
  // Returning no value removes the key.
  pool.Compute<std::string>("c", [](bool, std::string) { return std::optional<std::string>(); });
  // This one returns nothing and changes the value in place, so 4 becomes 5.
  pool.ComputeIfPresent<int>("d", [](int& n) { ++n; });
  EXPECT_FALSE(pool.HasKey("b"));
  EXPECT_FALSE(pool.HasKey("c"));
  EXPECT_EQ(pool.Get<int>("d"), 5);
}

TEST_F(DataPoolTest, ABrokenFileStartsEmptyAndIsReplaced) {
  for (const char* content : {"{\"Session_Count\": \"9", "[1]"}) {
    WriteDataFile(content);
    Launch();
    game.Quit();
    // The count starts afresh at 1; the 9 in the broken text is not salvaged.
    EXPECT_EQ(Stored("Session_Count"), 1);
  }
}

TEST_F(DataPoolTest, AWriteThatBreaksOffLeavesTheOldFileWhole) {
  WriteDataFile(R"({"kept": "1"})");
  Launch();
  QDataPool::Instance().Save("kept", 2);
  // New content goes to the .tmp file first. The link sends it to /dev/full, where Linux fails
  // every write as if the disk were full, so the old file is never replaced.
  fs::create_symlink("/dev/full", DataFile().string() + ".tmp");
  game.Pause();
  EXPECT_EQ(Stored("kept"), 1);
  EXPECT_EQ(log.Count("<color=#ecbd77> cannot write"), 1);
}

TEST_F(DataPoolTest, FilesGetOneTxtEndingAndCanBeAppendedToAndDeleted) {
  Launch();
  const QFile file("x.txt");
  EXPECT_EQ(file.GetFilePath(), dataDir.Path() / "data/x.txt");
  file.SaveValue(1);
  file.AppendValue(2);
  // The text "1" followed by "2" reads as the number 12, and "x" names the same file as "x.txt".
  EXPECT_EQ(QFile("x").LoadValue<int>(), 12);
  file.Delete();
  EXPECT_EQ(file.Load(), std::nullopt);
}
