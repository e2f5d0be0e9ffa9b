#include <optional>

#include <string>

#include "shell/session.h"
#include "skills/achievement_table.h"
#include "skills/skill_stages.h"
#include "traits/perk_tables.h"

namespace {


constexpr int highest_level = 40;
// Compared with the balance after a purchase: one that leaves 3 points or fewer closes the menu,
// and the remainder stays in skill_points.
constexpr int fewest_points_for_menu = 4;
constexpr int weren_penalty_steps = 2;

std::string str(int n) { return std::to_string(n); }

bool is_fantasy_ranger(const Character& c) { return c.fantasy_class == FantasyClass::Ranger; }

// Everything the stage changes after its start, so that an answer sending the user back to the level
// question leaves no trace of the earlier pass.
struct LevelCheckpoint {
    i16 skill_points;
    // The one creation rank this stage alters, so the rest of the rank table is not kept.
    i16 track_at_creation;
    u8 weren_tech_penalty;
    i16 unlisted_fx_points;
    u8 last_resorts;

    static LevelCheckpoint take(const Character& c) {
        return {c.skill_points, c.skill_rank_at_creation[skill::Track], c.weren_tech_penalty, c.unlisted_fx_points,
                c.last_resorts};
    }
    // Fields with a value from before the stage get it back; those that belong to the stage itself
    // return to fixed starting values. The level is left alone because ask_level_and_points
    // overwrites it, and the abilities because they change only after the last possible restart. A
    // new step that changes another field before confirm_benefits must add that field here.
    void restore(Character& c) const {
        c.skill_points = skill_points;
        c.skill_rank_at_creation[skill::Track] = track_at_creation;
        c.weren_tech_penalty = weren_tech_penalty;
        c.unlisted_fx_points = unlisted_fx_points;
        c.last_resorts = last_resorts;
        c.tech_op_bonus = 0;
        c.achievements.fill(0);
        c.achievement_points_to_level = c.achievement_points_since_level = c.achievement_points_total = 0;
        c.fresh_start = true;
    }
};

// One point for each level past the first, plus one more for each level past 5, 10, 15 and 20.
// Level 1 gives 0; level 12 gives 11 + 7 + 2 = 20.
int tech_op_bonus_for(int level) {
    int bonus = level - 1;
    for (int step : {5, 10, 15, 20})
        if (level > step) bonus += level - step;
    return bonus;
}

// A class below its threshold breaks out of the switch instead of returning false, so the ranks
// still decide: a Paladin of level 8 is asked if the creation ranks include Arcane Magic FX or a
// super power.
bool asks_for_unlisted_fx(const Character& c) {
    const int level = c.level;
    switch (c.fantasy_class) {
        case FantasyClass::Paladin: if (level >= 9) return true; break;
        case FantasyClass::Wizard:
        case FantasyClass::Cleric:
        case FantasyClass::Druid: return true;
        case FantasyClass::Bard: if (level >= 3) return true; break;
        case FantasyClass::Ranger: if (level >= 8) return true; break;
        default: break;
    }
    return c.skill_rank_at_creation[skill::Arcane_Magic_FX] > 0 || c.skill_rank_at_creation[skill::Super_power] > 0;
}

// The level and the achievement points; false when the points answer sends the user back to the level.
bool ask_level_and_points(Session& s) {
    Character& c = s.character;
    Console& console = s.console;
    int level = 0;
    for (;;) {
        console.clear_screen();
        console.write("Character level? (1-40) ");
        if (Offer* o = offer(s)) {
            o->add_range(1, highest_level);
            // A crowd is mostly of low levels: they come up three times as often.
            o->add_range(1, 8);
            o->add_range(1, 8);
        }
        if (read_choice(s) && s.dialogue.choice >= 1 && s.dialogue.choice <= highest_level) {
            level = s.dialogue.choice;
            break;
        }
    }
    c.level = static_cast<u8>(level);
    c.achievement_points_to_level = static_cast<i16>((level - 1) * (level + 10) / 2);
    if (level > 1) c.fresh_start = false;
    if (c.profession == Profession::TechOp) c.tech_op_bonus = static_cast<i16>(tech_op_bonus_for(level));
    if (is_fantasy_ranger(c)) c.skill_rank_at_creation[skill::Track] = static_cast<i16>(c.skill_rank_at_creation[skill::Track] + level / 3);

    console.clear_screen();
    console.write_line("For simplicity, this program allows achievement");
    console.write_line("  points to be spent at any time.");
    console.write_line();
    console.write("Achievement points since ");
    console.write(level > 1 ? "earning level " + str(level) : std::string("starting adventuring"));
    console.write("? (0-" + str(level + 4) + "): ");
    if (Offer* o = offer(s)) o->add_range(0, level + 4);
    if (!read_choice(s) || s.dialogue.choice < 0 || s.dialogue.choice > level + 4) return false;
    c.achievement_points_since_level = s.dialogue.choice;
    c.achievement_points_total = static_cast<i16>(c.achievement_points_to_level + c.achievement_points_since_level);
    if (c.achievement_points_since_level > 0) c.fresh_start = false;
    return true;
}

void add_robot_points(Session& s) {
    Character& c = s.character;
    if (c.achievement_points_total <= 0) return;
    Console& console = s.console;
    console.clear_screen();
    console.write_line(str(c.achievement_points_total) + " achievement points are now added to this");
    console.write_line("  robot's " + str(c.skill_points) + " starting skill points.");
    console.write_line();
    console.write_line("Robots do not have standard careers or achievements.");
    console.write_line("  Use these to buy hardware, skills, and perks.");
    console.write_line();
    pause_for_enter(s, "Press \"Enter\"...");
    // Added after the messages, which show the starting points and the achievement points
    // separately.
    c.skill_points = static_cast<i16>(c.skill_points + c.achievement_points_total);
}

void show_saved_points(Session& s) {
    Character& c = s.character;
    Console& console = s.console;
    console.clear_screen();
    // Perks may have taken the points below zero: then neither line is written.
    if (c.skill_points == 0)
        console.write_line("You spent all your original skill points.");
    else if (c.skill_points > 0)
        console.write_line("You have saved " + str(c.skill_points) + " skill points.");
    if (c.achievement_points_total > 0)
        console.write_line("You have " + str(c.skill_points + c.achievement_points_total) + " to spend or save now.");
    console.write_line();
    pause_for_enter(s, "Press \"Enter\"...");
    c.skill_points = static_cast<i16>(c.skill_points + c.achievement_points_total);
}

void ask_unlisted_fx(Session& s) {
    Character& c = s.character;
    Console& console = s.console;
    console.clear_screen();
    c.unlisted_fx_points = 0;
    if (!asks_for_unlisted_fx(c)) return;
    if (c.skill_points <= 0) {
        console.write_line("You have no skill points to spend for FX right now.");
        console.write_line();
        pause_for_enter(s, "  Press \"Enter\"...");
        return;
    }
    for (;;) {
        console.write("How many points will you spend for your unlisted FX? (1-" + str(c.skill_points) + "): ");
        if (Offer* o = offer(s)) o->add_range(1, std::min<int>(c.skill_points, 10));
        if (read_choice(s) && s.dialogue.choice >= 1 && s.dialogue.choice <= c.skill_points) break;
        console.clear_screen();
    }
    c.unlisted_fx_points = s.dialogue.choice;
    c.skill_points = static_cast<i16>(c.skill_points - c.unlisted_fx_points);
}

void count_last_resorts(Session& s) {
    Character& c = s.character;
    s.console.clear_screen();
    const int personality = c.abilities[static_cast<int>(Ability::Personality)];
    // Personality 15 or more gives 4, 13 or 14 gives 3, 11 or 12 gives 2, 8 to 10 gives 1, less
    // gives 0. A Free Agent of the Independent nation with Personality 13 ends with 3 + 1 + 1 = 5.
    int points = personality >= 15 ? 4 : personality >= 13 ? 3 : personality >= 11 ? 2 : personality >= 8 ? 1 : 0;
    if (c.profession == Profession::FreeAgent) ++points;
    if (c.nation == Nation::Independent) ++points;
    c.last_resorts = static_cast<u8>(points);
}

void offer_weren_buy_off(Session& s) {
    Character& c = s.character;
    if (c.species != Species::Weren) return;
    c.weren_tech_penalty = weren_penalty_steps;
    if (c.skill_points < 4) return;
    Console& console = s.console;
    const bool can_eliminate = c.level >= 6 && c.skill_points >= 8;
    for (;;) {
        console.clear_screen();
        console.write_line("Weren have a penalty of 2 steps using high technology.");
        console.write_line();
        console.write_line("1. Leave as is");
        console.write_line("2. Reduce penalty to 1 step (costs 4 skill points)");
        if (can_eliminate) console.write_line("3. Eliminate penalty (costs 8 skill points)");
        console.write_line();
        console.write("Enter your choice: ");
        if (Offer* o = offer(s)) o->add_range(1, can_eliminate ? 3 : 2);
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 2) {
            c.weren_tech_penalty = 1;
            c.skill_points = static_cast<i16>(c.skill_points - 4);
        } else if (choice == 3) {
            if (!can_eliminate) continue;
            c.weren_tech_penalty = 0;
            c.skill_points = static_cast<i16>(c.skill_points - 8);
        }
        return;
    }
}

