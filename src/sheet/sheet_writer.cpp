#include "sheet/sheet_writer.h"

#include <array>
#include <string_view>

#include "cyber/cybergear.h"
#include "rules/skill_ids.h"
#include "rules/types.h"
#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "sheet/sheet_values.h"
#include "shell/session.h"
#include "traits/personality_tables.h"

namespace {

bool is_hero(const Character& c) { return !c.supporting_cast; }

// ---- Identity ------------------------------------------------------------------------------------------------

std::string_view or_dashes(std::string_view name) { return name.empty() ? character_traits[0] : name; }

// Diplomats and Adepts name the secondary profession whose prices they pay.
void write_secondary_profession(const Character& c, SheetText& out) {
    if (!has_secondary_professions(c)) return;
    out << "  Secondary:     ";
    std::string_view separator;
    for (std::string_view name : secondary_professions(c)) {
        out << separator << name;
        separator = ", ";
    }
    out << line_end;
}

void write_hero_identity(const Session& s, SheetText& out) {
    const Character& c = s.character;
    const CampaignSettings& campaign = s.campaign;
    const PersonalityNames p = personality_names(c);
    out << "Hero's Name:     " << c.name << line_end;
    out << "Player:          " << c.player_name << line_end;
    out << "Setting:         " << campaign.setting_name << " (Progress Level " << int{campaign.progress_level} << ")"
        << line_end;
    out << "Gamemaster:      " << campaign.rules_master << line_end;
    out << "Species:         " << c.species_name << line_end;
    out << "Gender:          " << gender_text(c) << line_end;
    out << "Profession:      " << c.profession_name << psionic_talent_mark(s) << line_end;
    write_secondary_profession(c, out);
    out << "Career:          " << c.career_name << line_end;
    out << "Level:           " << int{c.level} << line_end;
    if (!p.moral_attitude.empty()) out << "Moral Attitude:  " << p.moral_attitude << line_end;
    if (!p.motivation.empty()) out << "Motivation:      " << p.motivation << line_end;
    if (!p.trait_1.empty()) out << "Character:       " << p.trait_1;
    if (!p.trait_2.empty()) out << ", " << p.trait_2;
    out << line_end;
    out << "Last Resorts:    ";
    if (c.is_robot()) {
        out << "Not for robots" << line_end << line_end;
    } else {
        out << int{c.last_resorts} << " (starting, maximum)";
        for (int i = 0; i < c.last_resorts; ++i) out << " _";
        out << line_end;
    }
    out << line_end;
}

void write_supporting_identity(const Session& s, SheetText& out) {
    const Character& c = s.character;
    const PersonalityNames p = personality_names(c);
    out << c.name << "  " << c.species_name << "  " << gender_text(c) << "  " << c.profession_name
        << psionic_talent_mark(s) << "  " << c.career_name << line_end;
    if (!p.moral_attitude.empty() || !p.motivation.empty() || !p.trait_1.empty())
        out << or_dashes(p.moral_attitude) << "  " << or_dashes(p.motivation) << "  " << or_dashes(p.trait_1);
    if (!p.trait_2.empty()) out << ", " << p.trait_2;
    out << line_end << line_end;
}

// ---- Sheet sections in order -------------------------------------------------------------------------------

void write_header(const Session& s, SheetText& out) {
    out << "                KORVESSAN" << line_end;
    if (is_hero(s.character)) {
        out << "        Science Fiction Roleplaying" << line_end;
        out << "            Character Template" << line_end;
    } else {
        out << "             Supporting Cast" << line_end;
    }
    out << line_end;
}

void write_identity(const Session& s, SheetText& out) {
    if (is_hero(s.character))
        write_hero_identity(s, out);
    else
        write_supporting_identity(s, out);
}

// Indexed by the numeric value of Ability, so the order must follow that enumeration. Each label
// is padded to 15 characters to keep the scores in one column.
constexpr std::array<std::string_view, ability_count> ability_labels{
    "Strength       ", "Dexterity      ", "Constitution   ", "Intelligence   ", "Will           ", "Personality    ",
};

void write_ability_table(const Session& s, SheetText& out) {
    const Character& c = s.character;
    if (is_hero(c)) out << "ABILITY      Score  Untrained   Res.Mod." << line_end;
    for (int a = 0; a < ability_count; ++a) {
        const int score = c.abilities[a];
        out << ability_labels[a];
        write_padded(out, score);
        if (is_hero(c)) {
            out << "      ";
            write_padded(out, untrained_score(score));
        }
        write_ability_modifiers(s, out, static_cast<Ability>(a));
        out << line_end;
    }
    out << line_end;
}

void write_attacks_and_weapons(const Session& s, SheetText& out) {
    const Character& c = s.character;
    write_attacks(s, out);
    out << "  Weapons:" << line_end;
    if (c.weapon_chosen) {
        if (is_hero(c)) out << "    Name                           Type  Damage [O/G/A]" << line_end << line_end;
        write_weapons_section(s, out);
    }
    write_line_ends(out, is_hero(c) ? 5 : 1);
}

void write_defenses_and_armour(const Session& s, SheetText& out) {
    const Character& c = s.character;
    write_defenses(s, out);
    if (c.armour_chosen) {
        if (is_hero(c)) out << "    Name                         Type  LI / HI / En" << line_end << line_end;
        write_armour_section(s, out);
    }
    write_robot_casing(s, out);
    write_line_ends(out, is_hero(c) ? 3 : 1);
}

void write_skills_and_perks(const Session& s, SheetText& out) {
    write_skills_section(s, out);
    out << line_end;
    write_perks_flaws_fx(s, out);
    out << line_end;
}

void write_point_totals(const Session& s, SheetText& out) {
    const Character& c = s.character;
    if (!is_hero(c)) return;
    const int level = c.level;
    out << line_end;
    if (!c.is_robot()) out << "Initial skill points: " << c.initial_skill_points << line_end;
    out << "Achievement points to reach level " << level << ": " << c.achievement_points_to_level << line_end;
    out << "Achievement points since reaching level " << level << ": " << c.achievement_points_since_level
        << line_end;
    out << "Total achievement points earned: " << c.achievement_points_total << line_end;
    if (c.profession == Profession::TechOp) out << "Tech op bonus skill points: " << c.tech_op_bonus << line_end;
    out << "Unspent points at this time: " << c.skill_points << line_end;
}

// Blank fields the player fills in by hand.
void write_personal_data(const Session& s, SheetText& out) {
    out << line_end << "PERSONAL DATA:" << line_end << line_end;
    out << "  Age:      Height:       Weight:" << line_end << line_end;
    out << "  Appearance:" << line_end << line_end << line_end;
    out << "  Allegiance:" << line_end << line_end;
    if (!is_hero(s.character)) return;
    out << "  Social Status:" << line_end << line_end;
    out << "  Contacts:" << line_end << line_end << line_end;
    out << "  Enemies:" << line_end << line_end;
    out << "  Wealth:" << line_end << line_end;
}

void write_equipment(const Session& s, SheetText& out) {
    out << "EQUIPMENT: " << line_end;
    write_gear_section(s, out);
    if (s.character.is_robot()) write_robot_parts_section(s, out);
}

// Cybergear is fitted by Sandmen and Mechalus anywhere and by everyone but robots in the later eras. A special
// race with cybergear like a Mechalus has the Mechalus's built-in implants in every era, so it has the block too.
bool has_cybertech_block(const Session& s) {
    const Character& c = s.character;
    // Robots must be ruled out first, otherwise the progress level test below would give them the
    // block. That test starts at level 6; level 5 is not enough.
    if (c.is_robot()) return false;
    return c.species == Species::Sandman || has_mechalus_cybergear(s) || s.campaign.progress_level > 5;
}

void write_cybertech(const Session& s, SheetText& out) {
    if (!has_cybertech_block(s)) return;
    const bool hero = is_hero(s.character);
    if (hero) out << "Cybertech                    Notes" << line_end;
    write_cybertech_section(s, out);
    if (hero) write_line_ends(out, 10);
}

// A supporting-cast sheet ends with a line end where a hero's adventure log begins.
void write_adventure_log(const Session& s, SheetText& out) {
    if (!is_hero(s.character)) {
        out << line_end;
        return;
    }
    out << "Adventure log:" << line_end;
    write_line_ends(out, 10);
}

void write_closing_lines(const Session& s, SheetText& out) {
    if (!is_hero(s.character)) return;
    write_sheet_notes(s, out);
    out << line_end;
    if (s.campaign.rules_2a_2b) out << "Optional rules 2A and 2B governed initial skill points." << line_end;
    if (s.campaign.rule_2c) out << "Optional rule 2C governed advancing skill costs." << line_end;
    out << line_end << "     HAPPY ADVENTURING!" << line_end << line_end << line_end;
}

}  // namespace

