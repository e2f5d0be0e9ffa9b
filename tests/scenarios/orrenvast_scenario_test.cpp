// Orrenvast Humans of every nation and the professions around them, followed from the species menu to the sheet:
// the nation's automatic perks, flaws and points, its questions in the skill purchase, its prices in the
// achievement menu and its lines in the notes; and home-made species of an individual campaign with each policy.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

using OrrenvastScenario = ScenarioTest;
using Lines = std::vector<std::string>;

// Picks the campaign for the nation tests. A hero who needs other options passes a whole
// replacement, as the Adept does with an extra 16 before the zeros.
const Answers orrenvast = {"2", "0", "0"};
// Free Agent's start (Str 4, Dex 11, Con 4, Int 4, Wil 9, Per 4): Str +10, Con +10, Int +4 make 60.
const Answers free_agent_assigns_60 = {"1", "1", "10", "3", "10", "4", "4", "y"};
// Free skills kept, the briefing, the Explorer's package declined, its summary, nothing bought, approved, the
// Free Agent's resistance bonus on Intelligence.
const Answers explorer_skills = {"y", "", "n", "", "0", "y", "3"};

// A hero Human of the given nation, profession and career (no career for an Adept), with the given stages.
Answers orrenvast_human(const std::string& nation, const std::string& profession, const std::string& career,
                        const Answers& points, const answers::HeroStages& stages, const Answers& campaign = orrenvast) {
    // The two leading answers lead to the nation menu, so the nation's number comes third and the
    // profession's fourth.
    Answers choice = {"1", "1", nation, profession};
    // An empty career must be left out altogether. Pushed as "" it would count as a blank answer
    // and move every later answer one question on.
    if (!career.empty()) choice.push_back(career);
    choice.push_back("y");
    // The order of the parts is the order in which the program asks: campaign, species and
    // profession, abilities, the remaining stages, then the file to write. The stages that a
    // caller doesn't name keep the defaults of HeroStages.
    return join({answers::title, campaign, choice, points, answers::hero_answers(stages), answers::accept_proposed_file,
                 answers::no_more});
}

// The lines of the sheet from the first line starting with `from` up to the line before the first that starts
// with `to`, empty lines left out.
Lines block(const Lines& sheet, std::string_view from, std::string_view to) {
    // Builds a test for "starts with". Searching backwards from position 0 can match only at the
    // very start of the line, so the same words further along a line don't count.
    auto starts = [](std::string_view text) {
        return [text](const std::string& line) { return line.rfind(text, 0) == 0; };
    };
    // When no line starts with `from`, this is the end of the sheet and the result is empty, so a
    // comparison with expected lines fails instead of reading past the end.
    auto start = std::find_if(sheet.begin(), sheet.end(), starts(from));
    // The search begins at the block's own first line, so an earlier line that starts with `to`
    // can't cut the block short. When none follows, the block runs to the end of the sheet.
    auto end = std::find_if(start, sheet.end(), starts(to));
    Lines out;
    // Only lines of length zero are dropped; a line made of spaces stays and has to be expected by
    // the caller.
    std::copy_if(start, end, std::back_inserter(out), [](const std::string& line) { return !line.empty(); });
    return out;
}

// Returns the whole notes section, so comparing it for equality also catches a note too many or
// two notes in the wrong order.
Lines notes(const Lines& sheet) { return block(sheet, "Mark off last resort", "In this campaign"); }

// The sheet's lines are compared character for character, including indents and trailing blanks,
// so the expected texts have to follow the program's output exactly.
const std::string last_resort_1 = "Mark off last resort points that were used already,";
const std::string last_resort_2 = "  & any achievement points that were spent for more.";
// Belongs to the closing 3 in explorer_skills. Another resistance chosen there changes the second
// line.
const Lines free_agent_note = {"This free agent chose a resistance modifier bonus", "  for Intelligence (already applied.)"};

// One nation's answers and what its sheet must show. The nation and perks are typed answers,
// species is only the text after the label, and last_resorts is the complete line.
struct NationCase {
    std::string nation;
    Answers perks;
    Answers skills;
    std::string species;
    std::string last_resorts;
    Lines nation_notes;  // between the last-resort lines and the Free Agent's note
    // Only the Concordan fills this: that bonus is asked for after the Free Agent's, and its note
    // follows in the same order.
    Lines after_free_agent;
};

