#include <string>

#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "shell/session.h"
#include "skills/achievement_table.h"

namespace {

// Benefits counted on the sheet even when taken once.
bool shows_count(int i) {
    using namespace benefit;
    return i == Action_Check_Increase || i == Stun_Rating_Increase || i == Wound_Rating_Increase ||
           i == Monetary_Award || i == Another_FX_Energy_Point || i == Another_Psionic_Energy_Point;
}

std::string_view remark(int i) {
    using namespace benefit;
    // The range test takes in each id between its two ends, so a benefit inserted there is also
    // marked as applied.
    if ((i >= Action_Check_Bonus && i <= Wound_Rating_Increase) || i == Reflexes || i == Tough_as_Nails ||
        i == Willpower || i == Another_FX_Energy_Point || i == Another_Psionic_Energy_Point)
        return " (applied)";
    if (i == Danger_Sense) return " (-2 bonus on all Awareness - intuition checks)";
    if (i == Fists_of_Iron || i == Improved_Fists_of_Iron) return " (bonus on unarmed attacks)";
    if (i == Observant) return " (-1 bonus on all Awareness - perception checks)";
    return {};
}

}  // namespace

void write_achievements_section(const Session& session, SheetText& out) {
    const Character& c = session.character;
    if (c.supporting_cast) return;
    out << "ACHIEVEMENTS:" << line_end;
    for (int i = 1; i <= static_cast<int>(achievement_benefit_count); ++i) {
        if (!c.achievements[i]) continue;
        out << "  " << achievement_benefits[i - 1].name;
        if (shows_count(i)) out << " x" << int{c.achievements[i]};
        out << remark(i) << line_end;
    }
    write_line_ends(out, 6);
}
