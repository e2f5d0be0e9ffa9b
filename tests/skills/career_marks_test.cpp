// Career marks by profession, career, class and campaign.
#include <gtest/gtest.h>

#include <vector>

#include "skills/skill_availability.h"
#include "support/scenario.h"

namespace {

using namespace skill;

std::vector<SkillId> marked(Session& s) {
    mark_career_skills(s);
    std::vector<SkillId> ids;
    for (SkillId id = 0; id <= Last; ++id)
        if (s.character.career_mark[id]) ids.push_back(id);
    return ids;
}

const std::vector<SkillId> combat_skills = {
    Athletics, Climb,  Jump,     Throw,          Melee_Weapons, Blade,   Bludgeon,   Powered_weapon,
    Unarmed_Attack, Brawl, Acrobatics, Ranged_Weapons_Modern, Pistol, Rifle, SMG, Stamina, Endurance, Resist_pain,
    Knowledge, First_aid, Resolve,
};

std::vector<SkillId> sorted(std::vector<SkillId> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(CareerMarks, ACombatSpecWithoutCareerGetsTheCombatSkillsAMercenaryOnlyPoweredArmor) {
    TestSession t;
    Character& c = t.session.character;
    c.profession = Profession::CombatSpec;
    EXPECT_EQ(marked(t.session), sorted(combat_skills));
    c.career = Career::Mercenary;
    c.has_career = true;
    EXPECT_EQ(marked(t.session), std::vector<SkillId>{Powered_armor});
    // A fantasy-race Fighter with a class keeps the combat skills.
    TestSession f;
    f.session.character.fantasy_class = FantasyClass::Fighter;
    f.session.character.fantasy_race = true;
    f.session.character.has_career = true;
    EXPECT_EQ(marked(f.session), sorted(combat_skills));
}

TEST(CareerMarks, EveryNyxhollowCharacterHasTheSixteenGeneralMarks) {
    TestSession t;
    t.session.campaign.campaign_kind = CampaignKind::Nyxhollow;
    t.session.character.profession = Profession::TechOp;
    t.session.character.career = Career::Nyx_Gadgeteer;
    t.session.character.has_career = true;
    const std::vector<SkillId> general = {Investigate, Ranged_Weapons_Modern, Unarmed_Attack, Awareness, Perception,
                                          Intuition,   Research, Search, Knowledge, First_aid, Deception, Interaction,
                                          Stamina,     Endurance, Resolve, Mental_resolve};
    std::vector<SkillId> expected = general;
    for (SkillId id : {Bargain, Street_Smart, Street_knowledge}) expected.push_back(id);  // Interaction is in both
    EXPECT_EQ(marked(t.session), sorted(expected));
}

TEST(CareerMarks, RowsOfArtsSetsAndCareersThatMarkNothing) {
    struct Case {
        const char* what;
        Profession profession;
        Career career;
        CareerBranch branch;
        std::vector<SkillId> expected;
    };
    std::vector<SkillId> alchemist = {Social_Science, Linguistics, Knowledge, Extra_language_1, Extra_language_2,
                                      Deception, Bluff, Bribe, Culture, Leadership, Administration, Resolve, Business,
                                      Law, Teach, Ranged_Weapons_Modern, Computer_Science, System_Operation};
    for (SkillId id = Daedalus_improved; id <= Transmutation; ++id) alchemist.push_back(id);
    const Case cases[] = {
        {"Ranger of the Combat Spec marks nothing", Profession::CombatSpec, Career::Ranger, CareerBranch::None, {}},
        {"Telekineticist: the Telekinesis set holds Psychoportation, never Telekinesis", Profession::Mindwalker,
         Career::Telekineticist, CareerBranch::None,
         {Psychoportation, Electrokinesis, Kinetic_Shield, Levitation, Photokinetics, Psychokinetics, Pyrokinetics,
          Telepathy, Ranged_Weapons_Modern, Pistol}},
        {"a Diplomat's own marks and the Alchemist's art without Hermeticism", Profession::Diplomat,
         Career::Nyx_Occultist, CareerBranch::Alchemist, alchemist},
        {"a Tech Op without career", Profession::TechOp, Career::None, CareerBranch::None,
         {Computer_Science, Life_Science, Medical_Science, Navigation, Physical_Science, System_Operation,
          Technical_Science, Investigate, Teach}},
    };
    for (const Case& c : cases) {
        TestSession t;
        Character& ch = t.session.character;
        ch.profession = c.profession;
        ch.career = c.career;
        ch.career_branch = c.branch;
        ch.has_career = c.career != Career::None;
        EXPECT_EQ(marked(t.session), sorted(c.expected)) << c.what;
    }
    // The Mind Knight marks all four sets, and still not Telekinesis.
    TestSession t;
    t.session.character.profession = Profession::Mindwalker;
    t.session.character.career = Career::Mind_Knight;
    t.session.character.has_career = true;
    const std::vector<SkillId> knight = marked(t.session);
    EXPECT_EQ(knight.size(), 32u);
    EXPECT_FALSE(t.session.character.career_mark[Telekinesis]);
}

TEST(CareerMarks, MarkingStartsFromNothingEachTime) {
    TestSession t;
    t.session.character.career_mark[Swim] = true;
    t.session.character.career_mark[0] = true;
    EXPECT_TRUE(marked(t.session).empty());
}

}  // namespace
