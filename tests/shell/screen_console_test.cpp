#include <gtest/gtest.h>

#include "shell/screen_console.h"

// The virtual screen is what every dialogue test reads, so it must behave like the terminal.
TEST(ScreenConsole, WrapsAtColumnEightyAndScrollsAtTheLastRow) {
    ScreenConsole con;
    con.write(std::string(81, 'x'));
    EXPECT_EQ(con.row(1), std::string(80, 'x'));
    EXPECT_EQ(con.row(2), "x");
    for (int i = 0; i < 30; ++i) con.write_line("line " + std::to_string(i));
    EXPECT_EQ(con.row(24), "line 29");
    EXPECT_EQ(con.row(25), "");
}

TEST(ScreenConsole, IgnoresOffScreenPositionsAndSnapshotsBeforeEchoing) {
    ScreenConsole con({"7"});
    con.move_to(81, 1);
    con.move_to(1, 26);
    con.move_to(0, 3);
    con.write("Enter your choice: ");
    EXPECT_EQ(con.read_line(), "7");
    EXPECT_EQ(con.screen_at_read(0).substr(0, 19), "Enter your choice:\n");  // rows are kept without trailing blanks
    EXPECT_EQ(con.row(1), "Enter your choice: 7");
    EXPECT_EQ(con.read_line(), std::nullopt);
}
