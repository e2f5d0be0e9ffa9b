/*
 * Answers what the cybergear stage asks about a character: whether implants are barred, how much
 * tolerance there is, which implants can be offered and in which qualities. The functions read the
 * session or character and return a value without changing either, so the caller keeps ownership,
 * points and used tolerance up to date between calls. Offers and qualities are measured against
 * the limit stored in the character, which the caller must compute and store first. For a
 * character in a valid home-made slot, that species' own setting decides about Mechalus cybergear
 * instead of the character's species.
 */
#include "cyber/cybergear.h"

#include "rules/species_tables.h"
#include "shell/session.h"

namespace {

constexpr std::uint8_t home_made_no_cybergear = 0, home_made_like_a_mechalus = 2;
constexpr int mechalus_tolerance_bonus = 4;

bool owns(const Character& c, int number) { return c.cybergear[number] != quality::None; }

// The default case depends on the catalogue order: 19 to 26 and everything from 30 on need a
// Nanocomputer, while 27 to 29 fall in the gap and do not. Renumbering an implant can change the
// answer.
bool needs_nanocomputer(int number) {
    using namespace implant;
    switch (number) {
    case BattleKlaw: case Cyberlimb: case Cyberoptics: case Fast_chip: case MusclePlus: case NIJack:
    case Optic_screen: case Self_repair_unit: case Subdermal_weapon_mount: case ER_slot:
        return true;
    default:
        return (number >= Exoskeleton && number <= Scanner_implant) || number >= Deflection_web;
    }
}

int constitution(const Character& c) { return c.abilities[static_cast<int>(Ability::Constitution)]; }

// The home-made species the character belongs to, if any.
const HomeMadeSpecies* home_made(const Session& s) {
    // Slots count from 1. Zero or a number past the last slot gives null, and callers then go by
    // the species field.
    const int slot = s.character.home_made_slot;
    return slot >= 1 && slot <= home_made_species_slots ? &s.campaign.slot(slot) : nullptr;
}

}  // namespace

std::string_view quality_word(int q) {
    switch (q) {
    case quality::Ordinary: return "Ordinary";
    case quality::Good: return "Good";
    case quality::Amazing: return "Amazing";
    default: return "";
    }
}

bool has_mechalus_cybergear(const Session& s) {
    if (const HomeMadeSpecies* race = home_made(s)) return race->cybergear == home_made_like_a_mechalus;
    return s.character.species == Species::Mechalus;
}

bool cybergear_ruled_out(const Session& s) {
    const Character& c = s.character;
    const std::uint8_t policy = s.campaign.cybergear_policy;
    // Tested before the home-made rule, so a no-cybergear campaign also stops a home-made species
    // that is like a Mechalus.
    if (policy == policy::no_cybergear && c.species != Species::Sandman) return true;
    if (c.species == Species::Robot || c.species == Species::Riglia || c.species == Species::Xereen) return true;
    // A home-made species that cannot use cybergear never gets any, whatever the campaign allows others.
    if (const HomeMadeSpecies* race = home_made(s)) return race->cybergear == home_made_no_cybergear;
    // A Sandman may have cybergear under every policy: a campaign that lets special races have it does not take
    // away what even a no-cybergear campaign allows him.
    return policy == policy::cybergear_special_races_only && c.species != Species::Mechalus && c.species != Species::Sandman;
}

int cyber_tolerance_limit(const Session& s) {
    const Character& c = s.character;
    // The quality counts as a number: Constitution 9, a Good reinforcement and Mechalus cybergear
    // give 9 + 2 + 4 = 15.
    int limit = constitution(c) + c.cybergear[implant::Systemic_reinforcement];
    if (has_mechalus_cybergear(s)) limit += mechalus_tolerance_bonus;
    return limit;
}

bool implant_offered(const Session& s, int number, bool suggestion_mode, bool cybergear_free) {
    const Character& c = s.character;
    const ImplantRow& row = implant_row(number);
    if (number == implant::Accelerator && !owns(c, implant::Reflex)) return false;
    if (number >= implant::first_gravity_age && s.campaign.progress_level < era::Gravity_Age) return false;
    if (!owns(c, implant::Nanocomputer) && needs_nanocomputer(number)) return false;
    if (owns(c, number)) return false;
    if (suggestion_mode && !row.major) return false;
    if (!suggestion_mode && row.major && !c.supporting_cast && !cybergear_free &&
        c.skill_points < major_implant_charge)
        return false;
    // An exact fit passes: with 10 of 12 used, an implant costing 2 is still offered.
    return row.tolerance + c.cyber_tolerance_used <= c.cyber_tolerance;
}

std::array<bool, 4> allowed_qualities(const Character& c, int number) {
    using namespace implant;
    constexpr int O = quality::Ordinary, G = quality::Good, A = quality::Amazing;
    std::array<bool, 4> allowed{false, true, true, true};
    const int free_tolerance = c.cyber_tolerance - c.cyber_tolerance_used;
    const bool skeleton = owns(c, Exoskeleton) || owns(c, Endoskeleton);
    switch (number) {
    case Accelerator:
        // Mechalus cybergear starts with an Ordinary Reflex beside a Good Nanocomputer, so this
        // test and the next both fail and Ordinary is the one quality left.
        allowed[A] = c.cybergear[Reflex] == A && c.cybergear[Nanocomputer] == A;
        allowed[G] = c.cybergear[Reflex] >= G && c.cybergear[Nanocomputer] >= G;
        break;
    case Scanner_implant:
        allowed[O] = free_tolerance >= 2;
        allowed[G] = free_tolerance >= 1;
        break;
    case BattleKlaw:
        allowed[A] = skeleton && owns(c, Cyberlimb);
        break;
    case General_purpose_implant:
        allowed[O] = free_tolerance >= 2;
        allowed[G] = free_tolerance >= 3;
        allowed[A] = free_tolerance >= 4;
        break;
    case Cyberlimb:
        allowed[G] = allowed[A] = skeleton;
        break;
    case MusclePlus:
        allowed[G] = skeleton;
        allowed[A] = skeleton && owns(c, Cyberlimb);
        break;
    case NIJack:
    case Optic_screen:
        allowed[G] = allowed[A] = false;
        break;
    case Reflex:
        // An Ordinary Reflex cannot be bought; it comes only with Mechalus cybergear.
        allowed[O] = false;
        break;
    case Subdermal_NIJack:
    case Wireless_NIJack:
        allowed[O] = allowed[A] = false;
        break;
    default:
        break;
    }
    return allowed;
}

// Adding 1 before halving rounds up: Will 9 and Will 10 both give 5.
int cykosis_boxes(int will) { return (will + 1) / 2; }

// Takes half rounded down, then a quarter rounded up, and leaves the rest to the third number so
// that the three add up to the limit: 13 gives 6, 4 and 3.
ToleranceTriple tolerance_triple(int limit) {
    const int first = limit / 2;
    const int second = (limit + 3) / 4;
    return {first, second, limit - first - second};
}
