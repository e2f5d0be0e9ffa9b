// Runs that make several characters with "Do another? (Y/N)": supporting cast of every profession and several
// species, and heroes before and after them. Nothing of one character may reach the next: each character's
// screens and sheet are those it gets when it is the only character of its run.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/answers.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using RunsScenario = ScenarioTest;

// One character from the role question to the accepted file name, and the sheet it writes.
struct CastMember {
    const char* label;
    Answers answers;
    const char* sheet;
};

Answers supporting(const Answers& creation, const answers::SupportingStages& stages) {
    return join({creation, answers::supporting_answers(stages), answers::accept_proposed_file});
}

// The abilities a supporting-cast character keeps: assign points, "0" at once, confirmed.
const Answers keeps_starting_scores = {"1", "0", "y"};

std::vector<CastMember> supporting_cast() {
    using namespace answers;
    const Answers one_backpack = {"1", "0", "0", "0", "0", "0", "0", "0"};
    return {
        // A Human Free Agent (Bounty Hunter) with a perk and a flaw, Endurance twice and Survival bought free,
        // a laser pistol, a backpack and every personality choice.
        {"Human Free Agent",
         supporting(join({{"2", "1", "3", "1", "y"}, keeps_starting_scores}),
                    {.mutations = no_mutations,
                     .perks = {"2", "0", "6", "0", "y"},  // Ambidextrous; Clumsy
                     .skills = {"y", "1"},                // free skills; the resistance bonus on Strength
                     .level_up = {"3", "9", "9", "11", "0", "y"},
                     .weapons = {"4", "0"},
                     .gear = one_backpack,
                     .personality = {"1", "1", "3", "1"},
                     .identity = {"Bo Rusk", "1"}}),
         "BoRusk.txt"},
        // A Fraal Mind Walker (Biokineticist) with ESP as situation bonus and three Will specialties.
        {"Fraal Mind Walker",
         supporting(join({{"2", "2", "5", "1", "y"}, keeps_starting_scores}),
                    {.skills = {"y", "2", ""},
                     .level_up = {"5", "10", "11", "15", "0", "y"},
                     .personality = {"6", "3", "0", "4"},
                     .identity = {"Ilo Fen", "2"}}),
         "IloFen.txt"},
        {"Human Diplomat",
         supporting(join({{"2", "1", "2", "3", "y"}, keeps_starting_scores}),
                    {.mutations = no_mutations, .identity = {"Dee Ama", "2"}}),
         "DeeAma.txt"},
        {"Human Tech Op",
         supporting(join({{"2", "1", "4", "1", "y"}, keeps_starting_scores}),
                    {.mutations = no_mutations,
                     .skills = {"y"},
                     .level_up = {"4", "8", "0", "y"},
                     .identity = {"Tek Oro", "1"}}),
         "TekOro.txt"},
        {"Human Combat Spec",
         supporting(join({{"2", "1", "1", "10", "y"}, keeps_starting_scores}),
                    {.mutations = no_mutations, .skills = {"y", "11"}, .identity = {"Sol Dar", "1"}}),
         "SolDar.txt"},
        {"Elf Wizard",
         supporting(join({{"2", "WH", "3", "6", "y"}, keeps_starting_scores}),
                    {.skills = {"2", "y"}, .level_up = {"4", "8", "0", "y"}, .identity = {"Elo Wiz", "2"}}),
         "EloWiz.txt"},
        // A Mechalus Tech Op with a laser pistol, cerametal armour and Good body plating besides the built-in
        // implants.
        {"Mechalus Tech Op",
         supporting(join({{"2", "3", "4", "1", "y"}, keeps_starting_scores}),
                    {.skills = {"y"},
                     .weapons = {"4", "0"},
                     .armour = {"4", "0"},
                     .cybergear = {"4", "2", "0", "y", "0", "y"},  // Body_Plating Good; no programs
                     .identity = {"Mek One", "1"}}),
         "MekOne.txt"},
        // A Weren Combat Spec (Bodyguard) who pays 4 of the hundred points to lower his high-technology penalty.
        {"Weren Combat Spec",
         supporting(join({{"2", "6", "1", "1", "y"}, keeps_starting_scores}),
                    {.skills = {"y", "11", "2"}, .identity = {"Wer Kan", "1"}}),
         "WerKan.txt"},
        // A robot (the last of the list): scores typed in, a Good Processor, no armour or cybergear stage;
        // Business and a specialty.
        {"Robot",
         join({{"2", "13", "y", "6", "10", "10", "10", "13", "5", "5", "y"}, {"3", "0", "y"},
               no_perks_or_flaws, {"y"}, {"4", "8", "9", "0", "y"}, no_weapons, no_gear, no_personality,
               {"Tin Can", "1"}, accept_proposed_file}),
         "TinCan.txt"},
    };
}

