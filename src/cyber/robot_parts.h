// The robot hardware catalogue: parts by category with their era and price, the chassis sizes a robot's
// Constitution allows, and what the processor makes of the robot's mind.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/types.h"

// The order matters, because the stage code turns a category into an array index by casting it.
// Values must stay consecutive from 0.
enum class PartCategory : std::uint8_t {
    Processor, Actuator, Casing, Chassis, DataPort, Manipulator, Propulsion, Imaging,
};
// Must equal the number of categories above. It sizes the per-round purchase flags and the table
// of default parts, so a category added without raising it would index past the end of the flags.
inline constexpr int part_category_count = 8;

// A row carries no number of its own: its position in the catalogue, counted from 1, is the part
// number. The category decides which purchases exclude each other, and the era and price decide
// whether the part is open at all.
struct RobotPartRow {
    std::string_view name;  ///< at most 20 characters, as printed (the first entry's text included)
    PartCategory category;
    ProgressLevel from;     ///< lowest progress level
    int cost;               ///< skill points; negative gives points back
};

// Parts by catalogue number.
namespace part {
// These numbers must match the row order below. Other code also relies on runs of neighbours:
// processors 1 to 4 index the effect table, 17 to 19 are the casings that stay open after another
// was bought, 22 to 24 mark a robot as armoured, and the parts screen is laid out by number.
// Inserting a part in the middle shifts all of these.
inline constexpr int Marginal_processor = 1, Ordinary_processor = 2, Good_processor = 3, Amazing_processor = 4,
                     Aleeran = 5, Hydraulic = 6, Muscle_wire = 7, Pneumatic = 8, Servo = 9, Tsa_Electro = 10,
                     Ablative = 11, Assault = 12, Attack = 13, Battle = 14, Carbonate_Fiber = 15, Cerametal = 16,
                     Deflector = 17, Displacement = 18, Flickercladding = 19, Kevlar = 20, Nanofluidic = 21,
                     Neutronite_heavy = 22, Neutronite_light = 23, Neutronite_moderate = 24, No_casing = 25,
                     Photocell = 26, Standard_casing = 27, Under_10_cm = 28, From_11_to_50_cm = 29,
                     From_51_cm_to_1_m = 30, From_1_m_to_2_m = 31, From_2_m_to_3_m = 32, Over_3_m = 33,
                     Telepresence_Link = 34, Encrypted = 35, Socket = 36, Uplink = 37, Wireless = 38, Claw = 39,
                     Hand = 40, Toolset = 41, Professional_Tools = 42, Legs = 43, Gravitic_propulsion = 44,
                     Tracks = 45, Pentapod = 46, Wheels = 47, Chemical_sniffer = 48, GPS = 49,
                     Gravitic_imaging = 50, Holo = 51, IR_sensor = 52, Life_recorder = 53, Metal_detector = 54,
                     Motion_sensor = 55, Pickup_Voicebox = 56, Rangefinder = 57, Sonar = 58, Tactile = 59,
                     Vehicle_mount = 60, Video = 61;
// Also the highest valid part number, so loops over the catalogue run from 1 up to and including
// it.
inline constexpr int count = 61;
}  // namespace part

