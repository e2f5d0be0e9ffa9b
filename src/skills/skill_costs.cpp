#include "skills/skill_costs.h"

#include <array>
#include <initializer_list>
#include <span>

#include "shell/session.h"
#include "skills/skill_availability.h"
#include "traits/mutation_tables.h"

namespace {

using namespace skill;

// Both lie above the limit of 100 at which skill_listed_in_group hides a skill, and both fit the
// 8-bit price.
constexpr std::uint8_t closed = 150, forbidden = 200;

// The profession price rows: the first row that holds a skill decides its price. A row is cheaper by one for
// a character with any of its discounts.
struct PriceRow {
    // These lists only refer to their elements and do not own them. The rows are safe to keep
    // because they live in a static table; a row built from a temporary list would dangle.
    std::initializer_list<SkillId> skills;
    std::initializer_list<Profession> discounts;
};

// Psionic skills have a row of their own, handled apart: their price depends on being a mindwalker.
constexpr SkillId psionic_priced[] = {
    Biokinesis, Bioweapon, Control_Metabolism, Heal, Morph, Rejuvenate, Transfer_damage, ESP, Battle_Mind,
    Clairaudience, Clairvoyance, Empathy, Mind_Reading, Navcognition, Postcognition, Precognition, Psychometry,
    Sensitivity, Psychoportation, Electrokinesis, Kinetic_Shield, Levitation, Photokinetics, Psychokinetics,
    Pyrokinetics, Telepathy, Contact, Datalink, Illusion, Mind_blast, Mind_shield, Suggest, Tire, Bio_armor,
    Clamber, Intangibility, Shatter, Dream_Hunt, Alter_speed, Apportation, Dimension_Walk, Duplicate,
    Teleportation, Timeslip, Telekinesis, Cryokinetics, Kinetic_Blow, Sheyas_Clutch, Drain, Empathic_projection,
    Guidance_Fraal, Mind_wipe, Undo, Subdual, Psychic_projection, Psychic_armor, Psionics_law, Psionics_knowledge,
    Psionics_biology,
};

// Kept apart from the other rows because a species surcharge applies to it as well as the
// discount.
constexpr SkillId combat_row[] = {
    Armor_Operation, Combat_armor, Powered_armor, Heavy_Weapons, Direct_fire, Indirect_fire, Melee_Weapons, Blade,
    Bludgeon, Powered_weapon, Brawl, Endurance, Resist_pain, Ranged_Weapons_Modern, Pistol, Rifle, SMG,
    Ranged_Weapons_Prim, Bow, Crossbow, Flintlock, Sling, Intimidate, Infantry_tactics,
};

// Built on the first call and shared afterwards. Row order matters when a skill stands in two
// rows, since the search stops at the first match.
const std::array<PriceRow, 9>& price_rows() {
    using P = Profession;
    static const std::array<PriceRow, 9> rows{{
        {{Prestidigitation, Business, Corporate, Small_business, Court_procedures, Administration, Bureaucracy,
          Management, Culture, Etiquette_special_1, Etiquette_special_2, Etiquette_special_3, Diplomacy,
          First_encounter},
         {P::Diplomat}},
        {{Trailblazing, Acrobatics, Fall, Lockpick, Pickpocket, Stealth, Hide, Shadow, Sneak, Track, Street_Smart,
          Criminal_elements, Street_knowledge},
         {P::FreeAgent}},
        {{Air_vehicle, Space_vehicle, Land_vehicle, Water_vehicle, Computer_Science, Hacking, Hardware, Programming,
          Disarm, Scratch_built, Artificial_intelligenc, Life_Science, Biology, Botany, Genetics, Xenology, Zoology,
          Medical_Science, Forensic_medicine, Medical_knowledge, Psychology, Surgery, Xenomedicine_specific_1,
          Xenomedicine_specific_2, Xenomedicine_specific_3, Xenomedicine_specific_4, Xenomedicine_specific_5,
          Medical_treatment, Navigation, Astrogation_drivespace, Astrogation_system, Navigation_surface,
          Physical_Science, Astronomy, Chemistry, Physics, Planetology, Engineering, Space_tactics, Technical_Science,
          Invention, Juryrig, Repair, Technical_knowledge, Robotics},
         {P::TechOp}},
        {{Power_martial_arts, Survival, Survival_training_1, Survival_training_2, Survival_training_3,
          Survival_training_4, Survival_training_5, Defensive_martial_arts, Dodge, Law_enforcement, Security,
          Protection_protocols},
         {P::CombatSpec, P::FreeAgent}},
        {{Command, Inspire}, {P::CombatSpec, P::Diplomat}},
        {{Zero_g_training, Demolitions, Set_explosives, Defenses, Weapons, Tactics, Vehicle_tactics},
         {P::CombatSpec, P::TechOp}},
        {{Law, Illicit_business, Deception, Bluff, Bribe, Gamble, Entertainment, Act, Dance, Musical_instrument, Sing,
          Charm, Interview, Seduce},
         {P::Diplomat, P::FreeAgent}},
        {{Security_devices, Sensors, Investigate, Grid_savvy, Search}, {P::FreeAgent, P::TechOp}},
        {{Teach, Teach_special_1, Teach_special_2, Teach_special_3, Communications, Bargain},
         {P::Diplomat, P::TechOp}},
    }};
    return rows;
}

// Which price row holds each skill: the first of the rows that names it, the combat row before them all, and
// the psionic row after them. The rows are fixed, so this is worked out once.
constexpr std::uint8_t combat_row_index = 100, psionic_row_index = 101, no_row = 255;

const std::array<std::uint8_t, Last + 1>& price_row_of_skill() {
    static const std::array<std::uint8_t, Last + 1> table = [] {
        std::array<std::uint8_t, Last + 1> row_of;
        row_of.fill(no_row);
        for (SkillId id : combat_row) row_of[id] = combat_row_index;
        const auto& rows = price_rows();
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (SkillId id : rows[r].skills)
                if (row_of[id] == no_row) row_of[id] = static_cast<std::uint8_t>(r);
        for (SkillId id : psionic_priced)
            if (row_of[id] == no_row) row_of[id] = psionic_row_index;
        return row_of;
    }();
    return table;
}

int profession_price(const Session& s, SkillId id, int base) {
    const Character& c = s.character;
    const std::uint8_t row = price_row_of_skill()[id];
    if (row == combat_row_index) {
        int cost = c.has_discount(Profession::CombatSpec) ? base - 1 : base;
        if (c.species == Species::Rakon) ++cost;
        return cost;
    }
    if (row < price_rows().size()) {
        bool discount = false;
        for (Profession p : price_rows()[row].discounts) discount = discount || c.has_discount(p);
        if (id == Bargain && c.nation == Nation::Rigunmor) discount = true;
        return discount ? base - 1 : base;
    }
    if (row == psionic_row_index) {
        if (!is_mindwalker(s)) return base + 1;
        if (c.profession == Profession::Mindwalker && c.nation == Nation::Orlamu && base > 1) return base - 1;
        return base;
    }
    return base;  // Psycholocation, Obscure, Possess and every skill of no row
}

void set(SkillCosts& costs, std::initializer_list<SkillId> skills, std::uint8_t cost) {
    for (SkillId id : skills) costs[id] = cost;
}

void close_by_campaign_and_era(const Session& s, SkillCosts& c) {
    const Character& character = s.character;
    const CampaignSettings& campaign = s.campaign;
    const bool nyxhollow = campaign.campaign_kind == CampaignKind::Nyxhollow;
    const ProgressLevel era = campaign.progress_level;
    if (nyxhollow)
        set(c, {Zero_g_training, Flight, Artificial_intelligenc, Astrogation_drivespace, Astrogation_system,
                Planetology, Space_tactics, Robotics, Grid_savvy},
            closed);
    if (era < 6) set(c, {Powered_armor}, closed);
    if (!campaign.guide_to_fx)
        set(c, {Illusion_FX, Mesmerism, Necromancy, Pyromancy, Hemomancy, Alienism, Druidism, Hatire_FX, Taoism,
                Body_alteration, Brick, Chi, Energy_FX, Metaconscious, Movement_FX},
            closed);
    if (!nyxhollow) set(c, {Incantation}, closed);
    if (campaign.fx_level != fx_level_nyxhollow && !campaign.guide_to_fx)
        set(c, {Diabolism, Enochian, Hermeticism, Shamanism, Monotheism, Voodoo}, closed);
    switch (character.fantasy_class) {
        case FantasyClass::Paladin:
        case FantasyClass::Ranger:
        case FantasyClass::Bard:
        case FantasyClass::Druid:
        case FantasyClass::Cleric:
        case FantasyClass::Wizard: set(c, {Arcane_Magic_FX, Faith_FX, Super_power}, closed); break;
        default: break;
    }
    if (era < 5) {
        set(c, {Combat_armor, Powered_weapon, Zero_g_training, Space_tactics, Ranged_Weapons_Modern, Space_vehicle,
                Computer_Science, Computer_operations, Planetology, System_Operation, Indirect_fire, Forensic_medicine},
            closed);
        for (SkillId id = 1; id <= Last; ++id) {
            const std::string_view name = s.skills.skill_name(id);
            if (name.find("Xeno") != std::string_view::npos || name.find("Astrog") != std::string_view::npos)
                c[id] = closed;
        }
        const bool can_fly =
            character.species == Species::Sesheyan || character.amazing_mutations[amazing_mutation::Flight] > 0 ||
            character.home_made_slot != 0;
        if (!can_fly) set(c, {Flight}, closed);
    }
    if (era < 4)
        set(c, {Heavy_Weapons, Air_vehicle, Demolitions, Technical_Science, SMG, Ranged_Weapons_Modern, Security,
                Vehicle_tactics},
            closed);
}

}  // namespace