const CastMember& hero() {
    using namespace answers;
    static const CastMember h{"Human Soldier hero",
                              join({human_soldier_hero, soldier_assigns_60_points, hero_rest, accept_proposed_file}),
                              "AshVarg.txt"};
    return h;
}

// A robot hero at level 1 in a light neutronite casing, with two robot perks, an ordinary perk and a robot flaw.
const CastMember& robot_hero() {
    using namespace answers;
    static const CastMember h{
        "Robot hero",
        join({{"1", "13", "y", "6", "10", "8", "12", "13", "5", "4", "y"}, level_one,
              {"23", "0", "y"}, {"43", "1", "7", "16", "13", "0", "54", "7", "0", "y"}, {"y", "", "0", "y"}, no_weapons,
              no_gear, no_personality, {"Robbie", "Mira"}, accept_proposed_file}),
        "Robbie.txt"};
    return h;
}

// What a run shows and writes: each character's screens from the role question to "Do another? (Y/N) ", and
// the sheets.
struct Made {
    ProcessRun run;
    Lines passes;
    std::map<std::string, std::string> sheets;
};

Lines passes_of(const std::string& out) {
    const std::string role = "1.  Hero (Player Character)";
    const std::string closing = "Do another? (Y/N) ";
    Lines passes;
    for (std::size_t at = out.find(role); at != std::string::npos;) {
        const std::size_t next = out.find(role, at + role.size());
        const std::string pass = out.substr(at, next == std::string::npos ? std::string::npos : next - at);
        passes.push_back(pass.substr(0, pass.find(closing)));
        at = next;
    }
    return passes;
}

// The characters made one after another in a run of their own, in a fresh directory.
Made make_in(const fs::path& dir, const std::vector<const CastMember*>& characters,
             const Answers& campaign = answers::individual_campaign) {
    using namespace answers;
    Answers all = join({title, campaign});
    for (std::size_t i = 0; i < characters.size(); ++i) {
        all = join({all, characters[i]->answers, i + 1 < characters.size() ? Answers{"y"} : no_more});
    }
    const fs::path home = fs::current_path();
    fs::create_directories(dir);
    fs::current_path(dir);
    Made made;
    made.run = run_executable(all);
    made.passes = passes_of(made.run.out);
    for (const CastMember* c : characters)
        if (fs::exists(c->sheet)) made.sheets[c->sheet] = read_file(c->sheet);
    fs::current_path(home);
    return made;
}

// Each supporting-cast character, and the hero, made right after another character is the same character as
// when made alone: screens, prices, menus, file name question and sheet.
TEST_F(RunsScenario, ACharacterMadeAfterAnotherIsTheOneMadeAlone) {
    std::vector<CastMember> cast = supporting_cast();
    std::vector<const CastMember*> everyone;
    for (const CastMember& c : cast) everyone.push_back(&c);
    everyone.push_back(&hero());
    everyone.push_back(&robot_hero());

    std::map<std::string, Made> alone;
    for (const CastMember* c : everyone) {
        alone[c->label] = make_in(dir.path() / ("alone " + std::string(c->label)), {c});
        const Made& a = alone[c->label];
        ASSERT_EQ(a.run.status, 0) << c->label << a.run.err;
        ASSERT_EQ(a.passes.size(), 1u) << c->label;
        ASSERT_EQ(a.sheets.count(c->sheet), 1u) << c->label;
    }
    // What the lighter dialogue shows some of them; none is asked for a level.
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"Weren Combat Spec", "2. Reduce penalty to 1 step (costs 4 skill points)"},
        {"Fraal Mind Walker", "You spent 5 points for ESP."},
    };
    for (const auto& [label, text] : shown) EXPECT_NE(alone[label].passes[0].find(text), std::string::npos) << label;
    for (const CastMember& c : cast) {
        EXPECT_EQ(alone[c.label].passes[0].find("Character level? (1-40) "), std::string::npos) << c.label;
        EXPECT_EQ(alone[c.label].passes[0].find("Eliminate penalty"), std::string::npos) << c.label;
    }
    auto expect_as_alone = [&](const Made& made, std::size_t pass, const CastMember& c, const std::string& run) {
        ASSERT_GT(made.passes.size(), pass) << run;
        EXPECT_EQ(made.passes[pass], alone[c.label].passes[0]) << c.label << " in " << run;
        EXPECT_EQ(made.sheets.at(c.sheet), alone[c.label].sheets.at(c.sheet)) << c.label << " in " << run;
    };

    int n = 0;
    for (const CastMember& c : cast) {
        // The hero, then this character; this character, then the hero.
        const std::string run = std::string("hero and ") + c.label;
        const Made made = make_in(dir.path() / ("pair " + std::to_string(++n)), {&hero(), &c});
        ASSERT_EQ(made.run.status, 0) << run << made.run.err;
        expect_as_alone(made, 1, c, run);
        const Made back = make_in(dir.path() / ("back " + std::to_string(n)), {&c, &hero()});
        ASSERT_EQ(back.run.status, 0) << run << back.run.err;
        expect_as_alone(back, 1, hero(), run);
    }
    // The supporting robot after the robot hero (the chain below has the hero after the supporting robot).
    const CastMember& robot = cast.back();
    const Made robots = make_in(dir.path() / "robots", {&robot_hero(), &robot});
    ASSERT_EQ(robots.run.status, 0) << robots.run.err;
    expect_as_alone(robots, 1, robot, "robot hero and robot");

    // All of them in one run, each after all the others before it.
    const Made chain = make_in(dir.path() / "everyone", everyone);
    ASSERT_EQ(chain.run.status, 0) << chain.run.err;
    ASSERT_EQ(chain.passes.size(), everyone.size());
    for (std::size_t i = 0; i < everyone.size(); ++i) expect_as_alone(chain, i, *everyone[i], "everyone");
}