// Runs the same Free Agent Explorer through the nations, so that differences in name, last resorts
// and notes come from the nation alone. The Nariac has a test of its own below, since that script
// also needs cybergear answers.
TEST_F(OrrenvastScenario, EveryNationsFreeAgentExplorerGetsItsNameItsLastResortsAndItsNotes) {
    // The line shared by the nations with one last resort: a count, then one underscore to mark
    // off for each point. The Independent's 2 therefore brings two underscores.
    const std::string one = "Last Resorts:    1 (starting, maximum) _";
    // The perks answers differ where a nation adds a step: a blank one for the Borealin and the
    // Hatire, a 2 for the Rigunmor. The Austrin gets an extra 2 in the skills for the situation
    // bonus, and the Concordan an extra 2 at the end for Dexterity.
    const std::vector<NationCase> cases = {
        {"1", {"0", "0", "y"}, {"y", "2", "", "n", "", "0", "y", "3"}, "Human (Austrin)", one,
         {"This Austrin chose a situation bonus", "  (-d4 instead of +d0, or other cumulative) in Ranged_Weapons_Modern."},
         {}},
        {"2", {"", "0", "0", "y"}, explorer_skills, "Human (Borealin)", one,
         {"The Borealin intelligence bonus has been applied."}, {}},
        {"3", {"", "0", "0", "y"}, explorer_skills, "Human (Hatire)", one,
         {"Hatires get the faith perk free.", "  Ask about spending additional points to strengthen it."}, {}},
        {"4", {"0", "0", "y"}, explorer_skills, "Human (Inseer)", one,
         {"Insight characters get a -1 step bonus on all computer activities.",
          "  They get a -1 step bonus on all Grid action checks.",
          "  They take a 1 step penalty on all real world action checks."},
         {}},
        {"6", {"0", "0", "y"}, explorer_skills, "Human (Orion)", one,
         {"This Orion got a bonus on personality.", "  Orions get -1 bonus on Culture and all subskills."}, {}},
        {"7", {"0", "0", "y"}, explorer_skills, "Human (Orlamu)", one,
         {"Orlamu get -1 bonus on all Physical Science & Navigation skills.",
          "  A bonus of -1 skill points for mindwalker skills has been applied."},
         {}},
        {"8", {"2", "0", "0", "y"}, explorer_skills, "Human (Rigunmor)", one,
         {"Rigunmor get -1 bonus on all broad and specialty", "  Interaction and Deception skills."}, {}},
        {"9", {"0", "0", "y"}, explorer_skills, "Human (Starmech)", one,
         {"Starmech get a -1 bonus on all Technical Science ", "  broad and specialty skill checkss."}, {}},
        {"10", {"0", "0", "y"}, explorer_skills, "Human (Thuldan)", one, {}, {}},
        {"12", {"0", "0", "y"}, explorer_skills, "Human (Voidcorp)", one,
         {"Employees work for VoidCorp & get free \"Business\"", "  and \"corporate\" skills, and -1 bonus on all",
          "  Business broad and specialty skill checks."},
         {}},
        {"13", {"0", "0", "y"}, join({explorer_skills, {"2"}}), "Human (Concordan)", one, {},
         {"This Concordan chose a resistance modifier bonus", "  for Dexterity (already applied.)"}},
        {"14", {"0", "0", "y"}, explorer_skills, "Human (Independent)", "Last Resorts:    2 (starting, maximum) _ _",
         {"The Independent last resort point bonus has been given."}, {}},
        {"15", {"0", "0", "y"}, explorer_skills, "Human (Dreth)", one, {"Dreth get achievements at half the point cost."},
         {}},
    };
    // A failed ASSERT leaves the whole test, so the nations after it aren't tried; a failed EXPECT
    // lets the loop go on. The trace names the nation in either case.
    for (const NationCase& c : cases) {
        SCOPED_TRACE("nation " + c.nation);
        // Each hero is written to the same file name, so each run gets its own directory and can't
        // meet the sheet of the nation before.
        TempDirectory here;
        ScenarioRun run = run_scenario(
            orrenvast_human(c.nation, "3", "3", free_agent_assigns_60, {.perks = c.perks, .skills = c.skills}));
        ASSERT_EQ(run.status, 0);
        const Lines sheet = read_lines("AshVarg.txt");
        // Guards the fixed indexes below, the highest of which is 14.
        ASSERT_GT(sheet.size(), 15u);
        EXPECT_EQ(sheet[8], "Species:         " + c.species);
        EXPECT_EQ(sheet[14], c.last_resorts);
        // Puts the notes together in the sheet's order: last resorts, the nation, the Free Agent,
        // and whatever follows the Free Agent. For the Thuldan both nation parts are empty and
        // four lines remain.
        Lines expected = {last_resort_1, last_resort_2};
        expected.insert(expected.end(), c.nation_notes.begin(), c.nation_notes.end());
        expected.insert(expected.end(), free_agent_note.begin(), free_agent_note.end());
        expected.insert(expected.end(), c.after_free_agent.begin(), c.after_free_agent.end());
        EXPECT_EQ(notes(sheet), expected);
    }
}

