#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include <gtest/gtest.h>

#include "program/run_flow.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

TEST(ProposeSheetFileName, CleansTheFirstEightCharactersOfTheName) {
    using namespace std::string_view_literals;
    // The cut to eight characters comes before the cleaning, so removed characters still count:
    // "J. R. Smith" is cut to "J. R. Sm" and becomes "JRSm". The sv suffix keeps the text after an
    // embedded NUL, which a plain literal would lose.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Dr. Who, Jr.", "DrWho.txt"},
        {"J. R. Smith", "JRSm.txt"},
        {"Dr.X", "DrX.txt"},
        {"Alexander the Great", "Alexande.txt"},
        {"Bob", "Bob.txt"},
        {"a,b,c", "abc.txt"},
        {"../../x", "x.txt"},      // never a path: separators go like blanks
        {"a\\b/c", "abc.txt"},
        {"...", ".txt"},
        // Control characters go too: a NUL would make the system create a file other than the one reported.
        {"Ann\0Lee"sv, "AnnLee.txt"},
        {"Kim\tRo\n"sv, "KimRo.txt"},
        {"\x1b[2JZed"sv, "[2JZed.txt"},
    };
    for (const auto& [name, proposal] : cases) EXPECT_EQ(propose_sheet_file_name(name), proposal) << name;
}

class SheetFileDialogue : public ScenarioTest {
protected:
    // Runs the dialogue for a character of the given name and returns the name of the created file.
    std::string run(std::vector<std::string> answers, const std::string& name = "Dr. Who, Jr.") {
        test = std::make_unique<TestSession>(std::move(answers));
        test->session.character.name = name;
        choose_sheet_file(test->session);
        EXPECT_TRUE(fs::is_regular_file(test->session.run.sheet_file_name));
        EXPECT_EQ(test->console.answers_left(), 0u);
        return test->session.run.sheet_file_name;
    }
    std::unique_ptr<TestSession> test;
};

TEST_F(SheetFileDialogue, AcceptsTheProposal) {
    EXPECT_EQ(run({"y"}), "DrWho.txt");
    EXPECT_NE(test->console.screen_at_read(0).find("Is DrWho.txt okay for Dr. Who, Jr.'s sheet? (Y/N)"),
              std::string::npos);
    EXPECT_TRUE(fs::exists("DrWho.txt"));
    EXPECT_EQ(fs::file_size("DrWho.txt"), 0u);
}

TEST_F(SheetFileDialogue, TypedNamesGetTxtOnlyWithoutADot) {
    // The limit is 12 characters with the extension: "my hero" grows to 11 and fits, while a name
    // already cut to 12 has no room for ".txt".
    const std::pair<const char*, const char*> cases[] = {
        {"hero", "hero.txt"},
        {"hero.doc", "hero.doc"},
        {"my hero", "my hero.txt"},          // typed names are not cleaned
        {"abcdefghijklmnop", "abcdefghijkl"},  // cut to 12, and ".txt" no longer fits
    };
    for (const auto& [typed, file] : cases) {
        // The proposal is declined in each round, so DrWho.txt is never created and the first
        // question stays the same for the next name.
        EXPECT_EQ(run({"n", typed, "y"}), file) << typed;
        EXPECT_TRUE(fs::exists(file));
    }
}

TEST_F(SheetFileDialogue, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysSo) {
    write_file("DrWho.txt", "old sheet");
    write_file("hero.txt", "another old sheet");
    // "x" asks again; "n" leads to typing a name; hero.txt exists too and is overwritten without the okay question.
    EXPECT_EQ(run({"x", "n", "hero", "y"}), "hero.txt");
    const std::string& first = test->console.screen_at_read(0);
    EXPECT_NE(first.find("File named DrWho.txt already exists.  Overwrite? (Y/N):"), std::string::npos);
    EXPECT_EQ(read_file("DrWho.txt"), "old sheet");
    EXPECT_EQ(read_file("hero.txt"), "another old sheet");  // kept until the new sheet is written in full
    EXPECT_EQ(test->console.transcript().find("okay for"), std::string::npos);
}

TEST_F(SheetFileDialogue, AnUnclearAnswerToTheOkayQuestionProposesAgain) {
    // After the unclear "x" the dialogue forgets the typed name and goes back to the proposal, so
    // the final "y" accepts DrWho.txt. Nothing may have been created for hero.txt by then.
    EXPECT_EQ(run({"n", "hero", "x", "y"}), "DrWho.txt");
    EXPECT_NE(test->console.screen_at_read(2).find("Is hero.txt okay"), std::string::npos);
    EXPECT_NE(test->console.screen_at_read(3).find("Is DrWho.txt okay"), std::string::npos);
    EXPECT_FALSE(fs::exists("hero.txt"));
}

