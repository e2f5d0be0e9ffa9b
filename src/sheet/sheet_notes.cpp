// The notes at the end of a hero's sheet: what the numbers above cannot show.
#include <array>
#include <initializer_list>
#include <string_view>

#include "rules/skill_ids.h"
#include "cyber/cybergear.h"
#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "shell/session.h"
#include "traits/mutation_tables.h"

namespace {

void write_lines(SheetText& out, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) out << line << line_end;
}

void write_empty_line(SheetText& out) { out << line_end; }

// The skill id itself is the index into skill_rank; the thresholds below compare against this bare
// rank.
int rank(const Character& c, SkillId id) { return c.skill_rank[id]; }

void write_last_resorts(const Character& c, SheetText& out) {
    if (c.last_resorts == 0) return;
    write_lines(out, {"Mark off last resort points that were used already,",
                      "  & any achievement points that were spent for more.", ""});
}

void write_adept(const Character& c, SheetText& out) {
    if (c.profession != Profession::Adept) return;
    write_lines(out, {"Mark off any FX points for abilities made permanent.", ""});
}

// steps is the technology penalty the weren still carries: 0 bought off, 1 reduced, 2 untouched.
// Another value gives an empty view, which write_lines still ends, so an empty line appears in its
// place.
std::string_view weren_penalty_line(int steps) {
    switch (steps) {
        case 0: return "         This weren has spent points to eliminate it.";
        case 1: return "         This weren has spent points to reduce it to +1 step.";
        case 2: return "         This weren may do so in the future.";
        default: return {};
    }
}

void write_built_in_species(const Character& c, SheetText& out) {
    switch (c.species) {
        case Species::Kinori:
            write_lines(out, {"  -- natural armor d4(LI)/d4(HI)/d4(En)",
                              "  -- choose either \"Divided Loyalty\" or \"Powerful Enemy\" flaws", ""});
            break;
        case Species::Mothman: write_lines(out, {"  -- talons d4s/d6w/d6+1w (LI/O)", ""}); break;
        case Species::Sandman:
            write_lines(out,
                        {"  -- may have cybergear to level 6", "  -- -4 steps on constitution feat to resist poison",
                         "  -- can fuse with inorganic objects, reshape bodies", ""});
            break;
        case Species::Sasquatch:
            write_lines(out, {"  -- claws d4w/d4+2w/d4m (LI/O)", "  -- durability is 1.5 x constitution", ""});
            break;
        case Species::Fraal:
        case Species::Grey:
            write_lines(out, {"Fraal:", "  -- intellectual and peaceful rather than physical",
                              "  -- if psionic, get extra psionic power points", ""});
            break;
        case Species::Mechalus:
            write_lines(out, {"Mechalus:", "  -- can merge mentally with computers",
                              "  -- -1 step situation die bonus using computers", "  -- have two neural data slots",
                              "  -- likely to have cybergear", ""});
            break;
        case Species::Sesheyan:
            write_lines(out,
                        {"Sesheyan:", "  -- flying aliens, not damaged by falls if wings free", "  -- free zero-G perk",
                         "  -- night vision", "  -- penalties on all action in the light", ""});
            break;
        case Species::Tsa:
            write_lines(out, {"T'sa:", "  -- reptilian aliens", "  -- -1 step situation die on action checks",
                              "  -- -1 step on jury rigging", "  -- natural body armor LI d4+1/HI d4/ En d4-1", ""});
            break;
        case Species::Weren:
            write_lines(
                out, {"Weren:", "  -- durability uses 1.5 x constitution, round down", "  -- huge maned tusked aliens",
                      "  -- natural camouflage", "  -- +2 step die penalty on technology items",
                      "         This penalty may be removed by spending points.",
                      weren_penalty_line(c.weren_tech_penalty), ""});
            break;
        case Species::Rakon:
            write_lines(
                out, {"Rakon (\"Cairnlight\" magazine #68)", "  -- silicate based artist-explorers",
                      "  -- immune to all poisons", "  -- -1 step on all creativity skills, surgery, hacking, juryrig",
                      "  -- additional skill point required / level for Combat Spec skills"});
            break;
        case Species::Bhruu:
            write_lines(out, {"Bhruu are contemplative, buffalo-like sentients.", "  They possess natural attacks:",
                              "     Charge:  2d4s/2d6s/d6w (must run 10 yards)", "     Trample: d4+2s/d4+1w/d6+2w",
                              "     Tail:    d4w/d4w/1d6w", "  They have natural armor d6-11 (LI), d4-2 (HI), d4 (En)",
                              "  +3 penalty on athletics, acrobatics",
                              "  Harness required for vehicle operation, manipulation, etc."});
            break;
        case Species::Deepfallen:
            write_lines(out, {"Deepfallen are aquatic humanoids.", "  They have several special attacks:",
                              "    Mind blast (psi)  d4+1s/d4+2s/d6+2s", "    Sonic pulse       2d4s/d6+1sw/d4m",
                              "    Poison needle     1w/d4-1w/d4w", "    Martial arts"});
            break;
        case Species::Xereen:
            write_lines(out,
                        {"Xe'reen are otter-like, non-tool-using mammals.", "  They locate things using sonic pulses.",
                         "  Natural attacks:", "    Bite:        d6w/d4w/d4+2w", "    Sonic pulse: d6w/d6+2s/d4w"});
            break;
        case Species::Riglia:
            write_lines(out, {"Riglia are telepathic flying eels.",
                              "  Their natural attack is to flail, d4s/d4s\\+2s,d4w (LI/O)",
                              "  They prefer electrokinetics for d6+2s/d4s,d4+2w",
                              "  They cannot use gear made for humanoids except by telekinesis.",
                              "  They gain one less skill point per level than other races."});
            break;
        case Species::Edanweir:
            write_lines(out,
                        {"Edanweir are aliens that resemble teddy bears.", "  All have natural Telepathy -- contact.",
                         "  The program does not reflect this as a purchased skill.",
                         "  They become violent if crowded among their own kind,",
                         "  and self-destructive if completely isolated."});
            break;
        default: break;
    }
}

