// The initial skill purchase: profession discounts and secondary professions, then a purchase that starts again
// from the same points until the user approves it: free skills, career marks, psionic mutation, the Austrin,
// Mindwalker and combat situation bonuses, the briefing, the career package, the purchase turns and the approval.
// Free Agents and Concordans end with their resistance bonus.
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "foundation/profession_choice.h"
#include "shell/session.h"
#include "skills/career_packages.h"
#include "skills/initial_purchase.h"
#include "skills/skill_availability.h"
#include "skills/skill_costs.h"
#include "skills/skill_purchase.h"
#include "skills/skill_stages.h"
#include "traits/mutation_tables.h"

namespace {

using namespace skill;

// Replaces whatever is left of the points once the free skills and bonuses are settled.
constexpr i16 supporting_cast_points = 100;
// Fixed prices, used by give_robot_armour in place of the character's skill_cost.
constexpr int robot_armour_operation_price = 7, robot_powered_armor_price = 3;
constexpr int approval_rows = 20, approval_second_column = 41, prompt_row = 24;

int intelligence(const Character& c) { return c.abilities[static_cast<int>(Ability::Intelligence)]; }

// The number counts only while choice_valid is set, so callers can ignore the result of
// read_choice and test the answer here.
bool chose(const Session& s, int first, int last) {
    return s.dialogue.choice_valid && s.dialogue.choice >= first && s.dialogue.choice <= last;
}

// A secondary-profession menu: the entries shown, in order, each with the profession it stands for.
struct SecondaryEntry {
    // The text carries no number; the menu numbers the entry by its position.
    const char* text;
    Profession profession;
};

void choose_secondary_profession(Session& s, const char* heading, std::span<const SecondaryEntry> entries) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line(heading);
        con.write_line();
        con.write_line("Purchase skills at cost for...");
        con.write_line();
        std::array<bool, 6> shown{};
        for (std::size_t n = 1; n <= entries.size(); ++n) {
            const Profession p = entries[n - 1].profession;
            shown[n] = (p != Profession::Mindwalker && p != Profession::Adept) || profession_offered(s, p);
            if (shown[n]) con.write_line(std::to_string(n) + ". " + entries[n - 1].text);
        }
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s))
            for (std::size_t n = 1; n <= entries.size(); ++n)
                if (shown[n]) o->entries.push_back(static_cast<int>(n));
        read_choice(s);
        if (!chose(s, 1, static_cast<int>(entries.size())) || !shown[s.dialogue.choice]) continue;
        s.character.set_discount(entries[s.dialogue.choice - 1].profession);
        return;
    }
}

// The tests are independent, so one character can collect several discounts, from the profession
// as well as the fantasy class. It runs once, before the purchase loop, so a rejected purchase
// does not bring back the question about a secondary profession.
void settle_profession_discounts(Session& s) {
    Character& c = s.character;
    const FantasyClass cls = c.fantasy_class;
    if (c.profession == Profession::CombatSpec || cls == FantasyClass::Fighter || cls == FantasyClass::Paladin ||
        cls == FantasyClass::Ranger)
        c.set_discount(Profession::CombatSpec);
    if (c.profession == Profession::Diplomat) {
        c.set_discount(Profession::Diplomat);
        // These careers fix the Diplomat's second profession; any other career leads to the menu.
        switch (c.career) {
            case Career::Shadow_Spy:
            case Career::Nyx_Antiquarian:
            case Career::Nyx_Dilettante:
            case Career::Nyx_Facilitator:
            case Career::Nyx_Occultist:
            case Career::Nyx_Psychic:
            case Career::Nyx_Visionary: c.set_discount(Profession::TechOp); break;
            case Career::Nyx_Military_Officer: c.set_discount(Profession::CombatSpec); break;
            default: {
                static constexpr SecondaryEntry entries[] = {
                    {"Combat Specialist", Profession::CombatSpec}, {"Free Agent", Profession::FreeAgent},
                    {"Technical Operative", Profession::TechOp},   {"Mindwalker", Profession::Mindwalker},
                    {"Adept", Profession::Adept},
                };
                choose_secondary_profession(s, "Diplomat's secondary profession...", entries);
            }
        }
    }
    if (c.profession == Profession::Adept) {
        c.set_discount(Profession::Adept);
        static constexpr SecondaryEntry entries[] = {
            {"Combat Specialist", Profession::CombatSpec}, {"Diplomat", Profession::Diplomat},
            {"Free Agent", Profession::FreeAgent},         {"Technical Operative", Profession::TechOp},
            {"Mindwalker", Profession::Mindwalker},
        };
        choose_secondary_profession(s, "Adept's secondary profession...", entries);
    }
    if (cls == FantasyClass::Cleric || cls == FantasyClass::Druid) c.set_discount(Profession::Diplomat);
    if (cls == FantasyClass::Wizard || c.profession == Profession::TechOp) c.set_discount(Profession::TechOp);
    if (c.profession == Profession::Mindwalker) c.set_discount(Profession::Mindwalker);
    if (cls == FantasyClass::Bard || cls == FantasyClass::Thief || c.profession == Profession::FreeAgent)
        c.set_discount(Profession::FreeAgent);
}

