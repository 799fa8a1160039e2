/*
 * Checks a folder with file system queries and returns the first problem as text, or an empty
 * string.
 */
#include "app/assets_folder.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string assets_folder_problem(const std::string& dir) {
  namespace fs = std::filesystem;
  const std::string named = "--assets '" + dir + "'";
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  // Tested before ec, since a missing path may set ec too and would then be reported as
  // unreachable.
  if (st.type() == fs::file_type::not_found) return named + ": there is no such folder";
  if (ec) return named + ": cannot be reached: " + ec.message();
  if (st.type() != fs::file_type::directory) return named + " is a file, not a folder";
  fs::directory_iterator it(dir, ec);
  if (ec) return named + ": the folder cannot be read: " + ec.message();
  // An iterator equal to the end one has no first entry.
  if (it == fs::directory_iterator()) return named + " is an empty folder";
  return "";
}

}  // namespace app
