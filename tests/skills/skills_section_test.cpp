// The skills section of the sheet: headings, which skills are listed, and the columns of each line.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/skill_ids.h"
#include "sheet/sheet_sections.h"
#include "skills/skills_section.h"
#include "support/scenario.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "  " and the name padded to the field of its kind, so that the rank field follows.
std::string named(std::string_view stored_name) {
    std::string field = "  " + std::string(stored_name);
    // Stored names of specialties begin with two blanks of their own. They get 28 cells, broad
    // skills 29, so "  Climb" becomes four blanks and the name, filled to 28. resize would also
    // cut a longer name, so names have to fit the field.
    const std::size_t width = stored_name.starts_with("  ") ? 28 : 29;
    field.resize(width, ' ');
    return field;
}

class SkillsSectionTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: s binds to test.session, and c and
    // campaign bind to parts of s. Moving test below them would bind references through an object
    // not yet built.
    TestSession test;
    Session& s = test.session;
    Character& c = s.character;
    CampaignSettings& campaign = s.campaign;

    SkillsSectionTest() {
        c.species = Species::Human;
        c.profession = Profession::FreeAgent;
        // Strength, Dexterity, Constitution, Intelligence, Will, Personality. The six scores all
        // differ, so a full score taken from the wrong ability shows up in the expected text.
        c.abilities = {10, 11, 12, 13, 9, 8};
        campaign.list_all_skills = false;
        campaign.progress_level = 7;
    }

    std::string section() {
        SheetText out;
        write_skills_section(s, out);
        return out.text();
    }
    // The skill lines alone (headings, the title and empty lines left out).
    std::vector<std::string> skill_lines() {
        std::vector<std::string> lines;
        for (const std::string& line : lines_of(section()))
            if (line.starts_with("  ")) lines.push_back(line);
        return lines;
    }
    // The line of one skill, or "" when it is not listed.
    std::string line_of(SkillId id) {
        const std::string start = named(s.skills.skill_name(id));
        for (const std::string& line : skill_lines())
            if (line.starts_with(start)) return line;
        return "";
    }
    void own(SkillId id, int rank = 1) { c.skill_rank[id] = static_cast<i16>(rank); }
};

TEST_F(SkillsSectionTest, HeroHeadingsCarryTheAbilityScores) {
    EXPECT_EQ(section(), "\nSkills: (* = career or recommended skill)\n\n"
                         "\nSTRENGTH SKILLS (10)\n\nDEXTERITY SKILLS (11)\n\nCONSTITUTION SKILLS (12)\n"
                         "\nINTELLIGENCE SKILLS (13)\n\nWILL SKILLS (9)\n\nPERSONALITY SKILLS (8)\n");
}

TEST_F(SkillsSectionTest, TheFxHeadingNamesTheFxLevel) {
    const std::pair<int, std::string> cases[]{
        {1, "FX (\"Realistic\")"}, {2, "FX (Heroic)"}, {3, "FX (Super-heroic)"}, {4, "FX (Nyxhollow)"}};
    for (const auto& [level, heading] : cases) {
        campaign.fx_level = static_cast<std::uint8_t>(level);
        // The section is written anew for each level. No skill is owned, so the FX heading is the
        // last line and the one before it is empty.
        const std::vector<std::string> lines = lines_of(section());
        EXPECT_EQ(lines.back(), heading) << level;
        EXPECT_EQ(lines[lines.size() - 2], "") << level;
    }
}

TEST_F(SkillsSectionTest, SupportingCastGetsNoHeadingsAndOnlyOwnedSkills) {
    c.supporting_cast = true;
    // A hero would get unowned skills listed too with this on; the exact text below shows that
    // supporting_cast wins. The three scores are the full one, its half and its quarter, rounded
    // down: 10, 5, 2.
    campaign.list_all_skills = true;
    own(skill::Athletics);
    EXPECT_EQ(section(), "\nSkills: (* = career or recommended skill)\n\n" + named("Athletics") +
                             "            10/ 5/ 2\n");
}

TEST_F(SkillsSectionTest, LineLayoutPutsEveryScoreColumnAtColumn40) {
    campaign.list_all_skills = true;
    own(skill::Athletics);
    own(skill::Ranged_Weapons_Modern);
    own(skill::Pistol, 2);
    own(skill::Knowledge);
    struct Case {
        SkillId skill;
        std::string rank_field_and_scores;
    };
    // Worked through: Pistol has 11 + 2 = 13, then 13/2 = 6 and 13/4 = 3. Movement starts from
    // 12/2 = 6 and gives 6, 3, 1.
    const Case cases[]{
        {skill::Athletics, "            10/ 5/ 2"},     // owned broad skill: ten blanks
        {skill::Pistol, "   Rank  2   13/ 6/ 3"},       // owned specialty: the rank adds to Dexterity 11
        {skill::Climb, "   (Rank 0)  10/ 5/ 2"},       // unowned specialty of an owned broad skill: full score
        {skill::Computer_operations, "   (Rank 0)  --------"},  // ... that cannot be used untrained
        {skill::Movement, "Untrained    6/ 3/ 1"},      // unowned broad skill: half of Constitution 12
        {skill::Trailblazing, " Untrained    6/ 3/ 1"},  // unowned specialty of an unowned broad skill: halved
        {skill::Swim, " Untrained   --------"},       // ... that cannot be used untrained
        {skill::Resolve, "Untrained    4/ 2/ 1"},
    };
    for (const Case& k : cases) {
        const std::string line = line_of(k.skill);
        EXPECT_EQ(line, named(s.skills.skill_name(k.skill)) + k.rank_field_and_scores) << k.skill;
        // Counted from 0, cells 39 and 40 are blank and the scores start at 41. Climb gets there
        // with 28 cells of name and 11 of "   (Rank 0)", Athletics with 29 cells and ten blanks.
        EXPECT_EQ(line.substr(39, 2), "  ") << k.skill;
    }
}

