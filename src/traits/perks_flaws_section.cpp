// The perks, flaws and FX section of the sheet: FX energy boxes, then every perk and flaw taken, each with a
// reminder of what it does in play.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet_format.h"
#include "sheet/sheet_sections.h"
#include "shell/session.h"
#include "skills/achievement_table.h"
#include "traits/perk_tables.h"
#include "traits/perks_flaws.h"

namespace {


constexpr std::string_view situational = " (situational checks)";

// Reminders of the ordinary perks; an empty entry means the default " (situational checks)".
constexpr OneBased<std::string_view, perk_entries> perk_remarks = [] {
    // The table is built while compiling; the views point at string literals, so nothing has to be
    // set up at run time or kept alive for them.
    OneBased<std::string_view, perk_entries> r{};
    r[perk::Alien_Artifact] = " (special)";
    r[perk::Ambidextrous] = " (no penalty for main, only +2 for off hand)";
    r[perk::Danger_Sense] = " (-2 bonus on all Awareness - intuition checks)";
    r[perk::Fists_of_Iron] = r[perk::Improved_Fists_of_Iron] = " (check for damage bonuses on unarmed attacks)";
    r[perk::Fortitude] = " (-1 bonus on stamina / endurance checks)";
    // One loop covers the whole run from Heightened_Strength to Heightened_Personality, so these
    // enumerators must stay consecutive; an entry slipped in between would also be marked as
    // applied.
    for (int n = perk::Heightened_Strength; n <= perk::Heightened_Personality; ++n) r[n] = " (applied)";
    r[perk::Observant] = " (-1 bonus on all Awareness - perception checks)";
    r[perk::Reflexes] = " (+1 bonus on dexterity resistance modifier, applied)";
    r[perk::Tough_As_Nails] = " (+1 bonus on strength resistance modifier, applied)";
    r[perk::Vigor_stun] = " (1 bonus point on stun rating, applied)";
    r[perk::Vigor_wound] = " (1 bonus point on wound rating, applied)";
    r[perk::Vigor_mortal_fatigue] = " (1 bonus point on mortal and fatigue ratings, applied)";
    r[perk::Willpower] = " (+1 bonus on willpower resistance modifier, applied)";
    r[perk::Superior_Talent_4pt] = " (can take 2 psionic broad skills, 2 skills in each";
    r[perk::Superior_Talent_6pt] = " (can take 4 psionic skills, though only 1 broad skill";
    return r;
}();

// These remarks have no leading blank because the caller puts the book reference and a blank in
// front of them. A psionic perk without an entry here shows the book reference alone.
constexpr OneBased<std::string_view, psi_perk_entries> psi_perk_remarks = [] {
    OneBased<std::string_view, psi_perk_entries> r{};
    r[psi_perk::Fast_Recovery_1] = "(recover all points after 2 hours rest)";
    r[psi_perk::Fast_Recovery_2] = "(recover all points after 4 hours rest)";
    r[psi_perk::Fast_Recovery_3] = "(recover all points after 6 hours rest)";
    r[psi_perk::Increased_Energy] = "(+3 psionic energy points, added already)";
    r[psi_perk::Latent_Psi_1] = "(-1 step bonus on one specialty skill; choose:____________)";
    r[psi_perk::Latent_Psi_2] = "(-1 step bonus on one broad; choose:____________)";
    r[psi_perk::Mnemonic_Chameleon] = "(ESP skill perk";
    r[psi_perk::Psions_License_1] = "(choose specialty skill: __________)";
    r[psi_perk::Psions_License_2] = "(choose broad skill: __________)";
    r[psi_perk::Psions_License_3] = "(all psi skills)";
    r[psi_perk::Sanctuary_Taught] = "(one last resort point for psi)";
    return r;
}();

// Unlike the ordinary perks, a flaw left out of this table has no default remark: its empty view
// is printed as it is, so the line shows the name only.
constexpr OneBased<std::string_view, flaw_entries> flaw_remarks = [] {
    OneBased<std::string_view, flaw_entries> r{};
    // Indexed by grade less one. The array is local to the lambda, but the table copies views of
    // literals, which outlive it.
    constexpr std::string_view when_triggered[] = {" (+1 penalty on all actions when triggered)",
                                                   " (+2 penalty on all actions when triggered)",
                                                   " (+3 penalty on all actions when triggered)"};
    r[flaw::Bad_Luck] = " (19 or 20 on control die is always critical failure)";
    r[flaw::Clueless_1] = " (+1 penalty to a certain skill)";
    r[flaw::Clueless_2] = " (+2 penalty to a certain skill)";
    r[flaw::Clueless_3] = " (+3 penalty to a certain skill)";
    r[flaw::Clumsy] = " (+1 penalty on all dexterity-based skills)";
    r[flaw::Delicate] = " (1 point of stun damage when making any successful unarmed attack)";
    r[flaw::Forgetful] = " (+1 penalty on all intelligence-based skills)";
    r[flaw::Fragile] = " (+1 penalty on all stamina / endurance checks)";
    r[flaw::Infamy_1] = " (+1 penalty to personality skills)";
    r[flaw::Infamy_2] = " (+2 penalty to personality skills)";
    r[flaw::Infamy_3] = " (+3 penalty to personality skills)";
    r[flaw::Oblivious] = " (+1 penalty to all Perception skill checks)";
    // Steps through the three grades of Obsessed and Temper together, so each flaw's grades must
    // be consecutive: g = 2 fills Obsessed_1 + 2 and Temper_1 + 2 with the +3 text. Phobia is set
    // by hand below because its third grade has a different effect.
    for (int g = 0; g < 3; ++g) {
        r[flaw::Obsessed_1 + g] = when_triggered[g];
        r[flaw::Temper_1 + g] = when_triggered[g];
    }
    r[flaw::Old_Injury_1] = " (1 point of wound damaged when triggered)";
    r[flaw::Old_Injury_2] = " (2 pts wound damage, 1 secondary stun, when triggered)";
    r[flaw::Old_Injury_3] = " (3 pts wound damage, 1 secondary stun, when triggered)";
    r[flaw::Phobia_1] = when_triggered[0];
    r[flaw::Phobia_2] = when_triggered[1];
    r[flaw::Phobia_3] = " (freeze / flee when triggered)";
    r[flaw::Primitive_1] = " (+1 penalty to modern technology skills)";
    r[flaw::Primitive_2] = " (+2 penalty to modern technology skills)";
    r[flaw::Primitive_3] = " (+3 penalty to modern technology skills)";
    r[flaw::Slow] = " (+1 penalty on action checks)";
    r[flaw::Spineless_1] = " (-1 penalty on will res. mod., applied)";
    r[flaw::Spineless_2] = " (-2 penalty on will res. mod., applied)";
    r[flaw::Spineless_3] = " (-3 penalty on will res. mod., applied)";
    return r;
}();

// The three Inhibited FX Recovery flaws share one name ending in "#"; the grade after it tells them apart.
constexpr OneBased<std::string_view, fx_flaw_entries> fx_flaw_remarks = [] {
    OneBased<std::string_view, fx_flaw_entries> r{};
    r[fx_flaw::Inhibited_FX_Recovery_1pt] = "1";
    r[fx_flaw::Inhibited_FX_Recovery_3pt] = "2";
    r[fx_flaw::Inhibited_FX_Recovery_5pt] = "3";
    return r;
}();

// Gives the remark for an ordinary perk. Faith is settled before the table is read, since its text
// depends on the nation and a character of another nation gets no remark at all, not the
// situational default.
std::string_view perk_remark(const Character& c, int n) {
    if (n == perk::Faith) return c.nation == Nation::Hatire ? " (beyond the basic Hatire free faith perk." : "";
    return perk_remarks[n].empty() ? situational : perk_remarks[n];
}

// The name, remark and points of every entry taken, in table order.
template <std::size_t M, typename Remark, typename Points>
void add_taken(std::vector<TakenPerkOrFlaw>& list, const std::array<PerkFlawEntry, M>& table,
               const std::array<bool, M>& taken, Remark remark, Points points) {
    for (int n = 1; n < static_cast<int>(M); ++n)
        if (taken[n]) list.push_back({std::string(table[n].name), std::string(remark(n)), points(n)});
}

int table_cost(const PerkFlawEntry& entry) { return entry.cost; }

}  // namespace

