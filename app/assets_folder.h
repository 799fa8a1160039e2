#pragma once
// What is wrong with the folder --assets names, in words a user can act on.
#include <string>

namespace app {

// Empty when `dir` is a folder that can be read and holds something; otherwise which of these
// it is: missing, a file, unreadable, empty.
std::string assets_folder_problem(const std::string& dir);

}  // namespace app