void choose_austrin_gun_bonus(Session& s) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line("Purchase and take your Austrin gun bonus in...");
        con.write_line();
        con.write_line("1. Heavy Weapons");
        con.write_line("2. Modern Ranged Weapons");
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s)) o->add_range(1, 2);
        read_choice(s);
        if (!chose(s, 1, 2)) continue;
        s.character.austrin_gun_skill = s.dialogue.choice == 1 ? Heavy_Weapons : Ranged_Weapons_Modern;
        return;
    }
}

void take_mindwalker_situation_bonus(Session& s) {
    Character& c = s.character;
    Console& con = s.console;
    const bool supplement = s.campaign.mindwalking_supplement;
    for (;;) {
        con.clear_screen();
        con.write_line("Purchase and obtain a situation bonus for...");
        con.write_line();
        con.write_line("1.  Biokinesis");
        con.write_line("2.  ESP");
        if (supplement) con.write_line("3.  Psychoportation");
        con.write_line("4.  Telekinesis");
        con.write_line("5.  Telepathy");
        con.write_line();
        con.write("Your choice (1-5): ");
        if (Offer* o = offer(s)) {
            o->add_range(1, 5);
            if (!supplement) std::erase(o->entries, 3);
        }
        read_choice(s);
        if (!chose(s, 1, 5) || (s.dialogue.choice == 3 && !supplement)) continue;
        break;
    }
    const SkillId discipline = psionic_disciplines[s.dialogue.choice - 1];
    c.mindwalker_discipline = discipline;
    if (c.skill_rank[discipline] != 0) return;
    const int price = c.skill_cost[discipline];
    ++c.broad_skills_bought;
    c.skill_rank[discipline] = 1;
    c.skill_points = static_cast<i16>(c.skill_points - price);
    con.write_line();
    con.write_line("You spent " + std::to_string(price) + " points for " + std::string(s.skills.skill_name(discipline)) +
                   ".");
    con.write_line("  This is your first broad skill.");
    con.write_line();
    pause_for_enter(s, "Press \"Enter\"...");
}

// The sixteen candidates of the combat situation bonus, in menu order.
constexpr std::array<SkillId, 16> combat_candidates{
    Combat_armor, Powered_armor, Direct_fire, Indirect_fire, Blade, Bludgeon, Powered_weapon, Brawl,
    Power_martial_arts, Pistol, Rifle, SMG, Bow, Crossbow, Flintlock, Sling,
};

// Returns one flag for each menu number from 1 to 16, with element 0 unused. The numbers in the
// removals are therefore positions in combat_candidates plus one and have to follow any change in
// its order.
std::array<bool, 17> offered_combat_candidates(const Session& s) {
    std::array<bool, 17> offered{};
    offered.fill(true);
    offered[0] = false;
    const ProgressLevel era = s.campaign.progress_level;
    auto remove = [&offered](std::initializer_list<int> numbers) {
        for (int n : numbers) offered[n] = false;
    };
    // The removals add up as the era gets earlier. Level 5 loses only 2; level 4 loses 2, 4 and 7;
    // level 3 loses 3, 11 and 12 as well.
    if (era < 6) remove({2});
    if (era < 5) remove({4, 7});
    if (era < 4) remove({3, 11, 12});
    if (era < 3) remove({10, 15});
    if (era < 2) remove({14});
    if (era < 1) remove({1});
    // A Xereen keeps only Brawl (8) and Power_martial_arts (9). No era removes these two, so the
    // menu is not left empty.
    if (s.character.species == Species::Xereen)
        for (int n = 1; n <= 16; ++n) offered[n] = offered[n] && (n == 8 || n == 9);
    return offered;
}