TEST_F(SheetFileDialogue, AnEmptyTypedNameStartsOver) {
    EXPECT_EQ(run({"n", "", "y"}), "DrWho.txt");
}

TEST_F(SheetFileDialogue, RefusesNamesThatLeaveTheCurrentDirectory) {
    fs::create_directory("sub");
    // One "n" is enough: after a refused name the dialogue asks for another name directly. ".." is
    // refused too, although it has no slash.
    EXPECT_EQ(run({"n", "../evil", "sub/x", "..", "safe", "y"}), "safe.txt");
    EXPECT_NE(test->console.transcript().find("type a name without \"/\""), std::string::npos);
    EXPECT_FALSE(fs::exists("../evil.txt"));
    EXPECT_FALSE(fs::exists("sub/x.txt"));
}

TEST_F(SheetFileDialogue, AFileThatCannotBeCreatedIsReportedAndAnotherNameAsked) {
    // A directory under the proposed name makes the creation fail after the "y". The reason must
    // appear on the screen of the next question, and the dialogue goes on instead of ending.
    fs::create_directory("DrWho.txt");
    EXPECT_EQ(run({"y", "n", "other", "y"}), "other.txt");
    EXPECT_NE(test->console.screen_at_read(1).find("Could not create DrWho.txt: Is a directory."),
              std::string::npos);
}

TEST_F(SheetFileDialogue, APipeOfThatNameIsNeverOpened) {
    // Opening a pipe for writing waits until something reads from it, so the dialogue must
    // recognise the file type beforehand; otherwise this test would hang.
    ASSERT_EQ(mkfifo("DrWho.txt", 0600), 0);
    EXPECT_EQ(run({"y", "n", "other", "y"}), "other.txt");
    EXPECT_NE(test->console.screen_at_read(1).find("Could not create DrWho.txt: it is a pipe, not a file."),
              std::string::npos);
}

TEST(ConfirmFoundation, ShowsTheChoicesAndRedrawsOnAnUnclearAnswer) {
    TestSession t({"x", "y"});
    Character& c = t.session.character;
    c.supporting_cast = true;
    c.species_name = "Fraal";
    c.profession_name = "Diplomat";
    c.career_name = "Clergy";
    EXPECT_TRUE(confirm_foundation(t.session));
    // The 34 characters end with the blank after "Diplomat", which pins the spacing between the
    // names.
    EXPECT_EQ(t.console.screen_at_read(1).substr(0, 34), "Supporting cast -- Fraal Diplomat ");
    EXPECT_EQ(t.console.row(1), "Supporting cast -- Fraal Diplomat Clergy");
    EXPECT_EQ(t.console.row(3), "This is what you want? (Y/N) y");  // redrawn from a clear screen
}

TEST(ResetCharacter, RestoresEveryInitialValue) {
    TestSession t;
    Session& s = t.session;
    Character& c = s.character;
    // Changes fields of different kinds first, since a check on a fresh character would pass even
    // if the reset did nothing.
    c.species = Species::Robot;
    c.robot_parts[3] = true;
    c.robot_processor = 4;
    c.robot_rank_ceiling = 12;
    c.cybergear[1] = 2;
    c.perks_taken[6] = true;
    c.perks_offered[6] = false;
    c.specialty_names[0][1] = "Elvish";
    c.name = "Robby";
    s.dialogue.catalogue_keywords_enabled = true;
    reset_character(s);
    EXPECT_EQ(c.species, Species::None);
    EXPECT_FALSE(c.robot_parts[3]);
    EXPECT_EQ(c.robot_processor, 0);
    // Not all initial values are zero or false: the rank ceiling is 99 and perks start as offered,
    // so blanking the character would not be enough.
    EXPECT_EQ(c.robot_rank_ceiling, 99);
    EXPECT_EQ(c.cybergear[1], 0);
    EXPECT_FALSE(c.perks_taken[6]);
    EXPECT_TRUE(c.perks_offered[6]);
    // The index equal to fx_flaw_entries is an element too, so a reset that stops before the count
    // would miss it.
    EXPECT_TRUE(c.fx_flaws_offered[fx_flaw_entries]);
    EXPECT_EQ(c.specialty_names[0][1], "       ");
    EXPECT_EQ(c.specialty_names[0][11], "       ");
    // The blank names differ in length by chain: this one is a character longer than those of
    // chain 0.
    EXPECT_EQ(c.specialty_names[static_cast<int>(SpecialtyChain::Survival_training)][5], "        ");
    EXPECT_EQ(c.name, "name");
    EXPECT_EQ(c.species_name, "species_name");
    EXPECT_FALSE(s.dialogue.catalogue_keywords_enabled);
}

}  // namespace
