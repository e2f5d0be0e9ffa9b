// The character sheet's own lines: the hero and supporting-cast skeletons and the parts of them that depend on
// the character and the campaign.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/skill_ids.h"
#include "sheet/sheet_sections.h"
#include "sheet/sheet_writer.h"
#include "support/scenario.h"

namespace {

// The lines, each followed by a line end.
std::string text_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A last line without a line end still counts as a line, and blank lines are kept as empty
// strings.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The whole line has to match, spaces included. A sheet with "Free Agent/Psionic Talent" therefore
// does not count as having the line "Free Agent", which lets the tests use this for absence as
// well as for presence.
bool has_line(const std::string& sheet, const std::string& wanted) {
    for (const std::string& line : lines_of(sheet))
        if (line == wanted) return true;
    return false;
}

// The text from the first occurrence of `from` up to (not including) the next `to`.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    // The result starts with the marker itself, so the expected texts below repeat it. Only the
    // first occurrence counts, so a marker must not turn up earlier in the sheet than the part
    // that is wanted.
    const std::size_t start = text.find(from);
    // Returning a text that names the missing marker makes the caller's EXPECT_EQ fail with a
    // readable reason. Calling substr with npos would throw instead.
    if (start == std::string::npos) return "<" + from + " missing>";
    // The search for the end starts behind the opening marker, so an end marker that also occurs
    // inside the opening one is not found there.
    const std::size_t end = text.find(to, start + from.size());
    if (end == std::string::npos) return "<" + to + " missing>";
    return text.substr(start, end - start);
}

class SheetTest : public ::testing::Test {
protected:
    TestSession test;
    // These references lead into test.session and must be declared after it. The assignments in
    // the builders below thus replace the character that write_sheet prints.
    Character& c = test.session.character;
    CampaignSettings& campaign = test.session.campaign;

    std::string gear_section() {
        SheetText out;
        write_gear_section(test.session, out);
        return out.text();
    }

    std::string sheet() {
        SheetText out;
        write_sheet(test.session, out);
        return out.text();
    }

    // An investigator at progress level 7, with weapons and armour chosen.
    void simple_hero() {
        // Starting from a new Character makes this usable in a loop, since nothing of the previous
        // case survives. The campaign is not renewed: only the fields assigned below are, so a
        // test that changes another campaign setting has to write it in every case.
        c = Character{};
        campaign.setting_name = "Frontier";
        campaign.rules_master = "Tomas";
        campaign.progress_level = 7;
        campaign.list_all_skills = false;  // the skills section shows the headings alone
        c.name = "Arden Vale";
        c.player_name = "Mira";
        c.species = Species::Human;
        c.species_name = "Human";
        // The highest score given below is 13, so no ability exceeds its maximum and the notes
        // carry no line about it.
        c.ability_max.fill(14);  // the Human maxima
        // 2 prints as Female and 1 as Male. 0 prints as Special, or as a dash for a Robot.
        c.gender = 2;
        c.profession = Profession::FreeAgent;
        // The price list a hero buys from is recorded apart from the profession. Tests that change
        // the profession have to set this as well, and a secondary profession is made by setting a
        // further one.
        c.set_discount(Profession::FreeAgent);
        // The sheet prints this stored text and does not derive it from the profession. Tests that
        // assign another profession still find "Free Agent" on the line.
        c.profession_name = "Free Agent";
        c.career_name = "Investigator";
        c.level = 3;
        c.moral_attitude = 9;  // Just
        c.motivation = 5;      // Find the Truth
        c.trait_1 = 9;         // Curious
        c.trait_2 = 44;        // Skeptical
        c.last_resorts = 2;
        // The order is Strength, Dexterity, Constitution, Intelligence, Will, Personality, the
        // same as on the sheet.
        c.abilities = {9, 12, 10, 13, 11, 8};
        c.weapon_chosen = true;
        c.armour_chosen = true;
        c.initial_skill_points = 30;
        c.achievement_points_to_level = 13;
        c.achievement_points_since_level = 4;
        c.achievement_points_total = 17;
        c.skill_points = 2;
    }