void write_sheet(const Session& session, SheetText& out) {
    write_header(session, out);
    write_identity(session, out);
    write_ability_table(session, out);
    write_actions_and_action_check(session, out);
    write_attacks_and_weapons(session, out);
    write_defenses_and_armour(session, out);
    write_movement_rates(session, out);
    write_durability(session, out);
    write_psionic_energy(session, out);
    write_mutations_section(session, out);
    write_skills_and_perks(session, out);
    write_achievements_section(session, out);
    write_point_totals(session, out);
    write_personal_data(session, out);
    write_equipment(session, out);
    write_cybertech(session, out);
    write_adventure_log(session, out);
    write_closing_lines(session, out);
}

// ---- Values the sheet shows ------------------------------------------------------------------------------------

std::string_view gender_text(const Character& c) {
    // Codes 1 and 2 are named for robots as well; the dash is reached only when a robot has some
    // other code, such as the initial 0.
    switch (c.gender) {
        case 1: return "Male";
        case 2: return "Female";
        default: return c.is_robot() ? "-" : "Special";
    }
}

// Written after the profession name of a psionic who is neither a Mindwalker by profession nor living in a
// campaign where psionics are commonplace.
std::string_view psionic_talent_mark(const Session& s) {
    const Character& c = s.character;
    // One rank above zero in any of these four skills is enough to count as psionic.
    constexpr std::array<SkillId, 4> psionic_skills{skill::ESP, skill::Biokinesis, skill::Telepathy,
                                                    skill::Psychoportation};
    bool psionic = false;
    for (SkillId id : psionic_skills) psionic = psionic || c.skill_rank[id] > 0;
    const bool commonplace = s.campaign.psionics_policy == policy::psionics_commonplace;
    // The test looks at the price discount, not the profession field, so a Diplomat or Adept with
    // the Mindwalker discount goes without the mark too. The text starts with a slash because it
    // is joined directly to the profession name.
    return psionic && !c.has_discount(Profession::Mindwalker) && !commonplace ? "/Psionic Talent" : "";
}

