#include "foundation/species_choice.h"

#include <string>

#include "rules/species_tables.h"
#include "shell/session.h"
#include "shell/text_cut.h"

namespace {

// Campaign option values the species menus test.
constexpr std::uint8_t no_cybergear = 1, standard_cybergear = 3;
constexpr std::uint8_t no_psionics = 1;

// Limits home-made names and names with a nation added; take_species stores catalogue names uncut.
constexpr std::size_t species_name_length = 20;
// Home-made species are numbered after the thirteen standard entries, and after the seven Wyrmhold races.
constexpr int standard_home_made_base = 13, fantasy_home_made_base = 7;
constexpr int home_made_column = 41;
constexpr std::uint8_t thuldan_strength_constitution_max = 15;

bool is_nyxhollow(const Session& s) { return s.campaign.campaign_kind == CampaignKind::Nyxhollow; }
bool is_individual(const Session& s) { return s.campaign.campaign_kind == CampaignKind::Individual; }

// The catalogue the species menu lists: the Nyxhollow species replace the standard ones in a Nyxhollow campaign.
std::span<const SpeciesRow> species_catalogue(const Session& s) {
    if (is_nyxhollow(s)) return nyxhollow_species;
    return standard_species;
}

// Used both to draw the menu and to check the answer, since a hidden entry's number can still be
// typed. The progress level test comes first and so binds both catalogues.
bool species_offered(const Session& s, const SpeciesRow& row) {
    const CampaignSettings& campaign = s.campaign;
    if (campaign.progress_level < row.from) return false;
    // The Nyxhollow catalogue knows no other restriction.
    if (is_nyxhollow(s)) return true;
    switch (row.species) {
    // A supporting cast robot needs only the row's own progress level; a hero also has to wait for
    // Gravity_Age.
    case Species::Robot: return s.character.supporting_cast || campaign.progress_level >= era::Gravity_Age;
    case Species::Mechalus: return campaign.cybergear_policy != no_cybergear;
    case Species::Fraal:
    case Species::Deepfallen: return campaign.psionics_policy != no_psionics;
    case Species::Riglia: return campaign.mindwalkers_exist;
    default: return true;
    }
}

// A robot's maxima come from s.run.robot_ability_max instead of its row, so set_robot_row has to
// run before a robot is taken.
void take_species(Session& s, const SpeciesRow& row) {
    Character& c = s.character;
    c.species_name = std::string(row.name);
    c.species = row.species;
    c.ability_max = row.species == Species::Robot ? s.run.robot_ability_max : row.maxima;
}

// An empty name marks a free slot. Slots count from 1, unlike the catalogue rows, which are
// indexed from 0.
bool slot_in_use(const Session& s, int slot) { return !s.campaign.slot(slot).name.empty(); }

// The choice just read, if it is a number in first..last.
bool chose_within(const Session& s, int first, int last) {
    return s.dialogue.choice_valid && s.dialogue.choice >= first && s.dialogue.choice <= last;
}

// A catalogue keyword clears the switch that let read_choice accept it.
bool catalogue_keyword_typed(const Session& s, bool keywords_accepted) {
    // The first operand is the switch's value from before the read. Without it, a menu entered
    // with the switch already off would take every answer for a keyword.
    return keywords_accepted && !s.dialogue.catalogue_keywords_enabled;
}

// If robot_maxima has no row for the progress level it gives null, and the previous maxima stay in
// place.
void set_robot_row(Session& s) {
    if (const AbilityScores* maxima = robot_maxima(s.campaign.progress_level)) s.run.robot_ability_max = *maxima;
}

}  // namespace

void choose_species(Session& s) {
    set_robot_row(s);
    Console& con = s.console;
    const std::span<const SpeciesRow> catalogue = species_catalogue(s);
    const bool keywords_accepted = s.dialogue.catalogue_keywords_enabled;
    for (;;) {
        con.clear_screen();
        if (s.character.fantasy_race) {
            choose_fantasy_race(s);
            return;
        }
        if (is_individual(s)) {
            write_at(con, 1, 23, "Type WH for Wyrmhold races & classes");
        }
        write_at(con, 1, 1, "Choose your species");
        if (!is_nyxhollow(s)) con.write(" (pp. 21-30 or other sources)");
        con.write_line(":");
        con.write_line();
        for (int k = 1; k <= static_cast<int>(catalogue.size()); ++k) {
            if (!species_offered(s, catalogue[k - 1])) continue;
            write_at(con, 1, k + 2, menu_entry(k, catalogue[k - 1].name));
        }
        for (int g = 1; g <= home_made_species_slots; ++g) {
            if (!slot_in_use(s, g)) continue;
            write_at(con, home_made_column, g + 2, menu_entry(g + standard_home_made_base, s.campaign.slot(g).name));
        }
        if (is_individual(s)) {
            write_at(con, 1, 19, "Type \"WH\" for WYRM races");
        }
        write_at(con, 1, 21, "Enter your choice: ");
        if (Offer* o = offer(s)) {
            for (int k = 1; k <= static_cast<int>(catalogue.size()); ++k)
                if (species_offered(s, catalogue[k - 1])) o->entries.push_back(k);
            for (int g = 1; g <= home_made_species_slots; ++g)
                if (slot_in_use(s, g)) o->entries.push_back(g + standard_home_made_base);
            if (is_individual(s) && keywords_accepted) o->keyword = "WH";
        }
        read_choice(s);
        if (catalogue_keyword_typed(s, keywords_accepted)) return;  // the other catalogue was asked for
        if (!chose_within(s, 1, standard_home_made_base + home_made_species_slots)) continue;

        const int choice = s.dialogue.choice;
        if (choice <= standard_home_made_base) {
            // Numbers 7..13 name no Nyxhollow species.
            if (choice > static_cast<int>(catalogue.size()) || !species_offered(s, catalogue[choice - 1])) continue;
            take_species(s, catalogue[choice - 1]);
        } else {
            const int slot = choice - standard_home_made_base;
            if (!slot_in_use(s, slot)) continue;
            s.character.home_made_slot = static_cast<u8>(slot);
            apply_home_made_species(s, slot);
        }
        if (s.character.species == Species::Human && s.campaign.campaign_kind == CampaignKind::Orrenvast)
            choose_nation(s);
        return;
    }
}

