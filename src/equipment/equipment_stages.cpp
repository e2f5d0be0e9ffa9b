#include "equipment/equipment_stages.h"

#include <span>
#include <string>
#include <vector>

#include "equipment/armour.h"
#include "equipment/equipment_item.h"
#include "equipment/weapons.h"
#include "shell/session.h"
#include "shell/short_text.h"

namespace {

// ---- Menus by technological age, shared by weapons and armour ---------------------------------------------

constexpr int stone_age = 0, age_of_reason = 3, energy_age = 8;
constexpr int first_item_row = 3;

// How the lines below an age's items are laid out; they differ from age to age and between the two stages.
struct AgeNavigation {
    bool blank_first = true;              ///< an empty line before Earlier Age
    std::string_view earlier_trail = {};  ///< blanks written after "Earlier Age"
    bool blank_before_done = true;        ///< an empty line before " 0. DONE"
    bool one_line = false;                ///< Earlier Age, Later Age and DONE on one line, no empty line first
};

struct AgeMenus {
    std::span<const EquipmentItem> catalogue;
    std::array<std::string_view, age_count> titles;
    std::array<AgeNavigation, age_count> navigation;
};

constexpr AgeMenus weapon_menus{
    weapon_catalogue,
    {"Stone Age.  Choose weapon(s): ", "Bronze / Iron Age.  Choose weapon(s): ", "Middle_Ages.  Choose weapon(s): ",
     "Age_of_Reason.  Choose weapon(s): ", "Industrial Age.  Choose weapon(s): ",
     "Information Age.  Choose weapon(s): ", "Fusion Age.  Choose weapon(s): ", "Gravity Age.  Choose weapon(s): ",
     "Energy Age.  Choose weapon(s): "},
    // The Fusion Age has no empty line before DONE; the Gravity Age puts its three entries on one line.
    {{{}, {}, {}, {}, {}, {}, {.blank_before_done = false}, {.earlier_trail = "       ", .one_line = true}, {}}},
};

constexpr AgeMenus armour_menus{
    armour_catalogue,
    {"Stone Age.  Choose armor: ", "Bronze / Iron Age.  Choose armor: ", "Middle_Ages.  Choose armor: ",
     "Age_of_Reason.  Choose armor: ", "Industrial Age.  Choose armor: ", "Information Age.  Choose armor: ",
     "Fusion Age.  Choose armor: ", "Gravity Age.  Choose armor: ", "Energy Age.  Choose armor: "},
    // The Stone Age starts without an empty line; the Gravity Age's Earlier Age carries trailing blanks.
    {{{.blank_first = false}, {}, {}, {}, {}, {}, {}, {.earlier_trail = "       "}, {}}},
};

// Each age's items in menu order, as indices into the catalogue, with the scores they show on the menu; worked
// out once when the stage opens (the character's skills do not change while it runs).
struct AgeMenuItems {
    std::array<std::vector<std::size_t>, age_count> by_age;
    std::vector<int> scores;
};

AgeMenuItems work_out_menus(const Session& s, const AgeMenus& menus) {
    AgeMenuItems items;
    for (int age = 0; age < age_count; ++age) items.by_age[age].resize(items_of_age(menus.catalogue, age));
    for (std::size_t i = 0; i < menus.catalogue.size(); ++i) {
        const EquipmentItem& item = menus.catalogue[i];
        items.by_age[item.age][item.menu_number - 1] = i;
        items.scores.push_back(equipment_skill_score(s.character, s.skills, item.skill_on_menu()));
    }
    return items;
}

// The campaign's own age is the latest a menu can move to.
bool later_age_open(const Session& s, int age) { return age < energy_age && s.campaign.progress_level >= age + 1; }

void draw_age_menu(Session& s, const AgeMenus& menus, const AgeMenuItems& items, std::span<const bool> chosen,
                   int age) {
    Console& con = s.console;
    con.clear_screen();
    con.write_line(menus.titles[age]);
    con.write_line();
    const std::vector<std::size_t>& list = items.by_age[age];
    for (std::size_t n = 0; n < list.size(); ++n) {
        const std::size_t i = list[n];
        const EquipmentItem& item = menus.catalogue[i];
        if (chosen[i + 1])
            con.write_line();  // a chosen item leaves its row empty, so the others keep their numbers
        else
            write_equipment_menu_row(con, first_item_row + static_cast<int>(n), item.name_on_menu(), items.scores[i],
                                     item.detail);
    }

    const int n = static_cast<int>(list.size());
    const AgeNavigation& nav = menus.navigation[age];
    const bool later = later_age_open(s, age);
    const int later_number = age == stone_age ? n + 1 : n + 2;
    if (nav.one_line) {
        con.write(menu_entry(n + 1, "Earlier Age") + std::string(nav.earlier_trail));
        if (later) con.write(menu_entry(later_number, "Later Age"));
        con.write_line("       0. DONE");
    } else {
        if (nav.blank_first) con.write_line();
        if (age != stone_age) con.write_line(menu_entry(n + 1, "Earlier Age") + std::string(nav.earlier_trail));
        if (later) con.write_line(menu_entry(later_number, "Later Age"));
        if (nav.blank_before_done) con.write_line();
        con.write_line(" 0. DONE");
    }
    con.write_line();
    con.write("Enter your choice: ");
}

// Runs the menus from the opening age until the user answers 0. `chosen` is indexed by catalogue number.
void choose_by_age(Session& s, const AgeMenus& menus, std::span<bool> chosen, bool& any_chosen) {
    const AgeMenuItems items = work_out_menus(s, menus);
    int age = s.character.species == Species::Weren ? age_of_reason : s.campaign.progress_level;
    if (age > energy_age) age = energy_age;
    for (;;) {
        draw_age_menu(s, menus, items, chosen, age);
        if (Offer* o = offer(s)) {
            // The items not yet chosen, a step to the next age now and then, and a few items in all.
            const std::vector<std::size_t>& list = items.by_age[age];
            for (std::size_t k = 0; k < list.size(); ++k)
                if (!chosen[list[k] + 1]) o->entries.push_back(static_cast<int>(k) + 1);
            const int n = static_cast<int>(list.size());
            if (age != stone_age) o->entries.push_back(n + 1);
            if (later_age_open(s, age)) o->entries.push_back(age == stone_age ? n + 1 : n + 2);
            o->way_out = 0;
            o->way_out_odds = 3;
        }
        if (!read_choice(s)) continue;
        const int answer = s.dialogue.choice;
        const std::vector<std::size_t>& list = items.by_age[age];
        const int n = static_cast<int>(list.size());
        if (answer == 0) return;
        if (answer >= 1 && answer <= n) {
            chosen[list[answer - 1] + 1] = true;
            any_chosen = true;
        } else if (age != stone_age && answer == n + 1) {
            --age;
        } else if (answer == (age == stone_age ? n + 1 : n + 2) && later_age_open(s, age)) {
            ++age;
        }
    }
}

bool gets_no_weapons(Species species) {
    return species == Species::Riglia || species == Species::Bhruu || species == Species::Xereen;
}

bool gets_no_armour(Species species) { return gets_no_weapons(species) || species == Species::Robot; }

// ---- Gear ---------------------------------------------------------------------------------------------------

constexpr int most_gear = 99;
constexpr int gear_right_column = 41;

const GearCategoryRow& row_of(GearCategory category) { return gear_categories[static_cast<std::size_t>(category)]; }

void place_gear_item(Console& con, const GearCategoryRow& row, int i) {
    if (row.right_column_from != 0 && i >= row.right_column_from)
        con.move_to(gear_right_column, i - row.right_column_from + first_item_row);
    else
        con.move_to(1, i + first_item_row - 1);
}

}  // namespace