// Turns a policy value of 0, 1 or 2 into the ending of a sentence. Another value gives an empty
// view, so the caller's line stops after "heroes ".
std::string_view policy_text(std::uint8_t value, std::string_view none, std::string_view some, std::string_view most) {
    switch (value) {
        case 0: return none;
        case 1: return some;
        case 2: return most;
        default: return {};
    }
}

void write_home_made_species(const Session& s, SheetText& out) {
    const Character& c = s.character;
    if (c.home_made_slot == 0 || c.home_made_slot > home_made_species_slots) return;
    const HomeMadeSpecies& race = s.campaign.slot(c.home_made_slot);
    out << c.species_name << ": Modify this sheet as necessary." << line_end;
    for (const std::string& line : race.description) out << "     " << line << line_end;
    const std::string heroes = "  " + c.species_name + " heroes ";
    out << heroes
        << policy_text(race.mutants, "may not bring mutations.", "may bring mutations.", "usually bring mutations.")
        << line_end;
    out << heroes
        << policy_text(race.cybergear, "may not use cybergear.", "may use cybergear.", "have their own nanocomputer.")
        << line_end;
    out << heroes
        << policy_text(race.psionics, "have no psionic powers.", "may possess psionics.", "usually possess psionics.")
        << line_end;
    write_empty_line(out);
}

// The knockout bands of three ranks end at rank 12 in the rules; higher ranks keep the top penalty.
int power_martial_arts_knockout_penalty(int r) {
    // Without the cap the division would go on growing: rank 15 would give 5. Below it, ranks 3 to
    // 5 give 1, 6 to 8 give 2 and 9 to 11 give 3.
    if (r >= 12) return 4;
    return r / 3;
}

void write_power_martial_arts_knockout(const Character& c, SheetText& out) {
    const int r = rank(c, skill::Power_martial_arts);
    if (r < 3) return;
    out << "Power martial arts rank " << r << " Amazing success requires" << line_end;
    out << "  opponent Stamina - endurance check at penalty +" << power_martial_arts_knockout_penalty(r)
        << " or be knocked out." << line_end;
}

void write_situation_bonus(const Session& s, SheetText& out, std::string_view who, SkillId skill) {
    write_empty_line(out);
    out << "This " << who << " chose a situation bonus" << line_end;
    out << "  (-d4 instead of +d0) in " << s.skills.skill_name(skill) << "." << line_end;
    write_empty_line(out);
}

void write_situation_bonuses(const Session& s, SheetText& out) {
    const Character& c = s.character;
    if (c.profession == Profession::CombatSpec || c.fantasy_class == FantasyClass::Fighter)
        write_situation_bonus(s, out, "combat specialist", c.combat_specialty);
    if (c.profession == Profession::Mindwalker) write_situation_bonus(s, out, "mindwalker", c.mindwalker_discipline);
}