// Suggests entries by career, and an empty string means no suggestion. The numbers are written out
// by hand and match the order of combat_candidates, for example 9 for Power_martial_arts and 10 to
// 12 for Pistol, Rifle and SMG.
std::string combat_hint(const Session& s) {
    const auto name = [&s](SkillId id) { return std::string(s.skills.skill_name(id)); };
    switch (s.character.career) {
        case Career::Brawler: return "8. " + name(Brawl);
        case Career::Ship_Gunner:
        case Career::Heavy_Gunner: return "3 or 4, heavy weapons";
        case Career::Martial_Artist: return "9. " + name(Power_martial_arts) + " or 6. " + name(Bludgeon);
        case Career::Bodyguard:
        case Career::Soldier:
        case Career::Corporate_Security:
        case Career::Law_Enforcer: return "10, 11 or 12";
        default: return {};
    }
}

// A candidate closed in this era (Combat_armor below progress level 5, or Pistol while Ranged_Weapons_Modern is
// closed) stays on the menu but cannot be taken: its closed price would sink the points far below zero.
bool open_to_buy(const Session& s, SkillId specialty) {
    const Character& c = s.character;
    const SkillId parent = s.skills[specialty].parent;
    // A specialty the character already has passes whatever its price, since nothing will be paid
    // for it. The broad skill is judged the same way on the next line.
    if (c.skill_rank[specialty] == 0 && c.skill_cost[specialty] >= 100) return false;
    return c.skill_rank[parent] > 0 || c.skill_cost[parent] < 100;
}

void take_combat_situation_bonus(Session& s) {
    Character& c = s.character;
    Console& con = s.console;
    const std::array<bool, 17> offered = offered_combat_candidates(s);
    const std::string hint = s.campaign.progress_level >= 4 ? combat_hint(s) : std::string();
    for (;;) {
        con.clear_screen();
        con.write_line("Purchase and obtain a combat specialist situation bonus for...");
        con.write_line();
        for (int n = 1; n <= 16; ++n) {
            if (!offered[n]) continue;
            std::string entry = menu_entry(n, s.skills.skill_name(combat_candidates[n - 1]));
            if (n == 3 || n == 4) entry += " heavy weapons";
            con.write_line(entry);
        }
        con.write_line();
        if (!hint.empty()) {
            con.write_line("You probably want " + hint + ".");
            con.write_line();
        }
        con.write("Enter your choice: ");
        if (Offer* o = offer(s))
            for (int n = 1; n <= 16; ++n)
                if (offered[n] && open_to_buy(s, combat_candidates[n - 1])) o->entries.push_back(n);
        read_choice(s);
        if (chose(s, 1, 16) && offered[s.dialogue.choice] && open_to_buy(s, combat_candidates[s.dialogue.choice - 1]))
            break;
    }
    const SkillId specialty = combat_candidates[s.dialogue.choice - 1];
    const SkillId parent = s.skills[specialty].parent;
    c.combat_specialty = specialty;
    if (c.skill_rank[parent] == 0) {
        c.skill_points = static_cast<i16>(c.skill_points - c.skill_cost[parent]);
        c.skill_rank[parent] = 1;
        ++c.broad_skills_bought;
    }
    if (c.skill_rank[specialty] == 0) {
        c.skill_points = static_cast<i16>(c.skill_points - c.skill_cost[specialty]);
        c.skill_rank[specialty] = 1;
    }
}

