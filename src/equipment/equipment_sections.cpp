#include <string>

#include "equipment/armour.h"
#include "equipment/equipment_item.h"
#include "equipment/equipment_stages.h"
#include "equipment/gear.h"
#include "equipment/weapons.h"
#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "shell/dialogue.h"
#include "shell/session.h"

namespace {

template <typename Catalogue, typename Chosen>
void write_chosen_items(const Session& s, SheetText& out, const Catalogue& catalogue, const Chosen& chosen) {
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (!chosen[i + 1]) continue;
        const EquipmentItem& item = catalogue[i];
        write_equipment_sheet_line(out, item.name, equipment_skill_score(s.character, s.skills, item.skill),
                                   item.detail);
    }
}

}  // namespace

void write_weapons_section(const Session& s, SheetText& out) {
    write_chosen_items(s, out, weapon_catalogue, s.character.weapons);
}

void write_armour_section(const Session& s, SheetText& out) {
    write_chosen_items(s, out, armour_catalogue, s.character.armour);
}

// Per category, from the progress level at which it exists: its heading, the items carried with their counts,
// and for a hero five empty lines to add equipment by hand.
void write_gear_section(const Session& s, SheetText& out) {
    if (carries_no_gear(s)) {
        write_line_ends(out, 10);
        return;
    }
    const Character& c = s.character;
    const ProgressLevel p = s.campaign.progress_level;
    for (const GearCategoryRow& row : gear_categories) {
        if (p < row.heading_from) continue;
        out << row.sheet_heading;
        if (p >= late_remark_from) out << row.late_remark;
        out << line_end;
        const auto& counts = c.gear_count[static_cast<std::size_t>(row.category)];
        for (std::size_t i = 1; i <= row.items.size(); ++i) {
            if (counts[i] == 0) continue;
            out << "  " << number_pad(counts[i]) << int{counts[i]} << "  " << row.items[i - 1].name << line_end;
        }
        if (!c.supporting_cast) write_line_ends(out, 5);
        out << line_end;
    }
}
