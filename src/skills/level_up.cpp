#include "skills/level_up.h"

#include <string>

#include "shell/session.h"
#include "skills/skill_availability.h"
#include "skills/skill_costs.h"
#include "skills/skill_purchase.h"
#include "skills/skill_stages.h"
#include "traits/perk_tables.h"

namespace {

constexpr i16 supporting_cast_points = 100;
constexpr int ranks_above_level = 3;
constexpr int highest_specialty_rank = 12;
constexpr int fx_mastery_rank = 6;
constexpr std::uint8_t psionics_commonplace = 4;
// A psionic talent may raise one specialty, its focus, past these ranks; the others stop below them.
constexpr int talent_limit = 6, talent_limit_beside_focus = 3;
constexpr int focus_rank = 4, focus_rank_in_nyxhollow = 7;
constexpr int summary_rows = 20, prompt_row = 24;

bool in_nyxhollow(const Session& s) { return s.campaign.campaign_kind == CampaignKind::Nyxhollow; }

bool is_psionic_specialty(const Session& s, SkillId id) {
    return s.skills.is_specialty(id) && psionic_discipline_index(s.skills[id].parent).has_value();
}

// No skill rises past the level + 3, nor past the level for a Dilettante.
bool below_level_caps(const Session& s, SkillId id) {
    const Character& c = s.character;
    const int rank = c.skill_rank[id];
    if (rank >= c.level + ranks_above_level) return false;
    if (c.flaws_taken[flaw::Dilettante] && rank >= c.level) return false;
    return true;
}

// A psionic talent who is no mindwalker keeps every psionic specialty but the focus low.
bool refused_beside_focus(const Session& s, SkillId id) {
    const Character& c = s.character;
    if (is_mindwalker(s) || !is_psionic_specialty(s, id) || id == c.psionic_focus) return false;
    const int rank = c.skill_rank[id];
    const bool has_focus = c.psionic_focus != skill::None;
    if (in_nyxhollow(s)) return has_focus && rank >= talent_limit;
    return rank >= talent_limit || (has_focus && rank >= talent_limit_beside_focus);
}

void draw_level_up_list(Session& s) {
    const Character& c = s.character;
    start_skill_list(s);
    const SkillRange group = selected_group_skills(s);
    for (SkillId id = group.first; id <= group.last; ++id) {
        if (!skill_listed_in_group(s, id) || !below_level_caps(s, id)) continue;
        if (!s.skills.is_specialty(id)) {
            if (c.skill_rank[id] > 0) {
                write_skill_header(s, id);
                continue;
            }
            if (c.skill_cost[id] > c.skill_points) continue;
            // The skills a robot cannot use are in none of its purchase lists.
            if (c.is_robot() && !s.skills[id].robot_usable) continue;
            if (!write_skill_entry(s, id, c.skill_cost[id])) break;
            continue;
        }
        if (!specialty_buyable(s, id) || c.skill_rank[id] >= highest_specialty_rank) continue;
        if (refused_beside_focus(s, id)) continue;
        const int price = purchase_price(s, id);
        if (price > c.skill_points) continue;
        if (!write_skill_entry(s, id, price)) break;
    }
}

void buy_level_up_rank(Session& s, SkillId id) {
    Character& c = s.character;
    buy_skill(s, id, c.supporting_cast ? 0 : purchase_price(s, id));
    const int rank = c.skill_rank[id];
    if (id >= skill::Diabolism && rank == fx_mastery_rank) ++c.fx_rank6_count;
    if (is_psionic_specialty(s, id) && !is_mindwalker(s) && s.campaign.psionics_policy != psionics_commonplace) {
        if ((rank == focus_rank && !in_nyxhollow(s)) || rank == focus_rank_in_nyxhollow) c.psionic_focus = id;
    }
}

// What the purchases change besides ranks and points, as it stood when the stage began, so that a restart
// leaves nothing of the rejected purchases behind: the psionic counts and focus, the FX flags, a first super
// power's discount with the prices it made. The ranks are kept for supporting cast, who starts again from
// them (a hero starts again from the ranks approved in the initial purchase).
struct LevelUpCheckpoint {
    OneBased<i16, skill_count> skill_rank;
    OneBased<u8, skill_count> skill_cost;
    std::array<u8, 5> psionic_specialties;
    SkillId psionic_focus;
    u8 fx_rank6_count;
    bool has_fx_skill, has_super_power;
    SkillId discount_skill;
    u8 broad_skills_bought;

