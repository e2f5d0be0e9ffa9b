// Naming the held members of the numbered specialty chains: one question per member, the confirmation, and the
// names on the sheet.
#include <string>

#include <gtest/gtest.h>

#include "rules/skill_ids.h"
#include "sheet/sheet_sections.h"
#include "skills/skill_stages.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// Selects this chain's row in specialty_names. Inside a row the member's own number is the index,
// so slot 1 belongs to the first member.
constexpr std::size_t languages = static_cast<std::size_t>(SpecialtyChain::Extra_language);

// The second member is held, yet nothing is printed or asked, since the first member decides
// whether the chain is handled at all. Its slot keeps the blank filler.
TEST(NamedSpecialties, AChainWithoutItsFirstMemberAsksNothing) {
    TestSession t;
    t.session.character.skill_rank[skill::Extra_language_2] = 1;
    name_specialty_chain(t.session, SpecialtyChain::Extra_language);
    EXPECT_EQ(t.console.transcript(), "");
    EXPECT_EQ(t.session.character.specialty_names[languages][2], "       ");
}

TEST(NamedSpecialties, EachHeldMemberIsAskedUnderItsNumberAndRank) {
    TestSession t({"Thuldan", "Old Valeran", "y"});
    Character& c = t.session.character;
    c.skill_rank[skill::Extra_language_1] = 3;
    c.skill_rank[skill::Extra_language_2] = 1;
    name_specialty_chain(t.session, SpecialtyChain::Extra_language);
    EXPECT_EQ(trimmed(t.console.screen_at_read(0)), "Extra language 1 (Rank 3)\n\nType a language name here:");
    EXPECT_EQ(trimmed(t.console.screen_at_read(1)), "Extra language 2 (Rank 1)\n\nType a language name here:");
    // The confirmation lists just the names entered, in member order, and leaves out the members
    // not held.
    EXPECT_EQ(trimmed(t.console.screen_at_read(2)), "Thuldan\nOld Valeran\n\nOkay? (Y/N)");
    EXPECT_EQ(c.specialty_names[languages][1], "Thuldan");
    EXPECT_EQ(c.specialty_names[languages][2], "Old Valeran");
    // An unasked slot keeps its filler of blanks rather than becoming empty. The width depends on
    // the chain: seven blanks here, eight for survival training.
    EXPECT_EQ(c.specialty_names[languages][3], "       ");
    EXPECT_EQ(t.console.answers_left(), 0u);
}

TEST(NamedSpecialties, EmptyAnswersRepeatTheQuestionAndNoAsksEveryNameAgain) {
    // The empty answer repeats the first question, and "maybe" repeats the confirmation. "N"
    // discards the round and starts again from the first member, so Tundra replaces Arctic and the
    // longer name replaces Jungle.
    TestSession t({"", "Arctic", "Jungle", "maybe", "N", "Tundra", "Desert and steppe lands", "y"});
    Character& c = t.session.character;
    c.skill_rank[skill::Survival_training_1] = 1;
    c.skill_rank[skill::Survival_training_3] = 2;  // asked even past an unheld member
    name_specialty_chain(t.session, SpecialtyChain::Survival_training);
    EXPECT_EQ(t.console.screen_at_read(1), t.console.screen_at_read(0));
    EXPECT_EQ(trimmed(t.console.screen_at_read(1)), "Enhanced survival skill 1 (Rank 1)\n\nType a terrain type here:");
    EXPECT_EQ(trimmed(t.console.screen_at_read(2)), "Enhanced survival skill 3 (Rank 2)\n\nType a terrain type here:");
    EXPECT_EQ(trimmed(t.console.screen_at_read(4)), "Arctic\nJungle\n\nOkay? (Y/N)");  // after "maybe"
    EXPECT_EQ(trimmed(t.console.screen_at_read(5)), "Enhanced survival skill 1 (Rank 1)\n\nType a terrain type here:");
    const auto& names = c.specialty_names[static_cast<std::size_t>(SpecialtyChain::Survival_training)];
    EXPECT_EQ(names[1], "Tundra");
    // Member 2 is not held, so it is passed over in both rounds, and the name for member 3 is
    // stored under its own number rather than moved up.
    EXPECT_EQ(names[2], "        ");
    EXPECT_EQ(names[3], "Desert and steppe la");  // cut to 20 characters
    EXPECT_EQ(t.console.answers_left(), 0u);
}