// The rank from which each ranged skill gives its bonus (0: never), in catalogue order.
struct RangedSkill {
    SkillId skill;
    int precision_from, double_shots_from, rate_of_fire_from;
};
// The row order is also the order of the lines within each pass, so moving a row reorders the
// sheet. Pistol, for example, gives precision from rank 5, double shots from rank 6 and no rate of
// fire.
constexpr std::array<RangedSkill, 6> ranged_skills{{
    {skill::Pistol, 5, 6, 0},
    {skill::Rifle, 3, 0, 0},
    {skill::Bow, 3, 6, 0},
    {skill::Crossbow, 3, 0, 6},
    {skill::Flintlock, 3, 0, 6},
    {skill::Sling, 3, 6, 0},
}};

void write_ranged_skill_ranks(const Session& s, SheetText& out) {
    const Character& c = s.character;
    auto pass = [&](int RangedSkill::*from, std::string_view ending) {
        for (const RangedSkill& ranged : ranged_skills) {
            const int r = rank(c, ranged.skill);
            const int threshold = ranged.*from;
            if (threshold == 0 || r < threshold) continue;
            out << s.skills.skill_name(ranged.skill) << " rank " << r << ending << line_end;
        }
    };
    pass(&RangedSkill::precision_from, " gives distance precision.");
    pass(&RangedSkill::double_shots_from, " gives double shots.");
    pass(&RangedSkill::rate_of_fire_from, " gives increased rate of fire.");
}

void write_austrin_gun_bonus(const Session& s, SheetText& out) {
    const Character& c = s.character;
    if (c.nation != Nation::Austrin) return;
    write_empty_line(out);
    out << "This Austrin chose a situation bonus" << line_end;
    out << "  (-d4 instead of +d0, or other cumulative) in " << s.skills.skill_name(c.austrin_gun_skill) << "."
        << line_end;
    write_empty_line(out);
}

void write_nation(const Character& c, SheetText& out) {
    switch (c.nation) {
        case Nation::Borealin: write_lines(out, {"The Borealin intelligence bonus has been applied."}); break;
        case Nation::Independent: write_lines(out, {"The Independent last resort point bonus has been given."}); break;
        case Nation::Dreth: write_lines(out, {"Dreth get achievements at half the point cost."}); break;
        case Nation::Voidcorp:
            write_lines(out, {"Employees work for VoidCorp & get free \"Business\"",
                              "  and \"corporate\" skills, and -1 bonus on all",
                              "  Business broad and specialty skill checks."});
            break;
        case Nation::Hatire:
            write_lines(
                out, {"Hatires get the faith perk free.", "  Ask about spending additional points to strengthen it."});
            break;
        case Nation::Inseer:
            write_lines(out, {"Insight characters get a -1 step bonus on all computer activities.",
                              "  They get a -1 step bonus on all Grid action checks.",
                              "  They take a 1 step penalty on all real world action checks."});
            break;
        case Nation::Nariac: write_lines(out, {"This Nariac got free cybergear."}); break;
        case Nation::Orion:
            write_lines(
                out, {"This Orion got a bonus on personality.", "  Orions get -1 bonus on Culture and all subskills."});
            break;
        case Nation::Rigunmor:
            write_lines(out,
                        {"Rigunmor get -1 bonus on all broad and specialty", "  Interaction and Deception skills."});
            break;
        case Nation::Orlamu:
            write_lines(out, {"Orlamu get -1 bonus on all Physical Science & Navigation skills.",
                              "  A bonus of -1 skill points for mindwalker skills has been applied."});
            break;
        case Nation::Starmech:
            write_lines(out,
                        {"Starmech get a -1 bonus on all Technical Science ", "  broad and specialty skill checkss."});
            break;
        default: break;
    }
}

void write_diplomat(const Character& c, SheetText& out) {
    if (c.profession != Profession::Diplomat) return;
    write_lines(out, {"Check with your referee about this diplomat's conatcts.", ""});
}

// The names stand in the order of ResistanceBonus, so 1 is Strength and 4 is Will. The size test
// keeps a larger value, such as 5, from reading past the table; it gives an empty name, as 0 does.
std::string_view resistance_ability(std::uint8_t choice) {
    constexpr std::array<std::string_view, 5> names{"", "Strength", "Dexterity", "Intelligence", "Will"};
    return choice < names.size() ? names[choice] : std::string_view{};
}