void choose_fantasy_race(Session& s) {
    Console& con = s.console;
    const bool keywords_accepted = s.dialogue.catalogue_keywords_enabled;
    for (;;) {
        con.clear_screen();
        write_at(con, 1, 23, "Type KO to return to Korvessan races & classes");
        con.move_to(1, 1);
        con.write_line("Choose your species:");
        con.write_line();
        for (int n = 1; n <= static_cast<int>(fantasy_races.size()); ++n)
            con.write_line(menu_entry(n, fantasy_races[n - 1].name));
        // One line per home-made species in use; the numbers of empty slots are skipped.
        for (int g = 1; g <= home_made_species_slots; ++g)
            if (slot_in_use(s, g)) con.write_line(menu_entry(g + fantasy_home_made_base, s.campaign.slot(g).name));
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s)) {
            o->add_range(1, static_cast<int>(fantasy_races.size()));
            for (int g = 1; g <= home_made_species_slots; ++g)
                if (slot_in_use(s, g)) o->entries.push_back(g + fantasy_home_made_base);
        }
        read_choice(s);
        if (catalogue_keyword_typed(s, keywords_accepted)) return;
        if (!chose_within(s, 1, fantasy_home_made_base + home_made_species_slots)) continue;

        const int choice = s.dialogue.choice;
        if (choice <= fantasy_home_made_base) {
            take_species(s, fantasy_races[choice - 1]);
            return;
        }
        const int slot = choice - fantasy_home_made_base;
        if (!slot_in_use(s, slot)) continue;
        s.character.home_made_slot = static_cast<u8>(slot);
        apply_home_made_species(s, slot);
        return;
    }
}

// Changes only the name and maxima. Character.species keeps its value, and the callers record
// home_made_slot themselves.
void apply_home_made_species(Session& s, int slot) {
    const HomeMadeSpecies& race = s.campaign.slot(slot);
    s.character.species_name = cut_utf8(race.name, species_name_length);
    s.character.ability_max = race.ability_max;
}

void choose_nation(Session& s) {
    Console& con = s.console;
    // The cyborg nation exists only under the standard cybergear rule.
    const auto offered = [&s](const NationRow& row) {
        return row.nation != Nation::Nariac || s.campaign.cybergear_policy == standard_cybergear;
    };
    for (;;) {
        con.clear_screen();
        con.write_line("Orrenvast Nation:");
        for (int k = 1; k <= static_cast<int>(nations.size()); ++k) {
            if (!offered(nations[k - 1])) continue;
            write_at(con, 1, k + 2, menu_entry(k, nations[k - 1].name));
            write_at(con, 20, k + 2, nations[k - 1].label);
        }
        write_at(con, 1, 20, "Your choice: ");
        if (Offer* o = offer(s))
            for (int k = 1; k <= static_cast<int>(nations.size()); ++k)
                if (offered(nations[k - 1])) o->entries.push_back(k);
        read_choice(s);
        if (!chose_within(s, 1, static_cast<int>(nations.size())) || !offered(nations[s.dialogue.choice - 1])) continue;

        const NationRow& nation = nations[s.dialogue.choice - 1];
        Character& c = s.character;
        c.nation = nation.nation;
        AbilityScores& max = c.ability_max;
        switch (nation.nation) {
        case Nation::Borealin: ++max[static_cast<int>(Ability::Intelligence)]; break;
        case Nation::Orion: ++max[static_cast<int>(Ability::Personality)]; break;
        case Nation::Thuldan:
            max[static_cast<int>(Ability::Strength)] = thuldan_strength_constitution_max;
            max[static_cast<int>(Ability::Constitution)] = thuldan_strength_constitution_max;
            break;
        default: break;
        }
        c.species_name = cut_utf8(c.species_name + " (" + std::string(nation.name) + ")", species_name_length);
        return;
    }
}
