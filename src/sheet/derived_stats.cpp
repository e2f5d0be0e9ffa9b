#include "sheet/derived_stats.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/skill_ids.h"
#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "shell/session.h"

namespace {

int score(const Character& c, Ability a) { return c.abilities[static_cast<int>(a)]; }
int rank(const Character& c, SkillId id) { return c.skill_rank[id]; }
bool has_achievement(const Character& c, std::size_t entry) { return c.achievements[entry] > 0; }

// The two bonuses are chosen separately and may name the same ability, so the result runs from 0
// to 2.
int bonuses_applied_to(const Character& c, ResistanceBonus ability) {
    const auto to = static_cast<u8>(ability);
    return (c.free_agent_resistance_bonus == to ? 1 : 0) + (c.concordan_resistance_bonus == to ? 1 : 0);
}

// ---- Robots ------------------------------------------------------------------------------------------------

// Robots exist from progress level 5 to 8 and have a processor 1 (Marginal) .. 4 (Amazing). A record whose robot
// stage never ran still reads as the stage's default, an Ordinary processor, and an era out of range as the
// nearest robot era.
int robot_era(const Session& s) { return std::clamp<int>(s.campaign.progress_level, 5, 8); }
int robot_processor(const Character& c) {
    return c.robot_processor >= 1 && c.robot_processor <= 4 ? c.robot_processor : 2;
}

// Actions per round of a robot by era (5..8), processor (Marginal .. Amazing) and Dexterity class (1..4).
constexpr std::array<std::array<std::array<u8, 4>, 4>, 4> robot_actions{{
    {{{1, 1, 1, 1}, {1, 1, 1, 2}, {1, 2, 2, 3}, {1, 2, 3, 3}}},
    {{{1, 1, 2, 3}, {1, 2, 3, 3}, {1, 3, 3, 4}, {2, 3, 4, 4}}},
    {{{1, 1, 2, 3}, {1, 2, 3, 3}, {2, 3, 3, 4}, {2, 3, 4, 4}}},
    {{{1, 1, 2, 3}, {1, 2, 3, 3}, {2, 3, 3, 4}, {2, 3, 4, 4}}},
}};

// The result stays within 1..4, so that one less can index robot_actions: Dexterity 5 gives 1, 6
// gives 2, 16 gives 4.
int robot_dexterity_class(int dexterity) {
    if (dexterity >= 1 && dexterity <= 5) return 1;
    if (dexterity >= 6 && dexterity <= 10) return 2;
    if (dexterity >= 11 && dexterity <= 15) return 3;
    return 4;
}

struct Casing {
    std::string_view name;
    // Printed as it stands and not parsed, so an entry may be words instead of dice.
    std::string_view protection;
};
// The casings of the robot parts table (parts 11..27), with the protection each gives against LI / HI / En.
constexpr std::array<Casing, 17> casings{{
    {"Ablative", "d4/d4/d4+4"},
    {"Assault", "d6-1/d6/d6-1"},
    {"Attack", "d4+1/d6+1/d6-1"},
    {"Battle", "d6-1/d4+1/d4-1"},
    {"Carbonate Fiber", "d4/d4/d6-2"},
    {"Cerametal", "d6+1/d8+1/d6"},
    {"Deflector", "as deflection harness"},
    {"Displacement", "as displacer softsuit"},
    {"Flickercladding", "as stealth softsuit"},
    {"Kevlar", "d6-3/d6-2/d4-2"},
    {"Nanofluidic", "2d4+1/2d4+1/2d4"},
    {"Neutronite, heavy", "2d6+1/2d6+1/2d6"},
    {"Neutronite, light", "2d4/2d4/d6+2"},
    {"Neutronite, moderate", "2d4+1/2d4+1/2d4"},
    {"No casing", "None"},
    {"Photocell", "d4-2/d4-2/d4; meets power needs"},
    {"Standard casing", "d4-2/d4-2/d4-3"},
}};

// The casing part a robot wears; a casing number outside the table (the robot stage never ran) reads as the
// stage's own default, no casing.
std::size_t casing_part(const Character& c) {
    // The range test also keeps the table index in write_robot_casing valid, since that function
    // subtracts part::Ablative from this result.
    const std::size_t part = c.robot_casing;
    return part >= part::Ablative && part <= part::Standard_casing ? part : part::No_casing;
}

bool neutronite_casing(const Character& c) {
    const std::size_t part = casing_part(c);
    // A range test is enough because the heavy, light and moderate casings have consecutive part
    // numbers; a part inserted between them would count as neutronite too.
    return part >= part::Neutronite_heavy && part <= part::Neutronite_moderate;
}

// ---- Movement ----------------------------------------------------------------------------------------------

struct MovementRow {
    // Rows must stay in ascending order of this value, because movement_rates keeps the last row
    // whose lowest base is reached.
    u8 lowest_base;
    u8 sprint, run, walk, easy_swim, swim, glide;
};
// Rates by movement base (Strength + Dexterity); each row holds from its lowest base up to the next row's.
constexpr std::array<MovementRow, 14> movement_table{{
    {2, 6, 4, 2, 1, 2, 6},
    {8, 8, 6, 2, 1, 2, 8},
    {10, 10, 6, 2, 1, 2, 10},
    {12, 12, 8, 2, 1, 2, 12},
    {14, 14, 10, 4, 2, 4, 14},
    {16, 16, 10, 4, 2, 4, 16},
    {18, 18, 12, 4, 2, 4, 18},
    {20, 20, 12, 4, 2, 4, 20},
    {22, 22, 14, 4, 2, 4, 22},
    {24, 24, 16, 6, 3, 6, 24},
    {26, 26, 16, 6, 3, 6, 26},
    {28, 28, 18, 6, 3, 6, 28},
    {30, 30, 20, 8, 4, 8, 30},
    {32, 32, 22, 8, 4, 8, 32},
}};

// Flight skill ranks lift the glide rate: +2 at rank 3, +3 more at 4, +2 at 7, +3 at 8, +2 at 11, +3 at 12.
int flight_glide_bonus(int flight_rank) {
    // The steps add up instead of replacing one another: rank 8 gives 2 + 3 + 2 + 3 = 10, and rank
    // 12 or more gives 15.
    constexpr std::array<std::array<int, 2>, 6> steps{{{3, 2}, {4, 3}, {7, 2}, {8, 3}, {11, 2}, {12, 3}}};
    int bonus = 0;
    for (const auto& [from_rank, more] : steps)
        if (flight_rank >= from_rank) bonus += more;
    return bonus;
}

// One of these signs is enough: a rank in a psionic skill, the mutation, the Mindwalker discount,
// or a campaign where psionics are commonplace, which makes the whole cast psionic. psionic_energy
// uses the answer to decide between a number and no value at all.
bool psionic(const Session& s) {
    const Character& c = s.character;
    return rank(c, skill::ESP) > 0 || rank(c, skill::Psychoportation) > 0 || rank(c, skill::Telepathy) > 0 ||
           rank(c, skill::Biokinesis) > 0 || c.good_mutations[good_mutation::Psionic_Power] > 0 ||
           c.has_discount(Profession::Mindwalker) || s.campaign.psionics_policy == policy::psionics_commonplace;
}

// One " _" per point: a row of boxes to tick.
void write_boxes(SheetText& out, int count) {
    for (int i = 0; i < count; ++i) out << " _";
}

void write_rate(SheetText& out, std::string_view label, int value) {
    out << label;
    write_padded(out, value);
    out << line_end;
}

}  // namespace

