#include "skills/skill_purchase.h"

#include <string>

#include "sheet/sheet_format.h"
#include "shell/session.h"
#include "shell/short_text.h"
#include "skills/skill_availability.h"
#include "skills/skill_costs.h"

namespace {

constexpr int group_count = 7;
constexpr int first_skill_entry = 8, last_skill_entry = 99;
constexpr int status_row = 24;
constexpr SkillId first_super_power = skill::Body_alteration, last_super_power = skill::Wallcrawling;

int intelligence(const Character& c) { return c.abilities[static_cast<int>(Ability::Intelligence)]; }

// Broad-skill limit by Intelligence under the Player's Handbook: 2..5 -> base, then one more per two points.
int handbook_limit(int intelligence, int base) {
    if (intelligence <= 5) return base;
    if (intelligence >= 16) return base + 6;
    return base + (intelligence - 4) / 2;
}

// Six plus the Intelligence resistance modifier.
int rules_2a_2b_limit(int intelligence) {
    if (intelligence <= 6) return 5;
    if (intelligence <= 10) return 6;
    if (intelligence <= 12) return 7;
    if (intelligence <= 14) return 8;
    if (intelligence <= 16) return 9;
    if (intelligence <= 18) return 10;
    return 11;
}

bool is_super_power(SkillId id) {
    return (id >= first_super_power && id <= last_super_power) || id == skill::Super_power;
}

// Writes the list of the selected group under the group menu and records the menu numbers.
void draw_skill_list(Session& s) {
    const Character& c = s.character;
    start_skill_list(s);
    const SkillRange group = selected_group_skills(s);
    for (SkillId id = group.first; id <= group.last; ++id) {
        if (!skill_listed_in_group(s, id)) continue;
        const bool specialty = s.skills.is_specialty(id);
        if (!specialty && c.skill_rank[id] > 0) {
            write_skill_header(s, id);
            continue;
        }
        const int price = purchase_price(s, id);
        if (price > c.skill_points) continue;
        if (specialty) {
            if (!specialty_buyable(s, id)) continue;
        } else if (c.broad_skills_bought == c.broad_skill_limit || (c.is_robot() && !s.skills[id].robot_usable)) {
            continue;
        }
        if (!write_skill_entry(s, id, price)) break;
    }
}

// What a chooser may answer at the group menu: the groups, the listed skills (each one the character can pay
// for), and 0, which it heads for once few points are left.
void offer_purchase_menu(Session& s) {
    Offer* o = offer(s);
    if (!o) return;
    o->add_range(1, s.campaign.fx_level > 0 ? group_count : group_count - 1);
    o->add_range(first_skill_entry, s.skill_menu.highest_entry);
    o->way_out = 0;
    o->way_out_odds = s.character.skill_points <= 3 ? 2 : 24;
}

}  // namespace

StartingSkillPoints starting_skill_points(const Session& s) {
    const Character& c = s.character;
    const int in = intelligence(c);
    const bool rules_2a_2b = s.campaign.rules_2a_2b;
    StartingSkillPoints result;
    if (c.species == Species::Human && !c.mutant_human && !c.is_robot()) {
        result.points = rules_2a_2b ? 3 * in + 35 : 5 * in;
        result.broad_skill_limit = handbook_limit(in, 3);
    } else {
        result.points = rules_2a_2b ? 3 * in + 30 : 5 * (in - 1);
        result.broad_skill_limit = handbook_limit(in, 2);
    }
    if (rules_2a_2b) result.broad_skill_limit = rules_2a_2b_limit(in);
    if (c.is_robot()) result.broad_skill_limit = 99;
    return result;
}

void plan_skill_columns(Session& s) {
    close_other_fx_types(s);
    const Character& c = s.character;
    // The rows the selected group's list may need: its broad skills and the specialties under those owned.
    int count = 0;
    const SkillRange group = selected_group_skills(s);
    for (SkillId id = group.first; id <= group.last; ++id) {
        const SkillEntry& entry = s.skills[id];
        if (entry.parent == skill::None || c.skill_rank[id] > 0 || c.skill_rank[entry.parent] > 0) ++count;
    }
    SkillMenuState& menu = s.skill_menu;
    if (count <= 36) {
        menu.columns = 2, menu.name_width = 30;
    } else if (count <= 54) {
        menu.columns = 3, menu.name_width = 15;
    } else if (count <= 99) {
        menu.columns = 4, menu.name_width = 9;
    }
}

void show_skill_group_menu(Session& s) {
    Console& con = s.console;
    const Character& c = s.character;
    std::string text;
    auto group = [&](int column, int row, std::string_view name, Ability a) {
        text.assign(name);
        append_number(text, c.abilities[static_cast<int>(a)]);
        text += ')';
        write_at(con, column, row, text);
    };
    write_at(con, 1, 1, "0. DONE");
    group(10, 1, "1. Strength Skills (", Ability::Strength);
    group(10, 2, "2. Dexterity Skills (", Ability::Dexterity);
    group(10, 3, "3. Constitution Skills (", Ability::Constitution);
    group(40, 1, "4. Intelligence Skills (", Ability::Intelligence);
    group(40, 2, "5. Will Skills (", Ability::Will);
    group(40, 3, "6. Personality Skills (", Ability::Personality);
    if (s.campaign.fx_level > 0) write_at(con, 74, 1, "7. FX");
    con.move_to(1, status_row);
    if (!c.supporting_cast) {
        text.clear();
        if (c.broad_skills_bought < c.broad_skill_limit) {
            const int allowed = c.broad_skill_limit - c.broad_skills_bought;
            append_number(text, allowed);
            text += allowed > 1 ? " broad skills, " : " broad skill, ";
        }
        append_number(text, c.skill_points);
        text += " skill points remain.  ";
        con.write(text);
    }
    text.assign("Enter your choice (0-");
    append_number(text, s.skill_menu.highest_entry);
    text += "): ";
    con.write(text);
}