TEST_F(SkillsSectionTest, MarksFollowTheScores) {
    own(skill::Athletics);
    c.career_mark[skill::Athletics] = true;
    own(skill::Super_power);
    c.discount_skill = skill::Super_power;
    c.career_mark[skill::Super_power] = true;
    own(skill::Enochian);
    campaign.fx_level = 2;
    EXPECT_EQ(line_of(skill::Athletics), named("Athletics") + "            10/ 5/ 2 *");
    EXPECT_EQ(line_of(skill::Super_power), named("Super_power") + "             8/ 4/ 2 * (-1 to cost)");
    // Enochian has no governing ability: no scores, but the note outside Nyxhollow.
    EXPECT_EQ(line_of(skill::Enochian), named("Enochian") + "           (\"Nyxhollow\")");
    campaign.campaign_kind = CampaignKind::Nyxhollow;
    // The ten blanks of the rank field stay when neither scores nor a note follow, so the expected
    // line ends in blanks.
    EXPECT_EQ(line_of(skill::Enochian), named("Enochian") + "          ");
}

TEST_F(SkillsSectionTest, NamedSpecialtiesShowTheirNamesAndChainsOpenOneByOne) {
    campaign.list_all_skills = true;
    own(skill::Knowledge);
    EXPECT_NE(line_of(skill::Extra_language_1), "");
    EXPECT_EQ(line_of(skill::Extra_language_2), "");  // its predecessor has no rank
    own(skill::Extra_language_1, 2);
    // The first index picks the series and the second the number within it: [0][1] shows on
    // Extra_language_1, [9][1] on Survival_training_1. Intelligence 13 plus rank 2 makes 15, hence
    // 15/7/3.
    c.specialty_names[0][1] = "Thuldan";
    EXPECT_EQ(line_of(skill::Extra_language_1), named("  Extra_language_1") + "   Rank  2   15/ 7/ 3 (Thuldan)");
    EXPECT_EQ(line_of(skill::Extra_language_2), named("  Extra_language_2") + "   (Rank 0)  --------");
    EXPECT_EQ(line_of(skill::Extra_language_3), "");
    own(skill::Survival);
    own(skill::Survival_training_1);
    c.specialty_names[9][1] = "Arctic";
    EXPECT_EQ(line_of(skill::Survival_training_1), named("  Survival_training_1") + "   Rank  1   13/ 6/ 3 (Arctic)");
}

TEST_F(SkillsSectionTest, PsionicMutationSkillsShowRankThreeUnderTheirDiscipline) {
    c.psionic_mutation_skills = {skill::Clairvoyance, skill::Empathy};
    // Prices of 150 and 200 leave skills out in the price test below, yet these are listed. No
    // rank is set either: the mutation alone gives rank 3, so 13 + 3 = 16, and makes ESP count as
    // owned, at the full 13 and without "Untrained".
    c.skill_cost[skill::Clairvoyance] = 200;
    c.skill_cost[skill::Empathy] = 200;
    c.skill_cost[skill::ESP] = 150;
    EXPECT_EQ(skill_lines(), (std::vector<std::string>{
                                 named("ESP") + "            13/ 6/ 3",
                                 named("  Clairvoyance") + "   Rank  3   16/ 8/ 4 (psionic mutation)",
                                 named("  Empathy") + "   Rank  3   16/ 8/ 4 (psionic mutation)",
                             }));
}

TEST_F(SkillsSectionTest, PsionicsUntouchedByANonMindwalkerAreLeftOut) {
    campaign.list_all_skills = true;
    EXPECT_EQ(line_of(skill::Telepathy), "");
    EXPECT_EQ(line_of(skill::Contact), "");
    EXPECT_EQ(line_of(skill::Psionics_knowledge), named("  Psionics_knowledge") + " Untrained    6/ 3/ 1");
    own(skill::Telepathy);
    EXPECT_NE(line_of(skill::Telepathy), "");
    EXPECT_EQ(line_of(skill::Contact), "");  // owning the discipline does not bring in its unowned specialties
    EXPECT_EQ(line_of(skill::ESP), "");
    // The Mindwalker discount lifts the filter on untouched psionics. Contact then shows the full
    // 8, as its discipline is owned; ESP is not owned and shows dashes, as it cannot be used
    // untrained.
    c.set_discount(Profession::Mindwalker);
    EXPECT_EQ(line_of(skill::Contact), named("  Contact") + "   (Rank 0)   8/ 4/ 2");
    EXPECT_EQ(line_of(skill::ESP), named("ESP") + "Untrained   --------");
}

