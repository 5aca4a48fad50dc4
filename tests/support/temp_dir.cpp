/*
 * Makes the folder with `mkdtemp`, which writes the final name into the buffer.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

TempDir::TempDir() {
  std::string name = std::filesystem::temp_directory_path() / "crystalfront-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  _path = name;
}

TempDir::~TempDir() {
  // A failed removal is ignored, so the destructor does not throw for it.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}