bool has_spineless_flaw(const Character& c) {
    for (int f = flaw::Spineless_1; f <= flaw::Spineless_3; ++f)
        if (c.flaws_taken[f]) return true;
    return false;
}

// How often one benefit may be taken in total. A limit of 0 hides the benefit, because
// benefit_offered compares the count already taken with it.
int times_allowed(int benefit_no, const Session& s) {
    const Character& c = s.character;
    using namespace benefit;
    switch (benefit_no) {
        case Action_Check_Increase:
        case Stun_Rating_Increase: return 3;
        case Wound_Rating_Increase: return 2;
        // One award per three full levels: 2 at level 7, 3 at level 9.
        case Monetary_Award: return c.level / 3;
        case Acquire_Contact: return 3;
        case Another_FX_Energy_Point:
            switch (s.campaign.fx_level) {
                case 0: return 0;
                case 2: return 10;
                case 3: return 15;
                default: return 5;
            }
        case Another_Psionic_Energy_Point:
            // Either rule set opens this benefit with a limit of 3; 6 needs both the supplement
            // and the Mindwalker profession.
            if (!s.campaign.nyxhollow_rules && !s.campaign.mindwalking_supplement) return 0;
            if (!s.campaign.mindwalking_supplement || c.profession != Profession::Mindwalker) return 3;
            return 6;
        default: return 1;
    }
}