// ---- Rules -------------------------------------------------------------------------------------------------

int ability_step(int score) {
    if (score <= 6) return -1;
    if (score <= 10) return 0;
    // The formula below would also give 5 for 19 and 20, but 6 from 21 on, so this line is what
    // caps the step at 5.
    if (score >= 19) return 5;
    return (score - 9) / 2;  // 11..12 -> 1, 13..14 -> 2, 15..16 -> 3, 17..18 -> 4
}

// Ranks 0..3 give 0, 4..7 give 1, 8..11 give 2, and 12 or more stay at 3.
int martial_arts_bonus(int rank) { return std::clamp(rank / 4, 0, 3); }

// Starts from the ability's step and adds what the character has for that ability. Will 13 with
// the Willpower perk and Spineless_2 gives 2 + 1 - 2 = 1. The result is not clamped, so callers
// must cope with values outside the -1..5 of ability_step.
std::optional<int> resistance_modifier(const Character& c, Ability ability) {
    int value = ability_step(score(c, ability));
    switch (ability) {
        case Ability::Strength:
            value += bonuses_applied_to(c, ResistanceBonus::Strength);
            // The perk and the achievement benefit do not stack: having both still adds a single
            // point. The same holds for Reflexes and Willpower below.
            if (c.perks_taken[perk::Tough_As_Nails] || has_achievement(c, benefit::Tough_as_Nails)) ++value;
            value += martial_arts_bonus(rank(c, skill::Power_martial_arts));
            value += martial_arts_bonus(rank(c, skill::Defensive_martial_arts));
            return value;
        case Ability::Dexterity:
            value += bonuses_applied_to(c, ResistanceBonus::Dexterity);
            if (c.perks_taken[perk::Reflexes] || has_achievement(c, benefit::Reflexes)) ++value;
            value += martial_arts_bonus(rank(c, skill::Dodge));
            return value;
        case Ability::Intelligence:
            value += bonuses_applied_to(c, ResistanceBonus::Intelligence);
            value += martial_arts_bonus(rank(c, skill::Deduce));
            return value;
        case Ability::Will:
            value += bonuses_applied_to(c, ResistanceBonus::Will);
            if (c.perks_taken[perk::Willpower] || has_achievement(c, benefit::Willpower)) ++value;
            // Each level of the flaw is tested on its own, so flags set together add up: levels 1
            // and 2 would take off 3.
            if (c.flaws_taken[flaw::Spineless_1]) value -= 1;
            if (c.flaws_taken[flaw::Spineless_2]) value -= 2;
            if (c.flaws_taken[flaw::Spineless_3]) value -= 3;
            value += martial_arts_bonus(rank(c, skill::Mental_resolve));
            return value;
        case Ability::Constitution:
        case Ability::Personality:
            break;
    }
    // Constitution and Personality have no resistance modifier. Callers must tell this apart from
    // a modifier of 0, which is printed.
    return std::nullopt;
}

