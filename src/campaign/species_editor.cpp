#include "campaign/species_editor.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shell/session.h"

namespace {

constexpr std::size_t race_name_length = 20;
constexpr std::size_t description_line_length = 80;
constexpr int free_skill_count = 6;

// What the editor shows for a value that has no name: a damaged campaign file can bring in any byte.
constexpr std::string_view unnamed_value = "?";

// The editor's own names of the abilities, in Ability order.
constexpr std::array<std::string_view, ability_count> ability_names{
    "Strength", "Dexterity", "Constitution", "Intelligence", "Willpower", "Personality",
};
constexpr int first_ability_choice = 3;  // editor choices 3..8

// The two ranges do not overlap: a minimum is at most 9 and a maximum at least 11. That is why the
// editor never has to compare the two entries with each other.
constexpr std::uint8_t lowest_minimum = 4, highest_minimum = 9;
constexpr std::uint8_t lowest_maximum = 11, highest_maximum = 16;

// Mutants, cybergear and psionics: three values each, chosen in a sub-menu unless the campaign rules them out.
struct ThreeWayField {
    // Pointers to members let one table row name both the race's field and the policy that governs
    // it, so one display function and one sub-menu serve all three fields.
    std::uint8_t HomeMadeSpecies::*field;
    std::uint8_t CampaignSettings::*policy;  ///< policy 1 closes the field: the editor shows "--"
    std::array<std::string_view, 3> shown;   ///< on the editor screen, by value
    std::array<std::string_view, 3> menu;    ///< the sub-menu's lines
};

// The order is part of the behaviour: row 0 answers to editor choice 9 and row 2 to choice 11, and
// psionics_field must stay the index of the psionics row.
constexpr std::array<ThreeWayField, 3> three_way_fields{{
    {&HomeMadeSpecies::mutants, &CampaignSettings::mutants_policy,
     {"No mutants", "May be mutants", "All are mutants"},
     {"1. No mutants", "2. May be mutants", "3. All are mutants"}},
    {&HomeMadeSpecies::cybergear, &CampaignSettings::cybergear_policy,
     {"No cybergear", "May use cybergear", "Cybergear like a Mechalus"},
     {"1. Cannot use cybergear", "2. Can use cybergear", "3. Cybergear like a Mechalus"}},
    {&HomeMadeSpecies::psionics, &CampaignSettings::psionics_policy,
     {"No psionics", "A few are psionic", "Most are psionic"},
     {"1. No psionics", "2. A few are psionic", "3. Most are psionic"}},
}};
constexpr int first_three_way_choice = 9;  // editor choices 9..11
constexpr std::size_t psionics_field = 2;
constexpr std::uint8_t most_are_psionic = 2;

constexpr int fly_choice = 12;
constexpr int free_skills_choice = 13;

constexpr std::array psionic_disciplines{
    skill::Biokinesis, skill::ESP, skill::Psychoportation, skill::Telekinesis, skill::Telepathy,
};

// Broad skills a race cannot know before its campaign reaches an era; the conditions add up.
struct EraClosure {
    // The first progress level at which the skills are offered; below it they are struck from the
    // menu.
    ProgressLevel opens_at;
    std::span<const SkillId> skills;
};
constexpr std::array before_bronze_age{
    skill::Tactics, skill::Armor_Operation, skill::Vehicle_Operation, skill::Law, skill::Navigation,
    skill::Street_Smart,
};
constexpr std::array before_age_of_reason{skill::Business, skill::Administration};
constexpr std::array before_industrial_age{
    skill::Medical_Science, skill::Life_Science,  skill::Physical_Science, skill::Heavy_Weapons,
    skill::Ranged_Weapons_Modern, skill::Demolitions, skill::Security, skill::Technical_Science,
};
constexpr std::array before_information_age{skill::Computer_Science, skill::System_Operation};
// At progress level 3 the rows for 4 and 5 apply and close ten skills; from level 5 on no row
// applies.
constexpr std::array<EraClosure, 4> era_closures{{
    {1, before_bronze_age},
    {3, before_age_of_reason},
    {4, before_industrial_age},
    {5, before_information_age},
}};

bool valid_slot(int slot) { return slot >= 1 && slot <= home_made_species_slots; }

// Writes a row of a fixed screen at its place; nothing runs past the right edge into the next row.
void put_row(Console& con, int column, int row, std::string_view text) {
    // Columns count from 1, so text at column 1 may fill the whole width and text at column 30
    // loses 29 places. The column must not lie beyond the right edge by more than one, or the
    // length turns negative and wraps to a huge size that cuts nothing.
    write_at(con, column, row, text.substr(0, static_cast<std::size_t>(screen_columns - column + 1)));
}

std::string_view three_way_text(const CampaignSettings& campaign, const HomeMadeSpecies& race,
                                const ThreeWayField& f) {
    // A closed field hides the stored value but does not change it, so the value shows again if
    // the policy opens.
    if (campaign.*f.policy == policy::none) return "--";
    const std::uint8_t value = race.*f.field;
    return value < f.shown.size() ? f.shown[value] : unnamed_value;
}

std::string_view free_skill_name(const Session& s, std::uint8_t ordinal) {
    // Ordinal 0 and ordinals past the last free skill are answered here and never reach the skill
    // table.
    if (ordinal < 1 || ordinal > last_free_skill_ordinal) return unnamed_value;
    return s.skills.skill_name(s.skills.broad_skill_by_ordinal(ordinal));
}

bool is_psionic_discipline(const Session& s, int ordinal) {
    for (SkillId discipline : psionic_disciplines)
        if (s.skills.broad_ordinal(discipline) == ordinal) return true;
    return false;
}

void write_editor_screen(Session& s, const HomeMadeSpecies& race) {
    Console& con = s.console;
    put_row(con, 1, 1, " 1. Name: " + race.name);
    put_row(con, 1, 2, " 2. " + race.description[0]);
    put_row(con, 1, 3, "      " + race.description[1]);
    put_row(con, 1, 4, "      " + race.description[2]);
    put_row(con, 1, 5, "      " + race.description[3]);
    for (int a = 0; a < ability_count; ++a)
        put_row(con, 1, 6 + a,
                menu_entry(first_ability_choice + a, ability_names[a]) + " " + std::to_string(race.ability_min[a]) +
                    " to " + std::to_string(race.ability_max[a]));
    for (std::size_t f = 0; f < three_way_fields.size(); ++f) {
        const int choice = first_three_way_choice + static_cast<int>(f);
        put_row(con, 1, 13 + static_cast<int>(f),
                menu_entry(choice, three_way_text(s.campaign, race, three_way_fields[f])));
    }
    put_row(con, 1, 16, std::string("12. Fly? ") + (race.can_fly ? "Yes" : "No"));
    put_row(con, 1, 17, "13. Free broad skills:");
    // The first three skills go in column 30 and the other three in column 55, both on rows 17 to
    // 19; k = 4 lands in column 55, row 18.
    for (int k = 0; k < free_skill_count; ++k)
        put_row(con, k < 3 ? 30 : 55, 17 + k % 3, free_skill_name(s, race.free_broad_skills[k]));
    put_row(con, 1, 21, "Enter your choice, \"0\" when done, \"DROP\" removes race: ");
}

void enter_description(Session& s, HomeMadeSpecies& race) {
    Console& con = s.console;
    con.clear_screen();
    con.write_line("Describe the " + race.name + ".");
    con.write_line("  Use up to 4 lines of up to 75 characters.");
    con.write_line();
    // An empty line ends the entry; the lines after it keep their text.
    for (std::string& line : race.description) {
        if (Offer* o = offer(s)) o->text = TextUse::Empty;
        line = read_text(s, description_line_length);
        if (line.empty()) return;
    }
}

void enter_ability_range(Session& s, HomeMadeSpecies& race, int ability) {
    Console& con = s.console;
    DialogueState& d = s.dialogue;
    for (;;) {
        con.clear_screen();
        con.write_line(std::string(ability_names[ability]) + " for " + race.name + " characters: ");
        con.write("  Minimum (4-9): ");
        if (Offer* o = offer(s)) o->add_range(lowest_minimum, highest_minimum);
        if (!read_choice(s)) return;
        if (d.choice < lowest_minimum || d.choice > highest_minimum) continue;
        race.ability_min[ability] = static_cast<std::uint8_t>(d.choice);
        con.write_line();
        con.write("  Maximum (11-16): ");
        if (Offer* o = offer(s)) o->add_range(lowest_maximum, highest_maximum);
        if (!read_choice(s)) return;  // the new minimum stays
        if (d.choice < lowest_maximum || d.choice > highest_maximum) continue;
        race.ability_max[ability] = static_cast<std::uint8_t>(d.choice);
        return;
    }
}

void choose_three_way(Session& s, HomeMadeSpecies& race, const ThreeWayField& f) {
    Console& con = s.console;
    DialogueState& d = s.dialogue;
    for (;;) {
        con.clear_screen();
        for (std::string_view line : f.menu) con.write_line(line);
        con.write_line();
        con.write("Your choice: ");
        if (Offer* o = offer(s)) o->add_range(0, 3);
        if (!read_choice(s) || d.choice < 0 || d.choice > 3) continue;
        if (d.choice > 0) race.*f.field = static_cast<std::uint8_t>(d.choice - 1);
        return;
    }
}

// A race that is not mostly psionic cannot keep a psionic discipline among its free skills.
void check_psionic_free_skills(Session& s, int slot) {
    const HomeMadeSpecies& race = s.campaign.slot(slot);
    // At the highest psionics value disciplines are allowed, so there is nothing to check. Below
    // it the skill menu no longer offers them, which means the new picks cannot trigger this check
    // again.
    if (race.psionics >= most_are_psionic) return;
    for (std::uint8_t ordinal : race.free_broad_skills) {
        if (is_psionic_discipline(s, ordinal)) {
            choose_free_broad_skills(s, slot);
            // One run of the menu replaces all six skills, including the array this loop is
            // walking, so the loop must stop here.
            return;
        }
    }
}

// The drop keyword belongs to the editor: it is switched off however the editor is left.
struct DropKeywordScope {
    explicit DropKeywordScope(DialogueState& d, int slot) : dialogue(d) {
        dialogue.editing_slot = slot;
        dialogue.drop_keyword_enabled = true;
    }
    // Runs on every way out of the editor, including an early return from its loop, so no later
    // prompt is left with the keyword switched on or a slot marked as being edited.
    ~DropKeywordScope() {
        dialogue.drop_keyword_enabled = false;
        dialogue.editing_slot = 0;
    }
    // A copy would switch the keyword off when it was destroyed, while the editor was still open.
    DropKeywordScope(const DropKeywordScope&) = delete;
    DropKeywordScope& operator=(const DropKeywordScope&) = delete;
    DialogueState& dialogue;
};

using OrdinalSet = std::array<bool, last_free_skill_ordinal + 1>;  ///< indexed by ordinal 1..47

OrdinalSet offered_free_skills(const Session& s, const HomeMadeSpecies& race) {
    // Index 0 stays false, since ordinals start at 1.
    OrdinalSet offered{};
    for (int o = 1; o <= last_free_skill_ordinal; ++o) offered[o] = true;
    // Disciplines need both a campaign that has psionics and a race at value 2; a race at 1 loses
    // all five even under the commonplace policy.
    if (s.campaign.psionics_policy == policy::no_psionics || race.psionics < most_are_psionic)
        for (SkillId discipline : psionic_disciplines) offered[s.skills.broad_ordinal(discipline)] = false;
    // Even at progress level 0 with the disciplines closed, at most 18 + 5 = 23 of the 47 skills
    // are struck out. At least 24 remain, so six different picks can always be made.
    for (const EraClosure& closure : era_closures)
        if (s.campaign.progress_level < closure.opens_at)
            for (SkillId id : closure.skills) offered[s.skills.broad_ordinal(id)] = false;
    return offered;
}

// Three columns: ordinals 1..17, 18..34 and 35..47, each starting on row 3.
void place_free_skill(Console& con, int ordinal) {
    // Ordinal 17 goes to row 19, 18 to row 3 of the second column, 35 to row 3 of the third and 47
    // to row 15. Row 24 stays free for the prompt.
    if (ordinal <= 17) con.move_to(1, ordinal + 2);
    else if (ordinal <= 34) con.move_to(27, ordinal - 15);
    else con.move_to(54, ordinal - 32);
}

// Pick k (1..6): returns an ordinal that is offered and not yet chosen, and marks it chosen.
int pick_free_skill(Session& s, const OrdinalSet& offered, OrdinalSet& chosen, int k) {
    Console& con = s.console;
    DialogueState& d = s.dialogue;
    for (;;) {
        con.clear_screen();
        con.write("Choose six basic skills free:");
        for (int o = 1; o <= last_free_skill_ordinal; ++o) {
            if (!offered[o] || chosen[o]) continue;
            place_free_skill(con, o);
            con.write(menu_entry(o, s.skills.skill_name(s.skills.broad_skill_by_ordinal(o))));
        }
        write_at(con, 1, 24, std::to_string(free_skill_count + 1 - k) + " more.  Enter your choice...");
        if (Offer* o = offer(s))
            for (int n = 1; n <= last_free_skill_ordinal; ++n)
                if (offered[n] && !chosen[n]) o->entries.push_back(n);
        if (!read_choice(s) || d.choice < 1 || d.choice > last_free_skill_ordinal) continue;
        if (!offered[d.choice] || chosen[d.choice]) continue;
        chosen[d.choice] = true;
        return d.choice;
    }
}

bool confirm_free_skills(Session& s, const HomeMadeSpecies& race) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        for (std::uint8_t ordinal : race.free_broad_skills) con.write_line(free_skill_name(s, ordinal));
        con.write_line();
        // Without a clear yes or no the list is drawn and the question put again.
        if (std::optional<bool> yes =
                read_yes_no(s, "Are these the free skills you want for your " + race.name + "? (Y/N) ")) {
            if (!*yes) return false;
            con.write_line();
            con.clear_screen();
            return true;
        }
    }
}

}  // namespace

