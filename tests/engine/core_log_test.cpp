// Where echoed log lines go: debug lines to one stream, warnings and errors to another, and
// every line to the log file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/log.h"

namespace {

std::string read_all(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string out;
  char buf[256];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  return out;
}

TEST(LogTargets, DebugLinesProblemsAndTheFileEachGetTheirShare) {
  std::FILE* lines = std::tmpfile();
  std::FILE* problems = std::tmpfile();
  std::FILE* file = std::tmpfile();
  ASSERT_TRUE(lines && problems && file);
  stage::Log log;
  log.set_targets({lines, problems, file});
  log.write(stage::LogLevel::Debug, "order1complete");
  log.write(stage::LogLevel::Warning, "no ads object");
  log.write(stage::LogLevel::Error, "scene 'X' has errors");
  EXPECT_EQ(read_all(lines), "order1complete\n");
  EXPECT_EQ(read_all(problems), "warning: no ads object\nerror: scene 'X' has errors\n");
  EXPECT_EQ(read_all(file),
            "order1complete\nwarning: no ads object\nerror: scene 'X' has errors\n");
  EXPECT_EQ(log.lines().size(), 3u);
  for (std::FILE* f : {lines, problems, file}) std::fclose(f);
}

TEST(LogTargets, AWindowRunKeepsDebugLinesOffTheTerminalAndEchoOffKeepsEverything) {
  std::FILE* problems = std::tmpfile();
  std::FILE* file = std::tmpfile();
  ASSERT_TRUE(problems && file);
  stage::Log log;
  log.set_targets({nullptr, problems, file});
  log.write(stage::LogLevel::Debug, "coin 20");
  EXPECT_EQ(read_all(problems), "");
  EXPECT_EQ(read_all(file), "coin 20\n");
  log.set_echo(false);
  log.write(stage::LogLevel::Error, "quiet");
  EXPECT_EQ(read_all(problems), "");
  EXPECT_EQ(read_all(file), "coin 20\n");
  EXPECT_TRUE(log.contains("quiet"));  // the list that tests read has it all the same
  std::fclose(problems);
  std::fclose(file);
}

}  // namespace