// The compact sheet of a supporting-cast character who chose something in every stage, line by line: the
// one-line identity and the personality line, the ability rows with bracketed modifiers and no untrained column,
// the weapon line without heading, only owned skills under no headings, perks and flaws with their remarks, the
// short personal data, gear headings without gaps, the tolerance line without the cybertech heading, and no point
// totals, adventure log or closing lines.
TEST_F(RunsScenario, TheCompactSheetOfASupportingFreeAgent) {
    const std::vector<CastMember> cast = supporting_cast();
    const Made made = make_in(dir.path() / "bo", {&cast[0]});
    ASSERT_EQ(made.run.status, 0) << made.run.err;
    const Lines expected = {
        "                KORVESSAN",
        "             Supporting Cast",
        "",
        "Bo Rusk  Human  Male  Free Agent  Bounty Hunter",
        "Anti-Authority  All for Love  Aggressive, Calm",
        "",
        "Strength        4  [-]   Damage Adjustment -1",
        "Dexterity      11  [+1]",
        "Constitution    4",
        "Intelligence    4  [-1]",
        "Will            9  [-]",
        "Personality     4",
        "",
        "Actions per round: 1",
        "",
        "ACTION CHECK SCORES:    Marginal 10+  Ordinary 9  Good 4  Amazing 2",
        "  Action Check Modifier: +d0",
        "",
        "Attacks: ",
        "  Unarmed [untrained]:    2/ 1/ 0   d4-1s/d4s/d4+1s",
        "                                     unarmed combat modifier +d4",
        "  Weapons:",
        "    Pistol_laser         5/ 2/ 1   En/O  d4+1w/d6+1w/d4m",
        "",
        "Defenses:",
        "  Armor:",
        "",
        "",
        "COMBAT MOVEMENT RATES",
        "Sprint:    14",
        "Run:       10",
        "Walk:       4",
        "Easy Swim:  2",
        "Swim:       4",
        "",
        "DURABILITY",
        "Stun      4   _ _ _ _",
        "Wound     4   _ _ _ _",
        "Mortal    2   _ _",
        "Fatigue   2   _ _",
        "",
        "",
        "Skills: (* = career or recommended skill)",
        "",
        "  Athletics                               4/ 2/ 1 *",
        "  Vehicle_Operation                      11/ 5/ 2",
        "  Stamina                                 4/ 2/ 1 *",
        "    Endurance                  Rank  2    6/ 3/ 1 *",
        "  Survival                                4/ 2/ 1 *",
        "  Knowledge                               4/ 2/ 1",
        "  Awareness                               9/ 4/ 2",
        "  Interaction                             4/ 2/ 1",
        "",
        "Perks:  ",
        "   Ambidextrous (no penalty for main, only +2 for off hand)",
        "",
        "Flaws: ",
        "   Clumsy (+1 penalty on all dexterity-based skills)",
        "",
        "",
        "",
        "PERSONAL DATA:",
        "",
        "  Age:      Height:       Weight:",
        "",
        "  Appearance:",
        "",
        "",
        "  Allegiance:",
        "",
        "EQUIPMENT: ",
        "Clothing and Accessories: (ask about antiscan weave)",
        "   1  Backpack",
        "",
        "Communications:",
        "",
        "Medical Gear:",
        "",
        "Professional Equipment:",
        "",
        "Sensors:",
        "",
        "Survival Gear:  (ask about climate weave)",
        "",
        "Miscellaneous Gear:",
        "",
        "  Cyber Tolerance 2/1/1",
        "",
        "",
    };
    EXPECT_EQ(read_lines(dir.path() / "bo" / "BoRusk.txt"), expected);
}

