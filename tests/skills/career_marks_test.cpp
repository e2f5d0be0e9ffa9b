// Career marks by profession, career, class and campaign.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "skills/skill_availability.h"
#include "support/scenario.h"

namespace {

using namespace skill;

// Runs the marking and reads the result back from career_mark in ascending id order, each id at
// most once, so an expected list has to be sorted and free of duplicates before it is compared.
std::vector<SkillId> marked(Session& s) {
    mark_career_skills(s);
    std::vector<SkillId> ids;
    // The loop runs from 0 to Last inclusive, so a mark left in slot 0 also shows up as a
    // difference.
    for (SkillId id = 0; id <= Last; ++id)
        if (s.character.career_mark[id]) ids.push_back(id);
    return ids;
}

// Twenty-one ids grouped for reading, not in id order, so they are compared through sorted().
// Powered_armor is not among them, which lets the Mercenary case tell the two results apart.
const std::vector<SkillId> combat_skills = {
    Athletics, Climb,  Jump,     Throw,          Melee_Weapons, Blade,   Bludgeon,   Powered_weapon,
    Unarmed_Attack, Brawl, Acrobatics, Ranged_Weapons_Modern, Pistol, Rifle, SMG, Stamina, Endurance, Resist_pain,
    Knowledge, First_aid, Resolve,
};

// Takes its argument by value and sorts the copy, so shared lists such as combat_skills stay as
// written. Duplicates are kept, and one left in an expected list would make the comparison with
// marked() fail.
std::vector<SkillId> sorted(std::vector<SkillId> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The same session is marked twice. After the career is set, the 21 combat marks of the first call
// must be gone and Powered_armor must stand alone: the career replaces the row of the bare
// profession and does not add to it.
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
    // The profession keeps its default here, so the marks come from the class. has_career is set
    // although no career is named, which shows that the flag alone does not take the combat skills
    // away from a Fighter.
    f.session.character.fantasy_class = FantasyClass::Fighter;
    f.session.character.fantasy_race = true;
    f.session.character.has_career = true;
    EXPECT_EQ(marked(f.session), sorted(combat_skills));
}

// Nineteen marks are expected: the sixteen of the campaign and three more with the Gadgeteer
// career.
TEST(CareerMarks, EveryNyxhollowCharacterHasTheSixteenGeneralMarks) {
    TestSession t;
    t.session.campaign.campaign_kind = CampaignKind::Nyxhollow;
    t.session.character.profession = Profession::TechOp;
    t.session.character.career = Career::Nyx_Gadgeteer;
    t.session.character.has_career = true;
    const std::vector<SkillId> general = {Investigate, Ranged_Weapons_Modern, Unarmed_Attack, Awareness, Perception,
                                          Intuition,   Research, Search, Knowledge, First_aid, Deception, Interaction,
                                          Stamina,     Endurance, Resolve, Mental_resolve};
    // A copy of the campaign row, extended by the career's skills. Nothing removes duplicates in
    // this test, so a skill found in both rows may be listed once only.
    std::vector<SkillId> expected = general;
    for (SkillId id : {Bargain, Street_Smart, Street_knowledge}) expected.push_back(id);  // Interaction is in both
    EXPECT_EQ(marked(t.session), sorted(expected));
}

// Each case lists the complete set of marks, so an extra mark fails the comparison just as a
// missing one does.
TEST(CareerMarks, RowsOfArtsSetsAndCareersThatMarkNothing) {
    struct Case {
        const char* what;
        Profession profession;
        Career career;
        CareerBranch branch;
        std::vector<SkillId> expected;
    };
    // The Diplomat's own skills and those of the art in one list, with skills that both rows name
    // written once. The range of the art's specialties is appended below.
    std::vector<SkillId> alchemist = {Social_Science, Linguistics, Knowledge, Extra_language_1, Extra_language_2,
                                      Deception, Bluff, Bribe, Culture, Leadership, Administration, Resolve, Business,
                                      Law, Teach, Ranged_Weapons_Modern, Computer_Science, System_Operation};
    // Appends both ends and every id between them, so the expectation depends on these skills
    // having consecutive ids.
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
    // A new session for each case keeps the fields and marks of one row out of the next.
    for (const Case& c : cases) {
        TestSession t;
        Character& ch = t.session.character;
        ch.profession = c.profession;
        ch.career = c.career;
        ch.career_branch = c.branch;
        // The flag is derived from the career so that the two agree: the Tech Op with Career::None
        // gets false and therefore the row of the bare profession.
        ch.has_career = c.career != Career::None;
        EXPECT_EQ(marked(t.session), sorted(c.expected)) << c.what;
    }
    // The Mind Knight marks all four sets, and still not Telekinesis.
    TestSession t;
    t.session.character.profession = Profession::Mindwalker;
    t.session.character.career = Career::Mind_Knight;
    t.session.character.has_career = true;
    const std::vector<SkillId> knight = marked(t.session);
    // marked() yields an id once however many sets hold it, so 32 is the number of different
    // skills and not the sum of the set sizes.
    EXPECT_EQ(knight.size(), 32u);
    EXPECT_FALSE(t.session.character.career_mark[Telekinesis]);
}

// Swim and slot 0 are marked beforehand on a character without profession, class or career. An
// empty result shows that the marking clears old entries, slot 0 included, before it sets new
// ones.
TEST(CareerMarks, MarkingStartsFromNothingEachTime) {
    TestSession t;
    t.session.character.career_mark[Swim] = true;
    t.session.character.career_mark[0] = true;
    EXPECT_TRUE(marked(t.session).empty());
}

}  // namespace