void write_resistance_bonus(SheetText& out, std::string_view who, std::uint8_t choice) {
    out << "This " << who << " chose a resistance modifier bonus" << line_end;
    out << "  for " << resistance_ability(choice) << " (already applied.)" << line_end;
}

void write_resistance_bonuses(const Character& c, SheetText& out) {
    if (c.profession == Profession::FreeAgent) write_resistance_bonus(out, "free agent", c.free_agent_resistance_bonus);
    if (c.nation == Nation::Concordan) write_resistance_bonus(out, "Concordan", c.concordan_resistance_bonus);
}

void write_fantasy_race(const Character& c, SheetText& out) {
    switch (c.species) {
        case Species::Dwarf:
            write_lines(out, {"Dwarf:", "  -- +2 on resistance modifiers against Arcane and Faith FX",
                              "  -- -1 bonus on constitution to resist poison and radiation",
                              "  -- +2 on resistance modifiers in melee if opponent >=3 meters tall",
                              "  -- infravision, no penalties in dark", "  -- mining skills"});
            break;
        case Species::Elf:
            write_lines(out, {"Elf:", "  -- +4 resistance on all charms & sleeps",
                              "  -- infravision, no penalties in dark", "  -- -2 bonus on Investigate - search"});
            break;
        case Species::HalfElf:
            write_lines(out, {"Half-Elf:", "  -- +2 resistance on all charms & sleeps",
                              "  -- infravision, no penalties in dark", "  -- -1 bonus on Investigate - search"});
            break;
        case Species::Gnome:
            write_lines(out, {"Gnome:", "  -- +2 on resistance modifiers against Arcane and Faith FX",
                              "  -- +2 on resistance modifiers in melee if opponent >=2.5 meters tall",
                              "  -- infravision, no penalties in dark", "  -- mining skills"});
            break;
        case Species::Halfling:
            write_lines(out, {"Halfling:", "  -- +2 on resistance modifiers against Arcane and Faith FX",
                              "  -- -1 bonus on constitution to resist poison and radiation",
                              "  -- some have infravision;", "  -- -1 bonus on throws"});
            break;
        default: break;
    }
}

void write_fantasy_class(const Character& c, SheetText& out) {
    switch (c.fantasy_class) {
        case FantasyClass::Paladin:
            write_lines(out, {"Paladin:", "  -- Successful awareness check detects evil intent up to 20 meters",
                              "  -- -1 bonus when resisting any kind of damage", "  -- -3 bonus when resisting disease",
                              "  -- heals 1 wound box per level by laying on of hands, once daily"});
            break;
        case FantasyClass::Ranger:
            write_lines(out, {"Ranger:", "  -- free ranks in Investigate - track",
                              "  -- -2 bonus on all Investigate - track checks", "  -- -2 bonus fighting species enemy",
                              "  -- -1 bonus for every 3 character levels handling animals",
                              "  -- if light-armoed, no penalty for a weapon in each hand"});
            break;
        case FantasyClass::Druid:
            write_lines(out, {"Druid:", "  -- -1 bonus for every 3 character levels to identify lifeforms"});
            break;
        case FantasyClass::Bard:
            write_lines(
                out, {"Bard:", "  -- After using \"Entertain\" successfully,",
                      "       -1 bonus for every 3 level interacting", "  -- Inspire allies, pep talk; see rulebook"});
            break;
        default: break;
    }
}

// Expects rank 4 or more, which the caller has tested; a lower rank would still give 1. Ranks 4 to
// 7 give 1, 8 to 11 give 2, and 12 and above give 3.
int brawl_knockout_penalty(int r) {
    if (r >= 12) return 3;
    return r >= 8 ? 2 : 1;
}

// Indexed by ability number, so the texts must keep the order of the character's abilities and
// ability_max. More texts than ability_count would not compile.
constexpr std::array<std::string_view, ability_count> over_maximum_lines{
    "Special circumstances allowed strength over racial maximum.",
    "Special circumstances allowed dexterity over racial maximum.",
    "Special circumstances allowed constitution over racial maximum.",
    "Special circumstances allowed intelligence over racial maximum.",
    "Special circumstances allowed will over racial maximum.",
    "Special circumstances allowed personality over racial maximum.",
};

