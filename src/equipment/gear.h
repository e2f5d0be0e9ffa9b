// The gear catalogue: seven categories of ordinary equipment, each a list of items with the progress level from
// which the item exists. Menus and the sheet take the categories in this order.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "rules/types.h"
#include "shell/character.h"

// The enumerator values, 0 to 6, serve as indices: they select the row in gear_categories and the
// character's block of counts for that category. The sheet and the menus walk the table rather
// than this list, so the two orders must stay equal, which the check at the end of the file
// enforces at compile time.
enum class GearCategory : std::uint8_t {
    Clothing_and_accessories, Communications, Medical_gear, Professional_equipment, Sensors, Survival_gear,
    Miscellaneous_gear,
};

// An item's number is its position in the list plus one. It is the number typed in the menu and
// the index of its count, so inserting an item in the middle renumbers those after it.
struct GearItem {
    std::string_view name;
    ProgressLevel from;  ///< the lowest progress level at which the item is offered
};

// Shown in one column from row 3, so item 20 lands on row 22. The menu's DONE line is on row 24,
// which a 22nd item would have to share.
inline constexpr std::array<GearItem, 20> clothing_gear{{  // Clothing and accessories
    {"Backpack", 4}, {"Bioholster", 6}, {"Boots", 2}, {"Briefcase", 3}, {"Business dress", 3}, {"Casual dress", 3},
    {"Coat", 1}, {"Fatigues", 5}, {"Formal dress", 3}, {"Glasses", 3}, {"Goggles, protective", 4},
    {"Holster / Scabbard", 1}, {"Jewelry", 1}, {"Pouch", 2}, {"Shoes, athletic", 5}, {"Shoes, business", 4},
    {"Shoes, formal", 4}, {"Stealth cloak", 8}, {"Utility harness", 4}, {"Watch", 4},
}};
// Items not yet offered keep their numbers: at level 5 the menu shows 1, 3, 5 and 6, and the
// answers 2 and 4 are ignored.
inline constexpr std::array<GearItem, 6> communications_gear{{  // Communications
    {"Cellular phone", 5}, {"Comm gear", 7}, {"Command link", 5}, {"Mass transceiver", 7}, {"Orbital uplink", 5},
    {"Radio, personal", 5},
}};
inline constexpr std::array<GearItem, 16> medical_gear{{  // Medical gear
    {"First aid kit", 4}, {"Forensics kit", 5}, {"Life support pack", 7}, {"Medical gauntlet", 7},
    {"Medical scanner", 6}, {"Rx anesthetic", 4}, {"Rx antibiotic", 5}, {"Rx antiradiation", 6}, {"Rx antivenom", 5},
    {"Rx coagulant", 6}, {"Rx Psi_enhancer", 7}, {"Rx sedative", 5}, {"Rx stimulant", 5}, {"Surgical kit", 6},
    {"Trauma pack I", 6}, {"Trauma pack II", 7},
}};
// The earliest items, Chain hoist and Toolkit, exist from level 4, the level at which the sheet
// starts to list the category.
inline constexpr std::array<GearItem, 11> professional_gear{{  // Professional equipment
    {"Chain hoist", 4}, {"Cutting torch", 5}, {"Demolitions pack", 5}, {"Generator, portable", 5},
    {"Instrument pack", 6}, {"Rescue pack", 5}, {"Toolkit", 4}, {"Toolkit, special", 5}, {"Walker", 6},
    {"Weight neutralizer", 7}, {"Workshop, portable", 6},
}};
inline constexpr std::array<GearItem, 15> sensor_gear{{  // Sensors
    {"Audiorecorder", 5}, {"Binoculars", 4}, {"Compass", 3}, {"Goggles, imaging", 5}, {"Goggles, infrared", 5},
    {"GPS receiver", 5}, {"Holorecorder", 7}, {"Microphone, para.", 5}, {"Psi-detector", 6}, {"Radar gauntlet", 7},
    {"Sensor boom", 5}, {"Sensor gauntlet", 7}, {"Surveillance gear", 5}, {"Videorecorder", 5},
    {"Weapon detector", 6},
}};
// In one column, 37 items would run to row 39, so the menu splits: items 1 to 19 stand on rows 3
// to 21, and items 20 (Matches) to 37 in the right column on rows 3 to 20.
inline constexpr std::array<GearItem, 37> survival_gear{{  // Survival gear
    {"Bedroll", 2}, {"Boots, magnetic", 6}, {"Cabin, portable", 7}, {"Camping unit", 6}, {"Candle", 1},
    {"Climbing gear", 4}, {"Cooler", 4}, {"Emergency beacon", 5}, {"E-suit, soft", 5}, {"E-suit, hard", 6},
    {"Flare", 4}, {"Flashlight", 4}, {"Grappling hook", 2}, {"Habitat dome", 6}, {"Heater, portable", 4},
    {"Jumpsuit", 6}, {"Lantern", 3}, {"Lighter", 4}, {"Machete", 3}, {"Matches", 3}, {"Mirror", 1}, {"Parachute", 4},
    {"Raft, inflatable", 4}, {"Rations [1 wk.]", 4}, {"Respirator mask", 4}, {"Rope, 50 m", 1}, {"Scuba gear", 4},
    {"Skis", 4}, {"Stove, portable", 4}, {"Survival gear", 4}, {"Tent", 3}, {"Torch", 1}, {"Vacuum mask", 6},
    {"Water condenser", 5}, {"Water purifier", 4}, {"Weather monitor", 6}, {"Zero-g web", 6},
}};
// Split at item 12 into two columns of 11, both on rows 3 to 13.
inline constexpr std::array<GearItem, 22> miscellaneous_gear{{  // Miscellaneous gear
    {"Animal, guard", 1}, {"Animal, mount", 1}, {"Animal, pack", 1}, {"Animal, pet", 1}, {"Biolock", 6},
    {"Duct tape", 5}, {"Ear plugs", 4}, {"Fire extinguisher", 5}, {"Handcuffs", 4}, {"Holoviewer", 7},
    {"Instant glue", 5}, {"Lockpick set", 4}, {"Magnetic clamp", 6}, {"Music gauntlet", 7},
    {"Musical instrument", 3}, {"Padlock", 4}, {"Psi-restraint helm", 6}, {"Psi-restraint collar", 6},
    {"Psi-restraint implant", 6}, {"Suitcase", 4}, {"Videoviewer", 5}, {"Weapon biokey", 6},
}};

