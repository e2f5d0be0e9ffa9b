#include "skills/skills_section.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rules/skill_table.h"
#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "shell/session.h"
#include "skills/skill_availability.h"
#include "skills/skill_purchase.h"
#include "skills/specialty_chains.h"

namespace {

using namespace skill;

constexpr std::array untrained_useless{
    Powered_armor, Power_martial_arts, Defensive_martial_arts, Zero_g_training, Acrobatics_special_1,
    Acrobatics_special_2, Acrobatics_special_3, Air_vehicle, Space_vehicle, Race, Swim, Resist_pain, Biokinesis, Heal,
    Morph, Intangibility, Hacking, Artificial_intelligenc, Scratch_built, Computer_operations, First_aid,
    Extra_language_1, Extra_language_2, Extra_language_3, Extra_language_4, Extra_language_5, Extra_language_6,
    Extra_language_7, Extra_language_8, Extra_language_9, Extra_language_10, Extra_language_11, Law_special_1,
    Law_special_2, Law_special_3, Xenology, Surgery, Medical_treatment, Xenomedicine_specific_1,
    Xenomedicine_specific_2, Xenomedicine_specific_3, Xenomedicine_specific_4, Xenomedicine_specific_5,
    Astrogation_drivespace, ESP, Battle_Mind, Dream_Hunt, Navcognition, Teach_special_1, Teach_special_2,
    Teach_special_3, Psychoportation, Apportation, Dimension_Walk, Duplicate, Teleportation, Timeslip, Telekinesis,
    Cryokinetics, Electrokinesis, Kinetic_Blow, Kinetic_Shield, Pyrokinetics, Sheyas_Clutch, Etiquette_special_1,
    Etiquette_special_2, Etiquette_special_3, First_encounter, Musical_instrument, Inspire, Telepathy, Datalink,
    Guidance_Fraal, Mind_blast, Mind_wipe, Diabolism, Binding, Black_warding, Command_FX, Hellfire, Spiritwrack,
    Enochian, Eye_of_fate, Grace, Halo, Lumen, Peaceful_shroud, White_salamander, Hermeticism, Dominate, Emotion,
    Encourage, Forgetfulness, Mindshatter, Immolation, Incendiary_seal, Bend_space, Gibbering_larvae, Life_siphon,
    Monotheism, Shamanism, Voodoo, Incantation, Battle_spirits, Calming_voice, Shatter_incantation, Voice_of_rage,
};
// Arts none of whose specialties can be used untrained.
constexpr std::array untrained_useless_arts{
    Hermeticism, Illusion_FX, Necromancy, Body_alteration, Brick, Chi, Energy_FX, Metaconscious, Movement_FX,
};

constexpr bool is_specialty_row(SkillId id) { return std::string_view(skill_data::rows[id].name).starts_with("  "); }

constexpr std::array<bool, Last + 1> untrained_useless_table = [] {
    std::array<bool, Last + 1> table{};
    for (SkillId id : untrained_useless) table[id] = true;
    for (SkillId art : untrained_useless_arts)
        for (SkillId id = art + 1; id <= Last && is_specialty_row(id); ++id) table[id] = true;
    return table;
}();

bool is_psionic_discipline(SkillId id) { return psionic_discipline_index(id).has_value(); }

struct Heading {
    SkillId before;
    std::string_view text;
    Ability ability;
};
constexpr std::array<Heading, 6> ability_headings{{
    {Armor_Operation, "STRENGTH SKILLS (", Ability::Strength},
    {Acrobatics, "DEXTERITY SKILLS (", Ability::Dexterity},
    {Movement, "CONSTITUTION SKILLS (", Ability::Constitution},
    {Business, "INTELLIGENCE SKILLS (", Ability::Intelligence},
    {Administration, "WILL SKILLS (", Ability::Will},
    {Culture, "PERSONALITY SKILLS (", Ability::Personality},
}};

constexpr std::array<std::string_view, 5> fx_level_names{"", "\"Realistic\"", "Heroic", "Super-heroic", "Nyxhollow"};

bool is_super_power_skill(SkillId id) { return id >= Body_alteration && id <= Wallcrawling; }

// The ranks and prices the sheet shows: a psionic mutant's two specialties hold rank 3 and their broad skills
// rank 1, at no price.
struct SheetSkills {
    OneBased<i16, skill_count> rank;
    OneBased<u8, skill_count> cost;
};

SheetSkills sheet_skills(const Session& s) {
    const Character& c = s.character;
    SheetSkills view{c.skill_rank, c.skill_cost};
    for (SkillId id : c.psionic_mutation_skills) {
        if (id == None || id > Last) continue;
        const SkillId parent = s.skills[id].parent;
        view.rank[id] = 3;
        view.cost[id] = 0;
        if (parent != None) {
            view.rank[parent] = 1;
            view.cost[parent] = 0;
        }
    }
    return view;
}

bool is_psionic_mutation_skill(const Character& c, SkillId id) {
    return id == c.psionic_mutation_skills[0] || id == c.psionic_mutation_skills[1];
}

// The sheet's skill loop asks this and sheet_skill_line for each of the 459 skills: both are kept inline there,
// which makes the sheet's skills a fifth cheaper.
[[gnu::always_inline]] inline bool skipped(const Session& s, const SheetSkills& view, SkillId id) {
    const Character& c = s.character;
    const SkillEntry& entry = s.skills[id];
    const SkillId parent = entry.parent;
    const bool specialty = parent != None;
    const int rank = view.rank[id];
    const bool fx = id >= Diabolism;
    const bool powers_shown = c.has_super_power && is_super_power_skill(id);

    if (fx && !specialty && rank == 0 && !powers_shown) return true;
    if (fx && specialty && view.rank[parent] == 0 && !powers_shown) return true;
    if (!is_mindwalker(s) && rank == 0 && !is_psionic_mutation_skill(c, id) &&
        (is_psionic_discipline(id) || (specialty && is_psionic_discipline(parent))))
        return true;
    if (view.cost[id] > 140 || (specialty && view.cost[parent] > 160)) return true;
    if (c.is_robot()) {
        const ProgressLevel level = s.campaign.progress_level;
        const AbilityGroup group = entry.ability_group;
        const bool late_group =
            group == AbilityGroup::Will || group == AbilityGroup::Personality || group == AbilityGroup::FX;
        if (!entry.robot_usable || (specialty && !s.skills[parent].robot_usable)) return true;
        if (specialty && group == AbilityGroup::Intelligence && level < 6) return true;
        if (late_group && (level < 6 || (specialty && level == 6))) return true;
    }
    if (const auto member = chain_member(id); member && member->member >= 2 && view.rank[id - 1] == 0) return true;
    if (rank == 0 && (!s.campaign.list_all_skills || c.supporting_cast)) return true;
    return false;
}

void write_headings_before(const Session& s, SheetText& out, SkillId id) {
    // Every heading stands before the first skill of an ability group.
    if (id != SkillCatalogue::group_skills(s.skills.ability_group(id)).first) return;
    for (const Heading& heading : ability_headings)
        if (heading.before == id)
            out << line_end << heading.text << int{s.character.abilities[static_cast<int>(heading.ability)]} << ")"
                << line_end;
    if (id == Diabolism && s.campaign.fx_level > 0) {
        const std::size_t level = s.campaign.fx_level;
        out << line_end << "FX (" << (level < fx_level_names.size() ? fx_level_names[level] : "") << ")" << line_end;
    }
}

void append_padded_name(ShortText& line, std::string_view name, std::size_t width) {
    line += "  ";
    line += name;
    if (name.size() < width) line.append_fill(width - name.size(), ' ');
}

// The line is built in one short text and written at once.
void write_skill_line(const Session& s, SheetText& out, const SheetSkillLine& skill) {
    ShortText line;
    switch (skill.kind) {
        case SheetSkillLine::Kind::Broad:
            append_padded_name(line, skill.name, 27);
            line += skill.rank > 0 ? "          " : "Untrained ";
            break;
        case SheetSkillLine::Kind::Ranked_specialty:
            append_padded_name(line, skill.name, 26);
            line += "   Rank ";
            append_padded(line, skill.rank);
            line += ' ';
            break;
        case SheetSkillLine::Kind::Rank_0_specialty:
        case SheetSkillLine::Kind::Untrained_specialty:
            append_padded_name(line, skill.name, 26);
            line += skill.kind == SheetSkillLine::Kind::Rank_0_specialty ? "   (Rank 0)" : " Untrained ";
            break;
    }
    append_skill_annotations(s, line, skill.id, skill.score);
    if (skill.specialty_name) {
        line += " (";
        line += *skill.specialty_name;
        line += ')';
    }
    if (skill.psionic_mutation) line += " (psionic mutation)";
    line += line_end;
    out << line.view();
}

[[gnu::always_inline]] inline SheetSkillLine sheet_skill_line(const Session& s, const SheetSkills& view, SkillId id) {
    const Character& c = s.character;
    const SkillEntry& entry = s.skills[id];
    const SkillId parent = entry.parent;
    const int rank = view.rank[id];
    int v = entry.governing_ability ? int{c.abilities[static_cast<int>(*entry.governing_ability)]} : score_omitted;

    SheetSkillLine line{id, s.skills.skill_name(id), SheetSkillLine::Kind::Broad, rank, v, {}, false, c.career_mark[id]};
    if (parent == None) {
        if (rank <= 0) {
            v /= 2;
            if (cannot_be_used_untrained(id)) v = score_not_usable;
        }
    } else if (rank > 0) {
        line.kind = SheetSkillLine::Kind::Ranked_specialty;
        v += rank;
        if (const auto member = chain_member(id))
            line.specialty_name = c.specialty_names[static_cast<std::size_t>(member->chain)][member->member];
        line.psionic_mutation = is_psionic_mutation_skill(c, id);
    } else {
        if (view.rank[parent] > 0) {
            line.kind = SheetSkillLine::Kind::Rank_0_specialty;
        } else {
            line.kind = SheetSkillLine::Kind::Untrained_specialty;
            v /= 2;
        }
        if (cannot_be_used_untrained(id)) v = score_not_usable;
    }
    line.score = v;
    return line;
}

}  // namespace

bool cannot_be_used_untrained(SkillId id) { return id <= Last && untrained_useless_table[id]; }

std::vector<SheetSkillLine> sheet_skill_lines(const Session& s) {
    const SheetSkills view = sheet_skills(s);
    std::vector<SheetSkillLine> lines;
    lines.reserve(Last);
    for (SkillId id = 1; id <= Last; ++id)
        if (!skipped(s, view, id)) lines.push_back(sheet_skill_line(s, view, id));
    return lines;
}

void write_skills_section(const Session& s, SheetText& out) {
    const SheetSkills view = sheet_skills(s);
    const bool hero = !s.character.supporting_cast;
    out << line_end << "Skills: (* = career or recommended skill)" << line_end << line_end;
    for (SkillId id = 1; id <= Last; ++id) {
        if (hero) write_headings_before(s, out, id);
        if (!skipped(s, view, id)) write_skill_line(s, out, sheet_skill_line(s, view, id));
    }
}