    // This sets no player, setting or gamemaster and no achievement points, because the shorter
    // sheet has no lines for them. Like simple_hero() it renews the character but not the whole
    // campaign.
    void simple_supporting_cast() {
        c = Character{};
        // At level 5 the gear headings come without the questions about special weaves that level
        // 7 adds, and a hero of this era would not yet have a cybertech block.
        campaign.progress_level = 5;
        c.supporting_cast = true;
        c.name = "Dace";
        c.species = Species::Weren;
        c.species_name = "Weren";
        c.gender = 1;
        c.profession = Profession::CombatSpec;
        c.profession_name = "Combat Spec";
        c.career_name = "Mercenary";
        c.level = 1;
        c.moral_attitude = 10;  // Selfish
        c.motivation = 10;      // Personal Power
        c.trait_1 = 1;          // Aggressive
        c.trait_2 = 42;         // Rude
        c.abilities = {14, 11, 12, 7, 9, 6};
        c.weapon_chosen = true;
        c.armour_chosen = true;
        c.initial_skill_points = 25;
    }
};

// The whole sheet is compared, blank lines included, because they are the room a player writes in.
// A change to any section's spacing shows up here even if no other test looks at it.
TEST_F(SheetTest, HeroSkeleton) {
    simple_hero();
    const std::vector<std::string> empty10(10, "");
    // Several numbers follow from the abilities. Untrained is half the score rounded down, so 9
    // gives 4 and 13 gives 6. The action check of 14 gives Good 7, Amazing 3 and Marginal from 15.
    // Constitution 10 gives Stun and Wound 10, Mortal and Fatigue 5. The unarmed attack starts
    // from the untrained Strength: 4, then 2 and 1.
    std::vector<std::string> expected{
        "                KORVESSAN",
        "        Science Fiction Roleplaying",
        "            Character Template",
        "",
        "Hero's Name:     Arden Vale",
        "Player:          Mira",
        "Setting:         Frontier (Progress Level 7)",
        "Gamemaster:      Tomas",
        "Species:         Human",
        "Gender:          Female",
        "Profession:      Free Agent",
        "Career:          Investigator",
        "Level:           3",
        "Moral Attitude:  Just",
        "Motivation:      Find the Truth",
        "Character:       Curious, Skeptical",
        "Last Resorts:    2 (starting, maximum) _ _",
        "",
        "ABILITY      Score  Untrained   Res.Mod.",
        "Strength        9       4          -         Damage Adjustment 0",
        "Dexterity      12       6         +1 step ",
        "Constitution   10       5",
        "Intelligence   13       6         +2 steps",
        "Will           11       5         +1 step ",
        "Personality     8       4",
        "",
        "Actions per round: 2",
        "",
        "ACTION CHECK SCORES:    Marginal 15+  Ordinary 14  Good 7  Amazing 3",
        "  Action Check Modifier: +d0",
        "",
        "Attacks: ",
        "  Unarmed [untrained]:    4/ 2/ 1   d4s/d4+1s/d4+2s",
        "                                     unarmed combat modifier +d4",
        "  Weapons:",
        "    Name                           Type  Damage [O/G/A]",
        "",
        "", "", "", "", "",  // after the weapon lines
        "Defenses:",
        "  Armor:",
        "    Name                         Type  LI / HI / En",
        "",
        "", "", "",  // after the armour and casing
        "",
        "COMBAT MOVEMENT RATES",
        "Sprint:    20",
        "Run:       12",
        "Walk:       4",
        "Easy Swim:  2",
        "Swim:       4",
        "",
        "DURABILITY",
        "Stun     10   _ _ _ _ _ _ _ _ _ _",
        "Wound    10   _ _ _ _ _ _ _ _ _ _",
        "Mortal    5   _ _ _ _ _",
        "Fatigue   5   _ _ _ _ _",
        "",
        "",
        "Skills: (* = career or recommended skill)",
        "",
        "", "STRENGTH SKILLS (9)",
        "", "DEXTERITY SKILLS (12)",
        "", "CONSTITUTION SKILLS (10)",
        "", "INTELLIGENCE SKILLS (13)",
        "", "WILL SKILLS (11)",
        "", "PERSONALITY SKILLS (8)",
        "",          // after the skills
        "Perks:  None",
        "",
        "Flaws:  None",
        "",
        "",          // after perks, flaws and FX
        "ACHIEVEMENTS:",
        "", "", "", "", "", "",
        "",
        "Initial skill points: 30",
        "Achievement points to reach level 3: 13",
        "Achievement points since reaching level 3: 4",
        "Total achievement points earned: 17",
        "Unspent points at this time: 2",
        "",
        "PERSONAL DATA:",
        "",
        "  Age:      Height:       Weight:",
        "",
        "  Appearance:",
        "", "",
        "  Allegiance:",
        "",
        "  Social Status:",
        "",
        "  Contacts:",
        "", "",
        "  Enemies:",
        "",
        "  Wealth:",
        "",
        "EQUIPMENT: ",
    };
    // The gear headings of progress level 7, each with a hero's five lines and an empty line.
    for (const char* heading : {"Clothing and Accessories: (ask about antiscan weave)", "Communications:",
                                "Medical Gear:", "Professional Equipment:", "Sensors:",
                                "Survival Gear:  (ask about climate weave)", "Miscellaneous Gear:"}) {
        expected.push_back(heading);
        expected.insert(expected.end(), 6, "");
    }
    // From here on the inserts follow the printed order: the cybertech block with ten lines to
    // write on, then the adventure log with ten more, then the notes.
    expected.insert(expected.end(), {"Cybertech                    Notes", "  Cyber Tolerance 0/0/0", ""});  // no cybergear stage ran
    expected.insert(expected.end(), empty10.begin(), empty10.end());
    expected.push_back("Adventure log:");
    expected.insert(expected.end(), empty10.begin(), empty10.end());
    // simple_hero() leaves free_agent_resistance_bonus unset, so the name of the ability is empty
    // and two spaces remain before "(already applied.)". The line about mutants comes from the
    // campaign's default policy, which no test here changes.
    expected.insert(expected.end(), {
        // The notes of a Free Agent with last resorts, weapons and armour, in a campaign of default rules.
        "Mark off last resort points that were used already,",
        "  & any achievement points that were spent for more.",
        "",
        "This free agent chose a resistance modifier bonus",
        "  for  (already applied.)",
        "Check Player's Handbook for accuracy, range, etc. on weapons.",
        "Check Player's Handbook for more on your armor.",
        "In this campaign, only humans and nonstandard races can be mutants.",
        "",  // after the notes
        "Optional rules 2A and 2B governed initial skill points.",
        "Optional rule 2C governed advancing skill costs.",
        "",
        "     HAPPY ADVENTURING!",
        "",
        "",
    });
    EXPECT_EQ(sheet(), text_of(expected));
}