// Screens are compared whole, so a change of wording in a heading or prompt has to be made here
// too. The language and survival chains have their screens checked in the tests above.
TEST(NamedSpecialties, EveryChainHasItsHeadingAndPrompt) {
    struct Case {
        SpecialtyChain chain;
        SkillId first;
        const char* screen;
    };
    const Case cases[]{
        {SpecialtyChain::Athletics_special, skill::Athletics_special_1,
         "Extra athletic skill 1 (Rank 1)\n\nType a sport or training method here:"},
        {SpecialtyChain::Acrobatics_special, skill::Acrobatics_special_1,
         "Extra acrobatic skill 1 (Rank 1)\n\nType a style here:"},
        {SpecialtyChain::Knowledge_special, skill::Knowledge_special_1,
         "Extra knowledge skill 1 (Rank 1)\n\nType a field of special knowledge here:"},
        {SpecialtyChain::Law_special, skill::Law_special_1,
         "Extra law skill 1 (Rank 1)\n\nType a juristiction or legal specialty here:"},
        {SpecialtyChain::Creativity_special, skill::Creativity_special_1,
         "Extra creativity skill 1 (Rank 1)\n\nType a creative expression type:"},
        {SpecialtyChain::Teach_special, skill::Teach_special_1,
         "Extra teach skill 1 (Rank 1)\n\nType a subject to teach:"},
        {SpecialtyChain::Etiquette_special, skill::Etiquette_special_1,
         "Extra etiquette skill 1 (Rank 1)\n\nWhich culture? :"},
        {SpecialtyChain::Xenomedicine_specific, skill::Xenomedicine_specific_1,
         "Extra xenomedicine skill 1 (Rank 1)\n\nType a species to diagnose and treat here:"},
    };
    for (const Case& k : cases) {
        // A fresh session for each row keeps ranks and names of one chain from reaching the next.
        // The "x" serves as a name and "y" confirms it.
        TestSession t({"x", "y"});
        t.session.character.skill_rank[k.first] = 1;
        name_specialty_chain(t.session, k.chain);
        EXPECT_EQ(trimmed(t.console.screen_at_read(0)), k.screen);
    }
}

TEST(NamedSpecialties, TheNamesStandAfterTheirSkillsOnTheSheet) {
    TestSession t({"Thuldan", "y"});
    Session& s = t.session;
    s.campaign.list_all_skills = false;
    s.character.abilities = {9, 9, 9, 12, 9, 9};
    s.character.skill_rank[skill::Knowledge] = 1;
    s.character.skill_rank[skill::Extra_language_1] = 2;
    name_specialty_chain(s, SpecialtyChain::Extra_language);
    SheetText out;
    write_skills_section(s, out);
    EXPECT_NE(out.text().find("\n    Extra_language_1" + std::string(8, ' ') + "   Rank  2   14/ 7/ 3 (Thuldan)\n"), std::string::npos);
}

TEST(NamedSpecialties, EndOfInputEndsTheDialogue) {
    // Both empty answers are refused as names, so the question is put a third time with nothing
    // left to read. The exception is what breaks a loop that would otherwise keep asking.
    TestSession t({"", ""});
    t.session.character.skill_rank[skill::Teach_special_1] = 1;
    EXPECT_THROW(name_specialty_chain(t.session, SpecialtyChain::Teach_special), InputEnded);
}

}  // namespace