// The male-and-female question of a home-made species is a hero's, asked once per run: supporting cast of the
// species are never asked it, leave it unanswered for a later hero, and always choose a gender; a later hero
// follows the first hero's answer.
TEST_F(RunsScenario, TheHomeMadeSpeciesGenderQuestionOncePerRunAroundSupportingCast) {
    using namespace answers;
    const Answers define_zorn = {"3", "0", "1", "Zorn", "0", "0"};
    const std::string question = "Does the Zorn species exist as male and female? (Y/N) ";
    // A Zorn Tech Op Hacker hero; the identity answers follow the player's name.
    auto zorn_hero = [](const std::string& name, const Answers& gender) {
        const HeroStages stages{.mutations = {},
                                .skills = {"y", "", "n", "", "0", "y"},
                                .identity = join({{name, "Pat"}, gender})};
        return join({{"1", "14", "4", "7", "y"}, {"1", "1", "8", "3", "8", "5", "8", "y"}, hero_answers(stages),
                     accept_proposed_file});
    };
    // A supporting-cast Zorn Tech Op Hacker: asked straight for the gender (2 Female).
    auto zorn_supporting = [](const std::string& name) {
        return join({{"2", "14", "4", "7", "y"}, keeps_starting_scores,
                     supporting_answers({.skills = {"y"}, .identity = {name, "2"}}), accept_proposed_file});
    };
    struct Case {
        const char* label;
        std::vector<Answers> characters;
        std::vector<int> questions;  // how often each pass asks the male-and-female question
        std::vector<int> gender_menus;
        std::map<std::string, std::string> genders;  // sheet -> its gender line
    };
    const std::string special = "Gender:          Special";
    const std::vector<Case> cases = {
        {"supporting cast first",
         {zorn_supporting("Sia"), zorn_hero("Hal", {"n"})},
         {0, 1},
         {1, 0},
         {{"Sia.txt", "Sia  Zorn  Female  Tech Op  Hacker"}, {"Hal.txt", special}}},
        {"the hero says no",
         {zorn_hero("Hal", {"n"}), zorn_supporting("Sia"), zorn_hero("Hem", {})},
         {1, 0, 0},
         {0, 1, 0},
         {{"Hal.txt", special}, {"Sia.txt", "Sia  Zorn  Female  Tech Op  Hacker"}, {"Hem.txt", special}}},
        {"the hero says yes",
         {zorn_hero("Hal", {"y", "1"}), zorn_supporting("Sia"), zorn_hero("Hem", {"2"})},
         {1, 0, 0},
         {1, 1, 1},
         {{"Hal.txt", "Gender:          Male"},
          {"Sia.txt", "Sia  Zorn  Female  Tech Op  Hacker"},
          {"Hem.txt", "Gender:          Female"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        Answers all = join({title, define_zorn});
        for (std::size_t i = 0; i < c.characters.size(); ++i)
            all = join({all, c.characters[i], i + 1 < c.characters.size() ? Answers{"y"} : no_more});
        const fs::path here = dir.path() / std::to_string(++n);
        fs::create_directories(here);
        fs::current_path(here);
        const ProcessRun run = run_executable(all);
        ASSERT_EQ(run.status, 0) << c.label << run.err;
        const Lines passes = passes_of(run.out);
        ASSERT_EQ(passes.size(), c.characters.size()) << c.label;
        for (std::size_t i = 0; i < passes.size(); ++i) {
            auto count = [&](const std::string& text) {
                int k = 0;
                for (std::size_t at = passes[i].find(text); at != std::string::npos; at = passes[i].find(text, at + 1))
                    ++k;
                return k;
            };
            EXPECT_EQ(count(question), c.questions[i]) << c.label << ", character " << i + 1;
            EXPECT_EQ(count("1. Male   2. Female   Choose: "), c.gender_menus[i]) << c.label << ", character " << i + 1;
        }
        for (const auto& [sheet, line] : c.genders) {
            const Lines lines = read_lines(sheet);
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << c.label << ": " << sheet;
        }
        fs::current_path(dir.path());
    }
}

// A supporting-cast character given the name of the hero before him is asked whether to overwrite the hero's
// sheet; yes leaves exactly his compact sheet in the file, nothing of the longer hero sheet after it.
TEST_F(RunsScenario, ASupportingSheetOverwritesTheLongerHeroSheet) {
    using namespace answers;
    const Answers creation = join({{"2", "1", "1", "10", "y"}, keeps_starting_scores});
    const CastMember namesake{
        "supporting Ash Varga",
        join({creation, supporting_answers({.mutations = no_mutations,
                                            .skills = {"y", "11"},
                                            .identity = {"Ash Varga", "1"}})}),
        "AshVarg.txt"};
    CastMember alone = namesake;
    alone.answers = join({alone.answers, accept_proposed_file});
    CastMember after_hero = namesake;
    after_hero.answers = join({after_hero.answers, {"y"}});  // "Overwrite? (Y/N): " yes
    const Made single = make_in(dir.path() / "alone", {&alone});
    const Made both = make_in(dir.path() / "both", {&hero(), &after_hero});
    ASSERT_EQ(single.run.status, 0) << single.run.err;
    ASSERT_EQ(both.run.status, 0) << both.run.err;
    ASSERT_EQ(both.passes.size(), 2u);
    EXPECT_NE(both.passes[1].find("File named AshVarg.txt already exists.  Overwrite? (Y/N): "), std::string::npos);
    EXPECT_EQ(both.passes[1].find("okay for"), std::string::npos);
    EXPECT_EQ(both.sheets.at("AshVarg.txt"), single.sheets.at("AshVarg.txt"));
}

// In a campaign with heroic FX the FX arts are priced for every character afresh: a supporting character who
// takes a super power (and its discount) or a single art, or a hero, leaves the next character the FX list, the
// prices and the sheet it gets when made alone.
TEST_F(RunsScenario, FxPricesStartAfreshForEachCharacter) {
    using namespace answers;
    const Answers heroic_fx_campaign = {"3", "15", "2", "0", "0"};
    // A supporting Human Free Agent who opens the FX list at level-up and buys from it.
    auto fx_buyer = [](const char* label, const Answers& buys, const std::string& name, const char* sheet) {
        return CastMember{label,
                          supporting(join({{"2", "1", "3", "1", "y"}, keeps_starting_scores}),
                                     {.mutations = no_mutations,
                                      .skills = {"y", "1"},
                                      .level_up = join({{"7"}, buys, {"0", "y"}}),
                                      .identity = {name, "1"}}),
                          sheet};
    };
    const CastMember arcane = fx_buyer("Arcane_Magic_FX buyer", {"8"}, "Xa", "Xa.txt");
    const CastMember faith = fx_buyer("Faith_FX buyer", {"9"}, "Zc", "Zc.txt");
    const CastMember super_power = fx_buyer("super power buyer", {"10", "8"}, "Yb", "Yb.txt");
    const std::vector<std::pair<const CastMember*, const CastMember*>> runs = {
        {&arcane, &super_power}, {&super_power, &arcane}, {&faith, &super_power},
        {&super_power, &faith},  {&hero(), &super_power}, {&super_power, &hero()},
    };
    std::map<std::string, Made> alone;
    for (const CastMember* c : {&arcane, &faith, &super_power, &hero()}) {
        alone[c->label] = make_in(dir.path() / ("alone " + std::string(c->label)), {c}, heroic_fx_campaign);
        ASSERT_EQ(alone[c->label].run.status, 0) << c->label << alone[c->label].run.err;
        ASSERT_EQ(alone[c->label].passes.size(), 1u) << c->label;
    }
    // The super power shows on the sheet with its discount, under the FX energy points.
    const Lines sheet = read_lines(dir.path() / "alone super power buyer" / "Yb.txt");
    const Lines fx_lines = {"  Super_power                             4/ 2/ 1 (-1 to cost)", "",
                            "FX energy points: _ _ _ _ _ ", "", "Perks:  None"};
    EXPECT_NE(std::search(sheet.begin(), sheet.end(), fx_lines.begin(), fx_lines.end()), sheet.end());
    EXPECT_NE(alone["Arcane_Magic_FX buyer"].passes[0].find(" 8. Arcane_Magic_FX [15]"), std::string::npos);
    int n = 0;
    for (const auto& [first, second] : runs) {
        const std::string run = std::string(first->label) + ", then " + second->label;
        const Made made = make_in(dir.path() / ("run " + std::to_string(++n)), {first, second}, heroic_fx_campaign);
        ASSERT_EQ(made.run.status, 0) << run << made.run.err;
        ASSERT_EQ(made.passes.size(), 2u) << run;
        EXPECT_EQ(made.passes[1], alone[second->label].passes[0]) << run;
        EXPECT_EQ(made.sheets.at(second->sheet), alone[second->label].sheets.at(second->sheet)) << run;
    }
}

// Blocks of the compact sheet that follow a supporting character's species and profession: a Fraal Mind
// Walker's identity and psionic energy, a Mechalus's armour line and built-in implants beside the one bought, and
// a robot's identity (no profession, no career), its defences without armour, its movement without swimming,
// durability without fatigue and its parts closing the sheet.
TEST_F(RunsScenario, CompactSheetBlocksOfSupportingSpecies) {
    const std::vector<CastMember> cast = supporting_cast();
    struct Case {
        const char* label;
        std::vector<Lines> blocks;
        Lines ending;  // the last lines of the sheet
    };
    const std::vector<Case> cases = {
        {"Fraal Mind Walker",
         {{"             Supporting Cast", "", "Ilo Fen  Fraal  Female  Mind Walker  Biokineticist",
           "Ethical  Discovery  Calm", "", "Strength        4  [-1]   Damage Adjustment -1"},
          {"Fatigue   5   _ _ _ _ _", "", "Psionic Energy Points: 17  _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "", "",
           "Skills: (* = career or recommended skill)", "", "  Vehicle_Operation                       4/ 2/ 1"},
          {"  Awareness                              11/ 5/ 2", "    Intuition                  Rank  1   12/ 6/ 3",
           "    Perception                 Rank  1   12/ 6/ 3", "  Resolve                                11/ 5/ 2",
           "    Mental_resolve             Rank  1   12/ 6/ 3"}},
         {"Miscellaneous Gear:", "", "  Cyber Tolerance 4/3/2", "", ""}},
        {"Mechalus Tech Op",
         {{"Mek One  Mechalus  Male  Tech Op  Archaeologist", "", ""},
          {"  Weapons:", "    Pistol_laser         4/ 2/ 1   En/O  d4+1w/d6+1w/d4m", "", "Defenses:", "  Armor:",
           "    Cerametal_armor      4/ 2/ 1   O   d6+1/d8+1/d6", "", "", "COMBAT MOVEMENT RATES"}},
         {"Miscellaneous Gear:", "", "  Body_Plating, Good   d6 (LI), d4+1 (HI), d4+1 (En)",
          "  All mechalus have good nanocomputer equivalent.", "  All mechalus have 2 data slots.",
          "  All mechalus have equivalent of a reflex device.", "", "  Cykosis:  _ _ _", "  Cyber Tolerance 5/3/2", "",
          ""}},
        {"Robot",
         {{"Tin Can  Robot  Male  -  ", "", "", "Strength       10  [-]   Damage Adjustment 0"},
          {"Defenses:", "", "", "COMBAT MOVEMENT RATES", "Sprint:    20", "Run:       12", "Walk:       4", "",
           "DURABILITY", "Stun     10   _ _ _ _ _ _ _ _ _ _", "Wound    10   _ _ _ _ _ _ _ _ _ _",
           "Mortal    5   _ _ _ _ _", "", "", "Skills: (* = career or recommended skill)", "",
           "  Business                               14/ 7/ 3",
           "    Illicit_business           Rank  1   15/ 7/ 3", ""}},
         {"Miscellaneous Gear:", "", "", "Robot Parts:", "", "  Good Processor", "  Servo", "  Standard casing",
          "  1 m to 2 m", "  Wireless", "  Claw", "  Tracks", "  Pickup/Voicebox", "  Video", "", ""}},
    };
    for (const Case& c : cases) {
        const auto member = std::find_if(cast.begin(), cast.end(),
                                         [&](const CastMember& m) { return c.label == std::string(m.label); });
        ASSERT_NE(member, cast.end()) << c.label;
        const Made made = make_in(dir.path() / c.label, {&*member});
        ASSERT_EQ(made.run.status, 0) << c.label << made.run.err;
        const Lines sheet = read_lines(dir.path() / c.label / member->sheet);
        for (const Lines& block : c.blocks)
            EXPECT_NE(std::search(sheet.begin(), sheet.end(), block.begin(), block.end()), sheet.end())
                << c.label << ": " << block.front();
        ASSERT_GE(sheet.size(), c.ending.size()) << c.label;
        EXPECT_EQ(Lines(sheet.end() - static_cast<std::ptrdiff_t>(c.ending.size()), sheet.end()), c.ending) << c.label;
    }
}

// The supporting-cast personality line under the identity line: what was not chosen is "--", a second trait
// follows the first after ", ", and with nothing chosen the line stays empty before the empty line.
TEST_F(RunsScenario, TheSupportingPersonalityLine) {
    using namespace answers;
    struct Case {
        Answers personality;  // moral attitude, traits, motivation
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"1", "0", "0"}, "Anti-Authority  --  --"},
        {{"0", "0", "4"}, "--  Discovery  --"},
        {{"0", "2", "0", "0"}, "--  --  Amoral"},
        {{"1", "1", "3", "1"}, "Anti-Authority  All for Love  Aggressive, Calm"},
        {{"0", "0", "0"}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const CastMember member{"Sol Dar",
                                supporting(join({{"2", "1", "1", "10", "y"}, keeps_starting_scores}),
                                           {.mutations = no_mutations,
                                            .skills = {"y", "11"},
                                            .personality = c.personality,
                                            .identity = {"Sol Dar", "1"}}),
                                "SolDar.txt"};
        const fs::path here = dir.path() / std::to_string(++n);
        const Made made = make_in(here, {&member});
        ASSERT_EQ(made.run.status, 0) << c.line << made.run.err;
        const Lines sheet = read_lines(here / "SolDar.txt");
        ASSERT_GE(sheet.size(), 7u);
        EXPECT_EQ(Lines(sheet.begin() + 3, sheet.begin() + 7),
                  (Lines{"Sol Dar  Human  Male  Combat Spec  Soldier", c.line, "",
                         "Strength       11  [+1]   Damage Adjustment +1"}))
            << c.line;
    }
}

// Orrenvast supporting cast: a Hatire who buys Faith-Plus, a Borealin after her and a Hatire who buys nothing
// after him. The perk keeps the name the nation gives it, character by character, and each comes out as when
// made alone.
TEST_F(RunsScenario, OrrenvastSupportingCastKeepTheirOwnFaith) {
    using namespace answers;
    const Answers orrenvast = {"2", "0", "0"};
    // A supporting Human of the nation, Free Agent Explorer, with the resistance bonus on Strength.
    auto explorer_of = [](const char* label, const char* nation, const Answers& perks, const std::string& name,
                          const char* sheet) {
        return CastMember{label,
                          supporting(join({{"2", "1", nation, "3", "3", "y"}, keeps_starting_scores}),
                                     {.mutations = no_mutations, .perks = perks, .skills = {"y", "1"},
                                      .identity = {name, "2"}}),
                          sheet};
    };
    const CastMember faith_plus = explorer_of("Hatire with Faith-Plus", "3", {"", "6", "0", "0", "y"}, "Hat Ire",
                                              "HatIre.txt");
    const CastMember borealin = explorer_of("Borealin", "2", {"", "0", "0", "y"}, "Bo Real", "BoReal.txt");
    const CastMember plain_hatire = explorer_of("Hatire", "3", {"", "0", "0", "y"}, "Hat Two", "HatTwo.txt");
    struct Case {
        const CastMember* member;
        Lines perk_lines;
    };
    const std::vector<Case> cases = {
        {&faith_plus, {"Perks:  ", "   Faith-Plus (beyond the basic Hatire free faith perk.", "", "Flaws:  None"}},
        {&borealin, {"Perks:  None", "", "Flaws: ", "   Obsessed #2 (+2 penalty on all actions when triggered)"}},
        {&plain_hatire, {"Perks:  ", "All Hatire have the basic \"Faith\" perk.", "", "Flaws:  None"}},
    };
    const Made run = make_in(dir.path() / "run", {&faith_plus, &borealin, &plain_hatire}, orrenvast);
    ASSERT_EQ(run.run.status, 0) << run.run.err;
    ASSERT_EQ(run.passes.size(), 3u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CastMember& c = *cases[i].member;
        const Made alone = make_in(dir.path() / c.label, {&c}, orrenvast);
        ASSERT_EQ(alone.run.status, 0) << c.label << alone.run.err;
        ASSERT_EQ(alone.passes.size(), 1u) << c.label;
        EXPECT_EQ(run.passes[i], alone.passes[0]) << c.label;
        EXPECT_EQ(run.sheets.at(c.sheet), alone.sheets.at(c.sheet)) << c.label;
        const Lines sheet = read_lines(dir.path() / "run" / c.sheet);
        const Lines& block = cases[i].perk_lines;
        EXPECT_NE(std::search(sheet.begin(), sheet.end(), block.begin(), block.end()), sheet.end()) << c.label;
    }
    EXPECT_NE(run.passes[0].find(" 6. Faith-Plus [5]"), std::string::npos);
    EXPECT_NE(run.passes[1].find(" 6. Faith [5]"), std::string::npos);
}

// A supporting character who rejects his free level-up purchases buys again from the hundred points: Endurance
// twice, rejected; Survival, accepted. Only Survival reaches the sheet.
TEST_F(RunsScenario, ASupportingCharacterBuysAgainAfterRejectingHisPurchases) {
    using namespace answers;
    const CastMember soldier{"Sol Dar",
                             supporting(join({{"2", "1", "1", "10", "y"}, keeps_starting_scores}),
                                        {.mutations = no_mutations,
                                         .skills = {"y", "11"},
                                         .level_up = {"3", "9", "9", "0", "n", "3", "11", "0", "y"},
                                         .identity = {"Sol Dar", "1"}}),
                             "SolDar.txt"};
    const Made made = make_in(dir.path() / "sol", {&soldier});
    ASSERT_EQ(made.run.status, 0) << made.run.err;
    ASSERT_EQ(made.passes.size(), 1u);
    const std::string& pass = made.passes[0];
    const std::size_t rejected = pass.find("  Endurance 2");
    ASSERT_NE(rejected, std::string::npos);
    EXPECT_EQ(pass.find("You now have ", rejected), std::string::npos);  // no points shown, no pause
    EXPECT_NE(pass.find("3. Constitution Skills (9)", rejected), std::string::npos);
    const Lines sheet = read_lines(dir.path() / "sol" / "SolDar.txt");
    const Lines skills = {"  Stamina                                 9/ 4/ 2",
                          "  Survival                                9/ 4/ 2",
                          "  Knowledge                               4/ 2/ 1"};
    EXPECT_NE(std::search(sheet.begin(), sheet.end(), skills.begin(), skills.end()), sheet.end());
    EXPECT_EQ(std::find_if(sheet.begin(), sheet.end(),
                           [](const std::string& line) { return line.find("Endurance") != std::string::npos; }),
              sheet.end());
}

// Three supporting characters of one name: the first types the file name crew, the second is proposed his own
// name's file (nothing of the typed name is kept), the third finds both files there and is asked to overwrite
// each before the name he types last.
TEST_F(RunsScenario, SheetFileNamesOfSeveralCharactersOfOneName) {
    using namespace answers;
    auto soldier = [](const Answers& file_dialogue) {
        return join({{"2", "1", "1", "10", "y"}, keeps_starting_scores,
                     supporting_answers(
                         {.mutations = no_mutations, .skills = {"y", "11"}, .identity = {"Sol Dar", "1"}}),
                     file_dialogue});
    };
    const CastMember first{"typed crew", soldier({"n", "crew", "y"}), "crew.txt"};
    const CastMember second{"proposed", soldier({"y"}), "SolDar.txt"};
    const CastMember third{"typed crew2", soldier({"n", "crew", "n", "crew2", "y"}), "crew2.txt"};
    const Made made = make_in(dir.path() / "run", {&first, &second, &third});
    ASSERT_EQ(made.run.status, 0) << made.run.err;
    ASSERT_EQ(made.passes.size(), 3u);
    const std::vector<std::string> dialogues = {
        "Is SolDar.txt okay for Sol Dar's sheet? (Y/N) Type in your file name (no spaces): "
        "Is crew.txt okay for Sol Dar's sheet? (Y/N) ",
        "Is SolDar.txt okay for Sol Dar's sheet? (Y/N) ",
        "File named SolDar.txt already exists.  Overwrite? (Y/N): Type in your file name (no spaces): "
        "File named crew.txt already exists.  Overwrite? (Y/N): Type in your file name (no spaces): "
        "Is crew2.txt okay for Sol Dar's sheet? (Y/N) ",
    };
    for (std::size_t i = 0; i < dialogues.size(); ++i)
        EXPECT_NE(made.passes[i].find(dialogues[i]), std::string::npos) << "character " << i + 1;
    for (const char* name : {"crew.txt", "SolDar.txt", "crew2.txt"})
        EXPECT_EQ(made.sheets.count(name), 1u) << name;
    EXPECT_EQ(made.sheets.at("crew.txt"), made.sheets.at("crew2.txt"));
}

}  // namespace
