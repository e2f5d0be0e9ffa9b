// Which skills the purchase lists may show: the chains of numbered specialties, species skills, psionic
// discipline limits and policies, the specialty rules, one kind of FX; and the career marks.
#include <gtest/gtest.h>

#include <functional>

#include "skills/skill_availability.h"
#include "skills/skill_costs.h"
#include "skills/skill_purchase.h"
#include "support/scenario.h"

namespace {

using namespace skill;

// Puts one character at a time in front of the listing check, the specialty check and the routine
// that closes other kinds of FX. Each table row holds a setup function that changes a default Tech
// Op, a skill and the expected answer. The order matters: character and campaign state is set
// first, then prices are computed, and only then is a check asked, because closures reach the
// checks as prices. The listing check also depends on the group selected in the session, so that
// has to be chosen as well.
constexpr std::size_t perk_superior_talent_4 = 40, perk_superior_talent_6 = 41, flaw_dilettante = 45;

// A priced Tech Op with the group of `id` selected.
struct Fixture {
    // The two references below point into this object, so it must stay declared first. A copied
    // Fixture would still refer to the session of the original, which is why the loops build a new
    // one for each case.
    TestSession t;
    Session& s = t.session;
    Character& c = s.character;
    Fixture() {
        // Profession and discount are separate settings. Cases further down change only one of
        // them to show which one a rule responds to.
        c.profession = Profession::TechOp;
        c.set_discount(Profession::TechOp);
        c.species = Species::Human;
        c.level = 1;
    }
    // Runs after the setup of a case, so changes to species, campaign or class are already
    // reflected in the prices. The group is looked up from the skill itself; a false answer is
    // therefore not caused by having another group open.
    bool listed(SkillId id) {
        compute_skill_costs(s);
        select_skill_group(s, s.skills.ability_group(id));
        return skill_listed_in_group(s, id);
    }
};

// The setup receives a fixture that already has its defaults, so a row states only what differs
// from a level 1 Human Tech Op.
struct ListCase {
    const char* what;
    std::function<void(Fixture&)> setup;
    SkillId skill;
    bool listed;
};

TEST(SkillAvailability, ListedInGroup) {
    // Neighbouring rows often differ in a single fact, so the changed answer can be pinned on that
    // fact. When a rule changes, adjust both rows of such a pair.
    const ListCase cases[] = {
        {"Extra_language_2 once Extra_language_1 has a rank", [](Fixture& f) { f.c.skill_rank[Extra_language_1] = 2; },
         Extra_language_2, true},
        {"Extra_language_3 hidden while Extra_language_2 has no rank",
         [](Fixture& f) { f.c.skill_rank[Extra_language_1] = 2; }, Extra_language_3, false},
        {"the first member of a chain is always listed", [](Fixture&) {}, Survival_training_1, true},
        {"the second Xenomedicine_specific_ waits for the first", [](Fixture&) {}, Xenomedicine_specific_2, false},
        {"a Fraal never sees Subdual", [](Fixture& f) { f.c.species = Species::Fraal; }, Subdual, false},
        {"a Mechalus sees Subdual", [](Fixture& f) { f.c.species = Species::Mechalus; }, Subdual, true},
        {"a Fraal sees Guidance (Fraal)", [](Fixture& f) { f.c.species = Species::Fraal; }, Guidance_Fraal, true},
        {"a Grey sees Undo", [](Fixture& f) { f.c.species = Species::Grey; }, Undo, true},
        {"a Human never sees Blood_music", [](Fixture&) {}, Blood_music, false},
        {"a Sandman sees Blood_music", [](Fixture& f) { f.c.species = Species::Sandman; }, Blood_music, true},
        {"Psychoportation without the supplement", [](Fixture& f) { f.s.campaign.mindwalking_supplement = false; },
         Psychoportation, false},
        {"a non-mindwalker with ESP sees no other discipline", [](Fixture& f) { f.c.skill_rank[ESP] = 1; }, Telepathy,
         false},
        {"but keeps seeing the discipline owned", [](Fixture& f) { f.c.skill_rank[ESP] = 1; }, ESP, true},
        {"with Superior Talent (4 pt) one more",
         [](Fixture& f) {
             // One discipline is owned, and the perk raises the allowance from one to two, so
             // Telepathy still fits. Without the perk the earlier row hides it.
             f.c.skill_rank[ESP] = 1;
             f.c.perks_taken[perk_superior_talent_4] = true;
         },
         Telepathy, true},
        {"then none",
         [](Fixture& f) {
             // The allowance of two is used up by ESP and Telepathy. Biokinesis would be the third
             // discipline and disappears although the perk is taken.
             f.c.skill_rank[ESP] = 1;
             f.c.skill_rank[Telepathy] = 1;
             f.c.perks_taken[perk_superior_talent_4] = true;
         },
         Biokinesis, false},
        {"with Superior Talent #2 one more",
         [](Fixture& f) {
             // This talent lives in the psionic perk array, not in the general one, yet it widens
             // the allowance in the same way.
             f.c.skill_rank[ESP] = 1;
             f.c.psi_perks_taken[16] = true;
         },
         Telepathy, true},
        {"a mindwalker sees every discipline",
         [](Fixture& f) {
             // Only the profession changes here; the discount stays that of a Tech Op. Two owned
             // disciplines would exhaust a non-mindwalker even with a talent.
             f.c.profession = Profession::Mindwalker;
             f.c.skill_rank[ESP] = 1;
             f.c.skill_rank[Telepathy] = 1;
         },
         Biokinesis, true},
        {"no psionics at all", [](Fixture& f) { f.s.campaign.psionics_policy = 1; }, Telepathy, false},
        {"policy 2: a Human sees no discipline", [](Fixture& f) { f.s.campaign.psionics_policy = 2; }, ESP, false},
        {"policy 2: a Fraal does",
         [](Fixture& f) {
             // The same policy hides ESP from the Human in the row above, so the species alone
             // decides this answer.
             f.s.campaign.psionics_policy = 2;
             f.c.species = Species::Fraal;
         },
         ESP, true},
        {"policy 2: a home-made species of psionics 0 does not",
         [](Fixture& f) {
             // A home-made species is set up as species None plus a slot number. Its psionics
             // value is then read from that campaign slot, and 0 shuts the disciplines out.
             f.s.campaign.psionics_policy = 2;
             f.c.species = Species::None;
             f.c.home_made_slot = 1;
             f.s.campaign.slot(1).psionics = 0;
         },
         ESP, false},
        {"policy 2: a home-made species of psionics 1 does",
         [](Fixture& f) {
             // Identical to the case before except for the value in the slot: 1 instead of 0 turns
             // the answer round.
             f.s.campaign.psionics_policy = 2;
             f.c.species = Species::None;
             f.c.home_made_slot = 1;
             f.s.campaign.slot(1).psionics = 1;
         },
         ESP, true},
        {"policy 2: a home-made species of psionics 2 does",
         [](Fixture& f) {
             f.s.campaign.psionics_policy = 2;
             f.c.species = Species::None;
             f.c.home_made_slot = 1;
             // A value of 2 gives the same listing as 1; what matters for these rows is that it is
             // not 0.
             f.s.campaign.slot(1).psionics = 2;
         },
         ESP, true},
        {"no talents: a non-mindwalker sees no discipline", [](Fixture& f) { f.s.campaign.psionic_talents_exist = false; },
         ESP, false},
        {"no talents: a mindwalker does",
         [](Fixture& f) {
             f.s.campaign.psionic_talents_exist = false;
             // The profession is still Tech Op, so the Mindwalker discount alone is enough to keep
             // the disciplines when talents do not exist.
             f.c.set_discount(Profession::Mindwalker);
         },
         ESP, true},
        {"a closed skill", [](Fixture& f) { f.s.campaign.progress_level = 5; }, Powered_armor, false},
    };
    // A new fixture per row keeps ranks, perks and campaign settings from leaking into the next
    // one. The text of the row is printed on failure, and the loop goes on to the remaining rows.
    for (const ListCase& c : cases) {
        Fixture f;
        c.setup(f);
        EXPECT_EQ(f.listed(c.skill), c.listed) << c.what;
    }
}

TEST(SkillAvailability, OnlyTheSelectedGroupIsListed) {
    Fixture f;
    // Prices are made before the first question, so the false answers below come from the group
    // selection and not from missing prices.
    compute_skill_costs(f.s);
    EXPECT_FALSE(skill_listed_in_group(f.s, Athletics));  // no group selected
    select_skill_group(f.s, AbilityGroup::Dexterity);
    // Athletics belongs to the Strength group. An open group does not make skills of another group
    // visible.
    EXPECT_FALSE(skill_listed_in_group(f.s, Athletics));
    EXPECT_TRUE(skill_listed_in_group(f.s, Acrobatics));
    // The None id must give a plain false even while a group is open.
    EXPECT_FALSE(skill_listed_in_group(f.s, None));
}

// As in the listing table, but the setup finds Athletics already at rank 1, so that Climb has its
// broad skill.
struct BuyableCase {
    const char* what;
    std::function<void(Fixture&)> setup;
    SkillId skill;
    bool buyable;
};

TEST(SkillAvailability, SpecialtyBuyable) {
    const BuyableCase cases[] = {
        {"a specialty of an owned broad skill", [](Fixture&) {}, Climb, true},
        {"not while the broad skill has no rank", [](Fixture& f) { f.c.skill_rank[Athletics] = 0; }, Climb, false},
        {"rank 3 drops out during the initial purchase",
         [](Fixture& f) {
             // The initial purchase stops at rank 3: a specialty at rank 2 can still be raised to
             // 3, one at 3 cannot go to 4.
             f.c.initial_purchase = true;
             f.c.skill_rank[Climb] = 3;
         },
         Climb, false},
        {"rank 2 is still offered during the initial purchase",
         [](Fixture& f) {
             f.c.initial_purchase = true;
             f.c.skill_rank[Climb] = 2;
         },
         Climb, true},
        {"rank 3 is offered again in level-up buying", [](Fixture& f) { f.c.skill_rank[Climb] = 3; }, Climb, true},
        {"a robot is not capped at 3",
         [](Fixture& f) {
             // Same rank and same purchase phase as the refused Human case; only the species lifts
             // the cap.
             f.c.species = Species::Robot;
             f.c.initial_purchase = true;
             f.c.skill_rank[Climb] = 3;
         },
         Climb, true},
        {"a robot stops at its rank ceiling",
         [](Fixture& f) {
             // The ceiling is compared with the rank already held: 4 against a ceiling of 4 leaves
             // nothing to buy. The initial purchase is not active here, so the refusal comes from
             // the ceiling.
             f.c.species = Species::Robot;
             f.c.robot_rank_ceiling = 4;
             f.c.skill_rank[Climb] = 4;
         },
         Climb, false},
        {"a robot never buys a specialty a robot cannot use",
         [](Fixture& f) {
             // The table of skills a robot can use has to be filled before the rule has anything
             // to consult. The broad skill gets a rank so that the refusal cannot be blamed on a
             // missing broad skill.
             f.s.skills.init_robot_usable();
             f.c.species = Species::Robot;
             f.c.skill_rank[Unarmed_Attack] = 1;
         },
         Power_martial_arts, false},
        {"nor one of a broad skill a robot cannot use",
         [](Fixture& f) {
             // Here the broad skill itself is the unusable one. Holding a rank in it does not open
             // its specialties to a robot.
             f.s.skills.init_robot_usable();
             f.c.species = Species::Robot;
             f.c.skill_rank[Survival] = 1;
         },
         Survival_training_1, false},
        {"a robot's Intelligence specialty below progress level 6",
         [](Fixture& f) {
             // Knowledge has a rank, so the broad skill requirement is met and the progress level
             // is what refuses. The next row raises the level from 5 to 6 and gets the opposite
             // answer.
             f.c.species = Species::Robot;
             f.s.campaign.progress_level = 5;
             f.c.skill_rank[Knowledge] = 1;
         },
         Computer_operations, false},
        {"a robot's Intelligence specialty at progress level 6",
         [](Fixture& f) {
             f.c.species = Species::Robot;
             f.s.campaign.progress_level = 6;
             f.c.skill_rank[Knowledge] = 1;
         },
         Computer_operations, true},
        {"a robot's Will specialty at progress level 6",
         [](Fixture& f) {
             // Progress level 6 opens Intelligence specialties to robots but not those of Will,
             // although Awareness is owned.
             f.c.species = Species::Robot;
             f.s.campaign.progress_level = 6;
             f.c.skill_rank[Awareness] = 1;
         },
         Perception, false},
        {"a Mechalus's Subdual with the supplement",
         [](Fixture& f) {
             // The supplement is not set here, so this row relies on the session starting with it
             // switched on. The next row switches it off.
             f.c.species = Species::Mechalus;
             f.c.skill_rank[Telepathy] = 1;
         },
         Subdual, true},
        {"a Mechalus's Subdual without the supplement",
         [](Fixture& f) {
             f.c.species = Species::Mechalus;
             f.c.skill_rank[Telepathy] = 1;
             f.s.campaign.mindwalking_supplement = false;
         },
         Subdual, false},
        {"the Guide to FX: two FX skills at rank 6 stop specialties at rank 3",
         [](Fixture& f) {
             // Outside the initial purchase rank 3 would be offered again, as an earlier row
             // shows. Two FX skills at rank 6 under the Guide take that away.
             f.s.campaign.guide_to_fx = true;
             f.c.fx_rank6_count = 2;
             f.c.skill_rank[Climb] = 3;
         },
         Climb, false},
        {"but not in the Nyxhollow campaign",
         [](Fixture& f) {
             // The campaign kind lifts the limit although the Guide and both rank 6 skills are
             // still present.
             f.s.campaign.guide_to_fx = true;
             f.s.campaign.campaign_kind = CampaignKind::Nyxhollow;
             f.c.fx_rank6_count = 2;
             f.c.skill_rank[Climb] = 3;
         },
         Climb, true},
        {"nor for an Adept",
         [](Fixture& f) {
             f.s.campaign.guide_to_fx = true;
             // Changing the profession is enough for the exemption; the discount is left as it
             // was.
             f.c.profession = Profession::Adept;
             f.c.fx_rank6_count = 2;
             f.c.skill_rank[Climb] = 3;
         },
         Climb, true},
        {"Dilettante: rank at the level",
         [](Fixture& f) {
             // The rank held must be below the character level. At level 2 a rank of 2 is refused;
             // in the next row level 3 leaves room for one rank more.
             f.c.flaws_taken[flaw_dilettante] = true;
             f.c.level = 2;
             f.c.skill_rank[Climb] = 2;
         },
         Climb, false},
        {"Dilettante: rank below the level",
         [](Fixture& f) {
             f.c.flaws_taken[flaw_dilettante] = true;
             f.c.level = 3;
             f.c.skill_rank[Climb] = 2;
         },
         Climb, true},
        {"a third new psionic specialty without a talent perk",
         [](Fixture& f) {
             // Two specialties are already counted under index 1, the counter that belongs to ESP.
             // Empathy has no rank, so buying it would open a third.
             f.c.skill_rank[ESP] = 1;
             f.c.psionic_specialties[1] = 2;
         },
         Empathy, false},
        {"but a rank more of one already opened",
         [](Fixture& f) {
             f.c.skill_rank[ESP] = 1;
             // With a rank in Empathy the purchase opens nothing new, and the count of 2 no longer
             // stands in the way.
             f.c.skill_rank[Empathy] = 1;
             f.c.psionic_specialties[1] = 2;
         },
         Empathy, true},
        {"a third with Superior Talent (6 pt)",
         [](Fixture& f) {
             // The talent perk extends the limit: with 2 counted a third is allowed, while with 4
             // counted the following row refuses a fifth.
             f.c.skill_rank[ESP] = 1;
             f.c.psionic_specialties[1] = 2;
             f.c.perks_taken[perk_superior_talent_6] = true;
         },
         Empathy, true},
        {"a fifth even with the talent",
         [](Fixture& f) {
             f.c.skill_rank[ESP] = 1;
             f.c.psionic_specialties[1] = 4;
             f.c.perks_taken[perk_superior_talent_6] = true;
         },
         Empathy, false},
        {"no limit when psionics are commonplace",
         [](Fixture& f) {
             f.c.skill_rank[ESP] = 1;
             // The same count of 4 that stops a talented character above is ignored under policy
             // 4, and no perk is needed.
             f.c.psionic_specialties[1] = 4;
             f.s.campaign.psionics_policy = 4;
         },
         Empathy, true},
    };
    for (const BuyableCase& c : cases) {
        Fixture f;
        // Given before the setup so that a row can take the rank away again, as the one for a
        // broad skill without a rank does.
        f.c.skill_rank[Athletics] = 1;
        c.setup(f);
        // Must follow the setup, because progress level, species and campaign kind all feed into
        // the prices.
        compute_skill_costs(f.s);
        EXPECT_EQ(specialty_buyable(f.s, c.skill), c.buyable) << c.what;
    }
}

TEST(SkillAvailability, OneArtOrAnyNumberOfSuperPowers) {
    Fixture f;
    // The campaign settings come first, then the campaign FX costs, then the prices of the
    // character. Changing the settings later would leave stale prices behind.
    f.s.campaign.fx_level = 2;
    f.s.campaign.guide_to_fx = true;
    f.s.skills.apply_campaign_fx_costs(f.s.campaign);
    compute_skill_costs(f.s);
    // Rank and flag are set by hand to imitate a finished purchase. The closing routine is then
    // called on that state.
    f.c.skill_rank[Hermeticism] = 1;
    f.c.has_fx_skill = true;
    close_other_fx_types(f.s);
    // The art that is owned keeps its price, while the others go to 150, the price that stands for
    // a closed skill. Powers are closed along with the arts.
    EXPECT_EQ(f.c.skill_cost[Hermeticism], 9);
    for (SkillId other : {Diabolism, Super_power, Faith_FX, Brick, Chi, Movement_FX}) EXPECT_EQ(f.c.skill_cost[other], 150) << other;

    Fixture g;
    g.s.campaign.fx_level = 3;
    g.s.campaign.guide_to_fx = true;
    g.s.skills.apply_campaign_fx_costs(g.s.campaign);
    compute_skill_costs(g.s);
    g.c.skill_rank[Brick] = 1;
    // The second flag makes the difference from the first half: with a super power owned, Chi and
    // Energy_FX keep their prices instead of going to 150.
    g.c.has_fx_skill = g.c.has_super_power = true;
    close_other_fx_types(g.s);
    EXPECT_EQ(g.c.skill_cost[Chi], 11);
    EXPECT_EQ(g.c.skill_cost[Energy_FX], 10);
    // An art and the general Super_power both stand at 150 for a character who holds Brick.
    EXPECT_EQ(g.c.skill_cost[Hermeticism], 150);
    EXPECT_EQ(g.c.skill_cost[Super_power], 150);
}

}  // namespace