// Takes the bare Strength step, -1 to 5, without the perks and martial arts ranks that raise the
// Strength resistance modifier.
int damage_adjustment(const Character& c) { return ability_step(score(c, Ability::Strength)); }

// Robots read their base number from a table, others get it from Constitution plus Will;
// achievements and the accelerator implant then add to either.
int actions_per_round(const Session& s) {
    const Character& c = s.character;
    int actions = 0;
    if (c.is_robot()) {
        const int dexterity_class = robot_dexterity_class(score(c, Ability::Dexterity));
        // Each helper returns a value counted from its own lowest, which is subtracted to get an
        // index. Era 6, processor 3 and Dexterity 12 (class 3) read robot_actions[1][2][2], which
        // is 3 actions.
        actions = robot_actions[robot_era(s) - 5][robot_processor(c) - 1][dexterity_class - 1];
    } else {
        const int sum = score(c, Ability::Constitution) + score(c, Ability::Will);
        // Constitution 10 and Will 14 make 24, the lowest sum that gives 3 actions.
        actions = sum <= 15 ? 1 : sum <= 23 ? 2 : sum <= 31 ? 3 : 4;
    }
    actions += c.achievements[benefit::Extra_Action];
    const int accelerator = c.cybergear[implant::Accelerator];
    // Quality 2 adds one action and quality 3 adds two. Quality 1 adds none here, though it does
    // raise the action check score.
    if (accelerator >= 2) actions += accelerator - 1;
    return actions;
}

