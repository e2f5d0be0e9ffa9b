// Whole-session scenarios: the program from the title screen on, with the answers a person would type,
// run in a fresh temporary directory that becomes the current directory for the test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/session.h"
#include "support/scripted_random.h"
#include "shell/screen_console.h"

// Makes a fresh directory the current one for the lifetime of the object.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A session on the virtual screen with scripted answers and rolls.
struct TestSession {
    explicit TestSession(std::vector<std::string> answers = {}, std::vector<int> rolls = {})
        : console(std::move(answers)), random(std::move(rolls)), session(console, random) {}
    ScreenConsole console;
    ScriptedRandom random;
    Session session;
};

struct ScenarioRun {
    int status = -1;
    std::unique_ptr<TestSession> test;
    ScreenConsole& console() const { return test->console; }
    Session& session() const { return test->session; }
};

// run_program on the virtual screen.
ScenarioRun run_scenario(std::vector<std::string> answers, std::vector<int> rolls = {});

// Holds a price a purchase list shows against the price worked out from scratch (a failure when they differ),
// and counts the prices held. Installed as shown_price_check for every scenario when KORVESSAN_PRICE_CHECK is set.
void expect_fresh_price(const Session& session, SkillId id, int price);
int fresh_prices_checked();

struct ProcessRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The built korvessan program with the answers piped to its standard input, in the current directory.
ProcessRun run_executable(const std::vector<std::string>& answers, bool final_line_end = true,
                          const std::vector<std::string>& arguments = {});

std::string read_file(const std::filesystem::path& path);
std::vector<std::string> read_lines(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);

// A fixture whose tests run in their own temporary directory.
class ScenarioTest : public ::testing::Test {
protected:
    TempDirectory dir;
};
