#include "equipment/equipment_item.h"

#include "sheet/sheet_format.h"
#include <string>

#include "rules/skill_catalogue.h"
#include "sheet/sheet_format.h"
#include "shell/character.h"
#include "shell/console.h"
#include "shell/dialogue.h"

namespace {

constexpr int score_column = 30;
constexpr int detail_column = 45;
constexpr std::size_t sheet_name_width = 20;

// s/(s div 2)/(s div 4), each two columns wide.
std::string score_triple(int s) {
    // A score of 11 gives "11/ 5/ 2", eight columns, the same width as the blanks for an item
    // without a skill.
    std::string text;
    for (int value : {s, s / 2, s / 4}) {
        if (!text.empty()) text += '/';
        text += number_pad(value);
        text += std::to_string(value);
    }
    return text;
}

}  // namespace

// A trained specialty adds its rank to the ability; its broad skill alone gives the plain ability,
// and no training usually gives half. With Strength 11, rank 3 scores 14, the broad skill alone
// 11, and neither 5.
std::int16_t equipment_skill_score(const Character& c, const SkillCatalogue& skills, SkillId skill) {
    if (skill == skill::None) return equipment_no_skill;
    // The armour, athletics, heavy weapons, melee and unarmed skills come before Acrobatics and go by Strength.
    const Ability ability = skill < skill::Acrobatics ? Ability::Strength : Ability::Dexterity;
    const int a = c.abilities[static_cast<int>(ability)];
    const int rank = c.skill_rank[skill];
    const SkillId broad = skills[skill].parent;
    if (rank > 0) return static_cast<std::int16_t>(broad == skill::None ? a : rank + a);
    if (broad == skill::None) return static_cast<std::int16_t>(a / 2);
    if (c.skill_rank[broad] > 0) return static_cast<std::int16_t>(a);
    // Powered armour and power martial arts cannot be used untrained.
    if (skill == skill::Powered_armor || skill == skill::Power_martial_arts) return equipment_unusable;
    return static_cast<std::int16_t>(a / 2);
}

void write_equipment_menu_row(Console& con, int row, std::string_view name, int score, std::string_view detail) {
    ShortText entry;
    append_menu_entry(entry, row - 2, name);
    con.write(entry);
    con.move_to(score_column, row);
    if (score == equipment_unusable)
        con.write("unusable");
    else if (score != equipment_no_skill)
        con.write(score_triple(score));
    con.move_to(detail_column, row);
    con.write_line(detail);
}

void write_equipment_sheet_line(SheetText& out, std::string_view name, int score, std::string_view detail) {
    out << "    " << name;
    if (name.size() < sheet_name_width) out << std::string(sheet_name_width - name.size(), ' ');
    if (score == equipment_unusable)
        out << "can't use";
    else if (score == equipment_no_skill)
        out << "        ";
    else
        out << score_triple(score);
    out << ' ' << "  " << detail << line_end;
}