// Ties a category's items to its texts. The span only refers to one of the arrays above, so a row
// owns no items.
struct GearCategoryRow {
    GearCategory category;
    std::span<const GearItem> items;
    std::string_view menu_title;
    std::string_view sheet_heading;
    ProgressLevel heading_from;    ///< the sheet lists the category from this progress level on
    std::string_view late_remark;  ///< added to the sheet heading from progress level 7 on
    int right_column_from;         ///< the first item of the menu's right-hand column; 0: one column
};

// Rows with an empty late_remark print the same heading before and after this level.
inline constexpr ProgressLevel late_remark_from = 7;

inline constexpr std::array<GearCategoryRow, gear_category_count> gear_categories{{
    {GearCategory::Clothing_and_accessories, clothing_gear, "Clothing and accessories:", "Clothing and Accessories:",
     0, " (ask about antiscan weave)", 0},
    {GearCategory::Communications, communications_gear, "Communications:", "Communications:", 5, "", 0},
    {GearCategory::Medical_gear, medical_gear, "Medical_gear:", "Medical Gear:", 4, "", 0},
    {GearCategory::Professional_equipment, professional_gear, "Professional_equipment:", "Professional Equipment:", 4,
     "", 0},
    {GearCategory::Sensors, sensor_gear, "Sensors:", "Sensors:", 3, "", 0},
    {GearCategory::Survival_gear, survival_gear, "Survival_gear:", "Survival Gear: ", 0,
     " (ask about climate weave)", 20},
    {GearCategory::Miscellaneous_gear, miscellaneous_gear, "Miscellaneous_gear:", "Miscellaneous Gear:", 0, "", 12},
}};

// A row out of place would make a lookup by category return another category's items. The list
// length must equal gear_items at the same index, so adding an item means changing that number
// too.
constexpr bool gear_categories_match_the_record() {
    for (std::size_t c = 0; c < gear_category_count; ++c)
        if (static_cast<std::size_t>(gear_categories[c].category) != c ||
            gear_categories[c].items.size() != gear_items[c])
            return false;
    return true;
}
static_assert(gear_categories_match_the_record());