PersonalityNames personality_names(const Character& c) {
    auto chosen = [](int value, std::string_view name) { return value != 0 ? name : std::string_view{}; };
    const bool diabolist = c.skill_rank[skill::Diabolism] > 0;
    return {chosen(c.moral_attitude, moral_attitude_name(c.moral_attitude)),
            chosen(c.motivation, motivation_name(c.motivation, diabolist)),
            chosen(c.trait_1, character_trait_name(c.trait_1)), chosen(c.trait_2, character_trait_name(c.trait_2))};
}

namespace {

struct ProfessionGroup {
    Profession profession;
    std::string_view name;
};
// Row order is print order. This table and the next differ only in the last row, where each names
// the other's profession, so neither group is listed as its own secondary.
constexpr std::array<ProfessionGroup, 5> diplomat_secondaries{{
    {Profession::CombatSpec, "Combat Specialist"},
    {Profession::FreeAgent, "Free Agent"},
    {Profession::TechOp, "Technical Operative"},
    {Profession::Mindwalker, "Mindwalker"},
    {Profession::Adept, "Adept"},
}};
constexpr std::array<ProfessionGroup, 5> adept_secondaries{{
    {Profession::CombatSpec, "Combat Specialist"},
    {Profession::FreeAgent, "Free Agent"},
    {Profession::TechOp, "Technical Operative"},
    {Profession::Mindwalker, "Mindwalker"},
    {Profession::Diplomat, "Diplomat"},
}};

}  // namespace

bool has_secondary_professions(const Character& c) {
    return c.profession == Profession::Diplomat || c.profession == Profession::Adept;
}

std::vector<std::string_view> secondary_professions(const Character& c) {
    std::vector<std::string_view> names;
    if (!has_secondary_professions(c)) return names;
    for (const ProfessionGroup& group : c.profession == Profession::Diplomat ? diplomat_secondaries : adept_secondaries)
        if (c.has_discount(group.profession)) names.push_back(group.name);
    return names;
}
