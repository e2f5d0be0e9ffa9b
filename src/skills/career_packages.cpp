/*
 * Runs the table of purchase steps that belongs to a character's career or Wyrmhold class,
 * spending skill points and marking career skills on the way. apply_career_package picks the
 * package and passes its steps one by one to run_step, which drops those whose conditions fail,
 * grants free ranks itself and sends the rest to buy_package_skill. The functions share the
 * Session's character, so each purchase lowers the points the next step can use. The package
 * question has to be settled before the run, because without package_chosen the steps only mark.
 */
#include "skills/career_packages.h"

#include <string>

#include "shell/session.h"
#include "skills/career_package_tables.h"
#include "skills/skill_costs.h"
#include "skills/skill_purchase.h"

namespace {

// A package never buys a closed skill, and never a skill beyond rank 3.
constexpr int highest_open_price = 50;
// A rank of 3 already stops the purchase, so repeated steps for one specialty can raise it to 3
// and no further.
constexpr int highest_package_rank = 3;

// Either entry of psionic_mutation_skills may be None, so None is ruled out first and cannot match
// an unused entry.
bool is_psionic_mutation_skill(const Character& c, SkillId id) {
    return id != skill::None && (id == c.psionic_mutation_skills[0] || id == c.psionic_mutation_skills[1]);
}

// Every skill a package names is a career skill, and so is its broad skill, bought or not.
void mark_package_skill(Session& s, SkillId id) {
    s.character.career_mark[id] = true;
    if (const SkillId parent = s.skills[id].parent; parent != skill::None) s.character.career_mark[parent] = true;
}

// The FX skills are the ids from Diabolism upward; start_purchase scans the same range for arts
// that came free.
void note_purchase(Character& c, SkillId id) {
    if (id >= skill::Diabolism) c.has_fx_skill = true;
}

// The caller supplies the end of the sentence in after_name, such as the new rank and a full stop.
// Supporting cast buys without any message.
void report_spent(Session& s, int price, SkillId id, std::string_view after_name) {
    if (s.character.supporting_cast) return;
    s.console.write_line("You spent " + std::to_string(price) + " points for " + std::string(s.skills.skill_name(id)) +
                         std::string(after_name));
}

// Branch and condition must both hold; a step with branch None suits every branch.
bool step_applies(const Session& s, const PackageStep& step) {
    const Character& c = s.character;
    if (step.branch != CareerBranch::None && step.branch != c.career_branch) return false;
    // A Wyrmhold character counts as early whatever the campaign's level. A career character at
    // level 3 is early, at level 4 no longer.
    const bool early_or_wyrmhold = s.campaign.progress_level < 4 || c.fantasy_race;
    switch (step.condition) {
        case StepCondition::Always: return true;
        case StepCondition::EarlyEraOrWyrmhold: return early_or_wyrmhold;
        case StepCondition::LaterEraNotWyrmhold: return !early_or_wyrmhold;
        // This overlaps the early era: at level 3 both this condition and EarlyEraOrWyrmhold hold.
        case StepCondition::ProgressLevel3: return s.campaign.progress_level >= 3;
    }
    return false;
}

void run_step(Session& s, const PackageStep& step) {
    Character& c = s.character;
    if (!step_applies(s, step)) return;
    if (step.free_rank) {
        // Only a missing rank is raised, so a higher rank the character already has is not
        // lowered.
        if (c.skill_rank[step.skill] < 1) c.skill_rank[step.skill] = 1;
        s.console.write_line("You got trailblazing 1 for free.");
        return;
    }
    if (step.unless_combat_specialty && step.skill == c.combat_specialty) {
        mark_package_skill(s, step.skill);  // already bought as the combat situation bonus
        return;
    }
    buy_package_skill(s, step.skill);
}

bool is_spell_caster(const Character& c) {
    return c.fantasy_class == FantasyClass::Wizard || c.fantasy_class == FantasyClass::Cleric ||
           c.fantasy_class == FantasyClass::Druid;
}

}  // namespace