// The short form puts identity and personality on one line each, leaves out the untrained scores
// and the headings of the skill groups, and ends with the gear. Achievements, adventure log, notes
// and greeting are not part of it.
TEST_F(SheetTest, SupportingCastSkeleton) {
    simple_supporting_cast();
    // A Weren's durability counts Constitution one and a half times: 12 gives 18 for Stun and
    // Wound, and half of that, 9, for Mortal and Fatigue. The unarmed scores start from half of
    // Strength 14: 7, then 3 and 1.
    EXPECT_EQ(sheet(), text_of({
                           "                KORVESSAN",
                           "             Supporting Cast",
                           "",
                           "Dace  Weren  Male  Combat Spec  Mercenary",
                           "Selfish  Personal Power  Aggressive, Rude",
                           "",
                           "Strength       14  [+2]   Damage Adjustment +2",
                           "Dexterity      11  [+1]",
                           "Constitution   12",
                           "Intelligence    7  [-]",
                           "Will            9  [-]",
                           "Personality     6",
                           "",
                           "Actions per round: 2",
                           "",
                           "ACTION CHECK SCORES:    Marginal 13+  Ordinary 12  Good 6  Amazing 3",
                           "  Action Check Modifier: +d0",
                           "",
                           "Attacks: ",
                           "  Unarmed [untrained]:    7/ 3/ 1   d4+2s/d4+3s/d4+4s",
                           "                                     unarmed combat modifier +d4",
                           "  Weapons:",
                           "",  // after the weapon lines
                           "Defenses:",
                           "  Armor:",
                           "",  // after the armour and casing
                           "",
                           "COMBAT MOVEMENT RATES",
                           "Sprint:    24",
                           "Run:       16",
                           "Walk:       6",
                           "Easy Swim:  3",
                           "Swim:       6",
                           "",
                           "DURABILITY",
                           "Stun     18   _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
                           "Wound    18   _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
                           "Mortal    9   _ _ _ _ _ _ _ _ _",
                           "Fatigue   9   _ _ _ _ _ _ _ _ _",
                           "",
                           "",
                           "Skills: (* = career or recommended skill)",
                           "",
                           "",  // after the skills
                           "Perks:  None",
                           "",
                           "Flaws:  None",
                           "",
                           "",  // after perks, flaws and FX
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
                           "Clothing and Accessories:",
                           "",
                           "Communications:",
                           "",
                           "Medical Gear:",
                           "",
                           "Professional Equipment:",
                           "",
                           "Sensors:",
                           "",
                           "Survival Gear: ",
                           "",
                           "Miscellaneous Gear:",
                           "",
                           "",
                       }));
}

