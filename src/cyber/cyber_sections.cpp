#include <string>

#include "cyber/cybergear.h"
#include "cyber/robot_parts.h"
#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "shell/session.h"

namespace {

// What the sheet adds after the quality of some implants, by quality 1..3.
std::string implant_remark(int number, int q) {
    using namespace implant;
    // Any quality other than Ordinary or Good gets the third text, so entries without the implant
    // have to be filtered out before the call.
    auto by_quality = [q](const char* ordinary, const char* good, const char* amazing) {
        return std::string(q == quality::Ordinary ? ordinary : q == quality::Good ? good : amazing);
    };
    switch (number) {
    case BattleKlaw: return by_quality("   d4w/d4+1w/d4+2w", "   d4+2w/d6+2w/d4m", "   d6+2w/d4m/d4+2m");
    case Body_Plating:
        return by_quality("   d4 (LI), d4 (HI), d4-1 (En)", "   d6 (LI), d4+1 (HI), d4+1 (En)",
                          "   d8+1 (LI), d6+1 (HI), d6+1 (En)");
    case Cyberlimb:
        return by_quality("   +1 strength in cyberlimb", "   +2 strength in cyberlimb", "   +3 strength in cyberlimb");
    // The quality number is itself the bonus shown: quality 2 prints +2.
    case MusclePlus: return "    +" + std::to_string(q) + " has been added to strength.";
    case Exoskeleton:
    case Endoskeleton: return "    durability adjustments have been made.";
    case Systemic_reinforcement: return "    cybertolerance has been adjusted.";
    case Accelerator: return "    action numbers have been adjusted.";
    default: return {};
    }
}

// A Mechalus is born with the equivalents of these implants; the sheet says so in their place.
const char* mechalus_line(int number) {
    switch (number) {
    case implant::Nanocomputer: return "  All mechalus have good nanocomputer equivalent.";
    case implant::Data_slot_passive: return "  All mechalus have 2 data slots.";
    case implant::Reflex: return "  All mechalus have equivalent of a reflex device.";
    // Null tells the caller to print the ordinary row.
    default: return nullptr;
    }
}

}  // namespace

void write_cybertech_section(const Session& s, SheetText& out) {
    const Character& c = s.character;
    const bool mechalus = c.species == Species::Mechalus;
    for (int i = 1; i <= static_cast<int>(cybergear_entries); ++i) {
        if (const char* line = mechalus ? mechalus_line(i) : nullptr) {
            out << line << line_end;
            continue;
        }
        const int q = c.cybergear[i];
        if (q == quality::None) continue;
        out << "  " << implant_row(i).name << ", " << quality_word(q) << implant_remark(i, q) << line_end;
    }
    for (int p = 1; p <= static_cast<int>(enhancement_program_entries); ++p) {
        const int q = c.enhancement_programs[p];
        if (q == quality::None) continue;
        out << "  " << enhancement_program_names[p - 1] << " Enhancement Program -- " << quality_word(q) << line_end;
    }
    if (c.cybergear[implant::Fast_chip] != quality::None || c.cybergear[implant::Reflex] != quality::None) {
        out << line_end << "  Cykosis: ";
        for (int box = cykosis_boxes(c.abilities[static_cast<int>(Ability::Will)]); box > 0; --box) out << " _";
        out << line_end;
    }
    const ToleranceTriple t = tolerance_triple(c.cyber_tolerance);
    out << "  Cyber Tolerance " << t.first << "/" << t.second << "/" << t.third << line_end << line_end;
}

void write_robot_parts_section(const Session& s, SheetText& out) {
    const Character& c = s.character;
    out << line_end << "Robot Parts:" << line_end << line_end;
    for (int i = 1; i <= part::count; ++i) {
        if (!c.robot_parts[i]) continue;
        out << "  " << robot_part(i).name;
        if (i == part::Professional_Tools && c.robot_tool_sets > 1) out << " (" << int{c.robot_tool_sets} << ")";
        out << line_end;
    }
    out << line_end;
}