namespace {

// The action check bonus of a profession, or of a Wyrmhold class by its profession group.
int profession_action_check_bonus(const Character& c) {
    // The class is looked at first, so a character with both a class and a profession gets the
    // class's bonus; the profession counts when the class is None.
    switch (c.fantasy_class) {
        case FantasyClass::Fighter:
        case FantasyClass::Paladin:
        case FantasyClass::Ranger: return 3;
        case FantasyClass::Thief:
        case FantasyClass::Bard: return 2;
        case FantasyClass::Cleric:
        case FantasyClass::Druid:
        case FantasyClass::Wizard: return 1;
        case FantasyClass::None: break;
    }
    switch (c.profession) {
        case Profession::CombatSpec: return 3;
        case Profession::FreeAgent: return 2;
        case Profession::Diplomat:
        case Profession::TechOp:
        case Profession::Mindwalker:
        case Profession::Adept: return 1;
        case Profession::None: break;
    }
    return 0;
}

}  // namespace

// The average rounds down: a Fighter with Dexterity 11 and Intelligence 10 gets 21 / 2 = 10, plus
// 3, so 13 before achievements and implants.
int action_check_score(const Character& c) {
    int value = (score(c, Ability::Dexterity) + score(c, Ability::Intelligence)) / 2;
    value += profession_action_check_bonus(c);
    value += c.achievements[benefit::Action_Check_Increase];
    const int accelerator = c.cybergear[implant::Accelerator];
    // Here even quality 1 counts: qualities 1, 2 and 3 add 2, 3 and 4.
    if (accelerator > 0) value += accelerator + 1;
    return value;
}

// Counts in steps where lower is better, so helpful mutations subtract and Slow Reflexes adds.
// action_check_die turns the result into a die.
int action_check_modifier(const Session& s) {
    const Character& c = s.character;
    int value = 0;
    // A later era and a better processor both lower the modifier: era 5 with processor 1 gives +4,
    // era 8 with processor 4 gives -2.
    if (c.is_robot()) value = 10 - robot_era(s) - robot_processor(c);
    // This assigns instead of adding, so it has to stay ahead of the adjustments below, which it
    // would otherwise wipe out.
    if (c.species == Species::Tsa) value = -1;
    if (has_achievement(c, benefit::Action_Check_Bonus)) value -= 1;
    if (c.ordinary_mutations[ordinary_mutation::Improved_Reflexes]) value -= 1;
    if (c.good_mutations[good_mutation::Enhanced_Reflexes]) value -= 2;
    if (c.amazing_mutations[amazing_mutation::Hyper_Reflexes]) value -= 3;
    if (c.moderate_drawbacks[moderate_drawback::Slow_Reflexes]) value += 1;
    return value;
}

const char* action_check_die(int modifier) {
    // From step -6 to +5.
    constexpr std::array<const char*, 12> dice{"-2d20", "-d20", "-d12", "-d8", "-d6", "-d4",
                                               "+d0",   "+d4",  "+d6",  "+d8", "+d12", "+d20"};
    // The test guards the table index, modifier + 6, which must lie in 0..11. A modifier outside
    // the table gives an empty text, not a null pointer, so the result can be streamed directly.
    if (modifier < -6 || modifier > 5) return "";
    return dice[modifier + 6];
}

// Picks a table row by Strength + Dexterity, then adjusts it for species, casing and Flight skill
// in that order. Strength 9 and Dexterity 8 make 17, which reads the row from 16: sprint 16, glide
// 16, fly 32. All rates are filled in, also for characters who cannot fly; write_movement_rates
// decides which to print.
MovementRates movement_rates(const Session& s) {
    const Character& c = s.character;
    int base = score(c, Ability::Strength) + score(c, Ability::Dexterity);
    // Added before the row is chosen, so it moves the character up the table: a base of 17 becomes
    // 21 and reads the row from 20.
    if (c.is_robot() && c.robot_perks_taken[robot_perk::Lightweight_Alloy]) base += 4;
    const MovementRow* row = &movement_table.front();  // bases below 2 cannot occur; they read as the first row
    for (const MovementRow& r : movement_table)
        if (base >= r.lowest_base) row = &r;
    // Flying speed is fixed here as twice the row's glide rate, so the later changes to m.glide do
    // not reach it.
    MovementRates m{row->sprint, row->run, row->walk, row->easy_swim, row->swim, row->glide, 2 * row->glide};
    if (c.species == Species::Xereen) {
        m.easy_swim *= 3;
        m.swim *= 3;
    }
    // A neutronite casing weighs a robot down on the ground and in water; flying speed is left as it is.
    if (c.is_robot() && neutronite_casing(c)) {
        // Integer halving rounds down, so an easy swim rate of 1 becomes 0. m.fly is the one rate
        // missing from this list.
        for (int* rate : {&m.sprint, &m.run, &m.walk, &m.easy_swim, &m.swim, &m.glide}) *rate /= 2;
    }
    // Added after the halving, so a robot with a neutronite casing still gets the full bonus:
    // glide 16 with Flight rank 4 becomes 8 + 5 = 13.
    m.glide += flight_glide_bonus(rank(c, skill::Flight));
    return m;
}