void show_briefing(Session& s) {
    const Character& c = s.character;
    Console& con = s.console;
    con.clear_screen();
    // Robots are not told of a limit, since buy_package_skill does not hold them to one.
    if (!c.is_robot()) {
        con.write_line("As a " + c.species_name + " with intelligence " + std::to_string(intelligence(c)) + ",");
        con.write_line("  you may purchase up to " + std::to_string(c.broad_skill_limit) + " broad skills.");
    }
    if (s.campaign.rules_2a_2b) con.write_line("Rules 2A & 2B are in effect.");
    con.write_line();
    if (c.combat_specialty != None) {
        const SkillId parent = s.skills[c.combat_specialty].parent;
        con.write_line("You already spent " + std::to_string(c.skill_cost[parent]) + " points for " +
                       std::string(s.skills.skill_name(parent)) + ".");
        con.write_line("  This is your first broad skill.");
        con.write_line("Next, you spent " + std::to_string(c.skill_cost[c.combat_specialty]) + " points for" +
                       std::string(s.skills.skill_name(c.combat_specialty)) + ".");
        con.write_line("  This is your first specialty skill.");
        con.write_line();
    }
    con.write_line("You now have " + std::to_string(c.skill_points) + " skill points.");
    con.write_line();
    con.write_line("You do not have to spend all your points.");
    con.write_line();
    pause_for_enter(s, "Press \"Enter\" to continue...");
}

void ask_for_package(Session& s) {
    Character& c = s.character;
    if (c.fantasy_race) {
        c.package_chosen = true;
        return;
    }
    if (!c.has_career) return;
    s.console.clear_screen();
    if (Offer* o = offer(s)) o->lean = YesNoLean::Either;
    c.package_chosen = ask_yes_no(s, "Buy the skills package for your " + c.career_name + "? (Y/N) ");
}

// An armoured robot gets the use of its casing first.
void give_robot_armour(Session& s) {
    Character& c = s.character;
    if (!c.is_robot() || !c.robot_armoured) return;
    // Each of the two skills is bought only if it is missing and affordable. With 10 points and
    // neither owned, 7 and 3 leave 0; with 8 points the first leaves 1 and the second is skipped.
    // A hero robot that kept its free Armor_Operation pays only the 3.
    if (c.skill_rank[Armor_Operation] == 0 && c.skill_points >= robot_armour_operation_price) {
        c.skill_rank[Armor_Operation] = 1;
        c.skill_points = static_cast<i16>(c.skill_points - robot_armour_operation_price);
    }
    if (c.skill_rank[Powered_armor] == 0 && c.skill_points >= robot_powered_armor_price) {
        c.skill_rank[Powered_armor] = 1;
        c.skill_points = static_cast<i16>(c.skill_points - robot_powered_armor_price);
    }
}

// Spends the points of one attempt: casing skills first, then the career package or a choice of
// skill group, then single purchases. The turns stop when purchase_done is set or fewer than 1
// point is left, so a character who is already at zero or below gets none.
void run_purchase_loop(Session& s) {
    Character& c = s.character;
    SkillMenuState& menu = s.skill_menu;
    // Has to come before the package, because apply_career_package may select the group in which
    // the purchase opens, and clearing later would lose it.
    clear_skill_group_selection(s);
    // The flag lives in the session, so one left set by a rejected attempt would end this one
    // before its first turn.
    menu.purchase_done = false;
    give_robot_armour(s);
    if (c.fantasy_race || c.has_career) {
        apply_career_package(s);
    } else if (c.profession == Profession::Adept) {
        select_skill_group(s, AbilityGroup::FX);
    } else if (!choose_first_skill_group(s)) {
        // With no group chosen there is nothing to buy from, so the loop below is skipped and the
        // approval follows.
        menu.purchase_done = true;
    }
    while (!menu.purchase_done && c.skill_points >= 1) buy_one_skill(s);
}