TEST_F(OrrenvastScenario, TheConcordansBonusAddsToTheFreeAgentsOnTheResistanceColumn) {
    // Intelligence 8 gets the Free Agent's step; Dexterity 11 its own step and the Concordan's.
    ScenarioRun run = run_scenario(orrenvast_human("13", "3", "3", free_agent_assigns_60,
                                                   {.perks = {"0", "0", "y"}, .skills = join({explorer_skills, {"2"}})}));
    ASSERT_EQ(run.status, 0);
    // Shows that the second resistance question was really asked. Without it, the closing 2 would
    // have gone to some other question.
    EXPECT_GE(run.console().find_read("Concordan resistance bonus applied to..."), 0);
    const Lines sheet = read_lines("AshVarg.txt");
    // Dexterity 11 brings one step and the Concordan's choice a second, hence +2. Intelligence 8
    // brings none, so its +1 is the Free Agent's alone. The singular "step" is followed by a
    // blank, which belongs to the line.
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), "Dexterity      11       5         +2 steps"), sheet.end());
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), "Intelligence    8       4         +1 step "), sheet.end());
}

// Nothing is bought in either run, so the difference between unspent and initial points is exactly
// what the nation brought in: 65 - 59 = 6 for the Rigunmor and 66 - 62 = 4 for the Borealin.
TEST_F(OrrenvastScenario, TheRigunmorsSixPointsAndTheBorealinsFlawPointsAreSpentOrSaved) {
    struct Case {
        std::string nation;
        Answers perks;
        std::string initial, unspent;
    };
    // The Rigunmor's 2 in the perks answers takes the six points. They show up only in the unspent
    // total and not in the initial one.
    const std::vector<Case> cases = {
        {"8", {"2", "0", "0", "y"}, "Initial skill points: 59", "Unspent points at this time: 65"},
        {"2", {"", "0", "0", "y"}, "Initial skill points: 62", "Unspent points at this time: 66"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("nation " + c.nation);
        TempDirectory here;
        ScenarioRun run =
            run_scenario(orrenvast_human(c.nation, "3", "3", free_agent_assigns_60, {.perks = c.perks, .skills = explorer_skills}));
        // The status comes first: a run that ended early may have left no sheet to read.
        ASSERT_EQ(run.status, 0);
        const Lines sheet = read_lines("AshVarg.txt");
        EXPECT_NE(std::find(sheet.begin(), sheet.end(), c.initial), sheet.end());
        EXPECT_NE(std::find(sheet.begin(), sheet.end(), c.unspent), sheet.end());
    }
}

TEST_F(OrrenvastScenario, ADrethPaysHalfForEveryAchievementAnIndependentTheFullPrice) {
    // Level 5 with no achievement points since; the menu is left at once.
    const answers::HeroStages stages = {.perks = {"0", "0", "y"},
                                        .skills = explorer_skills,
                                        .level = {"5", "0", "", "0", "y"},
                                        .level_up = {"", "0", "y"}};
    struct Case {
        std::string nation;
        Lines offers;
    };
    // The Dreth price is half the full one, rounded up: 10 becomes 5, 3 becomes 2, 5 becomes 3, 15
    // becomes 8 and 7 becomes 4. The odd prices are the ones that would reveal rounding down.
    const std::vector<Case> cases = {
        {"15",
         {" 1. Action Check Bonus [5]", " 2. Action Check Increase [2]", " 3. Extra Action [3]",
          " 7. Increase Intelligence #1 [8]", "17. Mortal Rating Increase [10]", "19. Wound Rating Increase [4]",
          "37. Another FX Energy Point [10]"}},
        {"14",
         {" 1. Action Check Bonus [10]", " 2. Action Check Increase [3]", " 3. Extra Action [5]",
          " 7. Increase Intelligence #1 [15]", "17. Mortal Rating Increase [20]", "19. Wound Rating Increase [7]",
          "37. Another FX Energy Point [20]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("nation " + c.nation);
        TempDirectory here;
        ScenarioRun run = run_scenario(orrenvast_human(c.nation, "3", "3", free_agent_assigns_60, stages));
        ASSERT_EQ(run.status, 0);
        // The position of the read at which the achievement menu is waiting, or -1 when it never
        // came up. It has to be checked before it is used to fetch a screen.
        const int menu = run.console().find_read(" points to spend or save...");
        ASSERT_GE(menu, 0);
        const std::string& screen = run.console().screen_at_read(menu);
        // The price in brackets is part of the text searched for, so an achievement offered at
        // another price fails too. The failure message names the offer.
        for (const std::string& offer : c.offers) EXPECT_NE(screen.find(offer), std::string::npos) << offer;
        // The line break closes the number, so a level such as 50 wouldn't pass for 5.
        EXPECT_NE(read_file("AshVarg.txt").find("Level:           5\n"), std::string::npos);
    }
}

TEST_F(OrrenvastScenario, ADiplomatsSecondaryProfessionIsNamedOnTheSheetBesideTheContactsNote) {
    // This list has no Diplomat in it, so 2 is the Free Agent here, while in the profession menu 2
    // is the Diplomat and 3 the Free Agent.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1", "Combat Specialist"}, {"2", "Free Agent"}, {"3", "Technical Operative"}, {"4", "Mindwalker"}};
    for (const auto& [choice, name] : cases) {
        SCOPED_TRACE(name);
        TempDirectory here;
        // A Rigunmor Ambassador who takes the six points, at level 4.
        ScenarioRun run = run_scenario(orrenvast_human(
            "8", "2", "2", free_agent_assigns_60,
            {.perks = {"2", "0", "0", "y"}, .skills = {choice, "y", "", "n", "", "0", "y"}, .level = {"4", "0", "", "0", "y"},
             .level_up = {"", "0", "y"}}));
        ASSERT_EQ(run.status, 0);
        const Lines sheet = read_lines("AshVarg.txt");
        ASSERT_GT(sheet.size(), 12u);
        EXPECT_EQ(sheet[10], "Profession:      Diplomat");
        EXPECT_EQ(sheet[11], "  Secondary:     " + name);
        // The nation's note comes before the one about contacts, and there is no Free Agent's note
        // even when that is the secondary profession.
        EXPECT_EQ(notes(sheet), (Lines{last_resort_1, last_resort_2, "Rigunmor get -1 bonus on all broad and specialty",
                                       "  Interaction and Deception skills.",
                                       "Check with your referee about this diplomat's conatcts."}));
    }
}

TEST_F(OrrenvastScenario, AnOrlamuMindwalkerPaysOneLessForHisDisciplineAndIsToldSo) {
    // Mindwalker's start (Con 9, Int 9, Wil 11): Str +10, Con +5, Int +4 make 60.
    ScenarioRun run = run_scenario(orrenvast_human("7", "5", "1", {"1", "1", "10", "3", "5", "4", "4", "y"},
                                                   {.perks = {"0", "0", "y"}, .skills = {"y", "5", "", "", "n", "", "0", "y"}}));
    ASSERT_EQ(run.status, 0);
    // The 4 is the price with the Orlamu's point already taken off, so the discount is seen in the
    // purchase itself and not only in the note.
    EXPECT_GE(run.console().find_read("You spent 4 points for Telepathy."), 0);
    // The block starts at the mindwalker's note and leaves the last-resort lines above it out of
    // the comparison. The profession's note must come before the nation's.
    EXPECT_EQ(block(read_lines("AshVarg.txt"), "This mindwalker chose", "In this campaign"),
              (Lines{"This mindwalker chose a situation bonus", "  (-d4 instead of +d0) in Telepathy.",
                     "Orlamu get -1 bonus on all Physical Science & Navigation skills.",
                     "  A bonus of -1 skill points for mindwalker skills has been applied."}));
}

TEST_F(OrrenvastScenario, AHatireAdeptPricesAchievementsAsHerSecondaryDiplomat) {
    // The "Guide to FX" turned on; the Adept starts at 4 everywhere: Str, Con and Int +10, Wil +6.
    ScenarioRun run = run_scenario(orrenvast_human(
        "3", "6", "", {"1", "1", "10", "3", "10", "4", "10", "5", "6", "y"},
        {.perks = {"", "0", "0", "y"}, .skills = {"2", "y", "", "", "0", "y"}, .level = {"5", "0", "", "0", "y"},
         .level_up = {"", "0", "y"}},
        {"2", "16", "0", "0"}));
    ASSERT_EQ(run.status, 0);
    const int menu = run.console().find_read(" points to spend or save...");
    ASSERT_GE(menu, 0);
    // The same achievement costs the Independent Free Agent 10, so the 12 shows that the price
    // depends on the profession.
    EXPECT_NE(run.console().screen_at_read(menu).find(" 1. Action Check Bonus [12]"), std::string::npos);
    const Lines sheet = read_lines("AshVarg.txt");
    ASSERT_GT(sheet.size(), 12u);
    EXPECT_EQ(sheet[10], "Profession:      Adept");
    EXPECT_EQ(sheet[11], "  Secondary:     Diplomat");
    // With FX in the campaign the sheet has a line about FX points, and the comparison starts
    // there.
    EXPECT_EQ(block(sheet, "Mark off any FX", "In this campaign"),
              (Lines{"Mark off any FX points for abilities made permanent.", "Hatires get the faith perk free.",
                     "  Ask about spending additional points to strengthen it."}));
}

// The ranges are read from the prompts themselves. When the lower end is above 0, the prompt adds
// that 0 lets the program decide; when 0 is an ordinary choice, it doesn't.
TEST_F(OrrenvastScenario, AThuldanMutantIsOfferedOneDrawbackPointLessAtBothEnds) {
    struct Case {
        Answers mutation;
        std::string prompt;
    };
    // The last answer in each case is the lower end of the range shown.
    const std::vector<Case> cases = {
        {{"y", "1", "0"}, "How many drawback points? (0-3):"},
        {{"y", "3", "0"}, "How many drawback points? (0-5):"},
        {{"y", "6", "1"}, "How many drawback points? (1-5, \"0\" lets program decide):"},
        {{"y", "7", "2"}, "How many drawback points? (2-5, \"0\" lets program decide):"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        // Built by hand because the script stops within the mutations: there is no sheet to look
        // at and the exit status isn't checked. The prompt and its screen are the whole evidence.
        ScenarioRun run = run_scenario(join({answers::title, orrenvast, {"1", "1", "10", "3", "3", "y"},
                                             free_agent_assigns_60, c.mutation}));
        const int prompt = run.console().find_read(c.prompt);
        // A different range in the prompt gives -1 here, so this line checks the numbers and the
        // next one the reason shown for them.
        ASSERT_GE(prompt, 0);
        EXPECT_NE(run.console().screen_at_read(prompt).find("Thuldan get fewer drawback points."), std::string::npos);
    }
}

TEST_F(OrrenvastScenario, ANariacIsSuggestedMajorImplantsAgainAfterARejectedReviewAndPaysNothing) {
    // The suggestion left at once and the review rejected; then Body_Plating, Ordinary, bought and accepted.
    ScenarioRun run = run_scenario(orrenvast_human(
        "5", "3", "3", free_agent_assigns_60,
        {.perks = {"0", "0", "y"}, .skills = explorer_skills, .cybergear = {"0", "n", "4", "1", "0", "y"}}));
    ASSERT_EQ(run.status, 0);
    const ScreenConsole& con = run.console();
    const int first = con.find_read("Suggested free Nariac cy(A&E");
    ASSERT_GE(first, 0);
    // BioArt appears in the full list further down but must be absent here, which tells the short
    // suggestion from the full list.
    EXPECT_EQ(con.screen_at_read(first).find("BioArt"), std::string::npos);
    // The search starts one read later; from `first` itself it would find the same suggestion
    // again and prove nothing about a second one.
    const int again = con.find_read("Suggested free Nariac cy(A&E", first + 1);
    ASSERT_GE(again, 0);
    EXPECT_NE(con.screen_at_read(again).find(" 4. Body_Plating[2]"), std::string::npos);
    // Searching from the second suggestion on makes sure that the full list follows it.
    const int full = con.find_read("Do you want cybergear?", again);
    ASSERT_GE(full, 0);
    EXPECT_NE(con.screen_at_read(full).find(" 2. BioArt[0]"), std::string::npos);
    // Here -1 is the wanted result: the charge for a first major implant must not be announced at
    // any time in the run.
    EXPECT_EQ(con.find_read("Your first major cybergear acquisition costs 10 skill points."), -1);
    const Lines sheet = read_lines("AshVarg.txt");
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), "  Body_Plating, Ordinary   d4 (LI), d4 (HI), d4-1 (En)"),
              sheet.end());
    // 59 is also what this Free Agent starts with when the nation adds no points, as the
    // Rigunmor's case shows, so the plating cost nothing.
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), "Unspent points at this time: 59"), sheet.end());
    EXPECT_EQ(notes(sheet), join({{last_resort_1, last_resort_2, "This Nariac got free cybergear."}, free_agent_note}));
}