// A benefit that matches a perk already taken is not offered a second time as an achievement.
bool has_perk_of_benefit(int benefit_no, const Character& c) {
    using namespace benefit;
    switch (benefit_no) {
        case Tough_as_Nails: return c.perks_taken[perk::Tough_As_Nails];
        case Reflexes: return c.perks_taken[perk::Reflexes];
        case Willpower: return c.perks_taken[perk::Willpower];
        case Observant: return c.perks_taken[perk::Observant];
        case Photo_Memory: return c.perks_taken[perk::Photo_Memory];
        default: return false;
    }
}

// The highest score the ability may reach, mutations included.
int ability_ceiling(const Character& c, int a) { return c.ability_max[a] + c.mutation_ability_bonus[a]; }

// The price list as this character sees it. Benefit numbers start at 1 and table rows at 0, hence
// the - 1 in both methods; the group picks the cell in the row.
struct Menu {
    AchievementTable table;
    ProfessionGroup group;
    bool dreth;

    int price(int benefit_no) const {
        const int cost = table[benefit_no - 1].cells[static_cast<int>(group)].cost;
        // Dreth pay half, rounded up: 5 becomes 3 and 6 becomes 3. The minimum level is not
        // reduced.
        return dreth ? (cost + 1) / 2 : cost;
    }
    int min_level(int benefit_no) const { return table[benefit_no - 1].cells[static_cast<int>(group)].min_level; }
};