namespace robot_part_rows {
using PC = PartCategory;
// clang-format off
inline constexpr std::array<RobotPartRow, part::count> rows{{
    {"Marginal 6,roc.",      PC::Processor,   0, -3},
    {"Ordinary Proc.",       PC::Processor,   0,  0},
    {"Good Processor",       PC::Processor,   0,  5},
    {"Amazing Proc.",        PC::Processor,   0, 10},
    {"Aleeran",              PC::Actuator,    6,  4},
    {"Hydraulic",            PC::Actuator,    5,  3},
    {"Muscle wire",          PC::Actuator,    6, -3},
    {"Pneumatic",            PC::Actuator,    5,  2},
    {"Servo",                PC::Actuator,    5,  0},
    {"T'sa Electro",         PC::Actuator,    6,  3},
    {"Ablative",             PC::Casing,      6,  5},
    {"Assault",              PC::Casing,      6,  2},
    {"Attack",               PC::Casing,      6,  4},
    {"Battle",               PC::Casing,      6,  3},
    {"Carbonate Fiber",      PC::Casing,      6,  1},
    {"Cerametal",            PC::Casing,      7,  7},
    {"Deflector",            PC::Casing,      7,  3},
    {"Displacement",         PC::Casing,      8,  8},
    {"Flickercladding",      PC::Casing,      8, 10},
    {"Kevlar",               PC::Casing,      5,  1},
    {"Nanofluidic",          PC::Casing,      8, 35},
    {"Neutronite, heavy",    PC::Casing,      7, 50},
    {"Neutronite, light",    PC::Casing,      7, 15},
    {"Neutronite, moderate", PC::Casing,      7, 30},
    {"No casing",            PC::Casing,      5, -2},
    {"Photocell",            PC::Casing,      5,  4},
    {"Standard casing",      PC::Casing,      5,  0},
    {"under 10 cm",          PC::Chassis,     7, -4},
    {"11 to 50 cm",          PC::Chassis,     6, -2},
    {"51 cm to 1 m",         PC::Chassis,     5, -1},
    {"1 m to 2 m",           PC::Chassis,     5,  0},
    {"2 m to 3 m",           PC::Chassis,     5,  2},
    {"Over 3 m",             PC::Chassis,     5,  4},
    {"Telepres. Link",       PC::DataPort,    6, -2},
    {"Encrypted",            PC::DataPort,    5,  1},
    {"Socket",               PC::DataPort,    6,  1},
    {"Uplink",               PC::DataPort,    6,  2},
    {"Wireless",             PC::DataPort,    5,  0},
    {"Claw",                 PC::Manipulator, 5,  0},
    {"Hand",                 PC::Manipulator, 5,  1},
    {"Toolset",              PC::Manipulator, 5,  2},
    {"Profess. Tools",       PC::Manipulator, 5,  2},
    {"Legs",                 PC::Propulsion,  5,  3},
    {"Gravitic",             PC::Propulsion,  7,  9},
    {"Tracks",               PC::Propulsion,  5,  0},
    {"Pentapod",             PC::Propulsion,  5,  2},
    {"Wheels",               PC::Propulsion,  5, -2},
    {"Chemical sniffer",     PC::Imaging,     5,  1},
    {"GPS",                  PC::Imaging,     5,  3},
    {"Gravitic",             PC::Imaging,     8,  3},
    {"Holo",                 PC::Imaging,     7,  2},
    {"IR sensor",            PC::Imaging,     5,  2},
    {"Life recorder",        PC::Imaging,     6,  1},
    {"Metal detector",       PC::Imaging,     5,  1},
    {"Motion sensor",        PC::Imaging,     5,  2},
    {"Pickup/Voicebox",      PC::Imaging,     4,  0},
    {"Rangefinder",          PC::Imaging,     5,  5},
    {"Sonar",                PC::Imaging,     6,  4},
    {"Tactile",              PC::Imaging,     6,  5},
    {"Vehicle mount",        PC::Imaging,     5,  5},
    {"Video",                PC::Imaging,     5,  0},
}};
// clang-format on
}  // namespace robot_part_rows
// A reference to the table and not a copy, giving the rows a name outside their namespace.
inline constexpr const std::array<RobotPartRow, part::count>& robot_part_catalogue = robot_part_rows::rows;

// Does no range check, so number must be 1 to 61. Zero, which means DONE on the parts screen and
// no part in the defaults, has to be filtered out by the caller.
inline const RobotPartRow& robot_part(int number) { return robot_part_catalogue[number - 1]; }

// The parts a category gets, at no cost, when nothing of it was bought.
struct DefaultParts {
    // Compared with the categories the player bought from; a single purchase there cancels the
    // whole entry.
    PartCategory category;
    // Two places are enough for Imaging, which gives both a Pickup_Voicebox and a Video; the other
    // categories fill one and leave 0.
    std::array<int, 2> parts;  ///< 0 = none
};
// Each part here is priced 0 in the catalogue, so giving it away skips no charge. The default
// chassis suits Constitution 6 to 14, the same range outside which a robot must choose its chassis
// first. A robot that buys just a Hand keeps it as its manipulator and gets the defaults of the
// other seven categories.
inline constexpr std::array<DefaultParts, part_category_count> default_robot_parts{{
    {PartCategory::Processor, {part::Ordinary_processor, 0}},
    {PartCategory::Actuator, {part::Servo, 0}},
    {PartCategory::Casing, {part::Standard_casing, 0}},
    {PartCategory::Chassis, {part::From_1_m_to_2_m, 0}},
    {PartCategory::DataPort, {part::Wireless, 0}},
    {PartCategory::Manipulator, {part::Claw, 0}},
    {PartCategory::Propulsion, {part::Tracks, 0}},
    {PartCategory::Imaging, {part::Pickup_Voicebox, part::Video}},
}};

// Whether a chassis size suits a robot of this Constitution.
bool chassis_fits(int chassis, int constitution);

// A robot without a chassis whose Constitution is outside the middle sizes' range must choose a chassis first.
bool chassis_must_come_first(int constitution);

// The highest skill rank and the Intelligence a processor gives in an era; none below progress level 5.
struct ProcessorEffect {
    // The Intelligence replaces the robot's score and is not added to it.
    int rank_ceiling, intelligence;
    bool operator==(const ProcessorEffect&) const = default;
};
// The processor is a part number from 1 to 4, and any other number gives an empty result. Levels
// above 8 count as 8, so an Amazing processor at level 9 still gives a ceiling of 12 and
// Intelligence 16. Callers must handle the empty result, since processors can be bought in any
// era, even those below level 5.
std::optional<ProcessorEffect> processor_effect(int processor, ProgressLevel level);
