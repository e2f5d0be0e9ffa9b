// The standard skills packages of every Wyrmhold class and every career, one table per family, rows in the
// order the game lists them. A package is an ordered list of steps; each step is one attempt to buy one rank of
// its skill, so a skill named twice is two attempts ("x2" in the comments below).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "rules/skill_catalogue.h"
#include "rules/skill_ids.h"
#include "rules/types.h"

// Steps that belong to the package only in some campaigns.
enum class StepCondition : std::uint8_t {
    // First enumerator, so its value is 0, and also the default of PackageStep::condition. Only
    // the Explorer and Scholar rows ask for something else.
    Always,
    // Either half is enough. A fantasy race at progress level 6 satisfies it through the second
    // half, and a character of another race at level 3 satisfies it through the first.
    EarlyEraOrWyrmhold,   ///< progress level below 4, or a character of a fantasy race
    // Needs both a progress level of 4 or more and a race that is not a fantasy one. Since it is
    // the exact negation of EarlyEraOrWyrmhold, a pair of steps carrying the two conditions always
    // yields exactly one step. Change both together, or such a pair could yield two steps or none.
    LaterEraNotWyrmhold,  ///< the opposite of EarlyEraOrWyrmhold
    // Overlaps with EarlyEraOrWyrmhold rather than excluding it: at progress level 3 both hold, at
    // level 2 only the early one does, and at level 4 this one holds while the other depends on
    // race.
    ProgressLevel3,       ///< progress level 3 or more
};

// One entry of a package. The fields after the skill are independent restrictions or changes, and
// their defaults describe an unrestricted step that is bought in the normal way. The constructors
// stop this being an aggregate, so a table cannot set the flags in braces and uses the helper
// functions below instead.
struct PackageStep {
    // None marks an unused slot: PackageSteps fills its whole array with default steps and
    // overwrites only the first ones. It is not meant to appear among the steps of a table row.
    SkillId skill = skill::None;
    // Compared with this step's own skill only, so it never affects other steps of the package. A
    // later plain step for the same skill is still attempted.
    bool unless_combat_specialty = false;  ///< skipped (but still marked) when it is Character.combat_specialty
    StepCondition condition = StepCondition::Always;
    // A restricted step stays in the one shared list of its career, so whoever walks the package
    // must filter by branch. Reading the list unfiltered would mix the steps of several branches.
    CareerBranch branch = CareerBranch::None;  ///< None: every branch of the career
    // The rank is set, not raised, so this is not one more attempt on top of earlier ones. Druid's
    // Trailblazing is the only step in these tables that uses it.
    bool free_rank = false;                    ///< the rank is set to 1 for free, without a career mark

    // Needed by PackageSteps, whose array default-constructs all of its slots before any step is
    // copied in.
    constexpr PackageStep() = default;
    // Left implicit on purpose: it lets a row list bare skills beside the results of the helpers,
    // because each SkillId in the braces converts to a PackageStep. Making it explicit would stop
    // nearly every row from compiling.
    constexpr PackageStep(SkillId id) : skill(id) {}  // NOLINT: a bare skill is the ordinary step
};

// † in the game's tables.
constexpr PackageStep unless_specialty(SkillId id) {
    // Starts from the ordinary step and changes one field, as the other three helpers do. Each
    // helper takes a SkillId and not a PackageStep, so they cannot be nested; a step that needs
    // two settings, such as a branch and a condition, needs a helper of its own.
    PackageStep step(id);
    step.unless_combat_specialty = true;
    return step;
}
// Restricts the step by campaign. For alternatives, write one step for each condition next to each
// other, as Explorer does with Animal_Handling and Vehicle_Operation; the place in the list then
// stays the same whichever of them applies.
constexpr PackageStep only(StepCondition condition, SkillId id) {
    PackageStep step(id);
    step.condition = condition;
    return step;
}
// Restricts the step to one branch. A skill that several branches share, but not all in the same
// number, has to be listed once for each attempt in each branch: Chemistry appears once for
// Biologist, twice for Chemist and once for Physicist in the Nyx_Scientist row.
constexpr PackageStep in_branch(CareerBranch branch, SkillId id) {
    PackageStep step(id);
    step.branch = branch;
    return step;
}
// Use this only where the package grants the rank. A bare skill in the same place would be an
// ordinary purchase attempt instead.
constexpr PackageStep free_rank(SkillId id) {
    PackageStep step(id);
    step.free_rank = true;
    return step;
}

// The longest row sets this number. Nyx_Scientist has 5 common steps, 7 for Biologist, 6 for
// Chemist and 6 for Physicist, which makes exactly 24, so one more step there means raising the
// limit. All branches count, even though a character follows only one. Every package reserves this
// many slots, so raising it enlarges every row of every table.
inline constexpr std::size_t most_package_steps = 24;

