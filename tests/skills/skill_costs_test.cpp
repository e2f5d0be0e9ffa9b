// Skill prices of a character: the profession rows, the psionic surcharge, the Adept rule, the floor of 1 and
// the closures by campaign, era, class and species.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "skills/skill_costs.h"
#include "support/scenario.h"

namespace {

using namespace skill;

// Compares the price table of a character with expected numbers, one skill per case. Each case
// starts from a new session, changes character or campaign, has the campaign FX costs applied and
// then the prices computed. Besides ordinary prices two values recur: 150 for a skill closed by
// campaign, era or class, and 200 for one a species may not buy. The last test goes one step
// further and turns a listed price into the cost of a single rank, which also depends on the rank
// held.
struct PriceCase {
    const char* what;
    std::function<void(Session&)> setup;
    SkillId skill;
    int price;
};

// Sets class and discount together, the usual state of a character. A case that needs a secondary
// discount calls set_discount after this, so the profession stays and only the discount changes.
void profession(Session& s, Profession p) {
    s.character.profession = p;
    s.character.set_discount(p);
}

TEST(SkillCosts, PricesOfTheCharacter) {
    // Rows with an empty setup show the price of a session without any chosen profession. They
    // give the base to compare with: Pistol is 4 there.
    const PriceCase cases[] = {
        {"base price without discounts", [](Session&) {}, Pistol, 4},
        {"Combat Spec pays one less for Pistol", [](Session& s) { profession(s, Profession::CombatSpec); }, Pistol, 3},
        {"Combat Spec Rakon pays the base for Pistol",
         [](Session& s) {
             // The class takes one off and the species adds one: 4 - 1 + 1 = 4.
             profession(s, Profession::CombatSpec);
             s.character.species = Species::Rakon;
         },
         Pistol, 4},
        {"other Rakon pays base + 1 for Pistol",
         [](Session& s) {
             // A Diplomat has no reduction for Pistol, so only the species surcharge remains: 4 +
             // 1 = 5.
             profession(s, Profession::Diplomat);
             s.character.species = Species::Rakon;
         },
         Pistol, 5},
        {"only the first matching row counts: Tactics with Combat Spec",
         [](Session& s) { profession(s, Profession::CombatSpec); }, Tactics, 5},
        {"Diplomat or Free Agent: Free Agent pays less for Bluff (base 3)",
         [](Session& s) { profession(s, Profession::FreeAgent); }, Bluff, 2},
        {"a Tech Op pays full for Bluff", [](Session& s) { profession(s, Profession::TechOp); }, Interaction, 3},
        {"Rigunmor pays one less for Bargain", [](Session& s) { s.character.nation = Nation::Rigunmor; }, Bargain, 2},
        {"a Rigunmor Diplomat still pays only one less for Bargain",
         [](Session& s) {
             // Class and nation both favour Bargain, but the reductions do not add up: 3 - 1 = 2,
             // not 1.
             profession(s, Profession::Diplomat);
             s.character.nation = Nation::Rigunmor;
         },
         Bargain, 2},
        {"Diplomat row: Culture", [](Session& s) { profession(s, Profession::Diplomat); }, Culture, 4},
        {"Tech Op row: Robotics", [](Session& s) { profession(s, Profession::TechOp); }, Robotics, 2},
        {"Free Agent or Tech Op row: Search for a Tech Op", [](Session& s) { profession(s, Profession::TechOp); },
         Search, 3},
        {"Combat Spec or Free Agent row: Security for a Free Agent",
         [](Session& s) { profession(s, Profession::FreeAgent); }, Security, 4},
        {"Obscure is in no row", [](Session&) {}, Obscure, 3},
        {"the Adept rule overrides the Rakon surcharge",
         [](Session& s) {
             // Class and species would cancel out at 4. The Adept discount replaces that result
             // with the base less one, 4 - 1 = 3.
             profession(s, Profession::CombatSpec);
             s.character.set_discount(Profession::Adept);
             s.character.species = Species::Rakon;
         },
         Pistol, 3},
        {"an era closure overrides the Adept discount",
         [](Session& s) {
             // The closure has the last word over the discount: the result is exactly 150, not
             // 149.
             profession(s, Profession::Diplomat);
             s.character.set_discount(Profession::Adept);
             s.campaign.progress_level = 0;
         },
         Street_Smart, 150},
        {"Nyxhollow closes Robotics even for a Tech Op",
         [](Session& s) {
             // The class row alone would give 2, as the Tech Op case above shows. The campaign
             // closure overrides it.
             profession(s, Profession::TechOp);
             s.campaign.campaign_kind = CampaignKind::Nyxhollow;
         },
         Robotics, 150},
        {"a Cleric may not buy Faith_FX", [](Session& s) { s.character.fantasy_class = FantasyClass::Cleric; },
         Faith_FX, 150},
        {"a Thief may buy Faith_FX", [](Session& s) { s.character.fantasy_class = FantasyClass::Thief; }, Faith_FX,
         18},
        {"Chi with the Guide to FX",
         [](Session& s) {
             // Both fields are set in the setup, ahead of the campaign FX costs, so the FX level
             // can take part in the price.
             s.campaign.guide_to_fx = true;
             s.campaign.fx_level = 3;
         },
         Chi, 11},
        {"Security below progress level 4", [](Session& s) { s.campaign.progress_level = 3; }, Security, 150},
        {"Xenoengineering below progress level 5", [](Session& s) { s.campaign.progress_level = 4; },
         Xenoengineering, 150},
        {"non-mindwalker pays 6 for Telepathy", [](Session& s) { profession(s, Profession::TechOp); }, Telepathy, 6},
        {"plain mindwalker pays 5 for Telepathy", [](Session& s) { profession(s, Profession::Mindwalker); },
         Telepathy, 5},
        {"Orlamu mindwalker pays 4 for Telepathy",
         [](Session& s) {
             // Telepathy has a base of 5. A non-mindwalker pays 5 + 1 = 6, a plain mindwalker 5,
             // and this nation brings a mindwalker down to 4.
             profession(s, Profession::Mindwalker);
             s.character.nation = Nation::Orlamu;
         },
         Telepathy, 4},
        {"Mindwalker discount as secondary pays 5 for Telepathy",
         [](Session& s) {
             // The profession is still Diplomat; the discount by itself is enough to remove the
             // surcharge of 1.
             profession(s, Profession::Diplomat);
             s.character.set_discount(Profession::Mindwalker);
         },
         Telepathy, 5},
        {"Psycholocation costs its base for a non-mindwalker", [](Session&) {}, Psycholocation, 2},
        {"Psycholocation costs its base for an Orlamu mindwalker",
         [](Session& s) {
             // The same character pays 4 instead of 5 for Telepathy, but this skill stays at its
             // base of 2. Neither the surcharge nor the reduction of the nation touches it.
             profession(s, Profession::Mindwalker);
             s.character.nation = Nation::Orlamu;
         },
         Psycholocation, 2},
        {"psionic row for a psionic specialty of Knowledge", [](Session&) {}, Psionics_knowledge, 3},
        {"Diplomat with Adept secondary pays base - 1 for every skill",
         [](Session& s) {
             // The result is 5 - 1 = 4. Had the surcharge for non-mindwalkers been kept, it would
             // be 6 - 1 = 5.
             profession(s, Profession::Diplomat);
             s.character.set_discount(Profession::Adept);
         },
         Telepathy, 4},
        {"and never less than 1",
         [](Session& s) {
             // Jump has a base of 1, and the reduction would make it 0. The floor brings it back
             // to 1.
             profession(s, Profession::Diplomat);
             s.character.set_discount(Profession::Adept);
         },
         Jump, 1},
        {"an Adept before a discount skill pays the base", [](Session& s) { profession(s, Profession::Adept); },
         Pistol, 4},
        {"an Adept pays one less for a specialty of the discount skill",
         [](Session& s) {
             // The Guide is switched on so that the powers are open at all. Body_armor falls under
             // Brick, the discount skill, and goes from 3 to 2.
             profession(s, Profession::Adept);
             s.campaign.guide_to_fx = true;
             s.character.discount_skill = Brick;
         },
         Body_armor, 2},
        {"but not for another power's specialty",
         [](Session& s) {
             profession(s, Profession::Adept);
             s.campaign.guide_to_fx = true;
             // The discount skill is the same, but Extra_limb belongs to a different power and
             // stays at 3.
             s.character.discount_skill = Brick;
         },
         Extra_limb, 3},
        {"a non-Adept with a discount skill pays full", [](Session& s) {
             s.campaign.guide_to_fx = true;
             // Having a discount skill changes nothing without the Adept side of the rule, so the
             // price remains 3.
             s.character.discount_skill = Brick;
         },
         Body_armor, 3},
        {"Powered_armor below progress level 6", [](Session& s) { s.campaign.progress_level = 5; }, Powered_armor, 150},
        {"Powered_armor at progress level 6", [](Session& s) { s.campaign.progress_level = 6; }, Powered_armor, 4},
        {"Xeno skills below progress level 5", [](Session& s) { s.campaign.progress_level = 4; },
         Xenomedicine_specific_3, 150},
        {"Astrog skills below progress level 5", [](Session& s) { s.campaign.progress_level = 4; },
         Astrogation_system, 150},
        {"Flight below progress level 5", [](Session& s) { s.campaign.progress_level = 4; }, Flight, 150},
        {"a Sesheyan keeps Flight below progress level 5",
         [](Session& s) {
             // At this progress level the row above gives 150 for Flight. The species is exempt
             // and pays the ordinary 2.
             s.campaign.progress_level = 4;
             s.character.species = Species::Sesheyan;
         },
         Flight, 2},
        {"a winged mutant keeps Flight",
         [](Session& s) {
             s.campaign.progress_level = 4;
             // A non-zero entry at index 5 is what exempts the character; the species is left
             // alone.
             s.character.amazing_mutations[5] = 1;
         },
         Flight, 2},
        {"a home-made species keeps Flight",
         [](Session& s) {
             s.campaign.progress_level = 4;
             // A slot number other than 0 is enough for the exemption. Nothing in the slot itself
             // is filled in by this case.
             s.character.home_made_slot = 1;
         },
         Flight, 2},
        {"SMG below progress level 4", [](Session& s) { s.campaign.progress_level = 3; }, SMG, 150},
        {"Physics below progress level 3", [](Session& s) { s.campaign.progress_level = 2; }, Physics, 150},
        {"Physics at progress level 3", [](Session& s) { s.campaign.progress_level = 3; }, Physics, 3},
        {"Law at progress level 0", [](Session& s) { s.campaign.progress_level = 0; }, Law, 150},
        {"Nyxhollow closes Grid_savvy", [](Session& s) { s.campaign.campaign_kind = CampaignKind::Nyxhollow; },
         Grid_savvy, 150},
        {"Incantation outside Nyxhollow", [](Session&) {}, Incantation, 150},
        {"Hermeticism without the Guide or Nyxhollow FX", [](Session&) {}, Hermeticism, 150},
        {"Hermeticism with Nyxhollow FX", [](Session& s) { s.campaign.fx_level = fx_level_nyxhollow; }, Hermeticism,
         10},
        {"Brick without the Guide to FX", [](Session&) {}, Brick, 150},
        {"a Wizard may not buy Arcane_Magic_FX", [](Session& s) { s.character.fantasy_class = FantasyClass::Wizard; },
         Arcane_Magic_FX, 150},
        {"a Fighter may buy Super_power", [](Session& s) { s.character.fantasy_class = FantasyClass::Fighter; },
         Super_power, 12},
        {"Xe'reen may not buy Business", [](Session& s) { s.character.species = Species::Xereen; }, Business, 200},
        {"Xe'reen may not buy Ranged_Weapons_Modern even where the era closes it",
         [](Session& s) {
             // Two closures meet here: progress level 3 would give 150 and the species gives 200.
             // The species wins, so its check must not be overwritten by the one for the era.
             s.character.species = Species::Xereen;
             s.campaign.progress_level = 3;
         },
         Ranged_Weapons_Modern, 200},
        {"a robot's Powered_armor at progress level 5",
         [](Session& s) {
             // Level 5 closes this skill in the general case above. A robot is let through, and at
             // 3 pays one less than the 4 seen there at level 6.
             s.character.species = Species::Robot;
             s.campaign.progress_level = 5;
         },
         Powered_armor, 3},
        {"a robot's Combat_armor at progress level 4",
         [](Session& s) {
             // The robot gets an ordinary price, 2, at this level, not the closed one.
             s.character.species = Species::Robot;
             s.campaign.progress_level = 4;
         },
         Combat_armor, 2},
    };
    for (const PriceCase& c : cases) {
        // Prices and the skill table live in the session, and the FX costs are written into it, so
        // sharing one between cases would let campaign changes carry over.
        TestSession t;
        c.setup(t.session);
        // Reads the campaign, so it has to come after the setup, and before the prices of the
        // character are computed from the skill table.
        t.session.skills.apply_campaign_fx_costs(t.session.campaign);
        compute_skill_costs(t.session);
        EXPECT_EQ(t.session.character.skill_cost[c.skill], c.price) << c.what;
    }
}

TEST(SkillCosts, OneRankCostsThePriceUnderRule2CAndThePricePlusTheRankUnderTheHandbook) {
    TestSession t;
    Session& s = t.session;
    // Computed once for both halves of the test. Switching rule 2C later needs no new computation,
    // since the rule is applied when a rank is priced and not in the table.
    compute_skill_costs(s);
    s.character.skill_rank[Athletics] = 1;
    s.character.skill_rank[Climb] = 3;  // price 2
    s.campaign.rule_2c = false;
    // The rank added is the one already held, not the one being bought: 2 + 3 = 5 for the step
    // from rank 3 to rank 4.
    EXPECT_EQ(purchase_price(s, Climb), 5);
    EXPECT_EQ(purchase_price(s, Stamina), 3);  // a broad skill costs its price
    s.campaign.rule_2c = true;
    // The rank drops out of the sum, so the fourth rank costs the same 2 as the listed price.
    EXPECT_EQ(purchase_price(s, Climb), 2);
}

}  // namespace