bool carries_no_gear(const Session& s) {
    const Species species = s.character.species;
    return species == Species::Riglia || species == Species::Xereen || s.campaign.progress_level == 0;
}

void reset_weapons(Session& s) {
    s.character.weapons.fill(false);
    s.character.weapon_chosen = false;
}

void reset_armour(Session& s) {
    s.character.armour.fill(false);
    s.character.armour_chosen = false;
}

void choose_weapons(Session& s) {
    if (gets_no_weapons(s.character.species)) return;
    reset_weapons(s);
    choose_by_age(s, weapon_menus, s.character.weapons, s.character.weapon_chosen);
}

void choose_armour(Session& s) {
    if (gets_no_armour(s.character.species)) return;
    reset_armour(s);
    choose_by_age(s, armour_menus, s.character.armour, s.character.armour_chosen);
}

GearOffers reset_gear_category(Session& s, GearCategory category) {
    const GearCategoryRow& row = row_of(category);
    auto& counts = s.character.gear_count[static_cast<std::size_t>(category)];
    counts.fill(0);
    GearOffers offered{};
    for (std::size_t i = 1; i <= row.items.size(); ++i) offered[i] = row.items[i - 1].from <= s.campaign.progress_level;
    return offered;
}

void gear_menu(Session& s, GearCategory category) {
    const GearCategoryRow& row = row_of(category);
    auto& counts = s.character.gear_count[static_cast<std::size_t>(category)];
    GearOffers offered = reset_gear_category(s, category);
    const int n = static_cast<int>(row.items.size());
    Console& con = s.console;
    ShortText entry;
    for (;;) {
        con.clear_screen();
        con.write_line(row.menu_title);
        con.write_line();
        for (int i = 1; i <= n; ++i) {
            if (counts[i] == most_gear) offered[i] = false;
            if (!offered[i]) continue;
            place_gear_item(con, row, i);
            entry.clear();
            entry += number_pad(counts[i]);
            append_number(entry, counts[i]);
            entry += "  ";
            append_menu_entry(entry, i, row.items[i - 1].name);
            con.write(entry);
        }
        write_at(con, 1, 24, "     0. DONE");
        write_at(con, gear_right_column, 24, "Enter your choice: ");
        if (Offer* o = offer(s)) {
            for (int i = 1; i <= n; ++i)
                if (offered[i]) o->entries.push_back(i);
            o->way_out = 0;
            o->way_out_odds = 3;
        }
        if (!read_choice(s)) continue;
        const int answer = s.dialogue.choice;
        if (answer == 0) return;
        if (answer >= 1 && answer <= n && offered[answer]) ++counts[answer];
    }
}

void choose_gear(Session& s) {
    for (const GearCategoryRow& row : gear_categories) reset_gear_category(s, row.category);
    if (carries_no_gear(s)) return;
    for (const GearCategoryRow& row : gear_categories) gear_menu(s, row.category);
}
