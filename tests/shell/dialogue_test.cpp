/*
 * Checks how typed lines become menu choices, keywords, yes/no answers and text, and where menu
 * entries land on the screen. The parsing cases run on a bare DialogueState. The reading cases
 * script their input lines in a TestSession, consume them in order and then inspect the state left
 * in its Session, so the order of lines and of flag settings matters. The placement cases need
 * just a ScreenConsole and its cursor.
 */
#include <gtest/gtest.h>

#include "shell/dialogue.h"
#include "support/scenario.h"

namespace {

struct ParseCase {
    const char* line;
    bool valid;
    int choice;  // the value choice holds afterwards (previous value 42 where the line holds no number)
};

class ParseChoice : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseChoice, ClassifiesTheLine) {
    DialogueState d;
    // 42 matches no number in the table, so a choice that was left untouched can be told from one
    // that was reset to 0.
    d.choice = 42;
    d.input_line = GetParam().line;
    parse_choice(d);
    EXPECT_EQ(d.choice_valid, GetParam().valid) << '"' << GetParam().line << '"';
    EXPECT_EQ(d.choice, GetParam().choice) << '"' << GetParam().line << '"';
}

// An empty line or one of four characters leaves choice alone, even "-999", because the sign
// counts towards the length. A shorter line that fails still overwrites choice: "12x" leaves 120
// and "1a" leaves 10, the digits so far times ten. Callers must therefore look at choice_valid
// before using choice.
INSTANTIATE_TEST_SUITE_P(Lines, ParseChoice,
                         ::testing::Values(ParseCase{"7", true, 7}, ParseCase{"07", true, 7},
                                           ParseCase{"+7", true, 7}, ParseCase{"007", true, 7},
                                           ParseCase{"-5", true, -5}, ParseCase{"-0", true, 0},
                                           ParseCase{"999", true, 999}, ParseCase{"-99", true, -99},
                                           ParseCase{"1000", false, 42}, ParseCase{"-999", false, 42},
                                           ParseCase{"", false, 42}, ParseCase{"+", false, 0},
                                           ParseCase{"-", false, 0}, ParseCase{"1a", false, 10},
                                           ParseCase{"12x", false, 120}, ParseCase{" 1", false, 0},
                                           ParseCase{"drop", false, 42}, ParseCase{"y", false, 0}));

TEST(ReadChoice, DropKeywordResetsTheSlotOnceAndThenIsNoKeyword) {
    TestSession t({"Drop", "drop", "DROP"});
    Session& s = t.session;
    s.campaign.slot(3).name = "Zorn";
    s.dialogue.drop_keyword_enabled = true;
    s.dialogue.editing_slot = 3;
    EXPECT_TRUE(read_choice(s));
    EXPECT_EQ(s.dialogue.choice, 0);
    EXPECT_EQ(s.campaign.slot(3).name, "");
    EXPECT_EQ(s.campaign.slot(3).description[0], "Description: ");
    EXPECT_FALSE(s.dialogue.drop_keyword_enabled);

    // The name is set again so that a second reset would show.
    s.campaign.slot(3).name = "Zorn";
    EXPECT_FALSE(read_choice(s));  // the second drop is parsed as a number and is none
    EXPECT_EQ(s.campaign.slot(3).name, "Zorn");
    EXPECT_FALSE(read_choice(s));
}

TEST(ReadChoice, DropKeywordIsCaseAndBlankSensitive) {
    TestSession t({"dRop", " drop", "drop "});
    Session& s = t.session;
    s.campaign.slot(1).name = "Zorn";
    s.dialogue.drop_keyword_enabled = true;
    s.dialogue.editing_slot = 1;
    // A near miss must leave the flag on, so the user can still type the keyword on a later line.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(read_choice(s));
    EXPECT_EQ(s.campaign.slot(1).name, "Zorn");
    EXPECT_TRUE(s.dialogue.drop_keyword_enabled);
}

