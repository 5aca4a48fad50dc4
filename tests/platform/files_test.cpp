/*
 * Checks that files are written privately and replaced as a whole.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

TEST(FilesTest, AWrittenFileIsItsOwnersAlone) {
  const TempDir folder;
  // Zero bytes show that the content is treated as binary, not as a C string.
  const std::string content(100'000, '\0');
  WriteFileAtomically(folder.Path() / "a", content);
  AppendToFile(folder.Path() / "a", "end");
  EXPECT_EQ(ReadFile(folder.Path() / "a"), content + "end");
  EXPECT_EQ(fs::status(folder.Path() / "a").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
}

TEST(FilesTest, AWriteThatFailsHalfwayKeepsTheOldContent) {
  const TempDir folder;
  WriteFileAtomically(folder.Path() / "a", "old");
  // The new content goes to a.tmp first. Through this link it reaches /dev/full, where writes fail
  // for lack of space, so "a" must not have been touched by then.
  fs::create_symlink("/dev/full", folder.Path() / "a.tmp");
  EXPECT_THROW(WriteFileAtomically(folder.Path() / "a", "new"), std::system_error);
  EXPECT_EQ(ReadFile(folder.Path() / "a"), "old");
}
