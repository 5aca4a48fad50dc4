/*
 * Checks that the stored device id survives a restart and that folder listings keep their order
 * and outlast a failed walk.
 */
#include "framework/device/device_facts.h"
#include "framework/device/file_utils.h"
#include "framework/framework_services_test.h"

namespace {

using DeviceTest = FrameworkServicesTest;

TEST_F(DeviceTest, StoredDeviceIdIsMadeOnceInItsFixedForm) {
  const std::string id = GameUtils::GetStoredDeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9A-E]{8}(-[0-9A-E]{4}){3}-0{8}[0-9A-E]{4}"));
  EXPECT_NE(GameUtils::CreateID(), id);
  game.Restart();
  EXPECT_EQ(GameUtils::GetStoredDeviceId(), id);
}

TEST_F(DeviceTest, FolderListsItsOwnFilesFirstAndAFailedWalkIsLogged) {
  const TempDir folder;
  std::filesystem::create_directory(folder.Path() / "a");
  // The folder's own z.txt comes before a/b.txt, although "a" sorts first by name.
  const std::vector expected{folder.Path() / "z.txt", folder.Path() / "a" / "b.txt"};
  for (const auto& file : expected) WriteFileAtomically(file, "");
  auto files = GameUtils::GetAllFiles(folder.Path());
  // The missing folder adds a log line and leaves the files already collected untouched.
  GameUtils::EnumerateFiles(folder.Path() / "missing", files);
  EXPECT_EQ(files, expected);
  EXPECT_EQ(log.Count("Exception in Helper.EnumerateFiles"), 1);
}

}  // namespace