bool can_fly(const Session& s) {
    const Character& c = s.character;
    if (c.amazing_mutations[amazing_mutation::Flight]) return true;
    if (c.species == Species::Sesheyan || c.species == Species::Mothman) return true;
    if (c.is_robot() && c.robot_parts[part::Gravitic_propulsion]) return true;
    // The range test must come before the call to slot, so that a number outside
    // 1..home_made_species_slots is not passed on.
    return c.home_made_slot >= 1 && c.home_made_slot <= home_made_species_slots &&
           s.campaign.slot(c.home_made_slot).can_fly;
}

// Stun and wound start at the base, mortal and fatigue at half of it rounded up. Constitution 11
// gives 11, 11, 6 and 6 before achievements, implants, mutations and perks are added.
DurabilityRatings durability_ratings(const Character& c) {
    const int constitution = score(c, Ability::Constitution);
    int base = constitution;
    // The extra half rounds down and goes into the base, so it raises all four ratings: a Weren
    // with Constitution 13 has base 19, hence mortal 10.
    if (c.species == Species::Weren || c.species == Species::Sasquatch) base += constitution / 2;
    DurabilityRatings d{base + c.achievements[benefit::Stun_Rating_Increase],
                        base + c.achievements[benefit::Wound_Rating_Increase],
                        (base + 1) / 2 + c.achievements[benefit::Mortal_Rating_Increase],
                        (base + 1) / 2 + c.achievements[benefit::Fatigue_Rating_Increase]};

    // Body-strengthening implants: every quality adds to stun, Good and Amazing to wound, Amazing to mortal.
    struct Frame {
        std::size_t implant;
        int stun, wound, mortal;  ///< added from quality 1, 2 and 3 on
    };
    constexpr std::array<Frame, 3> frames{{
        {implant::CK_skinweave, 2, 1, 1},
        {implant::Exoskeleton, 2, 2, 2},
        {implant::Endoskeleton, 3, 3, 3},
    }};
    // Qualities build on one another, so these are separate tests, not alternatives: an
    // Endoskeleton of quality 2 adds 3 to stun and 3 to wound. Different implants add up as well.
    for (const Frame& f : frames) {
        const int quality = c.cybergear[f.implant];
        if (quality >= 1) d.stun += f.stun;
        if (quality >= 2) d.wound += f.wound;
        if (quality >= 3) d.mortal += f.mortal;
    }

    if (c.ordinary_mutations[ordinary_mutation::Improved_Durability]) d.stun += 3;
    if (c.good_mutations[good_mutation::Enhanced_Durability]) d.wound += 3;
    if (c.amazing_mutations[amazing_mutation::Hyper_Durability]) d.mortal += 3;

    if (c.perks_taken[perk::Vigor_stun]) d.stun += 1;
    if (c.perks_taken[perk::Vigor_wound]) d.wound += 1;
    // The one Vigor perk that raises two ratings at once.
    if (c.perks_taken[perk::Vigor_mortal_fatigue]) {
        d.mortal += 1;
        d.fatigue += 1;
    }
    return d;
}

