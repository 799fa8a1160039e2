#pragma once
// Reading the game's own data files safely: only regular files, never more than a stated size,
// JSON never nested deeper than a stated depth (so nothing built from it recurses without end),
// and paths named inside a data file never leaving their folder.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace stage {

// Limits on what is read (the README lists them).
constexpr size_t kDataFileLimit = 16u << 20;     // scenes, catalogues, settings, build list
constexpr size_t kPrefsFileLimit = 4u << 20;     // the preference file
constexpr size_t kReplayFileLimit = 256u << 20;  // an input record
constexpr size_t kMediaFileLimit = 32u << 20;    // an image or a sound file
constexpr int kJsonDepthLimit = 100;             // arrays and objects inside one another

enum class ReadResult { Ok, Missing, Failed };

// Reads a regular file of at most `limit` bytes. A FIFO, a device or a folder is refused
// without waiting on it. On failure `error` says why (without the file name).
ReadResult read_regular_file(const std::string& path, size_t limit, std::string& text,
                             std::string& error);

// Parses JSON, refusing nesting deeper than kJsonDepthLimit before any tree is built. On
// failure `error` says why, with the line and column of a syntax error.
bool parse_json_text(const std::string& text, nlohmann::json& out, std::string& error);

// Both of the above; `error` starts with the file name. A missing file gives Missing and, when
// `missing_is_error`, an error.
ReadResult load_json_file(const std::string& path, size_t limit, nlohmann::json& out,
                          std::string& error, bool missing_is_error = true);

// A path read from a data file, relative to its folder: not empty, not absolute, no ".."
// part, no control character. False with `why` otherwise.
bool path_stays_inside(const std::string& relative, std::string& why);

}  // namespace stage