TEST_F(SkillsSectionTest, ClosedPricesLeaveSkillsOut) {
    campaign.list_all_skills = true;
    c.skill_cost[skill::Powered_armor] = 150;  // closed
    c.skill_cost[skill::Faith_FX] = 150;       // a Cleric's own art, closed to further purchase
    c.skill_cost[skill::Heavy_Weapons] = 200;  // forbidden: its specialties go too
    c.skill_cost[skill::Stealth] = 150;        // closed, but its specialties stay
    own(skill::Faith_FX);
    campaign.fx_level = 1;
    EXPECT_EQ(line_of(skill::Powered_armor), "");
    // The rank in Faith_FX does not keep its own line, but it still counts for the specialties:
    // Good_miracles stays at the full 8 instead of a halved 4.
    EXPECT_EQ(line_of(skill::Faith_FX), "");
    EXPECT_EQ(line_of(skill::Good_miracles), named("  Good_miracles") + "   (Rank 0)   8/ 4/ 2");
    EXPECT_EQ(line_of(skill::Direct_fire), "");
    EXPECT_EQ(line_of(skill::Hide), named("  Hide") + " Untrained    5/ 2/ 1");
}

TEST_F(SkillsSectionTest, FxArtsWithoutRanksAreLeftOutExceptASuperPowerHoldersPowers) {
    campaign.list_all_skills = true;
    campaign.fx_level = 3;
    EXPECT_EQ(line_of(skill::Diabolism), "");
    EXPECT_EQ(line_of(skill::Brick), "");
    EXPECT_EQ(line_of(skill::Super_strength), "");
    own(skill::Hermeticism);
    EXPECT_EQ(line_of(skill::Glamour), named("  Glamour") + "   (Rank 0)  --------");
    EXPECT_EQ(line_of(skill::Shapechanging), named("  Shapechanging") + "   (Rank 0)  --------");
    c.has_super_power = true;
    EXPECT_EQ(line_of(skill::Brick), named("Brick") + "Untrained   --------");
    EXPECT_EQ(line_of(skill::Super_strength), named("  Super_strength") + " Untrained   --------");
    EXPECT_EQ(line_of(skill::Super_power), "");  // not one of the powers the exception names
    own(skill::Chi);
    own(skill::Focus, 2);
    EXPECT_EQ(line_of(skill::Focus), named("  Focus") + "   Rank  2   11/ 5/ 2");
}

TEST_F(SkillsSectionTest, ARobotAtProgressLevel6ListsLateBroadSkillsButNotTheirSpecialties) {
    c.species = Species::Robot;
    s.skills.init_robot_usable();
    campaign.progress_level = 6;
    for (SkillId id : {skill::Awareness, skill::Perception, skill::Intuition, skill::Interaction, skill::Charm,
                       skill::Knowledge, skill::Deduce, skill::Computer_Science, skill::Resolve})
        own(id);
    std::vector<std::string> names;
    // The search starts at cell 4, past the indent of a specialty, and cuts at the blank after the
    // name, so "    Deduce" keeps its indent. This needs names whose words are joined by
    // underscores.
    for (const std::string& line : skill_lines()) names.push_back(line.substr(0, line.find_first_of(' ', 4)));
    // Intuition and Resolve are closed to robots; Will and Personality specialties wait for level 7.
    EXPECT_EQ(names, (std::vector<std::string>{"  Computer_Science", "  Knowledge", "    Deduce", "  Awareness",
                                               "  Interaction"}));
    // Level 5 drops Deduce, Awareness and Interaction as well, though their ranks are unchanged.
    campaign.progress_level = 5;
    names.clear();
    for (const std::string& line : skill_lines()) names.push_back(line.substr(0, line.find_first_of(' ', 4)));
    EXPECT_EQ(names, (std::vector<std::string>{"  Computer_Science", "  Knowledge"}));
}

TEST(CannotBeUsedUntrained, ListedSkillsAndWholeArts) {
    for (SkillId id : {skill::Swim, skill::Telekinesis, skill::Guidance_Fraal, skill::Sheyas_Clutch, skill::Voice_of_rage,
                       skill::Transmutation, skill::Static_image, skill::Wallcrawling, skill::Extra_language_11})
        EXPECT_TRUE(cannot_be_used_untrained(id)) << id;
    // Movement and Pistol show scores in the layout test, where Swim shows dashes. None must
    // answer false too, although it names no skill.
    for (SkillId id : {skill::Movement, skill::Pistol, skill::Necromancy, skill::Pyromancy, skill::Fiery_bolt,
                       skill::Arcane_Magic_FX, skill::Super_power, skill::None})
        EXPECT_FALSE(cannot_be_used_untrained(id)) << id;
}

}  // namespace