SkillCosts skill_costs_from_scratch(const Session& s) {
    const Character& c = s.character;
    SkillCosts costs{};
    const bool adept_discount = c.has_discount(Profession::Adept);
    for (SkillId id = 1; id <= Last; ++id) {
        const int base = s.skills[id].base_cost;
        int cost = profession_price(s, id, base);
        if (adept_discount) {
            const bool fixed_discount =
                c.discount_skill != None && (id == c.discount_skill || s.skills[id].parent == c.discount_skill);
            if (c.profession != Profession::Adept || fixed_discount) cost = base - 1;
        }
        costs[id] = static_cast<std::uint8_t>(cost < 1 ? 1 : cost);
    }
    close_by_campaign_and_era(s, costs);
    if (c.species == Species::Xereen)
        set(costs, {Armor_Operation, Heavy_Weapons, Melee_Weapons, Ranged_Weapons_Modern, Ranged_Weapons_Prim,
                    Technical_Science, Vehicle_Operation, Business, Demolitions, Manipulation, Computer_Science,
                    Security, System_Operation, Powered_weapon, Tactics, Administration},
            forbidden);
    if (s.campaign.progress_level < 3) set(costs, {Astronomy, Chemistry, Physics, Flintlock, Physical_Science}, closed);
    if (s.campaign.progress_level < 1)
        set(costs,
            {Armor_Operation, Land_vehicle, Lockpick, Law, Business, Infantry_tactics, Administration, Street_Smart},
            closed);
    if (c.is_robot()) {
        costs[Powered_armor] = 3;
        costs[Combat_armor] = 2;
    }
    // The specialties a psionic mutation gave stay fixed when the prices are made again (the first super power).
    for (SkillId id : c.psionic_mutation_skills)
        if (id != None && c.skill_rank[id] > 0) costs[id] = forbidden;
    return costs;
}

void compute_skill_costs(Session& s) { s.character.skill_cost = skill_costs_from_scratch(s); }

int purchase_price(const Session& s, SkillId id) { return purchase_price(s, s.character.skill_cost, id); }

int purchase_price(const Session& s, const SkillCosts& costs, SkillId id) {
    const int cost = costs[id];
    if (!s.skills.is_specialty(id) || s.campaign.rule_2c) return cost;
    return cost + s.character.skill_rank[id];
}