void write_adjustments_made(const Character& c, SheetText& out) {
    if (rank(c, skill::Power_martial_arts) >= 4)
        write_lines(out, {"Power martial arts bonus to strength resistance has been applied."});
    if (rank(c, skill::Defensive_martial_arts) >= 4)
        write_lines(out, {"Defensive martial arts bonus to strength resistance has been applied."});
    if (const int brawl = rank(c, skill::Brawl); brawl >= 4) {
        out << "Brawl rank " << brawl << " Amazing success requires opponent to check" << line_end;
        out << "  Stamina - endurance at penalty +" << brawl_knockout_penalty(brawl) << " or be knocked out."
            << line_end;
    }
    if (rank(c, skill::Dodge) >= 4) write_lines(out, {"\"Dodge\" bonus to dexterity resistance has been applied."});
    if (rank(c, skill::Deduce) >= 4)
        write_lines(out, {"\"Deduce\" bonus to intelligence resistance has been applied."});
    if (rank(c, skill::Mental_resolve) >= 4)
        write_lines(out, {"\"Mental Resolve\" bonus to will resistance has been applied."});
    if (rank(c, skill::Flight) >= 3) write_lines(out, {"Flight skill bonus to glide speed has been applied."});
    if (c.cybergear[implant::CK_skinweave] > 0)
        write_lines(out, {"CF Skinweave adjustments have been made to durability."});
    if (c.cybergear[implant::Exoskeleton] > 0)
        write_lines(out, {"Exoskeleton adjustments have been made to durability."});
    if (c.cybergear[implant::Body_Plating] == quality::Amazing)
        write_lines(out, {"Penalty of -2 for Amazing Body Plating has been applied to dexterity."});
    if (c.amazing_mutations[amazing_mutation::Dermal_Plating] > 0)
        write_lines(out, {"Penalty of -1 for Dermal Plating mutation has been applied to dexterity."});
    for (std::size_t a = 0; a < over_maximum_lines.size(); ++a)
        if (c.abilities[a] > c.ability_max[a]) write_lines(out, {over_maximum_lines[a]});
}

void write_book_references(const Character& c, SheetText& out) {
    if (c.weapon_chosen) write_lines(out, {"Check Player's Handbook for accuracy, range, etc. on weapons."});
    if (c.armour_chosen) write_lines(out, {"Check Player's Handbook for more on your armor."});
}

void write_unlisted_fx(const Character& c, SheetText& out) {
    if (c.unlisted_fx_points <= 0) return;
    out << "You spent " << c.unlisted_fx_points << " skill points on unlisted FX." << line_end;
    write_line_ends(out, 10);  // room to write the FX in by hand
}

void write_campaign_restrictions(const CampaignSettings& campaign, SheetText& out) {
    switch (campaign.mutants_policy) {
        case 1: write_lines(out, {"This is a no-mutants campaign."}); break;
        case 2: write_lines(out, {"In this campaign, only humans and nonstandard races can be mutants."}); break;
        default: break;
    }
    switch (campaign.cybergear_policy) {
        case 1: write_lines(out, {"This is a no-cybergear campaign."}); break;
        case 2: write_lines(out, {"In this campaign, only mechalus and nonstandard races can have cybergear."}); break;
        default: break;
    }
    switch (campaign.psionics_policy) {
        case 1: write_lines(out, {"This is a no-psionics campaign."}); return;
        case 2: write_lines(out, {"In this campaign, only fraal/grey and nonstandard races can have psionics."}); break;
        case 4: write_lines(out, {"In this campaign, anybody can learn psionics freely."}); break;
        default: break;
    }
    if (!campaign.mindwalkers_exist) write_lines(out, {"There are no professional mindwalkers in this campaign."});
    if (!campaign.psionic_talents_exist) write_lines(out, {"There are no psionic wild talents in this campaign."});
}

}  // namespace

void write_sheet_notes(const Session& s, SheetText& out) {
    const Character& c = s.character;
    if (c.supporting_cast) return;
    write_last_resorts(c, out);
    write_adept(c, out);
    write_built_in_species(c, out);
    write_home_made_species(s, out);
    write_power_martial_arts_knockout(c, out);
    write_situation_bonuses(s, out);
    write_ranged_skill_ranks(s, out);
    write_austrin_gun_bonus(s, out);
    write_nation(c, out);
    write_diplomat(c, out);
    write_resistance_bonuses(c, out);
    write_fantasy_race(c, out);
    write_fantasy_class(c, out);
    write_adjustments_made(c, out);
    write_book_references(c, out);
    write_unlisted_fx(c, out);
    write_campaign_restrictions(s.campaign, out);
}