// Decides whether the FX energy lines appear. The campaign must use FX, and the character needs
// either an FX skill or at least one extra energy point achievement; without FX in the campaign,
// neither of these brings the block up.
bool has_fx_energy_block(const Session& s) {
    const Character& c = s.character;
    return s.campaign.fx_level > 0 && (c.has_fx_skill || c.achievements[benefit::Another_FX_Energy_Point] > 0);
}

int fx_energy_points(const Session& s) {
    const Character& c = s.character;
    // Indexed by FX level 0 to 4; levels 3 and 4 both give 15, and a level above the table gives
    // 0.
    constexpr std::array<int, 5> by_fx_level{0, 5, 10, 15, 15};
    const int level = s.campaign.fx_level;
    int points = level < static_cast<int>(by_fx_level.size()) ? by_fx_level[level] : 0;
    // Adding 1 before the integer division turns an odd half up: 15 becomes 16 / 2 = 8 and 5
    // becomes 3, while 10 becomes 11 / 2 = 5.
    if (c.profession != Profession::Adept) points = (points + 1) / 2;
    // The achievements are added after the halving so that each counts as a full point for every
    // profession. A non-Adept at level 3 with two of them has 8 + 2 = 10.
    return points + c.achievements[benefit::Another_FX_Energy_Point];
}