// The steps of one package, held in place so that the tables stay plain constexpr data.
struct PackageSteps {
    // Slots from count onwards hold default steps with skill None. Read the package through
    // steps(), not by walking this array, or the padding will be taken for steps.
    std::array<PackageStep, most_package_steps> items{};
    // Number of slots in use, and during construction the index of the next free one. It must
    // start at 0, which this initializer guarantees before the constructor body runs.
    std::size_t count = 0;

    // Empty braces in a row choose this constructor and not the list one, so Cleric, Wizard and
    // Contactor get a count of 0 and an empty span from steps().
    constexpr PackageSteps() = default;
    // Copies the steps into the object instead of keeping the list, because the array behind an
    // initializer_list does not outlive the initialization of the row.
    constexpr PackageSteps(std::initializer_list<PackageStep> steps) {
        // Keeps the written order and keeps repeats, since both carry meaning. There is no bounds
        // test here; for the constexpr tables the compiler does that job, because writing a 25th
        // step would index past the array, which is not allowed in a constant expression, and the
        // build fails.
        for (const PackageStep& step : steps) items[count++] = step;
    }
    // The span points into this object, so it is valid only as long as the object lives. That
    // holds for rows of the tables, which have static storage; do not call it on a temporary copy
    // and keep the result.
    constexpr std::span<const PackageStep> steps() const { return {items.data(), count}; }
};

// Smaller than CareerPackage because a class has neither a group to open on nor a closing line.
// The separate type also keeps classes out of career_families, so they have a lookup of their own.
struct ClassPackage {
    FantasyClass fantasy_class;
    // May be empty. An empty package is still a row, so a lookup for Cleric or Wizard returns a
    // valid pointer with no steps, not nullptr.
    PackageSteps steps;
};

// One row of a career table. It is an aggregate, so the values in a row are matched to the members
// by position, and a new member is best added at the end with a default, as closing_line is, to
// leave the existing rows valid.
struct CareerPackage {
    // The search key. find_career_package returns the first row that carries it, so a career
    // listed twice must have the same contents in both rows.
    Career career;
    // Holds the steps for all branches and all campaigns together. The number of entries is
    // therefore an upper bound on the attempts a character makes, not the actual number.
    PackageSteps steps;
    // Empty for careers that name no group, so test it before reading the value. An empty value
    // says nothing about the steps: Administrator has a full package and no group.
    std::optional<AbilityGroup> opens_on;  ///< the purchase group shown first after the package
    // Empty for every row except Soldier's. A string_view does not own its text, so only string
    // literals or other text with static lifetime belong here.
    std::string_view closing_line = {};    ///< written after the steps, for heroes and supporting cast
};

