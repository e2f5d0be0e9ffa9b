#include "shell/file_lines.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

std::vector<std::string> lines_of(const std::string& name, std::size_t longest) {
    FileLines in(name);
    std::vector<std::string> lines;
    for (std::string line; in.next(line, longest);) lines.push_back(line);
    EXPECT_FALSE(in.failed());
    return lines;
}

struct LinesCase {
    const char* what;
    std::string content;
    std::size_t longest;
    std::vector<std::string> lines;
};

class FileLinesTest : public ScenarioTest {};

TEST_F(FileLinesTest, SplitsAFileIntoItsLines) {
    const std::string long_line(20000, 'x');  // longer than one read
    const std::vector<LinesCase> cases{
        {"empty file", "", 100, {}},
        {"final line without a line end", "a\nbc", 100, {"a", "bc"}},
        {"empty lines kept", "\n\na\n", 100, {"", "", "a"}},
        {"a carriage return is the caller's", "a\r\n", 100, {"a\r"}},
        {"a long line keeps one byte past the limit", "abcdef\ngh\n", 3, {"abcd", "gh"}},
        {"a line across reads", long_line + "\nz\n", SIZE_MAX, {long_line, "z"}},
        {"a line across reads, cut", long_line + "\nz", 9000, {long_line.substr(0, 9001), "z"}},
    };
    for (const LinesCase& c : cases) {
        write_file("in.txt", c.content);
        EXPECT_EQ(lines_of("in.txt", c.longest), c.lines) << c.what;
    }
}

TEST_F(FileLinesTest, AMissingFileIsNotOpenAndADirectoryFails) {
    EXPECT_FALSE(FileLines("missing.txt").is_open());
    ASSERT_EQ(::mkdir("folder", 0700), 0);
    FileLines folder("folder");
    std::string line;
    EXPECT_FALSE(folder.next(line));
    EXPECT_TRUE(folder.failed());
}

}  // namespace
