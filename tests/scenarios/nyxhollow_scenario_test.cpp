// Nyxhollow heroes and supporting cast through the built program: the race careers of the five non-human
// species with what their sheets say of them, the three branching careers with their branch packages and arts,
// a Grey psionic talent's focus at level-up, a Sandman's cybergear, the mutation plans a Nyxhollow hero may not
// take, and the Nyxhollow FX arts in a campaign of another kind.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace {

// The Nyxhollow campaign, its options and special races left as they are.
const Answers nyxhollow_campaign = {"1", "0", "0"};
// A hero, then the Diplomat assigning 60 points: Strength, Constitution and Intelligence to 12.
const Answers diplomat_assigns_60_points = {"1", "1", "8", "3", "8", "4", "8", "y"};

// The lines from the first one equal to `first`, `count` of them.
std::vector<std::string> lines_from(const std::vector<std::string>& sheet, const std::string& first,
                                    std::size_t count) {
    const auto start = std::find(sheet.begin(), sheet.end(), first);
    if (start == sheet.end() || sheet.end() - start < static_cast<std::ptrdiff_t>(count)) return {"<" + first + ">"};
    return {start, start + static_cast<std::ptrdiff_t>(count)};
}

// Every block must stand in the sheet as written, each from its first line on.
void expect_blocks(const std::vector<std::string>& sheet, const std::vector<std::vector<std::string>>& blocks) {
    for (const std::vector<std::string>& block : blocks)
        EXPECT_EQ(lines_from(sheet, block.front(), block.size()), block);
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

using NyxhollowScenario = ScenarioTest;

// The hero Kin (the name all cases take), with a player and male.
const Answers kin_identity = {"Kin", "Pat", "1"};
const Answers no_cybergear_stage = {};

struct RaceCareerHero {
    const char* what;
    Answers creation;  // hero, species, profession, race-career answers, confirmation, abilities typed in
    answers::HeroStages stages;
    std::vector<std::vector<std::string>> blocks;
};

TEST_F(NyxhollowScenario, RaceCareerHeroesShowTheirSpeciesOnTheSheet) {
    using namespace answers;
    // A Combat Spec's purchase: free skills kept, Rifle (11) or Blade (5) as the combat situation bonus, the
    // briefing, the package and its summary, nothing more, approved.
    const Answers combat_spec_with_rifle = {"y", "11", "", "y", "", "0", "y"};
    const Answers combat_spec_with_blade = {"y", "5", "", "y", "", "0", "y"};
    const std::vector<RaceCareerHero> heroes = {
        {"a Kinori Nest Guardian",
         {"1", "3", "1", "y", "y", "6", "11", "12", "11", "12", "10", "10", "y"},
         {.mutations = {}, .skills = combat_spec_with_rifle, .cybergear = no_cybergear_stage, .identity = kin_identity},
         {{"Career:          Kinori Nest Guardian"},
          {"Defenses:", " natural armor d4(LI)/d4(HI)/d4(En)", "  Armor:"},
          {"Flaws:  None"},
          {"  & any achievement points that were spent for more.", "",
           "  -- natural armor d4(LI)/d4(HI)/d4(En)",
           "  -- choose either \"Divided Loyalty\" or \"Powerful Enemy\" flaws", "", "",
           "This combat specialist chose a situation bonus", "  (-d4 instead of +d0) in   Rifle.", "",
           "This is a no-mutants campaign."}}},
        // A Mothman is asked nothing about its flaw: Primitive #2 comes with the species, free and uncounted.
        {"a Mothman Hunter",
         {"1", "4", "1", "y", "y", "6", "12", "12", "11", "11", "12", "10", "y"},
         {.mutations = {}, .skills = combat_spec_with_rifle, .cybergear = no_cybergear_stage, .identity = kin_identity},
         {{"Career:          Mothman Hunter"},
          {"Defenses:", "  Armor:"},
          {"Swim:       6", "Glide:     24", "Fly:       48", ""},
          {"Flaws: ", "   Primitive #2 (+2 penalty to modern technology skills)", ""},
          {"  & any achievement points that were spent for more.", "", "  -- talons d4s/d6w/d6+1w (LI/O)", "", "",
           "This combat specialist chose a situation bonus", "  (-d4 instead of +d0) in   Rifle.", ""}}},
        // A Sandman hero carries Powerful Enemy #2, and sees the implants even in a no-cybergear campaign: an
        // Amazing Body_Plating for the first major implant's 10 points, which takes 2 from Dexterity.
        {"a Sandman Stalker",
         {"1", "5", "3", "y", "y", "6", "12", "12", "14", "12", "10", "10", "y"},
         {.mutations = {},
          .skills = {"y", "", "y", "", "0", "y", "3"},
          .named_specialties = {"Sandish", "y"},
          .cybergear = {"4", "3", "y", "0", "y"},
          .identity = kin_identity},
         {{"Career:          Sandman_Stalker"},
          {"Dexterity      10       5          -      "},
          {"Flaws: ", "   Powerful Enemy #2", ""},
          {"Unspent points at this time: 25"},
          {"Cybertech                    Notes", "  Body_Plating, Amazing   d8+1 (LI), d6+1 (HI), d6+1 (En)",
           "  Cyber Tolerance 7/4/3", ""},
          {"  & any achievement points that were spent for more.", "", "  -- may have cybergear to level 6",
           "  -- -4 steps on constitution feat to resist poison",
           "  -- can fuse with inorganic objects, reshape bodies", "",
           "This free agent chose a resistance modifier bonus", "  for Intelligence (already applied.)",
           "Penalty of -2 for Amazing Body Plating has been applied to dexterity.",
           "This is a no-mutants campaign.", "This is a no-cybergear campaign."}}},
        {"a Sasquatch Templar",
         {"1", "6", "1", "y", "y", "6", "14", "11", "14", "10", "10", "10", "y"},
         {.mutations = {}, .skills = combat_spec_with_blade, .cybergear = no_cybergear_stage, .identity = kin_identity},
         {{"Career:          Sasquatch Templar"},
          {"DURABILITY", "Stun     21   _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
           "Wound    21   _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "Mortal   11   _ _ _ _ _ _ _ _ _ _ _",
           "Fatigue  11   _ _ _ _ _ _ _ _ _ _ _"},
          {"    Combat_armor               Rank  1   15/ 7/ 3 *"},
          {"    Blade                      Rank  1   15/ 7/ 3 *"},
          {"  & any achievement points that were spent for more.", "", "  -- claws d4w/d4+2w/d4m (LI/O)",
           "  -- durability is 1.5 x constitution", "", "", "This combat specialist chose a situation bonus",
           "  (-d4 instead of +d0) in   Blade."}}},
    };
    for (const RaceCareerHero& hero : heroes) {
        SCOPED_TRACE(hero.what);
        TempDirectory own;
        ProcessRun run = run_executable(
            join({title, nyxhollow_campaign, hero.creation, hero_answers(hero.stages), accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Kin now resides in file Kin.txt."), std::string::npos);
        const std::vector<std::string> sheet = read_lines("Kin.txt");
        expect_blocks(sheet, hero.blocks);
        EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "Cybertech                    Notes"),
                  hero.stages.cybergear.empty() ? 0 : 1);
    }
}

struct BranchingCareer {
    const char* what;
    Answers creation;  // from the profession on, through the ability scores
    Answers skills;
    Answers named_specialties;
    std::string career;
    std::vector<std::string> package;  // the package screen under "Career: " and the career
    std::vector<std::vector<std::string>> blocks;
    std::string personality_prefix;
    std::size_t branch_menus = 1;  // times the branch menu is shown
    Answers personality = answers::no_personality;
};

TEST_F(NyxhollowScenario, BranchingCareersTakeTheBranchNameItsPackageAndItsArt) {
    using namespace answers;
    const Answers package_bought = {"y", "", "y", "", "0", "y"};
    const std::vector<std::string> occultist_package = {
        "You chose a standard skills package.",  "You spent 1 points for   Extra_language_1 1.",
        "You spent 6 points for Investigate.",   "You spent 3 points for   Research 1.",
        "You spent 6 points for Lore.",          "You spent 3 points for   Occult_lore 1.",
        "You spent 2 points for   Charm 1."};
    auto occultist = [&](std::vector<std::string> art) {
        std::vector<std::string> lines = occultist_package;
        lines.insert(lines.end(), art.begin(), art.end());
        return lines;
    };
    const std::vector<std::string> diplomat_identity = {"Profession:      Diplomat",
                                                        "  Secondary:     Technical Operative"};
    const std::vector<BranchingCareer> careers = {
        // The branch menu shows itself again on anything but 1, 2 or 3.
        {"an Occultist, Black_Magician",
         join({{"2", "5", "x", "4", "0", "2", "y"}, diplomat_assigns_60_points}),
         package_bought,
         {"Latin", "y"},
         "Black_Magician",
         occultist({"You spent 12 points for Diabolism.", "You spent 4 points for   Command_FX 1."}),
         {diplomat_identity,
          {"FX (Nyxhollow)", "  Diabolism                             *",
           "    Binding                    (Rank 0)  -------- *",
           "    Black_warding              (Rank 0)  -------- *",
           "    Command_FX                 Rank  1   12/ 6/ 3 *",
           "    Hellfire                   (Rank 0)  -------- *",
           "    Rend_the_weave             (Rank 0)   9/ 4/ 2 *",
           "    Spiritwrack                (Rank 0)  -------- *",
           "    Summoning                  (Rank 0)  11/ 5/ 2 *",
           "    Tongue_of_the_damned       (Rank 0)  11/ 5/ 2 *", "", "FX energy points: _ _ _ _ _ _ _ _ "},
          {"    Extra_language_1           Rank  1   13/ 6/ 3 * (Latin)"},
          {"    Linguistics              Untrained    6/ 3/ 1 *"},
          {"    Bribe                    Untrained    5/ 2/ 1 *"},
          {"Level:           1", "Moral Attitude:  Corrupt", "Motivation:      Trust in a Lower Power",
           "Character:       Confident"}},
         "Diabolist...",
         4,
         {"4", "6", "0", "12"}},  // Corrupt, Confident and no second trait, the trust of a diabolist
        {"an Occultist, Mystic",
         join({{"2", "5", "3", "y"}, diplomat_assigns_60_points}),
         package_bought,
         {"Latin", "y"},
         "Mystic",
         occultist({"You spent 9 points for Enochian.", "You spent 3 points for   Grace 1."}),
         {diplomat_identity,
          {"FX (Nyxhollow)", "  Enochian                              *",
           "    Eye_of_fate                (Rank 0)  -------- *",
           "    Grace                      Rank  1   10/ 5/ 2 *",
           "    Halo                       (Rank 0)  -------- *",
           "    Lumen                      (Rank 0)  -------- *",
           "    Peaceful_shroud            (Rank 0)  -------- *",
           "    Unravel_enchantment        (Rank 0)   9/ 4/ 2 *",
           "    White_salamander           (Rank 0)  -------- *", ""},
          {"Level:           1", "Moral Attitude:  Honorable", "Motivation:      Trust in a Higher Power",
           "Character:       Curious"}},
         "Enochian... ",
         1,
         {"8", "9", "0", "12"}},
        {"an Occultist, Alchemist",
         join({{"2", "5", "1", "y"}, diplomat_assigns_60_points}),
         package_bought,
         {"Latin", "y"},
         "Alchemist",
         occultist({"You spent 10 points for Hermeticism.", "You spent 4 points for   Sleep_of_Morpheus 1."}),
         {diplomat_identity,
          {"FX (Nyxhollow)", "  Hermeticism                           *",
           "    Daedalus_improved          (Rank 0)  -------- *"},
          {"    Sleep_of_Morpheus          Rank  1   13/ 6/ 3 *"}},
         ""},
        {"a Visionary, Houngan",
         join({{"2", "7", "1", "y"}, diplomat_assigns_60_points}),
         package_bought,
         {},
         "Houngan",
         {"You chose a standard skills package.", "You spent 6 points for Social_Science.",
          "You spent 3 points for   History 1.", "You spent 3 points for   Intuition 1.",
          "You spent 5 points for Resolve.", "You spent 3 points for   Mental_resolve 1.",
          "You spent 13 points for Voodoo.", "You spent 2 points for   Legba_rides 1."},
         {diplomat_identity,
          {"FX (Nyxhollow)", "  Voodoo                                *",
           "    Ayza's_juju                (Rank 0)  11/ 5/ 2 *"},
          {"    Legba_rides                Rank  1   12/ 6/ 3 *"},
          {"    Inspire                  Untrained   -------- *"}},
         ""},
        // A Tech Op types in Int 12 and 10 elsewhere.
        {"a Scientist, Physicist",
         {"4", "6", "3", "y", "6", "10", "10", "10", "12", "10", "10", "y"},
         package_bought,
         {},
         "Physicist",
         {"You chose a standard skills package.", "You spent 1 points for   Computer_operations 1.",
          "You spent 2 points for   Deduce 1.", "You spent 6 points for Investigate.",
          "You spent 3 points for   Research 1.", "You spent 6 points for Physical_Science.",
          "You spent 2 points for   Astronomy 1.", "You spent 2 points for   Chemistry 1.",
          "You spent 2 points for   Physics 1.", "You spent 2 points for   Physics 2.",
          "You spent 2 points for   Physics 3."},
         {{"Profession:      Tech Op", "Career:          Physicist"},
          {"    Physics                    Rank  3   15/ 7/ 3 *"},
          {"    Fringe_science           Untrained    5/ 2/ 1 *"}},
         ""},
    };
    for (const BranchingCareer& career : careers) {
        SCOPED_TRACE(career.what);
        TempDirectory own;
        const HeroStages stages{
            .mutations = {},
            .skills = career.skills,
            .named_specialties = career.named_specialties,
            .cybergear = {},
            .personality = career.personality,
            .identity = kin_identity,
        };
        ProcessRun run = run_executable(join({title, nyxhollow_campaign, {"1", "1"}, career.creation,
                                              hero_answers(stages), accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        if (career.branch_menus > 1) {
            EXPECT_EQ(count_of(run.out, "3.  Mystic\n\nYour choice: "), career.branch_menus);
        }
        std::string package = "Career: " + career.career + "\n\n";
        for (const std::string& line : career.package) package += line + "\n";
        EXPECT_NE(run.out.find(package), std::string::npos) << package;
        const std::vector<std::string> sheet = read_lines("Kin.txt");
        const std::string career_line = "Career:          " + career.career;
        EXPECT_EQ(lines_from(sheet, career_line, 1), std::vector<std::string>{career_line});
        expect_blocks(sheet, career.blocks);
        for (const char* title_text : {"Choose moral attitude (pp. 121-122): ", "Choose character traits (pp. 122-123): ",
                                       "Choose motivation (pp. 119-120): "}) {
            EXPECT_NE(run.out.find("\x1b[2J\x1b[H" + career.personality_prefix + title_text), std::string::npos)
                << title_text;
        }
    }
}

struct PsionicFocusCase {
    const char* what;
    Answers buys;  // in the Personality list of level-up buying: 18 Contact, 25 Mind_shield
    std::vector<std::string> offered, not_offered;
    std::vector<std::string> sheet_lines;
};

// A Grey Eraser is a psionic talent: no mindwalker, Telepathy free, Mind_shield, Obscure and Suggest from the
// package. In a Nyxhollow campaign a talent's psionic specialties rise freely until one reaches rank 7 and
// becomes the focus; from then on every other one stops at rank 6, while the focus goes on.
TEST_F(NyxhollowScenario, AGreyTalentsFocusHoldsTheOtherSpecialtiesAtSix) {
    using namespace answers;
    const Answers grey_eraser = {"1", "2", "3", "y", "y", "6", "10", "12", "10", "14", "14", "12", "y"};
    const Answers contact_to_7 = {"18", "18", "18", "18", "18", "18", "18"};
    const std::vector<PsionicFocusCase> cases = {
        {"Contact first",
         join({contact_to_7, {"25", "25", "25", "25", "25"}}),
         {"*18.   Contact 8 [4]", "*25.   Mind_shield 6 [3]"},
         {"Mind_shield 7 ["},
         {"    Contact                    Rank  7   19/ 9/ 4 *", "    Mind_shield                Rank  6   18/ 9/ 4 *"}},
        {"Mind_shield first",
         {"25", "25", "25", "25", "25", "25", "18", "18", "18", "18", "18", "18"},
         {"*25.   Mind_shield 7 [3]", "*25.   Mind_shield 8 [3]", "*18.   Contact 6 [4]"},
         {"Contact 7 ["},
         {"    Contact                    Rank  6   18/ 9/ 4 *", "    Mind_shield                Rank  7   19/ 9/ 4 *"}},
        // The purchases refused at the summary take their focus with them.
        {"Contact first, refused",
         join({contact_to_7, {"0", "n", "", "6"}, {"25", "25", "25", "25", "25", "25"}}),
         {"*25.   Mind_shield 8 [3]"},
         {},
         {"    Mind_shield                Rank  7   19/ 9/ 4 *"}},
    };
    for (const PsionicFocusCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory own;
        const HeroStages grey{
            .mutations = {},
            .skills = {"y", "", "y", "", "0", "y", "3"},  // the package; Intelligence for the resistance bonus
            .level = {"20", "0", "", "0", "y"},           // level 20, no achievement bought
            .level_up = join({{"", "6"}, c.buys, {"0", "y"}}),
            .named_specialties = {"Zeta", "y"},
            .cybergear = {},
            .identity = kin_identity,
        };
        ProcessRun run =
            run_executable(join({title, nyxhollow_campaign, grey_eraser, hero_answers(grey), accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& entry : c.offered) EXPECT_NE(run.out.find(entry), std::string::npos) << entry;
        for (const std::string& entry : c.not_offered) EXPECT_EQ(run.out.find(entry), std::string::npos) << entry;
        const std::vector<std::string> sheet = read_lines("Kin.txt");
        for (const std::string& line : c.sheet_lines)
            EXPECT_EQ(lines_from(sheet, line, 1), std::vector<std::string>{line});
        expect_blocks(sheet, {{"Profession:      Free Agent/Psionic Talent", "Career:          Grey Eraser",
                               "Level:           20"},
                              {"Psionic Energy Points: 14  _ _ _ _ _ _ _ _ _ _ _ _ _ _", ""},
                              {"Fraal:", "  -- intellectual and peaceful rather than physical",
                               "  -- if psionic, get extra psionic power points", ""}});
    }
}

// A Sandman of the supporting cast takes no Powerful Enemy, and fits its implants free out of the hundred
// points every supporting character gets; its sheet lists them without the cybertech heading and notes.
TEST_F(NyxhollowScenario, ASupportingSandmanFitsFreeCybergear) {
    using namespace answers;
    const Answers sandman_stalker = {"2", "5", "3", "y", "y", "6", "12", "12", "14", "12", "10", "10", "y"};
    const SupportingStages sandman{
        .skills = {"y", "3"},                  // free skills kept; Intelligence for the resistance bonus
        .cybergear = {"9", "2", "0", "y"},     // a Good Nanocomputer
        .identity = {"Dune", "1"},
    };
    ProcessRun run = run_executable(
        join({title, nyxhollow_campaign, sandman_stalker, supporting_answers(sandman), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Consitution (may take [14] more), gear limit choices."), std::string::npos);
    EXPECT_EQ(run.out.find("All cost 10 skill points"), std::string::npos);
    const std::vector<std::string> sheet = read_lines("Dune.txt");
    expect_blocks(sheet, {{"Dune  Sandman  Male  Free Agent  Sandman_Stalker"},
                          {"Flaws:  None"},
                          {"Miscellaneous Gear:"},
                          {"  Nanocomputer, Good", "  Cyber Tolerance 7/4/3", ""}});
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), "Cybertech                    Notes"), 0);
}

struct SecondDisciplineCase {
    const char* what;
    Answers perks;
    Answers will_purchases;  // in the Will list after the package, before "0"
    bool telekinesis_offered;
    std::vector<std::vector<std::string>> blocks;
};

// A psionic talent owns one discipline, Telepathy for a Grey; the Nyxhollow perk Superior Talent (4 pt) opens a
// second. The perks and the Nyxhollow flaw are listed on the sheet with their reminders.
TEST_F(NyxhollowScenario, SuperiorTalentOpensASecondDisciplineForAGrey) {
    using namespace answers;
    const Answers grey_eraser = {"1", "2", "3", "y", "y", "6", "10", "12", "10", "14", "14", "12", "y"};
    const std::vector<SecondDisciplineCase> cases = {
        {"no perk", no_perks_or_flaws, {}, false, {{"Perks:  None", "", "Flaws:  None"}}},
        {"Superior Talent (4 pt), Second Sight and Wild Psi Talent",
         {"40", "39", "0", "53", "0", "y"},
         {"24"},
         true,
         {{"Perks:  ", "   Second Sight (situational checks)",
           "   Superior Talent (4 pt) (can take 2 psionic broad skills, 2 skills in each", "", "Flaws: ",
           "   Wild Psi Talent", ""},
          {"  Telekinesis                            14/ 7/ 3"}}},
    };
    for (const SecondDisciplineCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory own;
        const HeroStages grey{
            .mutations = {},
            .perks = c.perks,
            .skills = join({{"y", "", "y", "", "5"}, c.will_purchases, {"0", "y", "3"}}),
            .named_specialties = {"Zeta", "y"},
            .cybergear = {},
            .identity = kin_identity,
        };
        ProcessRun run =
            run_executable(join({title, nyxhollow_campaign, grey_eraser, hero_answers(grey), accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find(" 24. Telekinesis [7]") != std::string::npos, c.telekinesis_offered);
        expect_blocks(read_lines("Kin.txt"), c.blocks);
    }
}

// A Sandman may have cybergear whatever the campaign's policy: in a Nyxhollow campaign that gives cybergear to
// special races only he fits his implants as he would in a campaign without any.
TEST_F(NyxhollowScenario, ASandmanFitsCybergearWhereOnlySpecialRacesMay) {
    using namespace answers;
    const Answers special_races_cybergear = {"1", "5", "2", "0", "0"};
    const Answers sandman_stalker = {"1", "5", "3", "y", "y", "6", "12", "12", "14", "12", "10", "10", "y"};
    const HeroStages sandman{
        .mutations = {},
        .skills = {"y", "", "y", "", "0", "y", "3"},
        .named_specialties = {"Sandish", "y"},
        .cybergear = {"4", "3", "y", "0", "y"},  // an Amazing Body_Plating for 10 points
        .identity = kin_identity,
    };
    ProcessRun run = run_executable(join({title, special_races_cybergear, sandman_stalker, hero_answers(sandman),
                                          accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("2. Cybergear for special races only"), std::string::npos);
    EXPECT_NE(run.out.find("Consitution (may take [14] more), gear, skill points limit choices."), std::string::npos);
    expect_blocks(read_lines("Kin.txt"),
                  {{"Dexterity      10       5          -      "},
                   {"Cybertech                    Notes", "  Body_Plating, Amazing   d8+1 (LI), d6+1 (HI), d6+1 (En)",
                    "  Cyber Tolerance 7/4/3", ""},
                   {"Penalty of -2 for Amazing Body Plating has been applied to dexterity.",
                    "This is a no-mutants campaign.",
                    "In this campaign, only mechalus and nonstandard races can have cybergear."}});
}

struct SupportingSpeciesCase {
    const char* what;
    Answers creation;
    std::vector<std::vector<std::string>> blocks;
    std::vector<std::string> absent;
};

// Supporting cast of the Nyxhollow species keep what their species gives on the sheet (the Kinori's natural
// armour, the Mothman's flight and flaw) though their sheets have no notes.
TEST_F(NyxhollowScenario, SupportingCastKeepTheirSpeciesLines) {
    using namespace answers;
    const std::vector<SupportingSpeciesCase> cases = {
        {"a Kinori Nest Guardian",
         {"2", "3", "1", "y", "y", "6", "11", "12", "11", "12", "10", "10", "y"},
         {{"Kin  Kinori  Male  Combat Spec  Kinori Nest Guardian"},
          {"Defenses:", " natural armor d4(LI)/d4(HI)/d4(En)", "  Armor:"},
          {"Flaws:  None"}},
         {"  -- natural armor d4(LI)/d4(HI)/d4(En)", "Adventure log:"}},
        {"a Mothman Hunter",
         {"2", "4", "1", "y", "y", "6", "12", "12", "11", "11", "12", "10", "y"},
         {{"Kin  Mothman  Male  Combat Spec  Mothman Hunter"},
          {"Glide:     24", "Fly:       48"},
          {"Flaws: ", "   Primitive #2 (+2 penalty to modern technology skills)", ""}},
         {"  -- talons d4s/d6w/d6+1w (LI/O)"}},
    };
    for (const SupportingSpeciesCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory own;
        const SupportingStages supporting{
            .skills = {"y", "11"},  // free skills kept; Rifle as the combat situation bonus
            .cybergear = {},
            .identity = {"Kin", "1"},
        };
        ProcessRun run = run_executable(
            join({title, nyxhollow_campaign, c.creation, supporting_answers(supporting), accept_proposed_file, no_more}));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> sheet = read_lines("Kin.txt");
        expect_blocks(sheet, c.blocks);
        for (const std::string& line : c.absent) EXPECT_EQ(std::count(sheet.begin(), sheet.end(), line), 0) << line;
    }
}

struct MutationPlanCase {
    const char* what;
    Answers creation;  // through the ability scores
    int points;
    std::string shown;
    std::vector<std::string> hidden;
    std::size_t menus;  // the plan menus drawn for the answers 3, then 2
};

// A Nyxhollow hero may bring no amazing mutation: the plans that hold one are neither shown nor taken (typing
// such a number draws the screen again). The supporting cast may take them.
TEST_F(NyxhollowScenario, AHeroSeesNoPlanWithAnAmazingMutation) {
    using namespace answers;
    // The Nyxhollow campaign with mutants of any race.
    const Answers nyxhollow_with_mutants = {"1", "4", "3", "0", "0"};
    const Answers hero_black_magician = join({{"1", "1", "2", "5", "2", "y"}, diplomat_assigns_60_points});
    // Supporting cast: Strength raised by 8 and the points left there.
    const Answers supporting_black_magician = {"2", "1", "2", "5", "2", "y", "1", "1", "8", "0", "y"};
    const std::vector<MutationPlanCase> cases = {
        {"a hero with 4 points", hero_black_magician, 4,
         "\n\n1. 2 good\n2. 2 ordinary + 1 good\n\nEnter your choice: ", {"1 amazing"}, 2},
        {"a hero with 6 points", hero_black_magician, 6, "\n\n1. 2 good + 2 ordinary\n\nEnter your choice: ",
         {"1 amazing", "3. ", "2. "}, 3},
        {"a hero with 7 points", hero_black_magician, 7, "\n\n1. 2 good + 3 ordinary\n\nEnter your choice: ",
         {"1 amazing", "3. ", "2. "}, 3},
        {"supporting cast with 4 points", supporting_black_magician, 4,
         "\n\n1. 2 good\n2. 2 ordinary + 1 good\n3. 1 amazing\n\nEnter your choice: ", {}, 1},
    };
    for (const MutationPlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory own;
        // Mutant, the points, the smallest number of drawback points, then 3 and 2 for the plans.
        const std::string fewest_drawbacks = c.points == 7 ? "3" : c.points == 6 ? "2" : "1";
        ProcessRun run = run_executable(join({title, nyxhollow_with_mutants, c.creation,
                                              {"y", std::to_string(c.points), fewest_drawbacks, "3", "2"}}));
        const std::size_t menu = run.out.find("Choose mutations: ");
        ASSERT_NE(menu, std::string::npos);
        const std::string screens = run.out.substr(menu);
        EXPECT_NE(screens.find(c.shown), std::string::npos);
        const std::string first_screen = screens.substr(0, screens.find("Enter your choice: "));
        for (const std::string& hidden : c.hidden) EXPECT_EQ(first_screen.find(hidden), std::string::npos) << hidden;
        EXPECT_EQ(count_of(screens, "Choose mutations: "), c.menus);
    }
}

// The Nyxhollow FX arts in an individual campaign that uses Nyxhollow FX: the soldier buys Enochian, which the
// sheet lists under the Nyxhollow heading with its reminder, and the personality stages speak to an Enochian.
TEST_F(NyxhollowScenario, EnochianOutsideNyxhollowCarriesItsReminder) {
    using namespace answers;
    const Answers individual_with_nyxhollow_fx = {"3", "15", "4", "0", "0"};
    const HeroStages soldier{
        // Rifle as the situation bonus, the package; then Enochian from the FX list.
        .skills = {"y", "11", "", "y", "", "7", "9", "0", "y"},
    };
    ProcessRun run = run_executable(join({title, individual_with_nyxhollow_fx, human_soldier_hero,
                                          soldier_assigns_60_points, hero_answers(soldier), accept_proposed_file,
                                          no_more}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("  9. Enochian [9]"), std::string::npos);
    EXPECT_NE(run.out.find(" 10. Hermeticism [10]"), std::string::npos);
    EXPECT_NE(run.out.find("\x1b[2J\x1b[HEnochian... Choose moral attitude (pp. 121-122): "), std::string::npos);
    expect_blocks(read_lines("AshVarg.txt"), {{"FX (Nyxhollow)", "  Enochian                              (\"Nyxhollow\")",
                                               "    Eye_of_fate                (Rank 0)  --------"}});
}

}  // namespace