// The single test for both drawing a benefit and accepting it, so a number that is not on the
// screen cannot be bought. It reads the current points and counts, and its answer can change after
// each purchase.
bool benefit_offered(const Session& s, const Menu& menu, int i) {
    const Character& c = s.character;
    using namespace benefit;
    if (i == Willpower && has_spineless_flaw(c)) return false;
    if (c.level < menu.min_level(i)) return false;
    if (menu.price(i) > c.skill_points) return false;
    if (c.achievements[i] >= times_allowed(i, s)) return false;
    // The two Fists of Iron benefits exclude each other, whichever is taken first.
    if (i == Fists_of_Iron && c.achievements[Improved_Fists_of_Iron]) return false;
    if (i == Improved_Fists_of_Iron && c.achievements[Fists_of_Iron]) return false;
    if (has_perk_of_benefit(i, c)) return false;
    // A second raise needs the first raise of the same ability. The - 6 relies on the second
    // raises standing six numbers after the first ones, in the same ability order.
    if (i >= Increase_Strength_2 && i <= Increase_Personality_2 && !c.achievements[i - 6]) return false;
    if (i >= Increase_Strength_1 && i <= Increase_Personality_1) {
        const int a = i - Increase_Strength_1;
        if (c.abilities[a] >= ability_ceiling(c, a)) return false;
    }
    if (i >= Increase_Strength_2 && i <= Increase_Personality_2) {
        const int a = i - Increase_Strength_2;
        // The scores do not move while the menu runs, so the + 1 stands for the first raise
        // already bought. With a score of 12 and a ceiling of 13 the first raise is offered and
        // the second is not; a ceiling of 14 allows both.
        if (c.abilities[a] + 1 >= ability_ceiling(c, a)) return false;
    }
    return true;
}

// Eighteen rows per column: 18 goes to column 1, row 18, and 19 to column 41, row 1. The menu
// passes the benefit number, so entries keep their place as others vanish; the confirmation passes
// a running count, which leaves no gaps.
void place_benefit(Console& console, int k) {
    if (k <= 18)
        console.move_to(1, k);
    else
        console.move_to(41, k - 18);
}

void run_achievement_menu(Session& s, const Menu& menu) {
    Character& c = s.character;
    Console& console = s.console;
    for (;;) {
        console.clear_screen();
        if (c.skill_points <= 0) return;
        for (int i = 1; i <= static_cast<int>(achievement_benefit_count); ++i) {
            if (!benefit_offered(s, menu, i)) continue;
            place_benefit(console, i);
            console.write(menu_entry(i, menu.table[i - 1].name) + " [" + str(menu.price(i)) + "]");
        }
        write_at(console, 1, 22, "0. DONE");
        write_at(console, 1, 24, "You have " + str(c.skill_points) + " points to spend or save...");
        if (Offer* o = offer(s)) {
            for (int i = 1; i <= static_cast<int>(achievement_benefit_count); ++i)
                if (benefit_offered(s, menu, i)) o->entries.push_back(i);
            o->way_out = 0;
            o->way_out_odds = 4;
        }
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0) return;
        if (choice < 1 || choice > static_cast<int>(achievement_benefit_count) || !benefit_offered(s, menu, choice))
            continue;
        ++c.achievements[choice];
        c.skill_points = static_cast<i16>(c.skill_points - menu.price(choice));
        if (c.skill_points < fewest_points_for_menu) return;
    }
}

// The benefits taken; true when the user accepts them.
bool confirm_benefits(Session& s, const Menu& menu) {
    const Character& c = s.character;
    Console& console = s.console;
    for (;;) {
        console.clear_screen();
        int k = 0;
        for (int i = 1; i <= static_cast<int>(achievement_benefit_count); ++i) {
            if (!c.achievements[i]) continue;
            place_benefit(console, ++k);
            std::string line(menu.table[i - 1].name);
            if (c.achievements[i] > 1) line += " x" + str(c.achievements[i]);
            console.write(line);
        }
        console.move_to(1, 24);
        if (std::optional<bool> answer = read_yes_no(s, "Okay? (Y/N) ")) return *answer;
    }
}

// Adds 0, 1 or 2 to each ability. It adds to the current scores and no checkpoint holds them, so
// it must run once, after the list is accepted.
void apply_ability_increases(Character& c) {
    for (int a = 0; a < ability_count; ++a) {
        const int raises = (c.achievements[benefit::Increase_Strength_1 + a] ? 1 : 0) +
                           (c.achievements[benefit::Increase_Strength_2 + a] ? 1 : 0);
        c.abilities[a] = static_cast<u8>(c.abilities[a] + raises);
    }
}

}  // namespace