namespace {

// One row of the table below. The expected list may be in any order and may name a skill twice,
// because the test loop sorts it and removes duplicates before comparing.
struct MarkCase {
    const char* what;
    Profession profession;
    FantasyClass fantasy_class;
    Career career;
    CareerBranch branch;
    // Switches the campaign to Nyxhollow for the case, which adds the sixteen general marks
    // whatever the profession.
    bool nyxhollow;
    std::vector<SkillId> expected;
};

// Appends the ids from first to last, both included, to a copy of the list; if first is greater
// than last, nothing is added. Survival_training_1 to Survival_training_5 gives five entries. As
// it returns the list, calls can be nested to add several ranges.
std::vector<SkillId> with_range(std::vector<SkillId> ids, SkillId first, SkillId last) {
    for (SkillId id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// Cases are put together from rows, so the expected list shows which sources contribute:
// profession, campaign, class, career or art.
TEST(CareerMarks, ClassesCareersAndArtsMarkTheirOwnRows) {
    // These eleven skills share Deception, Resolve and Ranged_Weapons_Modern with the sixteen
    // campaign skills below. Joined they give 27 entries but 24 different marks.
    const std::vector<SkillId> diplomat = {Culture, Deception, Leadership, Administration, Resolve, Business,
                                           Law,     Teach,     Ranged_Weapons_Modern, Computer_Science,
                                           System_Operation};
    const std::vector<SkillId> nyxhollow = {Investigate, Ranged_Weapons_Modern, Unarmed_Attack, Awareness,
                                            Perception,  Intuition, Research, Search, Knowledge, First_aid,
                                            Deception,   Interaction, Stamina, Endurance, Resolve, Mental_resolve};
    // Concatenates without looking for duplicates. The first list is a copy, so diplomat and
    // nyxhollow can be used again by later cases.
    auto join = [](std::vector<SkillId> a, const std::vector<SkillId>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const MarkCase cases[] = {
        {"a Cleric", Profession::None, FantasyClass::Cleric, Career::None, CareerBranch::None, false,
         {Interview, Interaction, Charm, First_aid, Awareness, Intuition, Perception, Knowledge, Inspire, Resolve,
          Mental_resolve, Physical_resolve}},
        {"a Thief: its own row and the Ranger-or-Thief row", Profession::None, FantasyClass::Thief, Career::None,
         CareerBranch::None, false,
         {Athletics, Climb, Hide, Stealth, Shadow, Sneak, Acrobatics, Street_Smart, Manipulation, Lockpick,
          Prestidigitation, Deception, Bluff, Bribe}},
        {"a Druid: the Ranger-or-Druid row and its own", Profession::None, FantasyClass::Druid, Career::None,
         CareerBranch::None, false,
         with_range({Trailblazing, Survival, Movement, Swim, Animal_Handling, Animal_riding, Animal_training, Charm,
                     Life_Science, First_aid, Biology, Botany, Zoology},
                    Survival_training_1, Survival_training_5)},
        {"a Diplomat of the Clergy, with its three Teach and three Etiquette specialties", Profession::Diplomat,
         FantasyClass::None, Career::Clergy, CareerBranch::None, false,
         join(diplomat, with_range(with_range({Manipulation, Prestidigitation, Life_Science, Physical_Science,
                                               Animal_Handling, Animal_training, Intuition, Perception, Charm,
                                               Intimidate, Interaction, Awareness},
                                              Teach_special_1, Teach_special_3),
                                   Etiquette_special_1, Etiquette_special_3))},
        {"a First Contact Consul, with the five Xenomedicine_specific_ specialties", Profession::Diplomat,
         FantasyClass::None, Career::First_Contact_Consul, CareerBranch::None, false,
         join(diplomat, with_range(with_range({First_aid, Life_Science, Medical_Science, Psychology, Survival,
                                               Investigate, Perception, Knowledge},
                                              Xenomedicine_specific_1, Xenomedicine_specific_5),
                                   Etiquette_special_1, Etiquette_special_3))},
        {"a Tech Op with a career has no Tech Op row", Profession::TechOp, FantasyClass::None, Career::Engineer,
         CareerBranch::None, false, {Computer_operations, Knowledge, Engineering, Technical_knowledge, Awareness}},
        {"a Contactor", Profession::Mindwalker, FantasyClass::None, Career::Contactor, CareerBranch::None, false,
         {ESP, Empathy, Postcognition, Telepathy, Suggest, Life_Science, Physical_Science, Awareness}},
        {"the Mindwalker Mystic: the ESP set and five Biokinesis skills", Profession::Mindwalker, FantasyClass::None,
         Career::Mystic, CareerBranch::None, false,
         {Battle_Mind, Clairaudience, Clairvoyance, Empathy, Mind_Reading, Navcognition, Postcognition, Psychometry,
          Sensitivity, ESP, Control_Metabolism, Biokinesis, Morph, Transfer_damage, Heal}},
        {"the Occultist's Mystic art: Enochian and its specialties", Profession::Diplomat, FantasyClass::None,
         Career::Nyx_Occultist, CareerBranch::Mystic, true,
         join(join(diplomat, nyxhollow),
              with_range({Social_Science, Linguistics, Extra_language_1, Extra_language_2, Bluff, Bribe}, Enochian,
                         White_salamander))},
        {"a Grey Emissary of the Nyxhollow campaign", Profession::Diplomat, FantasyClass::None, Career::Grey_Emissary,
         CareerBranch::None, true, join(join(diplomat, nyxhollow), {Illusion, Obscure})},
        {"a Combat Spec with a career of no marks of its own", Profession::CombatSpec, FantasyClass::None,
         Career::Military_Officer, CareerBranch::None, false, {}},
        {"a Mothman Dreamwalker has only the campaign's marks", Profession::FreeAgent, FantasyClass::None,
         Career::Mothman_Dreamwalker, CareerBranch::None, true,
         join(nyxhollow, {Athletics, Melee_Weapons, Survival, Acrobatics, Stealth, Security})},
    };
    for (const MarkCase& k : cases) {
        TestSession t;
        Character& c = t.session.character;
        c.profession = k.profession;
        c.fantasy_class = k.fantasy_class;
        c.career = k.career;
        c.career_branch = k.branch;
        // Class-only cases such as the Cleric leave this false, so their marks have to come from
        // the class.
        c.has_career = k.career != Career::None;
        if (k.nyxhollow) t.session.campaign.campaign_kind = CampaignKind::Nyxhollow;
        std::vector<SkillId> expected = sorted(k.expected);
        // std::unique drops only neighbouring equal entries, hence the sort before it. For the
        // Grey Emissary the 29 joined entries shrink to 26.
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(marked(t.session), expected) << k.what;
    }
}

}  // namespace