// Without a choice, the line of column titles and the blank line below it go away, while the
// section heading and the writing space stay.
TEST_F(SheetTest, WeaponAndArmourHeadingsOnlyWhenSomethingWasChosen) {
    simple_hero();
    c.weapon_chosen = false;
    c.armour_chosen = false;
    const std::string text = sheet();
    // The five line ends are the blank lines that HeroSkeleton lists after the weapon titles. The
    // armour part keeps four in the same way: three after the armour and one before the movement
    // rates.
    EXPECT_EQ(between(text, "  Weapons:", "Defenses:"), "  Weapons:\n" + std::string(5, '\n'));
    EXPECT_EQ(between(text, "  Armor:", "COMBAT MOVEMENT RATES"), "  Armor:\n" + std::string(4, '\n'));
    // The marker has a space behind the word, and the text up to the skills shows that this part
    // keeps its two blank lines when nothing was chosen.
    EXPECT_EQ(between(text, "Fatigue ", "Skills:"), "Fatigue   5   _ _ _ _ _\n" + std::string(2, '\n'));
}

TEST_F(SheetTest, RobotHeroIdentityEndsWithNotForRobots) {
    simple_hero();
    c.species = Species::Robot;
    c.species_name = "Robot";
    c.gender = 0;
    c.profession_name = "-";
    // With all four values at 0 the personality lines shrink to a single blank line, which is the
    // one expected between Level and Last Resorts below.
    c.moral_attitude = c.motivation = c.trait_1 = c.trait_2 = 0;
    // A count above 0 is set on purpose: a robot's line must say "Not for robots" whatever is
    // stored here.
    c.last_resorts = 3;
    const std::string text = sheet();
    EXPECT_EQ(between(text, "Gender:", "Profession:"), "Gender:          -\n");
    EXPECT_EQ(between(text, "Level:", "ABILITY"), "Level:           3\n\nLast Resorts:    Not for robots\n\n\n");
    // Robots have no starting skill points of their own and, even in a late era, no cybertech.
    EXPECT_EQ(text.find("Initial skill points"), std::string::npos);
    // Only the line about initial points is left out for a robot. The achievement lines after it
    // stay, so the two are checked separately.
    EXPECT_TRUE(has_line(text, "Achievement points to reach level 3: 13"));
    EXPECT_EQ(text.find("Cybertech"), std::string::npos);
}

// Gender 0 has two readings: a dash for a Robot and "Special" for any other species tried here. A
// Robot with gender 2 still prints Female, so the species matters only when the value is 0.
TEST_F(SheetTest, GenderText) {
    struct Case {
        bool supporting;
        Species species;
        int gender;
        const char* identity;
    };
    const Case cases[]{
        {false, Species::Human, 1, "Gender:          Male"},
        {false, Species::Human, 2, "Gender:          Female"},
        {false, Species::Human, 0, "Gender:          Special"},
        {false, Species::Robot, 0, "Gender:          -"},
        {true, Species::Robot, 0, "Dace  Weren  -  Combat Spec  Mercenary"},
        {true, Species::Robot, 2, "Dace  Weren  Female  Combat Spec  Mercenary"},
        {true, Species::Fraal, 0, "Dace  Weren  Special  Combat Spec  Mercenary"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.identity);
        // Each builder begins with a new Character, so switching between hero and supporting cast
        // leaves nothing behind from the previous row.
        k.supporting ? simple_supporting_cast() : simple_hero();
        // Only the species value changes, while species_name keeps the builder's text. That is why
        // the supporting-cast rows read "Weren" even for a Robot, and it shows that the dash
        // depends on the species and not on the printed name.
        c.species = k.species;
        c.gender = static_cast<u8>(k.gender);
        EXPECT_TRUE(has_line(sheet(), k.identity));
    }
}

