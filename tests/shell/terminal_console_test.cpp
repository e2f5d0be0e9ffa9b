// The terminal console on pipes: whole lines in (however the input is cut), the screen out only when the
// program is about to wait for a line, and the end-of-input message below the dialogue.
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/terminal_console.h"

namespace {

using namespace std::string_literals;

// A pipe whose read end the console uses; what is written to it is all there is.
int input_from(const std::string& bytes) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    EXPECT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(ends[1]);
    return ends[0];
}

std::string drain(int fd) {
    std::string bytes;
    char buffer[1024];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

struct LinesCase {
    std::string input;
    std::vector<std::string> lines;
};

TEST(TerminalConsole, ReadsWholeLinesThenReportsTheEnd) {
    const std::string long_line(10000, 'z');  // longer than the console's buffer
    const LinesCase cases[] = {
        {"", {}},
        {"1\n\n2\n", {"1", "", "2"}},
        {"dos\r\nlast", {"dos", "last"}},         // a last line without a line end still counts
        {"a\0b\n"s, {"a\0b"s}},                    // a NUL is part of the line
        {long_line + "\nq\n", {long_line, "q"}},
        {"\r\n\r", {"", ""}},
    };
    for (const LinesCase& c : cases) {
        const int in = input_from(c.input);
        TerminalConsole console(in, -1, -1);
        for (const std::string& line : c.lines) EXPECT_EQ(console.read_line(), std::optional<std::string>(line));
        EXPECT_EQ(console.read_line(), std::nullopt) << c.input.substr(0, 20);
        EXPECT_EQ(console.read_line(), std::nullopt);  // and stays ended
        close(in);
    }
}

TEST(TerminalConsole, LinesAcrossTheBufferBoundariesComeWhole) {
    // Lines of every length up to a few buffers, of any bytes but the line end, read back from a file.
    std::mt19937 random(7);
    std::vector<std::string> lines;
    std::string input;
    for (int i = 0; i < 400; ++i) {
        std::string line(random() % 3 == 0 ? random() % 9000 : random() % 100, '\0');
        for (char& c : line) {
            c = static_cast<char>(random() % 256);
            if (c == '\n' || c == '\r') c = 'x';  // a line end, or the CR the console drops before one
        }
        lines.push_back(line);
        input += line + (i % 2 ? "\n" : "\r\n");
    }
    char name[] = "/tmp/korvessan-console-XXXXXX";
    const int file = mkstemp(name);
    ASSERT_GE(file, 0);
    unlink(name);
    ASSERT_EQ(write(file, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    lseek(file, 0, SEEK_SET);
    TerminalConsole console(file, -1, -1);
    for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(console.read_line(), lines[i]) << "line " << i;
    EXPECT_EQ(console.read_line(), std::nullopt);
    close(file);
}

TEST(TerminalConsole, TheScreenIsWrittenBeforeEachReadAndOffScreenMovesAreIgnored) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    const int in = input_from("x\n");
    {
        TerminalConsole console(in, out[1], -1);
        console.clear_screen();
        console.write("abc");
        console.move_to(3, 5);
        console.move_to(81, 1);
        console.move_to(1, 26);
        console.write_line("def");
        console.move_to(80, 25);
        console.move_to(10, 9);
        EXPECT_EQ(drain(out[0]), "");  // nothing before the program waits
        EXPECT_EQ(console.read_line(), "x");
        EXPECT_EQ(drain(out[0]), "\x1b[2J\x1b[Habc\x1b[5;3Hdef\n\x1b[25;80H\x1b[9;10H");
        console.write("bye");
    }
    EXPECT_EQ(drain(out[0]), "bye");  // the rest goes out when the console is done
    close(out[0]);
    close(out[1]);
    close(in);
}

// More output than the console holds between two reads (a long sheet shown, say) goes out whole and in order.
TEST(TerminalConsole, OutputBeyondItsBufferComesOutWholeAndInOrder) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string expected;
    {
        TerminalConsole console(-1, out[1], -1);
        for (int i = 0; i < 3000; ++i) {
            const std::string piece = "line " + std::to_string(i);
            console.write_line(piece);
            expected += piece + "\n";
        }
        const std::string block(20000, 'b');
        console.write(block);
        expected += block;
    }
    EXPECT_EQ(drain(out[0]), expected);
    close(out[0]);
    close(out[1]);
}

TEST(TerminalConsole, TheEndOfInputMessageStandsBelowTheDialogueOnALineOfItsOwn) {
    int out[2], err[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(err), 0);
    TerminalConsole console(-1, out[1], err[1]);
    console.write("Enter your choice: ");
    console.report_error("korvessan: input ended.");
    close(out[1]);
    close(err[1]);
    EXPECT_EQ(drain(out[0]), "Enter your choice: \x1b[25;1H\n");
    EXPECT_EQ(drain(err[0]), "korvessan: input ended.\n");
    close(out[0]);
    close(err[0]);
}

}  // namespace