void edit_home_made_species(Session& s, int slot) {
    if (!valid_slot(slot)) return;
    DropKeywordScope drop_keyword(s.dialogue, slot);
    Console& con = s.console;
    HomeMadeSpecies& race = s.campaign.slot(slot);
    for (;;) {
        con.clear_screen();
        // A race is named before its fields are shown; an emptied name starts the slot afresh.
        if (race.name.empty()) {
            reset_home_made_species(s.campaign, slot);
            con.write("Name your new race: ");
            race.name = read_text(s, race_name_length);
            continue;
        }
        write_editor_screen(s, race);
        if (Offer* o = offer(s)) o->way_out = 0;
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0) return;  // also the drop keyword, which has already emptied the slot
        if (choice == 1) {
            con.clear_screen();
            con.write("Enter New Name: ");
            race.name = read_text(s, race_name_length);
        } else if (choice == 2) {
            enter_description(s, race);
        } else if (choice >= first_ability_choice && choice < first_ability_choice + ability_count) {
            enter_ability_range(s, race, choice - first_ability_choice);
        } else if (choice >= first_three_way_choice &&
                   choice < first_three_way_choice + static_cast<int>(three_way_fields.size())) {
            const std::size_t f = static_cast<std::size_t>(choice - first_three_way_choice);
            if (s.campaign.*three_way_fields[f].policy == policy::none) continue;
            choose_three_way(s, race, three_way_fields[f]);
            if (f == psionics_field) check_psionic_free_skills(s, slot);
        } else if (choice == fly_choice) {
            race.can_fly = !race.can_fly;
        } else if (choice == free_skills_choice) {
            choose_free_broad_skills(s, slot);
        }
    }
}

void choose_free_broad_skills(Session& s, int slot) {
    if (!valid_slot(slot)) return;
    HomeMadeSpecies& race = s.campaign.slot(slot);
    for (;;) {
        // Taken afresh at every start: a drop during the picks has reset the race's psionics.
        const OrdinalSet offered = offered_free_skills(s, race);
        // Covers one round of six picks; after a refused confirmation the next round starts with
        // nothing taken.
        OrdinalSet chosen{};
        for (int k = 1; k <= free_skill_count; ++k)
            race.free_broad_skills[k - 1] = static_cast<std::uint8_t>(pick_free_skill(s, offered, chosen, k));
        if (confirm_free_skills(s, race)) return;
    }
}