// No value means the character is not psionic, while 0 means a psionic character without points;
// the sheet prints a line for the second case but not for the first.
std::optional<int> psionic_energy(const Session& s) {
    if (!psionic(s)) return std::nullopt;
    const Character& c = s.character;
    const int will = score(c, Ability::Will);
    const bool mindwalker = c.profession == Profession::Mindwalker;
    int points = mindwalker ? will : (will + 1) / 2;
    // Replaces the points worked out above. With Will 11 a Grey or Fraal has 11 points, or 11 + 6
    // = 17 as a Mindwalker, where other species have 6 or 11.
    if (c.species == Species::Grey || c.species == Species::Fraal) points = mindwalker ? will + (will + 1) / 2 : will;
    if (c.psi_perks_taken[psi_perk::Increased_Energy]) points += 3;
    if (c.psi_flaws_taken[psi_flaw::Reduced_Energy]) points -= 3;
    // Keeps Reduced Energy from taking the last point: Will 3 gives 2, less 3 is -1, raised to 1.
    points = std::max(points, 1);
    // Must follow the minimum of 1, which would otherwise turn this 0 back into 1.
    if (c.psi_flaws_taken[psi_flaw::Exhausting_Psi]) points = 0;
    return points;
}

DerivedStats derive_stats(const Session& s) {
    const Character& c = s.character;
    DerivedStats d;
    constexpr std::array<Ability, 4> resisting{Ability::Strength, Ability::Dexterity, Ability::Intelligence,
                                               Ability::Will};
    // The dereference is valid because resistance_modifier returns a value for these four
    // abilities; Constitution or Personality in the list would break it. Slots follow this list
    // and not the enumeration, so Intelligence is in slot 2.
    for (std::size_t i = 0; i < resisting.size(); ++i) d.resistance_modifier[i] = *resistance_modifier(c, resisting[i]);
    d.damage_adjustment = damage_adjustment(c);
    d.actions_per_round = actions_per_round(s);
    d.action_check_score = action_check_score(c);
    d.action_check_modifier = action_check_modifier(s);
    d.movement = movement_rates(s);
    d.durability = durability_ratings(c);
    d.psionic_energy = psionic_energy(s);
    return d;
}

// ---- Texts -------------------------------------------------------------------------------------------------

void write_step_text(SheetText& out, int value, bool supporting_cast) {
    if (supporting_cast) {
        out << "  ";
        if (value < -99 || value > 99) return;
        out << '[';
        if (value > 0) out << '+';
        if (value == 0)
            out << '-';
        else
            out << value;
        out << ']';
        return;
    }
    out << "         ";
    if (value < -99 || value > 99) return;
    if (value <= -2)
        out << value << " steps";
    else if (value == -1)
        out << "-1 step ";
    else if (value == 0)
        out << " -      ";
    else if (value == 1)
        out << "+1 step ";
    else
        out << '+' << value << " steps";
}

void write_signed(SheetText& out, int value) {
    if (value > 0) out << '+';
    if (value != 0) out << value;
}

// ---- Sheet blocks ------------------------------------------------------------------------------------------

void write_ability_modifiers(const Session& s, SheetText& out, Ability ability) {
    const Character& c = s.character;
    const std::optional<int> modifier = resistance_modifier(c, ability);
    if (!modifier) return;
    write_step_text(out, *modifier, c.supporting_cast);
    if (ability != Ability::Strength) return;
    const int d = damage_adjustment(c);
    out << "   Damage Adjustment " << (d > 0 ? "+" : "") << d;
}

void write_actions_and_action_check(const Session& s, SheetText& out) {
    const Character& c = s.character;
    const ActionCheckScores check = action_check_scores(action_check_score(c));
    out << "Actions per round: " << actions_per_round(s) << line_end << line_end;
    out << "ACTION CHECK SCORES:    " << "Marginal " << check.marginal << "+  Ordinary " << check.ordinary
        << "  Good " << check.good << "  Amazing " << check.amazing << line_end;
    out << "  Action Check Modifier: " << action_check_die(action_check_modifier(s)) << line_end << line_end;
}