// Works on a copy of the standard table, so the campaign's prices do not leak into another
// character's. FX levels other than 1 and 3 keep the table's own price for the FX energy point.
AchievementTable achievement_table_for(const Character& c, const CampaignSettings& campaign) {
    AchievementTable table = achievement_benefits;
    auto& fx_point = table[benefit::Another_FX_Energy_Point - 1].cells;
    if (campaign.fx_level == 1)
        for (BenefitCell& cell : fx_point) cell.cost = 20;
    else if (campaign.fx_level == 3)
        for (BenefitCell& cell : fx_point) cell.cost = 5;
    // The Nyxhollow campaign itself, not its rules switch: the offering of the point asks for the switch.
    if (campaign.campaign_kind != CampaignKind::Nyxhollow) {
        auto& psi_point = table[benefit::Another_Psionic_Energy_Point - 1].cells;
        psi_point = {{{6, 6}, {6, 6}, {6, 6}, {6, 6}, {3, 3}}};
        // Replaces just the Diplomat cell. Clerics and Druids read that cell too, since
        // profession_group puts them in the Diplomat group.
        if (c.has_discount(Profession::Mindwalker)) psi_point[static_cast<int>(ProfessionGroup::Diplomat)] = {4, 5};
    }
    return table;
}

// A fantasy class decides before the profession is looked at; the profession counts when there is
// no class.
ProfessionGroup profession_group(const Character& c) {
    switch (c.fantasy_class) {
        case FantasyClass::Fighter:
        case FantasyClass::Paladin:
        case FantasyClass::Ranger: return ProfessionGroup::CombatSpec;
        case FantasyClass::Cleric:
        case FantasyClass::Druid: return ProfessionGroup::Diplomat;
        case FantasyClass::Thief:
        case FantasyClass::Bard: return ProfessionGroup::FreeAgent;
        case FantasyClass::Wizard: return ProfessionGroup::TechOp;
        case FantasyClass::None: break;
    }
    switch (c.profession) {
        case Profession::Diplomat: return ProfessionGroup::Diplomat;
        case Profession::FreeAgent: return ProfessionGroup::FreeAgent;
        case Profession::TechOp: return ProfessionGroup::TechOp;
        case Profession::Mindwalker: return ProfessionGroup::Mindwalker;
        case Profession::Adept:
            // The secondary profession's discount entry; an Adept without one buys at Combat Spec prices.
            for (Profession p : {Profession::CombatSpec, Profession::Diplomat, Profession::FreeAgent,
                                 Profession::TechOp, Profession::Mindwalker})
                if (c.has_discount(p)) return static_cast<ProfessionGroup>(static_cast<int>(p) - 1);
            return ProfessionGroup::CombatSpec;
        default: return ProfessionGroup::CombatSpec;
    }
}

void choose_level_and_achievements(Session& s) {
    Character& c = s.character;
    // Built once, outside the loop: the class, profession, nation and campaign settings behind it
    // do not change during the stage.
    const Menu menu{achievement_table_for(c, s.campaign), profession_group(c), c.nation == Nation::Dreth};
    // Supporting cast returns before any restore, so its achievements have to be cleared here.
    c.achievements.fill(0);
    if (c.supporting_cast) {
        offer_weren_buy_off(s);
        return;
    }
    c.fresh_start = true;
    c.saved_skill_points = c.skill_points;
    c.tech_op_bonus = 0;
    // Must be taken before the first pass, while skill_points still holds the unspent creation
    // points; every pass adds the achievement points to that figure.
    const LevelCheckpoint checkpoint = LevelCheckpoint::take(c);
    for (;;) {
        checkpoint.restore(c);
        if (!ask_level_and_points(s)) continue;
        if (c.is_robot()) {
            add_robot_points(s);
            return;
        }
        show_saved_points(s);
        ask_unlisted_fx(s);
        count_last_resorts(s);
        offer_weren_buy_off(s);
        // Benefits start at level 3. The restore at the top of the pass has already emptied the
        // achievements, so leaving here leaves no raises to apply.
        if (c.level < 3 || c.skill_points <= 0) return;
        run_achievement_menu(s, menu);
        // A refusal goes back to the level question, not to the menu, and the restore returns the
        // points spent on benefits, FX and the Weren penalty.
        if (confirm_benefits(s, menu)) {
            apply_ability_increases(c);
            return;
        }
    }
}