TEST(ReadChoice, CatalogueKeywordsSwitchTheCatalogueAndGiveNoNumber) {
    TestSession t({"5", "WH", "Ko", "kO"});
    Session& s = t.session;
    s.dialogue.catalogue_keywords_enabled = true;
    EXPECT_TRUE(read_choice(s));
    EXPECT_EQ(s.dialogue.choice, 5);
    EXPECT_TRUE(s.dialogue.catalogue_keywords_enabled);

    EXPECT_FALSE(read_choice(s));
    EXPECT_TRUE(s.character.fantasy_race);
    EXPECT_FALSE(s.dialogue.catalogue_keywords_enabled);

    // A recognised keyword switches the flag off, so it has to be set again before each further
    // keyword is tried.
    s.dialogue.catalogue_keywords_enabled = true;
    EXPECT_FALSE(read_choice(s));
    EXPECT_FALSE(s.character.fantasy_race);
    EXPECT_FALSE(s.dialogue.catalogue_keywords_enabled);

    s.dialogue.catalogue_keywords_enabled = true;
    EXPECT_FALSE(read_choice(s));  // kO is no keyword
    EXPECT_TRUE(s.dialogue.catalogue_keywords_enabled);
}

TEST(ReadChoice, KeepsSixtyCharactersOfALongLine) {
    // The explicit length 6 takes in exactly the bytes of the escape sequence and the two before
    // it.
    TestSession t({std::string(70, '7'), std::string("\x01\xff\x1b[2J", 6)});
    Session& s = t.session;
    EXPECT_FALSE(read_choice(s));
    EXPECT_EQ(s.dialogue.input_line.size(), 60u);
    EXPECT_FALSE(read_choice(s));  // control and non-ASCII bytes are simply no number
}

TEST(ReadChoice, EndOfInputThrows) {
    TestSession t;
    EXPECT_THROW(read_choice(t.session), InputEnded);
}

TEST(AskYesNo, AcceptsOnlyTheFourExactAnswers) {
    TestSession t({"yes", "Y ", "", "y", "N"});
    EXPECT_TRUE(ask_yes_no(t.session, "Okay? (Y/N) "));
    // The console keeps one screen per line read, and this count has to come before the second
    // question adds another.
    EXPECT_EQ(t.console.screens().size(), 4u);  // asked four times for the first answer
    EXPECT_FALSE(ask_yes_no(t.session, "Okay? (Y/N) "));
}

TEST(ReadText, CutsToTheGivenLength) {
    // The four letters beyond the limit are dropped, not kept for the next read, which gets the
    // empty line.
    TestSession t({"abcdefghijklmnop", ""});
    EXPECT_EQ(read_text(t.session, 12), "abcdefghijkl");
    EXPECT_EQ(read_text(t.session, 12), "");
}

struct PlaceCase {
    int n, columns, column, row;
};

// Entry 37 of four columns has two full columns of 18 before it, so it opens the third, at column
// 41. The first column starts on row 4 and the later ones on row 5.
TEST(PlaceMenuEntry, RunsDownColumnsOfEighteenRows) {
    const PlaceCase cases[] = {
        {1, 2, 1, 4},   {18, 2, 1, 21}, {19, 2, 41, 5}, {36, 2, 41, 22}, {1, 3, 1, 4},   {19, 3, 27, 5},
        {36, 3, 27, 22}, {37, 3, 54, 5}, {18, 4, 1, 21}, {19, 4, 21, 5},  {37, 4, 41, 5}, {55, 4, 61, 5},
        {19, 7, 41, 5},  // any other column count is two columns
    };
    for (const PlaceCase& c : cases) {
        ScreenConsole console;
        place_menu_entry(console, c.n, c.columns);
        EXPECT_EQ(console.cursor_column(), c.column) << c.n << " of " << c.columns;
        EXPECT_EQ(console.cursor_row(), c.row) << c.n << " of " << c.columns;
    }
}

TEST(PlaceMenuEntry, APlaceBelowTheScreenLeavesTheCursor) {
    ScreenConsole console;
    console.move_to(5, 6);
    // With two columns there is no third to move on to, so the second, which starts with entry 19
    // on row 5, runs on: 5 + 21 = 26, one past the last row.
    place_menu_entry(console, 40, 2);  // row 26
    EXPECT_EQ(console.cursor_column(), 5);
    EXPECT_EQ(console.cursor_row(), 6);
}

TEST(NumberPad, AlignsNumbersInTwoColumns) {
    EXPECT_EQ(menu_entry(1, "Human"), " 1. Human");
    EXPECT_EQ(menu_entry(9, "x"), " 9. x");
    EXPECT_EQ(menu_entry(10, "x"), "10. x");
    // The pad is one blank below ten and nothing from ten on, which keeps the dots aligned for
    // numbers up to 99.
    EXPECT_EQ(number_pad(0), " ");
    EXPECT_EQ(number_pad(99), "");
}

}  // namespace