std::vector<TakenPerkOrFlaw> taken_perks(const Character& c) {
    std::vector<TakenPerkOrFlaw> list;
    for (int n = 1; n <= static_cast<int>(perk_entries); ++n)
        if (c.perks_taken[n])
            list.push_back({std::string(perk_name(c, n)), std::string(perk_remark(c, n)), table_cost(perks[n])});
    add_taken(list, robot_perks, c.robot_perks_taken, [](int) { return " (robot perk)"; },
              [](int n) { return table_cost(robot_perks[n]); });
    add_taken(
        list, psi_perks, c.psi_perks_taken,
        [](int n) { return std::string(" (\"Mindwalking\" book) ") + std::string(psi_perk_remarks[n]); },
        [](int n) { return table_cost(psi_perks[n]); });
    add_taken(list, fx_perks, c.fx_perks_taken, [](int) { return ""; }, [](int n) { return table_cost(fx_perks[n]); });
    return list;
}

std::vector<TakenPerkOrFlaw> taken_flaws(const Character& c) {
    std::vector<TakenPerkOrFlaw> list;
    add_taken(list, robot_flaws, c.robot_flaws_taken, [](int) { return " (robot flaw)"; },
              [](int n) { return table_cost(robot_flaws[n]); });
    add_taken(list, psi_flaws, c.psi_flaws_taken, [](int) { return " (\"Mindwalking\" book)"; },
              [](int n) { return table_cost(psi_flaws[n]); });
    add_taken(list, flaws, c.flaws_taken, [](int n) { return flaw_remarks[n]; },
              [&c](int n) { return flaw_menu_points(c, n); });
    add_taken(list, fx_flaws, c.fx_flaws_taken, [](int n) { return fx_flaw_remarks[n]; },
              [](int n) { return table_cost(fx_flaws[n]); });
    return list;
}

void write_perks_flaws_fx(const Session& s, SheetText& out) {
    const Character& c = s.character;
    if (has_fx_energy_block(s)) {
        out << "FX energy points: ";
        for (int i = fx_energy_points(s); i > 0; --i) out << "_ ";
        out << line_end;
        if (!c.has_fx_skill) out << "  Talk with your referee about getting FX skills." << line_end;
        out << line_end;
    }

    const std::vector<TakenPerkOrFlaw> perks_taken = taken_perks(c);
    out << "Perks:  " << (c.perk_count == 0 && perks_taken.empty() ? "None" : "") << line_end;
    for (const TakenPerkOrFlaw& perk : perks_taken) out << "   " << perk.name << perk.remark << line_end;
    if (c.nation == Nation::Hatire && !c.perks_taken[perk::Faith])
        out << "All Hatire have the basic \"Faith\" perk." << line_end;

    const std::vector<TakenPerkOrFlaw> flaws_taken = taken_flaws(c);
    out << line_end << "Flaws: " << (c.flaw_count == 0 && flaws_taken.empty() ? " None" : "") << line_end;
    for (const TakenPerkOrFlaw& flaw : flaws_taken) out << "   " << flaw.name << flaw.remark << line_end;
    out << line_end;
}
