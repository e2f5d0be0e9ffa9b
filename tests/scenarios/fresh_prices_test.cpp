// The prices a purchase list shows are kept between purchases and worked out again only when what they rest on
// changes: they must always equal the prices worked out from scratch.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "scenarios/answers.h"
#include "skills/skill_costs.h"
#include "support/scenario.h"

namespace {

// Installs the from-scratch check for the lifetime of the object.
class FreshPriceCheck {
public:
    FreshPriceCheck() : previous_(shown_price_check) { shown_price_check = expect_fresh_price; }
    ~FreshPriceCheck() { shown_price_check = previous_; }
    FreshPriceCheck(const FreshPriceCheck&) = delete;
    FreshPriceCheck& operator=(const FreshPriceCheck&) = delete;

private:
    ShownPriceCheck previous_;
};

using FreshPricesScenario = ScenarioTest;

TEST_F(FreshPricesScenario, EveryPriceTheSoldiersListsShowIsThePriceFromScratch) {
    using namespace answers;
    const FreshPriceCheck check;
    const int before = fresh_prices_checked();
    // Free skills kept, Rifle, the package, Combat_armor from the Strength list, done, approved.
    const Answers skills = {"y", "11", "", "y", "", "8", "0", "y"};
    ScenarioRun run = run_scenario(join({title, individual_campaign, human_soldier_hero, soldier_assigns_60_points,
                                         hero_answers({.skills = skills}), accept_proposed_file, no_more}));
    ASSERT_EQ(run.status, 0);
    EXPECT_GT(fresh_prices_checked(), before) << "no purchase list was held against fresh prices";
}

TEST(FreshPrices, AKeptPriceThatMissedAChangeIsCaught) {
    TestSession t;
    Session& s = t.session;
    s.character.profession = Profession::TechOp;
    s.character.set_discount(Profession::TechOp);
    compute_skill_costs(s);
    const int kept = purchase_price(s, skill::Diplomacy);
    expect_fresh_price(s, skill::Diplomacy, kept);  // fresh: no failure
    // A Diplomat discount the kept prices never heard of: Diplomacy is one point cheaper from scratch.
    s.character.set_discount(Profession::Diplomat);
    EXPECT_NONFATAL_FAILURE(expect_fresh_price(s, skill::Diplomacy, kept), "differs from the price worked out");
}

}  // namespace