void clear_skill_group_selection(Session& s) { s.skill_menu.selected_group.reset(); }

bool choose_first_skill_group(Session& s) {
    for (;;) {
        s.console.clear_screen();
        s.skill_menu.highest_entry = group_count;
        show_skill_group_menu(s);
        offer_purchase_menu(s);
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice < 0 || choice > group_count || (choice == group_count && s.campaign.fx_level == 0)) continue;
        if (choice == 0) return false;
        select_skill_group(s, static_cast<AbilityGroup>(choice - 1));
        return true;
    }
}

void select_skill_group(Session& s, AbilityGroup group) { s.skill_menu.selected_group = group; }

void write_career_mark(Session& s, SkillId id) { s.console.write(s.character.career_mark[id] ? "*" : " "); }

void start_skill_list(Session& s) {
    s.skill_menu.row = 1;
    s.skill_menu.highest_entry = group_count;
}

void write_skill_header(Session& s, SkillId id) {
    SkillMenuState& menu = s.skill_menu;
    ++menu.row;
    place_menu_entry(s.console, menu.row, menu.columns);
    s.console.write(s.skills.skill_name(id));
}

bool write_skill_entry(Session& s, SkillId id, int price) {
    SkillMenuState& menu = s.skill_menu;
    if (menu.highest_entry == last_skill_entry) return false;  // no menu number left
    if (shown_price_check) shown_price_check(s, id, price);
    const int n = ++menu.highest_entry;
    menu.entry_skill[n] = id;
    ++menu.row;
    place_menu_entry(s.console, menu.row, menu.columns);
    write_career_mark(s, id);
    ShortText entry;
    append_menu_entry(entry, n, s.skills.skill_name(id).substr(0, static_cast<std::size_t>(menu.name_width)));
    if (s.skills.is_specialty(id)) {
        entry += ' ';
        append_number(entry, s.character.skill_rank[id] + 1);
    }
    entry += " [";
    append_number(entry, price);
    entry += ']';
    s.console.write(entry);
    return true;
}

void run_purchase_turn(Session& s, void (*draw_list)(Session&), void (*buy)(Session&, SkillId)) {
    const Character& c = s.character;
    SkillMenuState& menu = s.skill_menu;
    for (;;) {
        s.console.clear_screen();
        if (c.skill_points < 1) {
            menu.purchase_done = true;
            menu.selected_group.reset();
            return;
        }
        draw_list(s);
        show_skill_group_menu(s);
        offer_purchase_menu(s);
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == group_count && s.campaign.fx_level == 0) continue;  // no FX group in this campaign
        if (choice >= 0 && choice <= group_count) {
            menu.selected_group.reset();
            if (choice == 0) menu.purchase_done = true;
            else select_skill_group(s, static_cast<AbilityGroup>(choice - 1));
            return;
        }
        if (choice >= first_skill_entry && choice <= menu.highest_entry) {
            buy(s, menu.entry_skill[choice]);
            return;
        }
    }
}

void buy_one_skill(Session& s) {
    s.character.initial_purchase = true;
    plan_skill_columns(s);
    run_purchase_turn(s, draw_skill_list, [](Session& session, SkillId id) { buy_skill(session, id); });
}

void buy_skill(Session& s, SkillId id) { buy_skill(s, id, purchase_price(s, id)); }

void buy_skill(Session& s, SkillId id, int price) {
    Character& c = s.character;
    c.skill_points = static_cast<i16>(c.skill_points - price);
    if (s.skills.is_specialty(id)) {
        const std::optional<int> discipline = psionic_discipline_index(s.skills[id].parent);
        if (c.skill_rank[id] == 0 && discipline && !is_mindwalker(s) && s.campaign.psionics_policy != policy::psionics_commonplace)
            ++c.psionic_specialties[*discipline];
    } else {
        ++c.broad_skills_bought;
    }
    ++c.skill_rank[id];
    if (id >= skill::Diabolism) c.has_fx_skill = true;
    if (is_super_power(id) && !c.has_super_power) {
        c.has_super_power = true;
        c.discount_skill = id;
        if (price > 0) ++c.skill_points;  // the point back comes out of the price paid
        Console& con = s.console;
        con.clear_screen();
        con.write_line("You will receive a discount of -1 for this");
        con.write_line("  broad skill and its specialties.");
        con.write_line();
        pause_for_enter(s, "Press \"Enter\"...");
        con.clear_screen();
        compute_skill_costs(s);
    }
}

std::string bought_skill_entry(const Session& s, SkillId id) {
    std::string entry = s.character.career_mark[id] ? "*" : " ";
    entry += s.skills.skill_name(id);
    if (s.skills.is_specialty(id)) entry += " " + std::to_string(s.character.skill_rank[id]);
    return entry;
}

void append_skill_annotations(const Session& s, ShortText& line, SkillId id, int score) {
    append_score_triple(line, score);
    if (s.character.career_mark[id]) line += " *";
    if (id != skill::None && id == s.character.discount_skill) line += " (-1 to cost)";
    if (id == skill::Enochian && s.campaign.campaign_kind != CampaignKind::Nyxhollow) line += " (\"Nyxhollow\")";
}
