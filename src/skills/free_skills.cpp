// Free skills of the species or class, and the psionic specialties of a psionic mutation.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "shell/session.h"
#include "skills/initial_purchase.h"
#include "skills/skill_availability.h"

namespace {

using namespace skill;

constexpr int sale_price = 3;
// The review shows every owned skill, but only the first ten in catalogue order get a number for
// sale.
constexpr std::size_t sale_list_size = 10;
// Well above the 50 at which buy_package_skill stops and the 100 from which open_to_buy treats an
// unowned skill as closed.
constexpr std::uint8_t forbidden = 200;
constexpr int mutation_rank = 3;
constexpr int prompt_row = 24;

// The rank defaults to 1, so {Athletics} means rank 1, while {Swim, 3} gives rank 3.
struct FreeSkill {
    SkillId skill;
    int rank = 1;
};

// The free skills of a species as the game lists them; Human and Elf have a choice made in code.
std::vector<FreeSkill> species_free_skills(Species species) {
    switch (species) {
        case Species::Kinori:
        case Species::Sasquatch:
        case Species::Weren:
            return {{Athletics}, {Unarmed_Attack}, {Stamina}, {Knowledge}, {Awareness}, {Interaction}};
        case Species::Mothman:
            return {{Athletics}, {Acrobatics}, {Stamina}, {Knowledge}, {Awareness}, {Interaction}};
        case Species::Sandman:
            return {{Athletics}, {Vehicle_Operation}, {Stamina}, {Computer_Science}, {Knowledge}, {Awareness}};
        case Species::Grey:
        case Species::Fraal:
            return {{Vehicle_Operation}, {Knowledge}, {Awareness}, {Resolve}, {Interaction}, {Telepathy}};
        case Species::Mechalus:
            return {{Athletics}, {Vehicle_Operation}, {Stamina}, {Knowledge}, {Computer_Science}, {Awareness}};
        case Species::Sesheyan:
            return {{Melee_Weapons}, {Acrobatics}, {Stamina}, {Knowledge}, {Awareness}, {Interaction}};
        case Species::Tsa:
            return {{Athletics}, {Manipulation}, {Stamina}, {Knowledge}, {Awareness}, {Interaction}};
        case Species::Bhruu:
            return {{Unarmed_Attack}, {Movement}, {Stamina}, {Knowledge}, {Awareness}, {Interaction}};
        case Species::Edanweir:
            return {{Athletics}, {Movement}, {Resolve}, {Interaction}, {Knowledge}, {Awareness}};
        case Species::Riglia:
            return {{Acrobatics}, {Stamina}, {Awareness}, {ESP}, {Psychoportation}, {Telepathy}};
        case Species::Deepfallen:
            return {{Movement}, {Swim, 3}, {Stamina}, {Knowledge}, {Awareness}, {Interaction}, {Telepathy}};
        case Species::Xereen:
            return {{Unarmed_Attack}, {Acrobatics}, {Movement}, {Stamina}, {Awareness}, {Resolve}, {Swim, 3}};
        case Species::Robot:
            return {{Computer_Science}, {Armor_Operation}, {Stamina}, {Knowledge}, {System_Operation}};
        case Species::Dwarf:
            return {{Athletics}, {Stamina}, {Knowledge}, {Awareness}, {Resolve}, {Interaction}};
        case Species::Gnome:
            return {{Athletics}, {Stamina}, {Manipulation}, {Knowledge}, {Awareness}, {Interaction}};
        case Species::Halfling:
            return {{Stamina}, {Stealth}, {Knowledge}, {Awareness}, {Resolve}, {Interaction}};
        case Species::HalfElf:
            return {{Athletics}, {Stealth}, {Stamina}, {Knowledge}, {Awareness}, {Interaction}};
        case Species::HalfOrc:
            return {{Unarmed_Attack}, {Stamina}, {Survival}, {Resolve}, {Melee_Weapons}, {Movement}};
        case Species::Rakon:
            return {{Stamina}, {Knowledge}, {Vehicle_Operation}, {Creativity}, {Culture}};
        // Species without a list get nothing. Human and Elf do not come this far, because
        // give_species_skills returns before the lookup.
        default: return {};
    }
}

SkillId elf_weapon_choice(Session& s) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line("Free for your elf...");
        con.write_line();
        con.write_line("1. Melee Weapons");
        con.write_line("2. Primitive ranged weapons");
        con.write_line();
        con.write("Your choice:  ");
        if (Offer* o = offer(s)) o->add_range(1, 2);
        if (!read_choice(s)) continue;
        if (s.dialogue.choice == 1) return Melee_Weapons;
        if (s.dialogue.choice == 2) return Ranged_Weapons_Prim;
    }
}

// Takes one of three sources: the campaign slot of a home-made species, the choices coded here for
// Human and Elf, or the fixed list. The ranks are set directly, so no points are spent and no
// broad skill is counted.
void give_species_skills(Session& s) {
    Character& c = s.character;
    // The rank is assigned, not added, so giving a skill twice leaves it at the given rank.
    auto give = [&c](SkillId id, int rank = 1) { c.skill_rank[id] = static_cast<i16>(rank); };
    // Slot 0 means the species is not home-made. Otherwise the slot's list replaces the built-in
    // skills entirely, and an ordinal that matches no broad skill is passed over.
    if (c.home_made_slot != 0) {
        for (std::uint8_t ordinal : s.campaign.slot(c.home_made_slot).free_broad_skills)
            if (const SkillId id = s.skills.broad_skill_by_ordinal(ordinal); id != None) give(id);
        return;
    }
    switch (c.species) {
        case Species::Human: {
            // A career Human gets Animal_Handling at progress level 3 and Vehicle_Operation at
            // level 4; a Wyrmhold Human gets Animal_Handling at any level.
            const bool animals = c.fantasy_race || s.campaign.progress_level < 4;
            for (SkillId id : {Athletics, animals ? Animal_Handling : Vehicle_Operation, Stamina, Knowledge, Awareness,
                               Interaction})
                give(id);
            return;
        }
        case Species::Elf:
            give(Athletics);
            give(elf_weapon_choice(s));
            for (SkillId id : {Stealth, Knowledge, Awareness, Interaction}) give(id);
            return;
        case Species::Robot:
            if (c.supporting_cast) return;  // a robot's free skills are for heroes
            break;
        default: break;
    }
    for (const FreeSkill& free : species_free_skills(c.species)) give(free.skill, free.rank);
}