void buy_package_skill(Session& s, SkillId id) {
    Character& c = s.character;
    const SkillId parent = s.skills[id].parent;
    // Marking comes before every return below, so a skill that is not bought still becomes a
    // career skill.
    mark_package_skill(s, id);

    // Mutation specialties were given at rank 3 by choose_psionic_mutation_skills and are not
    // bought again here.
    if (is_psionic_mutation_skill(c, id) || !c.package_chosen || c.skill_points < 1) return;
    if (c.skill_rank[id] >= highest_package_rank) return;
    if (parent == skill::None) {
        // A broad skill is bought only once. The limit after it does not bind robots.
        if (c.skill_rank[id] > 0) return;
        if (!c.is_robot() && c.broad_skills_bought >= c.broad_skill_limit) return;
    } else if (c.skill_rank[parent] == 0) {
        // The broad skill comes with its specialty, outside the broad-skill limit.
        const int price = c.skill_cost[parent];
        if (price > highest_open_price || price > c.skill_points) return;
        c.skill_rank[parent] = 1;
        c.skill_points = static_cast<i16>(c.skill_points - price);
        note_purchase(c, parent);
        report_spent(s, price, parent, "");
    }
    if (c.skill_cost[id] > highest_open_price) return;
    // The branch above looks at the broad skill's price only when it is unowned; this test also
    // refuses a specialty whose broad skill is owned but closed.
    if (parent != skill::None && c.skill_cost[parent] > highest_open_price) return;
    // The points compared are those left after a broad skill bought above. With 10 points, a broad
    // skill at 6 leaves 4 for the specialty.
    const int price = purchase_price(s, id);
    if (c.skill_points < price) return;

    c.skill_rank[id] = static_cast<i16>(c.skill_rank[id] + 1);
    // Only a broad skill named by the step itself counts towards the limit.
    if (parent == skill::None) ++c.broad_skills_bought;
    note_purchase(c, id);
    // The rank was raised just before, so the line shows the new one: going from 1 to 2 prints 2.
    report_spent(s, price, id, parent == skill::None ? "." : " " + std::to_string(c.skill_rank[id]) + ".");
    c.skill_points = static_cast<i16>(c.skill_points - price);
}

void apply_career_package(Session& s) {
    Character& c = s.character;
    Console& con = s.console;
    if (!c.has_career && !c.fantasy_race && c.mindwalker_discipline == skill::None) return;
    // Without a chosen package this call marks the gun skill and buys nothing.
    if (c.austrin_gun_skill != skill::None) buy_package_skill(s, c.austrin_gun_skill);

    con.clear_screen();
    const bool hero = !c.supporting_cast;
    if (c.fantasy_race) {
        con.write_line("Advanced Wyrmhold character class.");
    } else {
        con.write_line("Career: " + c.career_name);
        con.write_line();
        if (hero && c.package_chosen) con.write_line("You chose a standard skills package.");
    }

    if (c.fantasy_race) {
        if (const ClassPackage* package = find_class_package(c.fantasy_class))
            for (const PackageStep& step : package->steps.steps()) run_step(s, step);
    } else if (c.has_career) {
        if (const CareerPackage* package = find_career_package(c.career)) {
            // Table order decides what is bought when points run short, since each step spends
            // from what the earlier ones left.
            for (const PackageStep& step : package->steps.steps()) run_step(s, step);
            if (!package->closing_line.empty()) con.write_line(package->closing_line);
            if (package->opens_on) select_skill_group(s, *package->opens_on);
        }
    }

    if (!hero) return;
    // The situation bonuses are paid without a check on the points, so the total can already be
    // negative here.
    if (c.skill_points < 0) con.write_line("You are actually below zero skill points.");
    con.write_line();
    con.write_line("You have " + std::to_string(c.skill_points) + " points left.");
    if (is_spell_caster(c)) con.write("Save a few for your magic.");
    con.write_line();
    pause_for_enter(s, "Press \"Enter\"...");
}