// The answers have to follow the policies. A species without mutants or cybergear isn't asked
// about them, and answers left in for those questions would go to later ones.
TEST_F(OrrenvastScenario, AHomeMadeSpeciesCarriesItsPoliciesAndItsWingsToTheSheet) {
    struct Case {
        std::string label;
        Answers editor;     // the mutants, cybergear and psionics sub-menus, and the wings
        Answers mutations;  // the mutant question, when it is asked
        Answers cybergear;  // the implant list and what follows it
        Lines policy_lines;
        // Decides both the Glide and the Fly line; no case has one without the other.
        bool flies;
        Lines implants;
    };
    // Each editor pair is a sub-menu and its setting: 9 mutants, 10 cybergear, 11 psionics. The
    // single 12 turns the wings on. With cybergear at 3 the implant list and its approval come
    // twice, hence the doubled 0 and y.
    const std::vector<Case> cases = {
        {"none", {"9", "1", "10", "1", "11", "1"}, {}, {},
         {"  Skyr heroes may not bring mutations.", "  Skyr heroes may not use cybergear.",
          "  Skyr heroes have no psionic powers."},
         false, {}},
        {"some", {"9", "2", "10", "2", "11", "2"}, {"n"}, {"0", "y"},
         {"  Skyr heroes may bring mutations.", "  Skyr heroes may use cybergear.", "  Skyr heroes may possess psionics."},
         false, {}},
        {"most, flying", {"9", "2", "10", "3", "11", "3", "12"}, {"n"}, {"0", "y", "0", "y"},
         {"  Skyr heroes may bring mutations.", "  Skyr heroes have their own nanocomputer.",
          "  Skyr heroes usually possess psionics."},
         true, {"  Nanocomputer, Good", "  Data_slot_passive, Ordinary", "  Reflex, Ordinary"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDirectory here;
        // The editor's answers come right after the species is named, and the two zeros leave the
        // editor and what lies above it.
        const Answers campaign = join({{"3", "0", "1", "Skyr"}, c.editor, {"0", "0"}});
        // A Skyr Combat Spec Soldier: Dex +10, Int +8, Wil +6.
        ScenarioRun run = run_scenario(join(
            {answers::title, campaign, {"1", "14", "1", "10", "y"}, {"1", "2", "10", "4", "8", "5", "6", "y"},
             answers::hero_answers({.mutations = c.mutations, .cybergear = c.cybergear,
                                    .identity = {"Ash Varga", "Mira", "y", "1"}}),
             answers::accept_proposed_file, answers::no_more}));
        ASSERT_EQ(run.status, 0);
        const Lines sheet = read_lines("AshVarg.txt");
        // The description was left empty, but its lines still hold five blanks each. They are
        // compared as they stand, since this test doesn't go through block.
        Lines expected = {"Skyr: Modify this sheet as necessary.", "     Description: ", "     ", "     ", "     "};
        expected.insert(expected.end(), c.policy_lines.begin(), c.policy_lines.end());
        const auto start = std::find(sheet.begin(), sheet.end(), expected.front());
        ASSERT_NE(start, sheet.end());
        // The length is cut to what is left of the sheet. A sheet that ends too early then gives a
        // shorter list and a plain mismatch instead of a read past the end.
        EXPECT_EQ(Lines(start, start + static_cast<long>(std::min<std::size_t>(expected.size(), sheet.end() - start))),
                  expected);
        // Whole lines are compared, speed included, so for the species without wings this rules
        // out these exact lines and not a Glide or Fly line with another number.
        const bool glides = std::find(sheet.begin(), sheet.end(), "Glide:     24") != sheet.end();
        const bool fly = std::find(sheet.begin(), sheet.end(), "Fly:       48") != sheet.end();
        EXPECT_EQ(glides, c.flies);
        EXPECT_EQ(fly, c.flies);
        // None of these was chosen in the answers: they come with the policy of an own
        // nanocomputer. For the other two cases the list is empty and nothing is checked.
        for (const std::string& implant : c.implants)
            EXPECT_NE(std::find(sheet.begin(), sheet.end(), implant), sheet.end()) << implant;
    }
}

// The two results follow different rules. The Mindwalker is offered whenever the species has
// psionics, even in a campaign without mindwalkers. Telekinesis is also on sale to a species
// without them, unless the campaign keeps psionics for special races.
TEST_F(OrrenvastScenario, AHomeMadeSpeciesPsionicsDecideTheMindwalkerOfferAndTheDisciplinesOnSale) {
    struct Case {
        std::string label;
        Answers campaign_options;  // before the option screen is left
        std::string psionics;      // the editor's psionics sub-menu: 1 none, 2 a few, 3 most
        bool mindwalker_offered;
        bool telekinesis_on_sale;
    };
    // The first and third cases differ only in the campaign option 6 and change only the sale. The
    // third and fourth differ only in the species and change both results.
    const std::vector<Case> cases = {
        {"none, standard psionics", {}, "1", false, true},
        {"most, no mindwalkers in the campaign", {"7", "3"}, "3", true, true},
        {"none, psionics for special races only", {"6", "2"}, "1", false, false},
        {"a few, psionics for special races only", {"6", "2"}, "2", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDirectory here;
        // The campaign options must stand before the first 0, which leaves the option screen;
        // after it the answers go to the species editor.
        const Answers campaign = join({{"3"}, c.campaign_options, {"0", "1", "Skyr", "11", c.psionics, "0", "0"}});
        // A Skyr Combat Spec Soldier who opens the Will list, with Telekinesis, after the package.
        ScenarioRun run = run_scenario(join(
            {answers::title, campaign, {"1", "14", "1", "10", "y"}, {"1", "2", "10", "4", "8", "5", "6", "y"},
             answers::hero_answers({.mutations = {},
                                    .skills = {"y", "11", "", "y", "", "5", "0", "y"},
                                    .cybergear = {"0", "y"},
                                    .identity = {"Ash Varga", "Mira", "y", "1"}}),
             answers::accept_proposed_file, answers::no_more}));
        ASSERT_EQ(run.status, 0);
        const ScreenConsole& con = run.console();
        const int professions = con.find_read("Choose your profession");
        ASSERT_GE(professions, 0);
        // Comparing with the expected value checks both directions: the entry has to be there when
        // offered and missing when not.
        EXPECT_EQ(con.screen_at_read(professions).find(" 5. Mind Walker") != std::string::npos, c.mindwalker_offered);
        // This skill is in the Will list in each case, so finding it proves that the list was
        // opened. Otherwise a missing Telekinesis could just mean that the list never came up.
        const int will_list = con.find_read("Animal_Handling [");
        ASSERT_GE(will_list, 0);
        // The dot before the name and the bracket after it match an entry with a price, whatever
        // its number in the list.
        EXPECT_EQ(con.screen_at_read(will_list).find(". Telekinesis [") != std::string::npos, c.telekinesis_on_sale);
    }
}

}  // namespace