namespace {

struct Damage {
    std::string_view die;
    int adjustment;
    char kind;  ///< s(tun), w(ound), m(ortal)
};

// Damage dice separated by "/", each with its signed adjustment and the kind of damage: "d6+1s/d6+3s/d4+1w".
std::string damage_text(std::initializer_list<Damage> dice) {
    SheetText text;
    std::string_view separator;
    for (const Damage& die : dice) {
        text << separator << die.die;
        write_signed(text, die.adjustment);
        text << die.kind;
        separator = "/";
    }
    return text.text();
}

}  // namespace

std::vector<UnarmedAttack> unarmed_attacks(const Session& s) {
    const Character& c = s.character;
    const int d = damage_adjustment(c);
    const int strength = score(c, Ability::Strength);
    const int power = rank(c, skill::Power_martial_arts);
    const int brawl = rank(c, skill::Brawl);
    const int defensive = rank(c, skill::Defensive_martial_arts);

    // Brawl, defensive martial arts and bare hands: d4 stun damage, each die a point harder.
    const std::initializer_list<Damage> rising_d4{{"d4", d, 's'}, {"d4", d + 1, 's'}, {"d4", d + 2, 's'}};

    std::vector<UnarmedAttack> attacks;
    if (power > 0) {
        attacks.push_back({"  Power Martial Arts: ", strength + power,
                           power < 7 ? damage_text({{"d6", d, 's'}, {"d6", d + 2, 's'}, {"d4", d, 'w'}})
                                     : damage_text({{"d6", d + 2, 's'}, {"d4", d, 'w'}, {"d4", d + 2, 'w'}}),
                           true, true});
    }
    if (brawl > 0) {
        attacks.push_back({"  Brawl:              ", strength + brawl,
                           brawl < 8 ? damage_text(rising_d4)
                                     : damage_text({{"d6", d, 's'}, {"d6", d + 2, 's'}, {"d6", d, 'w'}}),
                           true, false});
    }
    if (defensive > 0)
        attacks.push_back({"  Defensive martial arts: ", strength + defensive, damage_text(rising_d4), true, false});
    if (c.species == Species::Weren && (brawl > 0 || power > 0)) {
        const std::string plus_d = d > 0 ? "+" + std::to_string(d) : "";
        attacks.push_back({"  Claws: ", strength + std::max(brawl, power),
                           "  d4" + plus_d + "w/d4+" + std::to_string(d + 2) + "w/d4" + plus_d + "m", true, false});
    }
    if (power == 0 && brawl == 0) {
        const bool trained = rank(c, skill::Unarmed_Attack) > 0;
        attacks.push_back({trained ? "  Unarmed [trained]: " : "  Unarmed [untrained]: ",
                           trained ? strength : strength / 2,
                           c.is_robot() ? std::string("See Dataware Table D23") : damage_text(rising_d4), false,
                           false});
    }
    return attacks;
}

std::string unarmed_combat_modifier(const Session& s) {
    const Character& c = s.character;
    const int power = rank(c, skill::Power_martial_arts);
    const int brawl = rank(c, skill::Brawl);
    const int defensive = rank(c, skill::Defensive_martial_arts);
    const bool specialist = (c.combat_specialty == skill::Brawl || c.combat_specialty == skill::Power_martial_arts) &&
                            (brawl > 0 || power > 0);
    if (specialist)
        return std::string("-d4") + (c.combat_specialty == skill::Brawl ? " (brawl)" : " (power martial arts");
    if (defensive > 0 || brawl > 0 || power > 0) return "+d0";
    return "+d4";
}

void write_attacks(const Session& s, SheetText& out) {
    const Character& c = s.character;
    const int d = damage_adjustment(c);

    // With a damage adjustment an entry ends with the strength note on a line of its own; without one its line
    // is left open, and the next entry ends it first.
    out << "Attacks: " << line_end;
    bool line_open = false;
    for (const UnarmedAttack& attack : unarmed_attacks(s)) {
        if (line_open) out << line_end;
        out << attack.label;
        write_score_triple(out, attack.score);
        out << "   " << attack.damage;
        line_open = true;
        if (attack.strength_note && d != 0) {
            out << line_end << std::string(37, ' ') << "includes damage adjustment for strength" << line_end;
            line_open = false;
        }
        if (attack.ends_block) {
            out << line_end;
            line_open = false;
        }
    }
    out << line_end;

    if (c.cybergear[implant::BattleKlaw] > 0) out << "    BattleKlaw:  Special" << line_end;

    out << std::string(37, ' ') << "unarmed combat modifier " << unarmed_combat_modifier(s) << line_end;
}

