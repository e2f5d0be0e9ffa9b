// The cybergear catalogue (implants and enhancement programs) and the rules that decide what a character may
// fit: the tolerance limit, the implant list's offering rules and the qualities an implant may be bought in.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct Session;
struct Character;

// Quality of an implant or program; 0 is none.
namespace quality {
inline constexpr std::uint8_t None = 0, Ordinary = 1, Good = 2, Amazing = 3;
}  // namespace quality

// "Ordinary", "Good" or "Amazing"; empty for anything else.
std::string_view quality_word(int q);

struct ImplantRow {
    std::string_view name;  ///< at most 23 characters, as printed
    bool major;             ///< major implants carry the 10-point charge and are the Nariac's suggestions
    int tolerance;          ///< tolerance cost, whatever the quality
};

// Implants by catalogue number.
namespace implant {
inline constexpr int BattleKlaw = 1, BioArt = 2, BioWatch = 3, Body_Plating = 4, Cyberlimb = 5, Cyberoptics = 6,
                     Fast_chip = 7, MusclePlus = 8, Nanocomputer = 9, NIJack = 10, Optic_screen = 11,
                     Self_repair_unit = 12, Subdermal_comm = 13, Subdermal_weapon_mount = 14, CK_skinweave = 15,
                     Data_slot_passive = 16, ER_slot = 17, ER_slot_passive = 18, Exoskeleton = 19,
                     Neural_3D_ext = 20, Reflex = 21, Subdermal_NIJack = 22, Wireless_NIJack = 23,
                     Artificial_Ear = 24, Artificial_Eye = 25, Scanner_implant = 26, Endoskeleton = 27,
                     Subdermal_armor = 28, Systemic_reinforcement = 29, Deflection_web = 30,
                     General_purpose_implant = 31, Comm_port = 32, Gunsight = 33, System_link = 34,
                     Accelerator = 35;
// Implants from CK_skinweave on belong to the Gravity Age; from Artificial_Ear on they come from the
// "Arms & Equipment Guide".
inline constexpr int first_gravity_age = CK_skinweave, first_arms_and_equipment = Artificial_Ear;
}  // namespace implant

// clang-format off
inline constexpr std::array<ImplantRow, 35> implant_catalogue{{
    {"BattleKlaw",              true,  2},
    {"BioArt",                  false, 0},
    {"BioWatch",                false, 0},
    {"Body_Plating",            true,  2},
    {"Cyberlimb",               true,  2},
    {"Cyberoptics",             true,  1},
    {"Fast_chip",               true,  2},
    {"MusclePlus",              true,  2},
    {"Nanocomputer",            true,  1},
    {"NIJack",                  true,  1},
    {"Optic_screen",            true,  0},
    {"Self_repair_unit",        true,  2},
    {"Subdermal_comm",          true,  1},
    {"Subdermal_weapon_mount",  true,  2},
    {"CK_skinweave",            false, 1},
    {"Data_slot_passive",       false, 1},
    {"ER_slot",                 true,  1},
    {"ER_slot_passive",         false, 1},
    {"Exoskeleton",             true,  3},
    {"Neural_3D_ext",           true,  1},
    {"Reflex",                  true,  2},
    {"Subdermal_NIJack",        true,  1},
    {"Wireless_NIJack",         true,  1},
    {"Artificial_Ear",          true,  1},
    {"Artificial_Eye",          true,  1},
    {"Scanner_implant",         true,  0},
    {"Endoskeleton",            true,  3},
    {"Subdermal_armor",         true,  2},
    {"Systemic_reinforcement",  false, 0},
    {"Deflection_web",          true,  2},
    {"General_purpose_implant", true,  2},
    {"Comm_port",               true,  0},
    {"Gunsight",                true,  0},
    {"System_link",             true,  1},
    {"Accelerator",             true,  0},
}};
// clang-format on

inline const ImplantRow& implant_row(int number) { return implant_catalogue[number - 1]; }

// Enhancement programs by number, and their names as printed.
namespace program {
inline constexpr int Athletics = 1, Melee_Weapons = 2, Unarmed_Attack = 3, Acrobatics = 4, Manipulation = 5,
                     Primitive_Ranged_Weapons = 6, Modern_Ranged_Weapons = 7;
}  // namespace program

inline constexpr std::array<std::string_view, 7> enhancement_program_names{
    "Athletics", "Melee Weapons", "Unarmed Attack", "Acrobatics", "Manipulation", "Primitive Ranged Weapons",
    "Modern Ranged Weapons",
};

// The skill-point charge for the first major implant a hero buys, unless cybergear is free for it.
inline constexpr int major_implant_charge = 10;

// A Mechalus, or a home-made species whose cybergear is "like a Mechalus": built-in implants, free cybergear
// and 4 more tolerance.
bool has_mechalus_cybergear(const Session& session);

// The campaign or the species rules out cybergear: the stage ends at once.
bool cybergear_ruled_out(const Session& session);

// Constitution + the quality of Systemic_reinforcement, + 4 for Mechalus cybergear.
int cyber_tolerance_limit(const Session& session);

// Whether the implant list offers the implant, with the tolerance limit already in Character.cyber_tolerance.
bool implant_offered(const Session& session, int number, bool suggestion_mode, bool cybergear_free);

// The qualities (index 1..3) the implant may be bought in, given what the character owns and its free tolerance.
std::array<bool, 4> allowed_qualities(const Character& character, int number);

// The boxes of the cykosis track: one for every two points of Will, rounded up.
int cykosis_boxes(int will);

// The three numbers of the cyber tolerance line.
struct ToleranceTriple {
    int first, second, third;
    bool operator==(const ToleranceTriple&) const = default;
};
ToleranceTriple tolerance_triple(int limit);
