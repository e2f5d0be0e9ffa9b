#include <gtest/gtest.h>

#include "campaign/campaign_settings.h"
#include "rules/skill_catalogue.h"

namespace {

class SkillCatalogueTest : public ::testing::Test {
protected:
    // Built anew for each test, so prices or robot marks set in one test do not reach another.
    SkillCatalogue skills;
};

TEST_F(SkillCatalogueTest, HoldsSeventyTwoBroadSkillsAndTheirSpecialtiesUnderThem) {
    int broad = 0, specialties = 0;
    // Starts at 1 because id 0 is skill::None, which is neither a broad skill nor a specialty.
    for (SkillId id = 1; id <= skill::Last; ++id) {
        EXPECT_LE(skills.skill_name(id).size(), 24u) << id;
        if (skills.is_specialty(id)) {
            ++specialties;
            const SkillId parent = skills[id].parent;
            // Stops the test at a specialty without a parent, since the checks below use the
            // parent as an id.
            ASSERT_GT(parent, 0) << id;
            EXPECT_FALSE(skills.is_specialty(parent));
            // Nothing but specialties may lie between a specialty and its parent. This keeps a
            // family in one unbroken run of ids, so a broad skill inserted into the middle of one
            // is caught here.
            for (SkillId between = parent + 1; between < id; ++between) EXPECT_TRUE(skills.is_specialty(between));
        } else {
            ++broad;
            EXPECT_EQ(skills[id].parent, 0);
            // Ordinals count broad skills in id order from 1, and the two lookups must be inverses
            // of each other.
            EXPECT_EQ(skills.broad_ordinal(id), broad);
            EXPECT_EQ(skills.broad_skill_by_ordinal(broad), id);
        }
    }
    EXPECT_EQ(broad, broad_skill_count);
    // With the 72 broad skills this makes 459 ids, which is also the number of Super_power, the
    // last entry.
    EXPECT_EQ(specialties, 387);
    EXPECT_EQ(skills.broad_skill_by_ordinal(0), skill::None);
    // One past the last ordinal; like 0, it gives None rather than a neighbouring skill.
    EXPECT_EQ(skills.broad_skill_by_ordinal(73), skill::None);
}

// Two leading blanks mark a specialty and are part of the stored name, so code that compares or
// prints names must expect them.
TEST_F(SkillCatalogueTest, NamesAreStoredAsTheGameStoresThem) {
    EXPECT_EQ(skills.skill_name(skill::None), "Zero");
    EXPECT_EQ(skills.skill_name(skill::Unarmed_Attack), "Unarmed_Attack");
    EXPECT_EQ(skills.skill_name(skill::Combat_armor), "  Combat_armor");
    EXPECT_EQ(skills.skill_name(skill::Ranged_Weapons_Prim), "Ranged_Weapons_Prim.");
    EXPECT_EQ(skills.skill_name(skill::Artificial_intelligenc), "  Artificial_intelligenc");
    EXPECT_EQ(skills.skill_name(skill::Guidance_Fraal), "  Guidance (Fraal)");
    EXPECT_EQ(skills.skill_name(skill::Sheyas_Clutch), "  Sheya's_Clutch");
    for (SkillId id = skill::Xenomedicine_specific_1; id <= skill::Xenomedicine_specific_5; ++id) {
        // The five entries share one name: with its two blanks it fills the 24 characters allowed,
        // leaving no room for a digit. Only the id tells them apart.
        EXPECT_EQ(skills.skill_name(id), "  Xenomedicine_specific_");
        EXPECT_EQ(skills[id].parent, skill::Medical_Science);
    }
}

TEST_F(SkillCatalogueTest, KnowsTheSkillIdsTheRulesNameAndTheirCosts) {
    // Fixes the numeric ids as well as the prices, so inserting or moving a skill fails here even
    // if the names still match.
    const struct {
        SkillId id;
        int number, cost;
    } cases[] = {
        {skill::Unarmed_Attack, 18, 5}, {skill::Diabolism, 281, 12}, {skill::Super_power, 459, 12},
        {skill::Biokinesis, 67, 6},     {skill::ESP, 170, 5},        {skill::Psychoportation, 221, 7},
        {skill::Telekinesis, 228, 6},   {skill::Telepathy, 263, 5},  {skill::Psionics_knowledge, 111, 2},
        {skill::Psionics_law, 118, 1},  {skill::Psionics_biology, 123, 3}, {skill::Faith_FX, 455, 18},
        {skill::Amazing_miracles, 458, 15}, {skill::Grid_savvy, 216, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.id, c.number);
        EXPECT_EQ(skills[c.id].base_cost, c.cost) << skills.skill_name(c.id);
    }
    EXPECT_EQ(skills[skill::Faith_FX + 4].parent, 0);  // Faith_FX has three specialties, then Super_power
    // The entry right after Arcane_Magic_FX is already another broad skill, so this one has no
    // specialties at all.
    EXPECT_FALSE(skills.is_specialty(skill::Arcane_Magic_FX + 1));
}

TEST_F(SkillCatalogueTest, GroupsAndGoverningAbilities) {
    // In the six ability groups the governing ability is the group's own. The FX group says
    // nothing about it: Mighty_leap goes by Strength, Wallcrawling by Will, and Diabolism has
    // none, which is why the field is optional.
    const struct {
        SkillId id;
        AbilityGroup group;
        std::optional<Ability> governing;
    } cases[] = {
        {skill::Armor_Operation, AbilityGroup::Strength, Ability::Strength},
        {skill::Power_martial_arts, AbilityGroup::Strength, Ability::Strength},
        {skill::Acrobatics, AbilityGroup::Dexterity, Ability::Dexterity},
        {skill::Water_vehicle, AbilityGroup::Dexterity, Ability::Dexterity},
        {skill::Movement, AbilityGroup::Constitution, Ability::Constitution},
        {skill::Transfer_damage, AbilityGroup::Constitution, Ability::Constitution},
        {skill::Business, AbilityGroup::Intelligence, Ability::Intelligence},
        {skill::Sensitivity, AbilityGroup::Intelligence, Ability::Intelligence},
        {skill::Administration, AbilityGroup::Will, Ability::Will},
        {skill::Sheyas_Clutch, AbilityGroup::Will, Ability::Will},
        {skill::Culture, AbilityGroup::Personality, Ability::Personality},
        {skill::Undo, AbilityGroup::Personality, Ability::Personality},
        {skill::Diabolism, AbilityGroup::FX, std::nullopt},
        {skill::Binding, AbilityGroup::FX, Ability::Personality},
        {skill::Mighty_leap, AbilityGroup::FX, Ability::Strength},
        {skill::Power_climb, AbilityGroup::FX, Ability::Strength},
        {skill::Lifeblood, AbilityGroup::FX, Ability::Constitution},
        {skill::Wallcrawling, AbilityGroup::FX, Ability::Will},
        {skill::Arcane_Magic_FX, AbilityGroup::FX, Ability::Personality},
        {skill::Faith_FX, AbilityGroup::FX, Ability::Personality},
        {skill::Ordinary_miracles, AbilityGroup::FX, Ability::Personality},
        {skill::Super_power, AbilityGroup::FX, Ability::Personality},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(skills.ability_group(c.id), c.group) << skills.skill_name(c.id);
        EXPECT_EQ(skills.governing_ability(c.id), c.governing) << skills.skill_name(c.id);
    }
}

// The purchase lists walk only the skills of the selected group: each range must hold exactly its group.
TEST_F(SkillCatalogueTest, EachGroupsRangeHoldsExactlyTheSkillsOfThatGroup) {
    SkillId next = 1;
    for (int g = 0; g <= static_cast<int>(AbilityGroup::FX); ++g) {
        const auto group = static_cast<AbilityGroup>(g);
        const SkillRange range = SkillCatalogue::group_skills(group);
        EXPECT_EQ(range.first, next) << g;
        for (SkillId id = range.first; id <= range.last; ++id) EXPECT_EQ(skills.ability_group(id), group) << id;
        next = static_cast<SkillId>(range.last + 1);
    }
    EXPECT_EQ(next, skill::Last + 1);
}

TEST_F(SkillCatalogueTest, RobotsMayNotUseEighteenSkills) {
    // The marks are read only after this call has set them.
    skills.init_robot_usable();
    std::vector<SkillId> unusable;
    for (SkillId id = 1; id <= skill::Last; ++id)
        if (!skills[id].robot_usable) unusable.push_back(id);
    // The loop collects ids in ascending order and vectors compare element by element, so this
    // list must be kept in id order. A skill wrongly barred fails the test just like one wrongly
    // allowed.
    const std::vector<SkillId> expected{
        skill::Power_martial_arts, skill::Defensive_martial_arts, skill::Prestidigitation, skill::Ranged_Weapons_Prim,
        skill::Resist_pain, skill::Survival, skill::Biokinesis, skill::ESP, skill::Animal_Handling, skill::Intuition,
        skill::Creativity, skill::Resolve, skill::Street_Smart, skill::Psychoportation, skill::First_encounter,
        skill::Musical_instrument, skill::Seduce, skill::Telepathy};
    EXPECT_EQ(unusable, expected);  // Telekinesis, the fifth discipline, stays usable
}

TEST_F(SkillCatalogueTest, TheFxPriceColumnFollowsTheCampaign) {
    struct Case {
        CampaignKind kind;
        std::uint8_t fx_level;
        int hermeticism, hemomancy, diabolism;
    };
    // Only Hermeticism moves among these three, between 9 and 10. The last case needs 9 again
    // after three cases at 10, so a price left over from the campaign before would show.
    const Case cases[] = {
        {CampaignKind::Orrenvast, 1, 9, 10, 12},
        {CampaignKind::Nyxhollow, 4, 10, 10, 12},
        {CampaignKind::Nyxhollow, 2, 10, 10, 12},  // Nyxhollow keeps its prices under any FX level
        {CampaignKind::Individual, 4, 10, 10, 12},
        {CampaignKind::Individual, 0, 9, 10, 12},
    };
    // One catalogue for all cases: every choice must start from the table, not from the previous character.
    for (const Case& c : cases) {
        CampaignSettings campaign;
        campaign.campaign_kind = c.kind;
        campaign.fx_level = c.fx_level;
        // Applied twice because the result must not depend on the current price: a version that
        // added or subtracted a difference would drift at the second call.
        skills.apply_campaign_fx_costs(campaign);
        skills.apply_campaign_fx_costs(campaign);
        EXPECT_EQ(skills[skill::Hermeticism].base_cost, c.hermeticism);
        EXPECT_EQ(skills[skill::Hemomancy].base_cost, c.hemomancy);
        EXPECT_EQ(skills[skill::Diabolism].base_cost, c.diabolism);
        // Blood_debt costs 3 in all five cases, whatever the kind and FX level.
        EXPECT_EQ(skills[skill::Blood_debt].base_cost, 3);
        EXPECT_EQ(skills[skill::Faith_FX].base_cost, 18);  // outside the FX price columns
    }
}

}  // namespace