namespace package_data {

using namespace skill;
using enum StepCondition;

// Short names for the last column of the tables, already of the optional type that opens_on has.
// They live in package_data so that such brief names do not leak into the files that include this
// one.
inline constexpr std::optional<AbilityGroup> Str = AbilityGroup::Strength, Dex = AbilityGroup::Dexterity,
                                             Con = AbilityGroup::Constitution, Int = AbilityGroup::Intelligence,
                                             Wil = AbilityGroup::Will, Per = AbilityGroup::Personality;
// Written out in rows without a group so that the column is visibly filled. It is also needed
// whenever a closing line follows, because the members are matched by position.
inline constexpr std::optional<AbilityGroup> no_group = std::nullopt;

// clang-format off
inline constexpr std::array<ClassPackage, 8> fantasy_classes{{
    {FantasyClass::Fighter, {Melee_Weapons, unless_specialty(Blade), unless_specialty(Bludgeon)}},
    {FantasyClass::Paladin, {Melee_Weapons, unless_specialty(Blade), unless_specialty(Bludgeon), Awareness}},
    {FantasyClass::Ranger,  {Melee_Weapons, unless_specialty(Blade), unless_specialty(Bludgeon), Investigate, Track,
                             Animal_Handling, Stealth}},
    {FantasyClass::Cleric,  {}},
    {FantasyClass::Druid,   {Movement, free_rank(Trailblazing), Life_Science, Zoology, Botany}},
    {FantasyClass::Wizard,  {}},
    {FantasyClass::Thief,   {Athletics, Climb, Stealth, Manipulation}},
    {FantasyClass::Bard,    {Entertainment, Manipulation, Athletics, Climb, Interaction}},
}};

// The size must equal the number of rows. One row too many fails to compile, but one too few
// compiles and leaves a zero-valued career with an empty package at the end. A marked step
// followed by a plain one for the same skill, as in Bodyguard, means two Pistol attempts for most
// characters and one for those whose combat specialty is Pistol.
inline constexpr std::array<CareerPackage, 11> combat_spec{{
    {Career::Bodyguard, {Ranged_Weapons_Modern, unless_specialty(Pistol), Pistol, Security, Protection_protocols,
                         Awareness, Perception}, Str},
    {Career::Brawler, {Melee_Weapons, Unarmed_Attack, unless_specialty(Brawl), Brawl}, Str},
    {Career::Corporate_Security, {Ranged_Weapons_Modern, unless_specialty(Pistol), Pistol, Knowledge, Deduce, Security,
                                  Security_devices, System_Operation, Sensors, Defenses}, Str},
    {Career::Heavy_Gunner, {Heavy_Weapons, unless_specialty(Direct_fire), Direct_fire}, Dex},
    {Career::Ship_Gunner, {System_Operation, Defenses, Weapons, Technical_Science, Repair}, Int},
    {Career::Law_Enforcer, {Melee_Weapons, unless_specialty(Bludgeon), Ranged_Weapons_Modern, unless_specialty(Pistol),
                            Law, Investigate, Interrogate}, Int},
    {Career::Martial_Artist, {Melee_Weapons, Unarmed_Attack, Power_martial_arts, Acrobatics, Dodge, Stamina, Endurance,
                              Resolve, Physical_resolve}, Str},
    {Career::Mercenary, {Armor_Operation, unless_specialty(Combat_armor), Ranged_Weapons_Modern, unless_specialty(SMG),
                         SMG, Interaction, Bargain, Intimidate}, Str},
    {Career::Ranger, {Athletics, Climb, Melee_Weapons, unless_specialty(Blade), Stamina, Endurance, Survival,
                      Survival_training_1, Ranged_Weapons_Modern, unless_specialty(Rifle), Knowledge, First_aid,
                      Awareness, Perception}, Str},
    {Career::Soldier, {Armor_Operation, Ranged_Weapons_Modern, unless_specialty(Rifle), Survival, Tactics,
                       Infantry_tactics}, Str, "Consider more combat skills."},
    {Career::Space_Hand, {Unarmed_Attack, unless_specialty(Brawl), Ranged_Weapons_Modern, unless_specialty(Pistol),
                          Technical_Science, Juryrig, Vehicle_Operation, Space_vehicle}, Dex},
}};

// Repeated skills need not be neighbours. First_Contact_Consul tries First_encounter, Diplomacy
// and Intuition once each and comes back to all three at the end, so grouping the repeats would
// change the order of purchases. Numbered skills are separate skills: Reunification_Specialist
// tries Extra_language_1 and Extra_language_2 once each.
inline constexpr std::array<CareerPackage, 13> diplomat{{
    {Career::Administrator, {Melee_Weapons, unless_specialty(Powered_weapon), Law, Court_procedures,
                             Law_enforcement, Law_enforcement, Administration, Bureaucracy, Management, Leadership,
                             Command, Command}, no_group},
    {Career::Ambassador, {Culture, Diplomacy, Deception, Bluff, Interaction, Charm, Law, Court_procedures,
                          Administration, Bureaucracy, Awareness, Perception, Etiquette_special_1}, Wil},
    {Career::Clergy, {Knowledge, First_aid, First_aid, Resolve, Mental_resolve, Teach, Leadership, Inspire}, Per},
    {Career::Corporate_Executive, {Business, Corporate, Corporate, Corporate, Knowledge, Computer_operations,
                                   Administration, Bureaucracy, Bureaucracy, Management, Management, Deception},
     no_group},
    {Career::Entertainer, {Entertainment, Awareness, Interaction, Deception}, Per},
    {Career::First_Contact_Consul, {Culture, First_encounter, Diplomacy, Life_Science, Xenology, Awareness, Intuition,
                                    Diplomacy, First_encounter, Intuition}, Per},
    {Career::Free_Trader, {Interaction, Bargain, Bargain, Business, Small_business, Ranged_Weapons_Modern,
                           unless_specialty(Pistol)}, Int},
    {Career::Military_Officer, {Armor_Operation, unless_specialty(Powered_armor), Powered_armor,
                                Ranged_Weapons_Modern, unless_specialty(Pistol), Tactics, Infantry_tactics,
                                Administration, Bureaucracy, Leadership, Command, Command}, no_group},
    {Career::Naval_Officer, {Ranged_Weapons_Modern, unless_specialty(Pistol), Vehicle_Operation, Space_vehicle,
                             Navigation, Astrogation_drivespace, Astrogation_system, System_Operation, Communications,
                             Sensors, Tactics, Administration, Bureaucracy, Leadership, Command}, no_group},
    {Career::Reunification_Specialist, {Knowledge, Computer_operations, Extra_language_1, Extra_language_2,
                                        Medical_Science, Psychology, Awareness, Intuition, Investigate, Culture,
                                        Etiquette_special_1}, no_group},
    {Career::Shadow_Spy, {Computer_Science, Hacking, Security, Security_devices, Investigate, Street_Smart, Grid_savvy,
                          Deception, Bluff, Interaction, Charm, Interview}, Int},
    {Career::Stellar_Noble, {Culture, Diplomacy, Etiquette_special_1, Etiquette_special_1, Deception, Bribe, Bribe,
                             Gamble, Business, Corporate}, no_group},
    {Career::Swindler, {Manipulation, Pickpocket, Deception, Bluff, Bluff, Entertainment, Act, Interaction, Charm,
                        Charm}, no_group},
}};

// Free Agents and Tech Ops share the Invisible career and its package.
inline constexpr CareerPackage invisible{Career::Invisible,
                                         {Computer_Science, Artificial_intelligenc, Hardware, Hacking, Hacking,
                                          Endurance, Endurance, Technical_Science, Repair, Street_Smart, Grid_savvy,
                                          Grid_savvy, Bluff, Juryrig}, Int};

// Explorer lists 10 steps, but 9 apply to any one character, because its second and third are
// opposite alternatives. At progress level 5 a character of no fantasy race gets Vehicle_Operation
// and one of a fantasy race gets Animal_Handling. The shared package is a copy of the constant
// above, so edit it there and both families follow.
inline constexpr std::array<CareerPackage, 14> free_agent{{
    {Career::Bounty_Hunter, {Investigate, Ranged_Weapons_Modern, Interaction, Stealth, unless_specialty(Pistol),
                             Interview, Shadow, Track}, Str},
    {Career::Corsair, {Melee_Weapons, unless_specialty(Blade), Ranged_Weapons_Modern, unless_specialty(Pistol),
                       Vehicle_Operation, Space_vehicle, Street_Smart, Criminal_elements}, no_group},
    {Career::Explorer, {Ranged_Weapons_Modern, only(EarlyEraOrWyrmhold, Animal_Handling),
                        only(LaterEraNotWyrmhold, Vehicle_Operation), Space_vehicle, Movement, Trailblazing, Survival,
                        Survival_training_1, Navigation, Navigation_surface}, Int},
    {Career::Gambler, {Deception, Gamble, Gamble, Bluff, Bluff, Interaction, Charm, Manipulation}, Per},
    {Career::Grid_Cop, {Computer_Science, Hacking, Knowledge, Deduce, Law, Law_enforcement, Investigate, Street_Smart,
                        Criminal_elements, Grid_savvy, Interaction, Interview}, Int},
    {Career::Guide_Scout, {Movement, Swim, Trailblazing, Trailblazing, Stamina, Endurance, Survival,
                           Survival_training_1, Animal_Handling, Animal_riding, Vehicle_Operation, Land_vehicle,
                           Knowledge, First_aid}, no_group},
    {Career::Interest_Agent, {Survival, Stealth, Sneak, Knowledge, Knowledge_special_1, Navigation,
                              Astrogation_drivespace, Investigate}, no_group},
    {Career::Investigator, {Ranged_Weapons_Modern, unless_specialty(Pistol), Stealth, Shadow, Knowledge,
                            Computer_operations, Deduce, Investigate, Search, Street_Smart, Street_knowledge,
                            Street_knowledge}, no_group},
    invisible,
    {Career::Outlaw, {Ranged_Weapons_Modern, unless_specialty(Pistol), Security, Street_Smart, Criminal_elements},
     no_group},
    {Career::Reporter, {Interaction, Interview, Investigate, Administration, Creativity}, Int},
    {Career::Smuggler, {Vehicle_Operation, Space_vehicle, Business, Illicit_business, Illicit_business, Deception,
                        Bluff, Bribe, Bribe, Interaction, Bargain, Taunt}, no_group},
    {Career::Spy, {Interaction, Interview, Ranged_Weapons_Modern, unless_specialty(Pistol), Stealth, Sneak,
                   Manipulation, Athletics, Climb}, Int},
    {Career::Thief, {Acrobatics, Defensive_martial_arts, Stealth, Hide, Sneak, Security, Protection_protocols,
                     Security_devices, Security_devices}, no_group},
}};

// Scholar has 8 steps from progress level 3 on and 7 below it, where Physical_Science drops out
// with nothing in its place. Engineer alternates Juryrig and Repair instead of pairing them, so
// the second attempt at Juryrig comes after the first at Repair.
inline constexpr std::array<CareerPackage, 14> tech_op{{
    {Career::Archaeologist, {Stamina, Endurance, Manipulation, Life_Science, Xenology, Medical_Science,
                             Forensic_medicine, Investigate, Search}, no_group},
    {Career::Biologist, {Knowledge, Computer_operations, Deduce, Investigate, Life_Science, Biology, Biology, Zoology,
                         Zoology, Xenology, System_Operation, Communications, Sensors}, Int},
    {Career::Computer_Tech, {Computer_Science, Hacking, Hardware, Hardware, Programming, Technical_Science, Repair,
                             Technical_knowledge}, Int},
    {Career::Crewman, {Vehicle_Operation, Space_vehicle, System_Operation, Communications, Sensors, Weapons, Weapons,
                       Navigation, Astrogation_drivespace, Astrogation_system, Technical_Science, Repair}, no_group},
    {Career::Doctor, {Medical_Science, Medical_knowledge, Surgery, Surgery, Medical_treatment, Medical_treatment}, Int},
    {Career::Engineer, {System_Operation, Engineering, Technical_Science, Knowledge, Computer_operations, Juryrig,
                        Repair, Juryrig, Repair, Technical_knowledge, Technical_knowledge, Awareness, Perception}, Int},
    {Career::Hacker, {Computer_Science, Hacking, Security, Hacking, Programming, Hardware, Programming,
                      Protection_protocols, Security_devices}, Int},
    invisible,
    // The first of the five Xenomedicine_specific_ entries.
    {Career::Med_Tech, {Movement, Swim, Ranged_Weapons_Modern, unless_specialty(Pistol), Knowledge, First_aid,
                        First_aid, Extra_language_1, Medical_Science, Medical_treatment, Medical_treatment,
                        Xenomedicine_specific_1}, no_group},
    {Career::Physicist, {Knowledge, Investigate, Physical_Science, Chemistry, Physics, Astronomy, System_Operation,
                         Communications, Sensors, Chemistry, Physics, Knowledge, Computer_operations, Deduce}, Int},
    {Career::Pilot, {Vehicle_Operation, Air_vehicle, Space_vehicle, Navigation, Astrogation_system, Knowledge,
                     Computer_operations, Ranged_Weapons_Modern, unless_specialty(Pistol)}, Dex},
    {Career::Roboticist, {Computer_Science, Hardware, Artificial_intelligenc, Technical_Science, Invention, Repair,
                          Robotics, Robotics, Technical_knowledge, Street_Smart, Interaction, Bargain, Juryrig}, Int},
    {Career::Scholar, {Knowledge, Deduce, Life_Science, only(ProgressLevel3, Physical_Science), Technical_Science,
                       Awareness, Intuition, Perception}, Int},
    {Career::Shadow_Boxer, {Stamina, Endurance, Endurance, Computer_Science, Hacking, Hacking, Hacking,
                            Technical_Science, Repair, Street_Smart, Grid_savvy}, Int},
}};

// Contactor is present with an empty package, so it is found by the lookup like the others and
// simply has nothing to buy. ESPion goes through its skills once and then returns to Clairvoyance,
// Empathy and Psychometry, which gives 11 steps in all.
inline constexpr std::array<CareerPackage, 9> mindwalker{{
    {Career::Biokineticist, {Biokinesis, Heal, Heal, Rejuvenate, Transfer_damage, Transfer_damage, Medical_Science,
                             Medical_treatment}, Con},
    {Career::Biowarrior, {Biokinesis, Bioweapon, Control_Metabolism, Rejuvenate, Melee_Weapons,
                          unless_specialty(Bludgeon)}, Con},
    {Career::Contactor, {}, no_group},
    {Career::ESPion, {ESP, Clairvoyance, Empathy, Mind_Reading, Precognition, Psychometry, Knowledge, Deduce,
                      Clairvoyance, Empathy, Psychometry}, Int},
    {Career::Mystic, {ESP, Clairaudience, Clairvoyance, Postcognition, Precognition, Postcognition, Precognition}, Int},
    {Career::Telekineticist, {Psychoportation, Kinetic_Shield, Levitation, Psychokinetics, Pyrokinetics,
                              Kinetic_Shield, Ranged_Weapons_Modern, unless_specialty(Pistol)}, Wil},
    {Career::PsiGuard, {Psychoportation, Electrokinesis, Photokinetics, Levitation, Electrokinesis, Photokinetics,
                        Ranged_Weapons_Modern, unless_specialty(Pistol), Security, Protection_protocols}, Wil},
    {Career::Telepath, {Telepathy, ESP, Contact, Suggest, Mind_Reading, Illusion, Contact, Suggest}, Per},
    {Career::Mind_Knight, {Telepathy, Contact, Mind_blast, Mind_shield, Psychoportation, Psychokinetics, Contact,
                           Mind_blast, Mind_shield}, Per},
}};

// Some rows mark two specialties. Each is checked by itself: in Nyx_Militiaman a character who
// specializes in Rifle skips that step and still tries Pistol, while one who specializes in
// neither tries both.
inline constexpr std::array<CareerPackage, 7> nyxhollow_combat_spec{{
    {Career::Nyx_Corporate_Security_Specialist, {Ranged_Weapons_Modern, unless_specialty(Pistol), Security,
                                                 Protection_protocols, Protection_protocols, Security_devices,
                                                 Investigate, Interrogate}, Str},
    {Career::Nyx_Martial_Artist, {Athletics, Jump, Acrobatics, Dodge, Fall, Defensive_martial_arts,
                                  Defensive_martial_arts, Stamina, Endurance, Awareness, Intuition}, Str},
    {Career::Nyx_Militiaman, {Ranged_Weapons_Modern, unless_specialty(Pistol), unless_specialty(Rifle), Survival,
                              Demolitions, Lore, Conspiracy_theories, Interaction, Intimidate}, Str},
    {Career::Nyx_Police_Officer, {Melee_Weapons, unless_specialty(Bludgeon), Ranged_Weapons_Modern,
                                  unless_specialty(Rifle), unless_specialty(Pistol), Law, Law_enforcement,
                                  Investigate}, Str},
    {Career::Nyx_Soldier, {Armor_Operation, Heavy_Weapons, Unarmed_Attack, unless_specialty(Brawl),
                           Ranged_Weapons_Modern, unless_specialty(Rifle), Vehicle_Operation, Land_vehicle, Stamina,
                           Endurance}, Str},
    {Career::Nyx_Soldier_of_Fortune, {Unarmed_Attack, Ranged_Weapons_Modern, unless_specialty(Pistol),
                                      unless_specialty(SMG), Stamina, Endurance, Movement, Survival, Interaction,
                                      Bargain, Intimidate}, Str},
    {Career::Nyx_Street_Punk, {Melee_Weapons, unless_specialty(Blade), Unarmed_Attack, unless_specialty(Brawl),
                               Ranged_Weapons_Modern, unless_specialty(Pistol), Street_Smart, Criminal_elements}, Str},
}};

// Two rows here hold several branches. Nyx_Occultist lists 14 steps, of which 8 are common and 2
// belong to each of its three branches, so an Alchemist follows 10. Nyx_Visionary lists 12 with 6
// common, which leaves 8 for a Shaman. The branch steps come last, after the common ones.
inline constexpr std::array<CareerPackage, 7> nyxhollow_diplomat{{
    {Career::Nyx_Antiquarian, {Knowledge, Computer_operations, Extra_language_1, Extra_language_1, Social_Science,
                               Anthropology, History, History, Investigate, Research, Research, Lore}, Per},
    {Career::Nyx_Dilettante, {Business, Knowledge, Computer_operations, Extra_language_1, Law, Social_Science, History,
                              Administration, Culture, Diplomacy, Etiquette_special_1, Deception, Gamble, Interaction,
                              Bargain, Charm}, Per},
    {Career::Nyx_Facilitator, {Business, Corporate, Illicit_business, Knowledge, Computer_operations, Law,
                               Administration, Street_Smart, Deception, Bluff, Interaction, Bargain, Bargain, Charm,
                               Interview}, Per},
    {Career::Nyx_Military_Officer, {Ranged_Weapons_Modern, unless_specialty(Rifle), unless_specialty(Pistol),
                                    Knowledge, Computer_operations, Tactics, Administration, Bureaucracy, Teach,
                                    Leadership, Command}, Per},
    {Career::Nyx_Occultist, {Knowledge, Extra_language_1, Investigate, Research, Lore, Occult_lore, Interaction, Charm,
                             in_branch(CareerBranch::Alchemist, Hermeticism),
                             in_branch(CareerBranch::Alchemist, Sleep_of_Morpheus),
                             in_branch(CareerBranch::Black_Magician, Diabolism),
                             in_branch(CareerBranch::Black_Magician, Command_FX),
                             in_branch(CareerBranch::Mystic, Enochian),
                             in_branch(CareerBranch::Mystic, Grace)}, Per},
    {Career::Nyx_Psychic, {ESP, Empathy, Empathy, Precognition, Lore, Occult_lore, Deception, Bluff, Interaction,
                           Bargain, Interview}, Per},
    {Career::Nyx_Visionary, {Social_Science, History, Awareness, Intuition, Resolve, Mental_resolve,
                             in_branch(CareerBranch::Houngan, Voodoo),
                             in_branch(CareerBranch::Houngan, Legba_rides),
                             in_branch(CareerBranch::Monotheist, Monotheism),
                             in_branch(CareerBranch::Monotheist, Divine_guidance),
                             in_branch(CareerBranch::Shaman, Shamanism),
                             in_branch(CareerBranch::Shaman, Trance_visions)}, Int},
}};

// All rows open on Int, and none depends on campaign or branch. Nyx_Con_Artist has the most
// repeats, with three attempts at Bluff and two at Charm among its 14 steps.
inline constexpr std::array<CareerPackage, 7> nyxhollow_free_agent{{
    {Career::Nyx_Con_Artist, {Awareness, Intuition, Street_Smart, Deception, Bluff, Bluff, Bluff, Bribe, Gamble,
                              Interaction, Bargain, Charm, Charm, Seduce}, Int},
    {Career::Nyx_Field_Agent, {Ranged_Weapons_Modern, unless_specialty(Pistol), Knowledge, Computer_operations, Deduce,
                               Law, Law_enforcement, Administration, Bureaucracy, Investigate, Interrogate}, Int},
    {Career::Nyx_Journalist, {Knowledge, Computer_operations, Deduce, Awareness, Intuition, Creativity,
                              Creativity_special_1, Investigate, Research, Research, Street_Smart, Interaction,
                              Interview}, Int},
    {Career::Nyx_Paranormalist, {Knowledge, Computer_operations, Deduce, Deduce, Awareness, Intuition, Investigate,
                                 Research, Research, Lore, Conspiracy_theories, Psychic_lore, UFO_lore, Interaction,
                                 Interview}, Int},
    {Career::Nyx_Private_Investigator, {Ranged_Weapons_Modern, Knowledge, Computer_operations, Deduce, Law, Awareness,
                                        Intuition, Investigate, Search, Street_Smart, Street_knowledge}, Int},
    {Career::Nyx_Professional_Thief, {Manipulation, Lockpick, Stealth, Sneak, Business, Illicit_business, Security,
                                      Security_devices, Awareness, Intuition}, Int},
    {Career::Nyx_Psi_Agent, {Ranged_Weapons_Modern, unless_specialty(Pistol), Knowledge, Computer_operations, Deduce,
                             Awareness, Perception, Resolve, Interaction, Charm, Interview, ESP, Mind_Reading}, Int},
}};

// Nyx_Scientist fills most_package_steps completely. After the 5 common steps a Biologist has 7
// more, for 12 in all, while a Chemist and a Physicist have 6 more each, for 11.
inline constexpr std::array<CareerPackage, 7> nyxhollow_tech_op{{
    {Career::Nyx_Doctor, {Life_Science, Biology, Medical_Science, Medical_knowledge, Medical_knowledge,
                          Medical_treatment, Medical_treatment, Physical_Science, Chemistry}, Int},
    {Career::Nyx_Field_Guide, {Vehicle_Operation, Air_vehicle, Land_vehicle, Knowledge, Extra_language_1, Navigation,
                               Navigation_surface, Technical_Science, Repair, Deception, Bribe, Interaction, Bargain},
     Int},
    {Career::Nyx_Forensics_Expert, {Knowledge, Computer_operations, Deduce, Medical_Science, Forensic_medicine,
                                    Forensic_medicine, Physical_Science, Chemistry, Chemistry, Awareness, Perception,
                                    Investigate, Search}, Int},
    {Career::Nyx_Gadgeteer, {Security, Security_devices, Technical_Science, Invention, Juryrig, Juryrig, Juryrig,
                             Repair, Repair, Technical_knowledge}, Int},
    {Career::Nyx_Hacker, {Computer_Science, Hacking, Hacking, Hardware, Programming, Programming, Street_Smart,
                          Net_savvy}, Int},
    {Career::Nyx_Scientist, {Knowledge, Computer_operations, Deduce, Investigate, Research,
                             in_branch(CareerBranch::Biologist, Life_Science),
                             in_branch(CareerBranch::Biologist, Biology),
                             in_branch(CareerBranch::Biologist, Biology),
                             in_branch(CareerBranch::Biologist, Botany),
                             in_branch(CareerBranch::Biologist, Zoology),
                             in_branch(CareerBranch::Biologist, Physical_Science),
                             in_branch(CareerBranch::Biologist, Chemistry),
                             in_branch(CareerBranch::Chemist, Life_Science),
                             in_branch(CareerBranch::Chemist, Biology),
                             in_branch(CareerBranch::Chemist, Physical_Science),
                             in_branch(CareerBranch::Chemist, Chemistry),
                             in_branch(CareerBranch::Chemist, Chemistry),
                             in_branch(CareerBranch::Chemist, Physics),
                             in_branch(CareerBranch::Physicist, Physical_Science),
                             in_branch(CareerBranch::Physicist, Astronomy),
                             in_branch(CareerBranch::Physicist, Chemistry),
                             in_branch(CareerBranch::Physicist, Physics),
                             in_branch(CareerBranch::Physicist, Physics),
                             in_branch(CareerBranch::Physicist, Physics)}, Int},
    {Career::Nyx_Xenoengineer, {Knowledge, Computer_operations, Deduce, Physical_Science, System_Operation,
                                Engineering, Technical_Science, Repair, Repair, Technical_knowledge, Xenoengineering,
                                Xenoengineering}, Int},
}};

// No row here names a group to open on. Grey_Emissary lists Extra_language_1 three times, which is
// three attempts at the same skill and not three languages. Both Kinori rows mark Brawl, but only
// Kinori_Nest_Guardian adds a plain Brawl, so a Brawl specialist still gets one attempt there and
// none as Kinori_Scout.
inline constexpr std::array<CareerPackage, 12> nyxhollow_race{{
    {Career::Grey_Emissary, {Knowledge, Extra_language_1, Extra_language_1, Extra_language_1, Resolve, Mental_resolve,
                             Culture, Diplomacy, Etiquette_special_1, Etiquette_special_1, ESP, Empathy, Mind_Reading,
                             Telepathy, Suggest}, no_group},
    {Career::Grey_Eraser, {Ranged_Weapons_Modern, Knowledge, Extra_language_1, Awareness, Perception, Investigate,
                           Interrogate, Telepathy, Mind_shield, Obscure, Suggest}, no_group},
    {Career::Grey_Technician, {Computer_Science, Physical_Science, System_Operation, Engineering, Technical_Science,
                               Repair, Repair}, no_group},
    {Career::Kinori_Nest_Guardian, {Unarmed_Attack, unless_specialty(Brawl), Brawl, Ranged_Weapons_Modern,
                                    unless_specialty(Rifle), Movement, Swim, Stamina, Endurance, Tactics, Awareness,
                                    Perception}, no_group},
    {Career::Kinori_Scout, {Unarmed_Attack, unless_specialty(Brawl), Stealth, Hide, Sneak, Movement, Swim, Knowledge,
                            Deduce, Investigate, Search}, no_group},
    {Career::Mothman_Hunter, {Acrobatics, Flight, Ranged_Weapons_Prim, Bow, Stealth, Hide, Awareness, Perception,
                              Investigate}, no_group},
    {Career::Mothman_Dreamwalker, {Acrobatics, Flight, Life_Science, Botany, Xenology, Awareness, Intuition, Shamanism,
                                   Dreamwalking}, no_group},
    {Career::Sandman_Sand_Warrior, {Unarmed_Attack, Ranged_Weapons_Modern, unless_specialty(Rifle), Stamina,
                                    Blood_music}, no_group},
    {Career::Sandman_Stalker, {Ranged_Weapons_Modern, unless_specialty(Pistol), Stealth, Hide, Sneak, Stamina,
                               Blood_music, Knowledge, Extra_language_1, Awareness, Perception}, no_group},
    {Career::Sasquatch_Templar, {Armor_Operation, unless_specialty(Combat_armor), Melee_Weapons,
                                 unless_specialty(Blade), Ranged_Weapons_Prim, Crossbow, Stamina, Endurance},
     no_group},
    {Career::Sasquatch_Incantor, {Entertainment, Sing, Leadership, Incantation, Inspire, Battle_spirits,
                                  Calming_voice}, no_group},
    {Career::Sasquatch_Wanderer, {Athletics, Climb, Unarmed_Attack, unless_specialty(Brawl), Movement, Stamina,
                                  Endurance, Survival, Stealth}, no_group},
}};
// clang-format on

inline constexpr std::array<std::span<const CareerPackage>, 10> career_families{
    combat_spec,           diplomat,           free_agent,           tech_op,           mindwalker,
    nyxhollow_combat_spec, nyxhollow_diplomat, nyxhollow_free_agent, nyxhollow_tech_op, nyxhollow_race,
};

}  // namespace package_data