    static LevelUpCheckpoint take(const Character& c) {
        return {c.skill_rank,     c.skill_cost,   c.psionic_specialties, c.psionic_focus,       c.fx_rank6_count,
                c.has_fx_skill,   c.has_super_power, c.discount_skill,   c.broad_skills_bought};
    }
    void restore(Character& c) const {
        c.skill_rank = skill_rank;
        c.skill_cost = skill_cost;
        c.psionic_specialties = psionic_specialties;
        c.psionic_focus = psionic_focus;
        c.fx_rank6_count = fx_rank6_count;
        c.has_fx_skill = has_fx_skill;
        c.has_super_power = has_super_power;
        c.discount_skill = discount_skill;
        c.broad_skills_bought = broad_skills_bought;
    }
};

void announce_points(Session& s) {
    const Character& c = s.character;
    Console& con = s.console;
    if (c.profession == Profession::TechOp && c.tech_op_bonus > 0)
        con.write_line("Your level " + std::to_string(c.level) + " tech op gets a " + std::to_string(c.tech_op_bonus) +
                       " skill point bonus.");
    con.write_line("You now have " + std::to_string(c.skill_points) + " skill points.");
    con.write_line();
    con.write_line("You can buy more skills now.");
    con.write_line();
    con.write_line("You do not have to spend all your points.");
    con.write_line();
    pause_for_enter(s, "Press \"Enter\" to continue...");
    con.clear_screen();
}

void run_level_up_loop(Session& s) {
    SkillMenuState& menu = s.skill_menu;
    clear_skill_group_selection(s);
    menu.purchase_done = !choose_first_skill_group(s);
    while (!menu.purchase_done && s.character.skill_points >= 1) level_up_purchase_turn(s);
}

// Where the k-th of n skills of the summary goes: two columns up to 40 skills, three up to 60; beyond that
// the entries run on without placement.
void place_summary_entry(Console& con, int k, int n) {
    if (n > 60) {
        con.write("  ");
    } else if (k <= summary_rows) {
        con.move_to(1, k);
    } else if (n <= 40) {
        con.move_to(41, k - summary_rows);
    } else if (k <= 2 * summary_rows) {
        con.move_to(27, k - summary_rows);
    } else {
        con.move_to(54, k - 2 * summary_rows);
    }
}

// The skills owned after the purchases; true when the user accepts them.
bool approve_level_up(Session& s) {
    const Character& c = s.character;
    Console& con = s.console;
    int n = 0;
    for (SkillId id = 1; id <= skill::Last; ++id) n += c.skill_rank[id] > 0 ? 1 : 0;
    for (;;) {
        con.clear_screen();
        int k = 0;
        for (SkillId id = 1; id <= skill::Last; ++id) {
            if (c.skill_rank[id] <= 0) continue;
            place_summary_entry(con, ++k, n);
            con.write(bought_skill_entry(s, id));
        }
        con.move_to(1, prompt_row);
        if (std::optional<bool> yes = read_yes_no(s, "Okay? (Y/N) ")) return *yes;
    }
}

}  // namespace

void level_up_purchase_turn(Session& s) {
    s.character.initial_purchase = false;
    plan_skill_columns(s);
    run_purchase_turn(s, draw_level_up_list, buy_level_up_rank);
}

void buy_level_up_skills(Session& s) {
    Character& c = s.character;
    // A robot hero spent its levels on its body; supporting cast, robots too, buy from a hundred points.
    if (c.is_robot() && !c.supporting_cast) return;
    s.console.clear_screen();
    c.broad_skill_limit = 0;  // no broad-skill limit from here on
    if (!c.supporting_cast) c.saved_skill_points = c.skill_points;
    const LevelUpCheckpoint checkpoint = LevelUpCheckpoint::take(c);
    for (;;) {
        checkpoint.restore(c);
        if (c.supporting_cast) {
            c.skill_points = supporting_cast_points;
        } else {
            c.skill_points = static_cast<i16>(c.saved_skill_points + c.tech_op_bonus);
            c.skill_rank = c.skill_rank_at_creation;
            if (c.skill_points < 1 || c.fresh_start) return;
            announce_points(s);
        }
        run_level_up_loop(s);
        if (approve_level_up(s)) return;
        s.console.clear_screen();
    }
}
