// The game's enumerations shared by every stage: abilities, species, nations, professions, classes and
// careers. Values are numbered as the game's menus number them; None marks "nothing chosen yet".
#pragma once

#include <cstdint>

enum class Ability : std::uint8_t { Strength, Dexterity, Constitution, Intelligence, Will, Personality };
inline constexpr int ability_count = 6;

// Built-in species of all three catalogues. The three catalogue entries named Human are one species.
enum class Species : std::uint8_t {
    None,
    // standard catalogue, in menu order
    Human, Fraal, Mechalus, Sesheyan, Tsa, Weren, Rakon, Bhruu, Deepfallen, Riglia, Xereen, Edanweir, Robot,
    // Nyxhollow catalogue (entry 1 is Human)
    Grey, Kinori, Mothman, Sandman, Sasquatch,
    // Wyrmhold catalogue (entry 1 is Human)
    HalfElf, Elf, Dwarf, Gnome, Halfling, HalfOrc,
};

enum class Nation : std::uint8_t {
    None,
    Austrin, Borealin, Hatire, Inseer, Nariac, Orion, Orlamu, Rigunmor, Starmech, Thuldan, Solar, Voidcorp,
    Concordan, Independent, Dreth,
};

enum class Profession : std::uint8_t { None, CombatSpec, Diplomat, FreeAgent, TechOp, Mindwalker, Adept };

enum class FantasyClass : std::uint8_t { None, Fighter, Paladin, Ranger, Cleric, Druid, Wizard, Thief, Bard };

// Every career of the standard, mindwalker, Nyxhollow and race-career lists. Equal names in different lists
// are different careers (Nyx_ marks the Nyxhollow lists), except Invisible, which Free Agents and Tech Ops share.
enum class Career : std::uint8_t {
    None,
    // Combat Spec
    Bodyguard, Brawler, Corporate_Security, Heavy_Gunner, Ship_Gunner, Law_Enforcer, Martial_Artist, Mercenary,
    Ranger, Soldier, Space_Hand,
    // Diplomat
    Administrator, Ambassador, Clergy, Corporate_Executive, Entertainer, First_Contact_Consul, Free_Trader,
    Military_Officer, Naval_Officer, Reunification_Specialist, Shadow_Spy, Stellar_Noble, Swindler,
    // Free Agent
    Bounty_Hunter, Corsair, Explorer, Gambler, Grid_Cop, Guide_Scout, Interest_Agent, Investigator, Invisible,
    Outlaw, Reporter, Smuggler, Spy, Thief,
    // Tech Op (Invisible above)
    Archaeologist, Biologist, Computer_Tech, Crewman, Doctor, Engineer, Hacker, Med_Tech, Physicist, Pilot,
    Roboticist, Scholar, Shadow_Boxer,
    // Mindwalker
    Biokineticist, Biowarrior, Contactor, ESPion, Mystic, Telekineticist, PsiGuard, Telepath, Mind_Knight,
    // Nyxhollow Combat Spec
    Nyx_Corporate_Security_Specialist, Nyx_Martial_Artist, Nyx_Militiaman, Nyx_Police_Officer, Nyx_Soldier,
    Nyx_Soldier_of_Fortune, Nyx_Street_Punk,
    // Nyxhollow Diplomat
    Nyx_Antiquarian, Nyx_Dilettante, Nyx_Facilitator, Nyx_Military_Officer, Nyx_Occultist, Nyx_Psychic,
    Nyx_Visionary,
    // Nyxhollow Free Agent
    Nyx_Con_Artist, Nyx_Field_Agent, Nyx_Journalist, Nyx_Paranormalist, Nyx_Private_Investigator,
    Nyx_Professional_Thief, Nyx_Psi_Agent,
    // Nyxhollow Tech Op
    Nyx_Doctor, Nyx_Field_Guide, Nyx_Forensics_Expert, Nyx_Gadgeteer, Nyx_Hacker, Nyx_Scientist,
    Nyx_Xenoengineer,
    // Nyxhollow race careers
    Grey_Emissary, Grey_Eraser, Grey_Technician, Kinori_Nest_Guardian, Kinori_Scout, Mothman_Hunter,
    Mothman_Dreamwalker, Sandman_Sand_Warrior, Sandman_Stalker, Sasquatch_Templar, Sasquatch_Incantor,
    Sasquatch_Wanderer,
};

// Branches of the three branching Nyxhollow careers (Occultist, Visionary, Scientist).
enum class CareerBranch : std::uint8_t {
    None,
    Alchemist, Black_Magician, Mystic,
    Houngan, Monotheist, Shaman,
    Biologist, Chemist, Physicist,
};

// Technology era 0 "Stone Age" .. 8 "Energy Age"; stored as a byte so that a damaged campaign file can bring
// in any value, which every reader must tolerate.
using ProgressLevel = std::uint8_t;
inline constexpr ProgressLevel highest_progress_level = 8;

enum class CampaignKind : std::uint8_t { Nyxhollow = 1, Orrenvast = 2, Individual = 3 };