// An attitude or motivation of 0 drops its whole line. The line of the traits ends in any case, so
// without traits a blank line is left. The second trait brings its own comma, which is why a 3
// alone gives ", Calm" with no label before it.
TEST_F(SheetTest, HeroPersonalityLines) {
    struct Case {
        int attitude, motivation, trait_1, trait_2;
        bool diabolist;
        const char* lines;  // from the Level line up to Last Resorts
    };
    // The largest valid values are 13, 15 and 48, each used in a row of its own or with another.
    // The last row takes the first value beyond each table, and 200 as one far outside.
    const Case cases[]{
        {0, 0, 0, 0, false, "Level:           3\n\n"},
        {0, 0, 0, 3, false, "Level:           3\n, Calm\n"},
        {0, 0, 48, 0, false, "Level:           3\nCharacter:       Trusting\n"},
        {13, 15, 0, 0, false, "Level:           3\nMoral Attitude:  Worldly\nMotivation:      Yearn to Learn\n\n"},
        {1, 12, 0, 0, false, "Level:           3\nMoral Attitude:  Anti-Authority\nMotivation:      Trust in a Higher Power\n\n"},
        {0, 12, 0, 0, true, "Level:           3\nMotivation:      Trust in a Lower Power\n\n"},
        // Values outside the tables (a damaged record) print as nothing chosen.
        {14, 16, 49, 200, false, "Level:           3\n\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        simple_hero();
        c.moral_attitude = static_cast<u8>(k.attitude);
        c.motivation = static_cast<u8>(k.motivation);
        c.trait_1 = static_cast<u8>(k.trait_1);
        c.trait_2 = static_cast<u8>(k.trait_2);
        // One rank in Diabolism is enough to turn motivation 12 from the Higher into the Lower
        // Power. The row without it expects the usual text for the same number.
        if (k.diabolist) c.skill_rank[skill::Diabolism] = 1;
        EXPECT_EQ(between(sheet(), "Level:", "Last Resorts:"), k.lines);
    }
}

// Attitude, motivation and first trait are printed as a group. If all three are 0 the group is
// left out, but as soon as one is set, "--" holds the place of the others. The second trait is
// added after a comma either way, so 2, 0, 0, 21 gives "Apathetic  --  --, Honest".
TEST_F(SheetTest, SupportingCastPersonalityLine) {
    struct Case {
        int attitude, motivation, trait_1, trait_2;
        const char* lines;  // the line after the identity line, and the empty line
    };
    const Case cases[]{
        {0, 0, 0, 0, "\n\n"},
        {0, 0, 0, 16, ", Friendly\n\n"},
        {0, 4, 0, 0, "--  Discovery  --\n\n"},
        {0, 0, 6, 0, "--  --  Confident\n\n"},
        {2, 0, 0, 21, "Apathetic  --  --, Honest\n\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        simple_supporting_cast();
        c.moral_attitude = static_cast<u8>(k.attitude);
        c.motivation = static_cast<u8>(k.motivation);
        c.trait_1 = static_cast<u8>(k.trait_1);
        c.trait_2 = static_cast<u8>(k.trait_2);
        // The career ends the identity line, so starting from it captures the personality line and
        // the blank line below it, even when the personality line is empty.
        EXPECT_EQ(between(sheet(), "Mercenary\n", "Strength"), std::string("Mercenary\n") + k.lines);
    }
}

// Any one of the four psionic skills earns the mark. It is withheld from a hero with the
// Mindwalker's prices and in a campaign of policy 4, where psionics are nothing special.
TEST_F(SheetTest, PsionicTalentMark) {
    struct Case {
        const char* what;
        SkillId skill;
        bool mindwalker;
        int psionics_policy;
        bool marked;
    };
    const Case cases[]{
        {"ESP", skill::ESP, false, 3, true},
        {"Biokinesis", skill::Biokinesis, false, 3, true},
        {"Telepathy", skill::Telepathy, false, 3, true},
        {"Psychoportation", skill::Psychoportation, false, 3, true},
        {"no psionic skill", skill::Diabolism, false, 3, false},
        {"a Mindwalker", skill::ESP, true, 3, false},
        {"psionics commonplace", skill::Telepathy, false, 4, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        simple_hero();
        c.skill_rank[k.skill] = 2;
        // The Mindwalker case sets only the discount and leaves the profession as Free Agent. The
        // mark is therefore expected to go by the discount, unlike the profession notes at the end
        // of the sheet.
        if (k.mindwalker) c.set_discount(Profession::Mindwalker);
        // The builders do not touch this setting, so it is written in every pass. Otherwise the 4
        // of the last row, or any value added later, would leak into the rows after it.
        campaign.psionics_policy = static_cast<u8>(k.psionics_policy);
        // Comparing with k.marked checks both ways: the marked line must be there in the first
        // four rows and must be absent in the others.
        EXPECT_EQ(has_line(sheet(), "Profession:      Free Agent/Psionic Talent"), k.marked);

        // The second builder replaces the whole character, so the rank and the discount have to be
        // given again for the supporting-cast half of the case.
        simple_supporting_cast();
        c.skill_rank[k.skill] = 2;
        if (k.mindwalker) c.set_discount(Profession::Mindwalker);
        campaign.psionics_policy = static_cast<u8>(k.psionics_policy);
        EXPECT_EQ(has_line(sheet(), "Dace  Weren  Male  Combat Spec/Psionic Talent  Mercenary"), k.marked);
    }
}

// Only a Diplomat or an Adept shows a second profession, and it is found through the discounts.
// The last two rows also hold two discounts, but their first profession has no such line. The
// names printed here are the long ones, such as "Combat Specialist" for Combat Spec.
TEST_F(SheetTest, SecondaryProfessionLine) {
    struct Case {
        Profession profession;
        Profession secondary;
        const char* line;  // empty: no secondary line
    };
    const Case cases[]{
        {Profession::Diplomat, Profession::FreeAgent, "  Secondary:     Free Agent\n"},
        {Profession::Diplomat, Profession::CombatSpec, "  Secondary:     Combat Specialist\n"},
        {Profession::Diplomat, Profession::TechOp, "  Secondary:     Technical Operative\n"},
        {Profession::Diplomat, Profession::Mindwalker, "  Secondary:     Mindwalker\n"},
        {Profession::Diplomat, Profession::Adept, "  Secondary:     Adept\n"},
        {Profession::Adept, Profession::Diplomat, "  Secondary:     Diplomat\n"},
        {Profession::Adept, Profession::TechOp, "  Secondary:     Technical Operative\n"},
        {Profession::FreeAgent, Profession::TechOp, ""},
        {Profession::TechOp, Profession::Diplomat, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        simple_hero();
        // simple_hero() has already set the Free Agent's discount. Unless it is cleared, a
        // Diplomat with Tech Op as second profession would hold three discounts and the expected
        // name would be in doubt.
        c.profession_discount = {};
        c.profession = k.profession;
        c.set_discount(k.profession);
        c.set_discount(k.secondary);
        // In the rows with an empty text, Career has to follow directly on the Profession line,
        // without a blank line in place of the missing one.
        EXPECT_EQ(between(sheet(), "Profession:      Free Agent\n", "Career:"),
                  std::string("Profession:      Free Agent\n") + k.line);
    }

    // Supporting cast has no secondary-profession line.
    simple_supporting_cast();
    // The same combination prints "Free Agent" as secondary on a hero's sheet, as the first row
    // above shows, so the absence here is due to the supporting-cast form.
    c.profession = Profession::Diplomat;
    c.set_discount(Profession::Diplomat);
    c.set_discount(Profession::FreeAgent);
    EXPECT_EQ(sheet().find("Secondary"), std::string::npos);
}

// The bonus is 6 in every row and shows only when the profession itself is Tech Op. The third row
// is a Diplomat with the Tech Op as second profession, and that does not count.
TEST_F(SheetTest, TechOpBonusLineOnlyForTechOps) {
    struct Case {
        Profession profession;
        Profession secondary;
        bool shown;
    };
    const Case cases[]{
        {Profession::TechOp, Profession::None, true},
        {Profession::FreeAgent, Profession::None, false},
        {Profession::Diplomat, Profession::TechOp, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.profession));
        simple_hero();
        c.profession = k.profession;
        c.set_discount(k.profession);
        c.set_discount(k.secondary);
        c.tech_op_bonus = 6;
        // The closing marker begins with the line end of the last total, so the captured text
        // stops right after "2" and the expected text has no line end there.
        const std::string totals = between(sheet(), "Total achievement points", "\n\nPERSONAL DATA:");
        EXPECT_EQ(totals, std::string("Total achievement points earned: 17\n") +
                              (k.shown ? "Tech op bonus skill points: 6\n" : "") + "Unspent points at this time: 2");
    }
}

TEST_F(SheetTest, OptionalRuleLines) {
    struct Case {
        bool rules_2a_2b, rule_2c;
        const char* lines;
    };
    const Case cases[]{
        {true, true,
         "Optional rules 2A and 2B governed initial skill points.\nOptional rule 2C governed advancing skill costs.\n"},
        {true, false, "Optional rules 2A and 2B governed initial skill points.\n"},
        {false, true, "Optional rule 2C governed advancing skill costs.\n"},
        {false, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        simple_hero();
        // Both flags belong to the campaign, which simple_hero() does not renew, so each pass
        // writes the two of them.
        campaign.rules_2a_2b = k.rules_2a_2b;
        campaign.rule_2c = k.rule_2c;
        const std::string text = sheet();
        // The tail reaches back to the campaign note that ends a hero's notes, which pins the
        // blank line after the notes too. With both rules off, that line and the one before the
        // greeting stand together as two blank lines.
        const std::string tail = "can be mutants.\n\n" + std::string(k.lines) + "\n     HAPPY ADVENTURING!\n\n\n";
        // The sizes are unsigned. If the sheet were shorter than the tail, the subtraction below
        // would wrap around and substr would throw, so the test stops here first.
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }

    // Supporting cast gets neither the rule lines nor the greeting.
    simple_supporting_cast();
    const std::string text = sheet();
    EXPECT_EQ(text.find("Optional rule"), std::string::npos);
    EXPECT_EQ(text.find("HAPPY ADVENTURING"), std::string::npos);
}

// A Human gets the block from level 6 on and not at 5. A Mechalus at 3 and a Sandman at 0 have it
// in early eras too, while a Robot has none even at 8 and gets a list of parts instead.
TEST_F(SheetTest, CybertechBlockBySpeciesAndEra) {
    struct Case {
        Species species;
        int progress_level;
        bool shown;
    };
    const Case cases[]{
        {Species::Human, 5, false},   {Species::Human, 6, true},   {Species::Weren, 0, false},
        {Species::Mechalus, 3, true}, {Species::Sandman, 0, true}, {Species::Robot, 8, false},
        {Species::Human, 200, true},  // a damaged campaign file: still a late era, nothing read out of a table
    };
    for (const Case& k : cases) {
        // The trace packs both values into one number. As the levels stay below 1000, the last
        // three digits are the level and the digits before them the species.
        SCOPED_TRACE(static_cast<int>(k.species) * 1000 + k.progress_level);
        simple_hero();
        c.species = k.species;
        campaign.progress_level = static_cast<ProgressLevel>(k.progress_level);
        // This range holds all that can follow the equipment heading: the gear, a robot's parts
        // and the cybertech block. Comparing it whole also shows that nothing else slips in
        // between.
        const std::string block = between(sheet(), "EQUIPMENT: \n", "Adventure log:");
        // The cybergear stage did not run: a Mechalus has only what it is born with, and no tolerance.
        const std::string mechalus = k.species == Species::Mechalus
                                         ? "  All mechalus have good nanocomputer equivalent.\n"
                                           "  All mechalus have 2 data slots.\n"
                                           "  All mechalus have equivalent of a reflex device.\n"
                                         : "";
        // The text opens with a line end, so a blank line divides the robot's parts from the gear,
        // and two more are left below the heading.
        const std::string robot_parts = k.species == Species::Robot ? "\nRobot Parts:\n\n\n" : "";
        // The ten line ends are the writing space that HeroSkeleton also expects after the
        // tolerance line. They belong to the block and disappear with it.
        const std::string cybertech =
            k.shown ? "Cybertech                    Notes\n" + mechalus + "  Cyber Tolerance 0/0/0\n\n" +
                          std::string(10, '\n')
                    : "";
        // gear_section() reads the same session as sheet(), so its headings follow the species and
        // level of this case without being spelled out.
        EXPECT_EQ(block, "EQUIPMENT: \n" + gear_section() + robot_parts + cybertech);
    }
}

// The identity line prints the stored number itself, with no clamping to the last era, so a reader
// of the sheet can see the odd value.
TEST_F(SheetTest, ProgressLevelOutsideTheErasIsPrintedAsStored) {
    simple_hero();
    campaign.progress_level = 200;
    EXPECT_TRUE(has_line(sheet(), "Setting:         Frontier (Progress Level 200)"));
}

}  // namespace