void write_defenses(const Session& s, SheetText& out) {
    const Character& c = s.character;
    out << "Defenses:" << line_end;
    if (rank(c, skill::Dodge) > 0) out << "  Dodge" << line_end;
    if (rank(c, skill::Defensive_martial_arts) > 0) out << "  Defensive martial arts" << line_end;
    if (c.ordinary_mutations[ordinary_mutation::Dermal_Reinforcement])
        out << " Dermal reinforcement mutation: LI d4+1 / HI d4-1 / En d4-1" << line_end;
    if (c.good_mutations[good_mutation::Dermal_Armor])
        out << " Dermal armor mutation:         LI d6+1 / HI d4+1 / En d4+1" << line_end;
    if (c.amazing_mutations[amazing_mutation::Dermal_Plating])
        out << " Dermal plating mutation:       LI d8+2 / HI d6+2 / En d6+2" << line_end;
    if (c.species == Species::Kinori) out << " natural armor d4(LI)/d4(HI)/d4(En)" << line_end;
    // Robots wear their casing, and these species cannot wear armour made for others.
    const bool wears_armour = !c.is_robot() && c.species != Species::Bhruu && c.species != Species::Xereen &&
                              c.species != Species::Riglia;
    if (wears_armour) out << "  Armor:" << line_end;
}

void write_robot_casing(const Session& s, SheetText& out) {
    const Character& c = s.character;
    if (!c.is_robot() || c.supporting_cast) return;
    const std::size_t part = casing_part(c);
    const Casing& casing = casings[part - part::Ablative];
    out << "  Casing:";
    if (part != part::No_casing) out << "    vs. LI / HI / En";
    out << line_end;
    out << "    " << casing.name << "     " << casing.protection << line_end;
}

void write_movement_rates(const Session& s, SheetText& out) {
    const Character& c = s.character;
    const MovementRates m = movement_rates(s);
    out << line_end << "COMBAT MOVEMENT RATES" << line_end;
    if (c.species != Species::Xereen) {
        write_rate(out, "Sprint:    ", m.sprint);
        write_rate(out, "Run:       ", m.run);
    }
    write_rate(out, "Walk:      ", m.walk);
    if (!c.is_robot() || rank(c, skill::Swim) > 0) {
        write_rate(out, "Easy Swim: ", m.easy_swim);
        write_rate(out, "Swim:      ", m.swim);
    }
    if (can_fly(s)) {
        write_rate(out, "Glide:     ", m.glide);
        write_rate(out, "Fly:       ", m.fly);
    }
    out << line_end;
}

void write_durability(const Session& s, SheetText& out) {
    const Character& c = s.character;
    const DurabilityRatings d = durability_ratings(c);
    auto rating = [&out](std::string_view label, int value) {
        out << label;
        write_padded(out, value);
        out << "  ";
        write_boxes(out, value);
        out << line_end;
    };
    out << "DURABILITY" << line_end;
    rating("Stun     ", d.stun);
    rating("Wound    ", d.wound);
    rating("Mortal   ", d.mortal);
    // Robots do not tire, unless built from inferior parts.
    if (!c.is_robot() || c.robot_flaws_taken[robot_flaw::Inferior_Tech]) rating("Fatigue  ", d.fatigue);
    out << line_end;
}

std::optional<int> psionic_energy_points(const Session& s) {
    const std::optional<int> points = psionic_energy(s);
    if (!points) return std::nullopt;
    return *points + s.character.achievements[benefit::Another_Psionic_Energy_Point];
}

void write_psionic_energy(const Session& s, SheetText& out) {
    const std::optional<int> points = psionic_energy_points(s);
    if (!points) return;
    const int total = *points;
    out << "Psionic Energy Points: " << total << ' ';
    write_boxes(out, total);
    out << line_end << line_end;
}