// The package of a career, or of a Wyrmhold class; nullptr when there is none.
constexpr const CareerPackage* find_career_package(Career career) {
    // Searches the families in the order of career_families, so a new table is found only once it
    // is added to that array and its size is raised. Career::Invisible occurs in two families and
    // the free_agent row is returned, as that family comes first; the tech_op row has equal
    // contents but another address. The inner loop must bind by reference, since the address of
    // the row is handed out and a loop copy would be gone after the return.
    for (std::span<const CareerPackage> family : package_data::career_families)
        for (const CareerPackage& package : family)
            if (package.career == career) return &package;
    // Reached only when no family has a row for the career. Callers have to test for this before
    // using the result, and must not treat it like an empty package.
    return nullptr;
}
// Counterpart of the career lookup for Wyrmhold classes. The result points into a table with
// static storage, so the caller neither frees it nor has to copy it.
constexpr const ClassPackage* find_class_package(FantasyClass fantasy_class) {
    // A single table, so one loop is enough. As above, the reference matters because the address
    // of the table row itself is returned.
    for (const ClassPackage& package : package_data::fantasy_classes)
        if (package.fantasy_class == fantasy_class) return &package;
    // All eight rows were compared without a match. Classes with no steps do not end up here,
    // because they have rows of their own.
    return nullptr;
}