// The review of the free skills; false when the user wants to sell one. Fills the sale list.
std::vector<SkillId> review_free_skills(Session& s) {
    Console& con = s.console;
    con.clear_screen();
    con.write_line("This " + s.character.species_name + " character gets free skills...");
    con.write_line();
    std::vector<SkillId> owned;
    // Lists everything with a rank above 0, so the class art set by grant_free_skills can be sold
    // like a species skill. It also means the ranks have to be cleared before the grant, or older
    // purchases would appear as free.
    for (SkillId id = 1; id <= Last; ++id) {
        if (s.character.skill_rank[id] <= 0) continue;
        con.write_line(s.skills.skill_name(id));
        if (owned.size() < sale_list_size) owned.push_back(id);
    }
    return owned;
}

}  // namespace

void grant_free_skills(Session& s) {
    Character& c = s.character;
    Console& con = s.console;
    if (c.fantasy_class == FantasyClass::Wizard) c.skill_rank[Arcane_Magic_FX] = 1;
    if (c.fantasy_class == FantasyClass::Cleric) c.skill_rank[Faith_FX] = 1;
    give_species_skills(s);

    for (;;) {
        const std::vector<SkillId> sale_list = review_free_skills(s);
        if (sale_list.empty()) return;
        con.write_line();
        const std::optional<bool> okay = read_yes_no(s, "Okay? (Y/N) ");
        if (!okay) continue;
        if (*okay) return;

        con.clear_screen();
        con.write_line("You have " + std::to_string(c.skill_points) + " skill points.");
        con.write_line();
        con.write_line("Sell which skill (3 points each)?");
        con.write_line();
        for (std::size_t n = 1; n <= sale_list.size(); ++n)
            con.write_line(std::to_string(n) + ". " + std::string(s.skills.skill_name(sale_list[n - 1])));
        con.write_line();
        con.write_line("0. Done");
        con.write_line();
        con.write("Your choice: ");
        if (Offer* o = offer(s)) {
            o->add_range(1, static_cast<int>(sale_list.size()));
            o->way_out = 0;
            o->way_out_odds = 2;
        }
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0) return;
        if (choice >= 1 && choice <= static_cast<int>(sale_list.size())) {
            // Whatever the rank, a sold skill brings 3 points (a Deepfallen's Swim at rank 3 too).
            c.skill_rank[sale_list[choice - 1]] = 0;
            c.skill_points = static_cast<i16>(c.skill_points + sale_price);
        }
    }
}

void choose_psionic_mutation_skills(Session& s, int count) {
    Character& c = s.character;
    Console& con = s.console;
    std::vector<SkillId> rows;  // every specialty of the five disciplines, in catalogue order
    for (SkillId id = 1; id <= Last; ++id)
        if (psionic_discipline_index(s.skills[id].parent)) rows.push_back(id);
    std::vector<SkillId> picked;
    // Each pick takes a row of its own, so there can be no more picks than rows.
    count = std::min(count, static_cast<int>(rows.size()));

    for (;;) {
        for (SkillId id : picked) c.skill_rank[id] = 0;
        picked.clear();
        c.psionic_mutation_skills = {};
        std::vector<bool> offered(rows.size() + 1, true);

        for (int k = 1; k <= count; ++k) {
            for (;;) {
                con.clear_screen();
                con.write("Choose psionic mutation");
                if (count > 1) con.write(" #" + std::to_string(k));
                con.write(": ");
                for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
                    if (!offered[n]) continue;
                    if (n <= 15) con.move_to(1, n + 2);
                    else if (n <= 30) con.move_to(27, n - 13);
                    else con.move_to(54, n - 28);
                    con.write(menu_entry(n, s.skills.skill_name(rows[n - 1])));
                }
                write_at(con, 1, prompt_row, std::to_string(count - k + 1) + " more.  Enter your choice...");
                if (Offer* o = offer(s))
                    for (int n = 1; n <= static_cast<int>(rows.size()); ++n)
                        if (offered[n]) o->entries.push_back(n);
                if (!read_choice(s)) continue;
                const int n = s.dialogue.choice;
                if (n < 1 || n > static_cast<int>(rows.size()) || !offered[n]) continue;
                offered[n] = false;
                c.skill_rank[rows[n - 1]] = mutation_rank;
                picked.push_back(rows[n - 1]);
                break;
            }
        }

        std::optional<bool> yes;
        do {
            con.clear_screen();
            std::size_t remembered = 0;
            for (SkillId id : rows) {
                if (c.skill_rank[id] != mutation_rank) continue;
                con.write_line(s.skills.skill_name(id));
                if (remembered < c.psionic_mutation_skills.size()) c.psionic_mutation_skills[remembered++] = id;
            }
            con.write_line();
            yes = read_yes_no(s, "Is this what you want for your psionic mutant? (Y/N) ");
        } while (!yes);
        if (*yes) break;
    }
    for (SkillId id : c.psionic_mutation_skills)
        if (id != None) c.skill_cost[id] = forbidden;
    con.write_line();
    con.clear_screen();
}