// The skills bought, for approval. True when approved.
bool approve_purchase(Session& s) {
    const Character& c = s.character;
    Console& con = s.console;
    for (;;) {
        // Redrawn from the start whenever the answer is neither yes nor no; only a clear answer
        // leaves the loop.
        con.clear_screen();
        int line = 0;
        for (SkillId id = 1; id <= Last; ++id) {
            if (c.skill_rank[id] <= 0) continue;
            ++line;
            // The first 20 skills fill the left column, and the 21st goes to column 41, row 1.
            if (line <= approval_rows) con.move_to(1, line);
            else con.move_to(approval_second_column, line - approval_rows);
            con.write(bought_skill_entry(s, id));
        }
        con.move_to(1, prompt_row);
        if (std::optional<bool> yes = read_yes_no(s, "Okay? (Y/N) ")) return *yes;
    }
}

void choose_resistance_bonus(Session& s, const char* heading, u8& bonus) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line(heading);
        con.write_line();
        con.write_line("1. Strength");
        con.write_line("2. Dexterity");
        con.write_line("3. Intelligence");
        con.write_line("4. Will");
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s)) o->add_range(1, 4);
        read_choice(s);
        if (!chose(s, 1, 4)) continue;
        bonus = static_cast<u8>(s.dialogue.choice);
        return;
    }
}

// One start of the purchase from the checkpoint: free skills, marks and the bonus questions.
void start_purchase(Session& s, i16 checkpoint) {
    Character& c = s.character;
    c.fx_rank6_count = 0;
    c.psionic_focus = None;
    // Undoes every purchase and sale of the previous attempt in one step.
    c.skill_points = checkpoint;
    // Nothing of a rejected attempt survives: its ranks, counts, FX flags and discount skill go with it.
    c.skill_rank.fill(0);
    c.has_fx_skill = c.has_super_power = false;
    c.discount_skill = None;
    // Prices have to be ready before the bonus questions below, which read skill_cost to charge
    // for what is chosen.
    compute_skill_costs(s);
    clear_skill_group_selection(s);
    c.broad_skills_bought = 0;
    c.psionic_specialties.fill(0);
    c.career_mark.fill(false);

    // Needs the ranks cleared above, because its review takes every skill with a rank for a free
    // one. It also has to precede the bonuses, which charge nothing for skills already owned.
    grant_free_skills(s);
    // An art that comes with the class (a Wizard's Arcane_Magic_FX, a Cleric's Faith_FX) and is kept through the
    // review is the character's FX skill as much as a bought one: it earns FX energy and keeps the character to it.
    for (SkillId id = skill::Diabolism; id <= skill::Last; ++id)
        if (c.skill_rank[id] > 0) c.has_fx_skill = true;
    mark_career_skills(s);
    // The number of times the mutation was gained is the number of specialties to pick.
    if (const int times = c.good_mutations[good_mutation::Psionic_Power]; times > 0) choose_psionic_mutation_skills(s, times);
    if (c.nation == Nation::Austrin) choose_austrin_gun_bonus(s);
    if (c.profession == Profession::Mindwalker) take_mindwalker_situation_bonus(s);
    // Paladins and Rangers share the CombatSpec discount but are not asked here unless their
    // profession is CombatSpec.
    if (c.profession == Profession::CombatSpec || c.fantasy_class == FantasyClass::Fighter)
        take_combat_situation_bonus(s);
}

}  // namespace

void run_initial_skill_purchase(Session& s) {
    Character& c = s.character;
    c.combat_specialty = None;
    c.mindwalker_discipline = None;
    if (c.level == 0) c.level = 1;
    s.console.clear_screen();
    c.profession_discount.fill(false);
    settle_profession_discounts(s);
    const i16 checkpoint = c.skill_points;

    for (;;) {
        start_purchase(s, checkpoint);
        if (c.supporting_cast) {
            c.skill_points = supporting_cast_points;
            break;
        }
        show_briefing(s);
        ask_for_package(s);
        run_purchase_loop(s);
        if (approve_purchase(s)) {
            c.skill_rank_at_creation = c.skill_rank;
            c.initial_purchase = false;
            break;
        }
        c.package_chosen = false;
        s.console.clear_screen();
    }

    if (c.profession == Profession::FreeAgent)
        choose_resistance_bonus(s, "Free agent resistance bonus applied to...", c.free_agent_resistance_bonus);
    if (c.nation == Nation::Concordan)
        choose_resistance_bonus(s, "Concordan resistance bonus applied to...", c.concordan_resistance_bonus);
}
