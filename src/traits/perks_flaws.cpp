// The perk and flaw stage: the automatic perks and flaws of species, nation and class, the four perk pages,
// the four flaw pages, and the summary that confirms them or starts the stage again.
#include "traits/perks_flaws.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "shell/session.h"
#include "shell/short_text.h"
#include "traits/mutation_tables.h"
#include "traits/perk_tables.h"
#include "traits/trait_stages.h"

namespace {

// Three perks and three flaws at most; a robot may take its level + 3 perks.
constexpr int perk_limit = 3, flaw_limit = 3;
constexpr int menu_name_width = 17;  // perk pages cut every name to this width

// A character adapted to low gravity (a mutation, or a Sesheyan) needs no Zero-G Tolerance.
constexpr FlagSet low_gravity_group = flag(EnvironmentGroup::Low_gravity);

enum class Page { Ordinary, Robot, Psi, FX };

// The pages shown last, kept across a restart of the stage.
struct CurrentPages {
    Page perks = Page::Ordinary;
    Page flaws = Page::Ordinary;
};

// Decides whether points move in the menus: a hero pays for perks and gains from flaws, while
// supporting cast picks the same entries with no change to the points.
bool is_hero(const Character& c) { return !c.supporting_cast; }
bool nyxhollow_campaign(const Session& s) { return s.campaign.campaign_kind == CampaignKind::Nyxhollow; }
// Wider than primary_mindwalker: a discount in Mindwalker is enough here. The wide test withholds
// the ordinary Superior Talent perks, the narrow one opens the psi flaw page and withholds Latent
// Psi.
bool any_mindwalker(const Character& c) {
    return c.profession == Profession::Mindwalker || c.has_discount(Profession::Mindwalker);
}
bool primary_mindwalker(const Character& c) { return c.profession == Profession::Mindwalker; }

// The page tests are used twice for perks, once to draw the link on the ordinary page and once to
// accept its number, so a link that is not drawn cannot be followed either.
bool robot_perk_page_open(const Session& s) { return s.character.is_robot(); }
// Depends on the campaign alone, so a character of another profession can open the psi perks,
// whereas the psi flaws also need a primary Mindwalker.
bool psi_perk_page_open(const Session& s) {
    return s.campaign.psionics_policy != policy::no_psionics && s.campaign.mindwalking_supplement;
}
bool fx_perk_page_open(const Session& s) { return s.campaign.guide_to_fx; }
bool robot_flaw_page_open(const Session& s) { return s.character.is_robot(); }
bool psi_flaw_page_open(const Session& s) {
    return primary_mindwalker(s.character) && s.campaign.mindwalking_supplement;
}
bool fx_flaw_page_open(const Session& s) {
    return s.character.has_discount(Profession::Adept) && s.campaign.guide_to_fx;
}

// Tables are one-based arrays of M = entries + 1 elements.
template <std::size_t M>
void stop_offering(std::array<bool, M>& offered, int first, int last) {
    // Both ends are included. The flags are only ever cleared here, so overlapping ranges do no
    // harm and a repeated call changes nothing.
    for (int n = first; n <= last; ++n) offered[n] = false;
}

template <std::size_t M>
void stop_offering(std::array<bool, M>& offered, std::initializer_list<int> entries) {
    // For entries whose numbers are not consecutive; the numbers must lie inside the table, as
    // nothing checks them.
    for (int n : entries) offered[n] = false;
}

// ---- Step 2: a fresh start -------------------------------------------------------------------------------

template <std::size_t M>
void clear_table(std::array<bool, M>& taken, std::array<bool, M>& offered) {
    // Both tables share M, so a taken table cannot be paired with an offered table of another
    // size.
    taken.fill(false);
    offered.fill(true);
    // Element 0 belongs to no entry, so it is withdrawn again after the fill.
    offered[0] = false;
}

// Offers everything first and then only takes away, so the rules below may overlap and their order
// among themselves does not matter. It has to run before the automatic perks and flaws, because it
// would wipe their flags, counts and points.
void reset_choices(Session& s) {
    Character& c = s.character;
    const CampaignSettings& campaign = s.campaign;
    const ProgressLevel pl = campaign.progress_level;
    // Goes back to the points held when the stage began. This undoes every purchase, every flaw
    // gain and the 6 points a Rigunmor may have chosen, so repeated rounds do not add up.
    c.skill_points = c.points_before_perks;
    c.perk_count = 0;
    c.flaw_count = 0;
    clear_table(c.perks_taken, c.perks_offered);
    clear_table(c.robot_perks_taken, c.robot_perks_offered);
    clear_table(c.psi_perks_taken, c.psi_perks_offered);
    clear_table(c.fx_perks_taken, c.fx_perks_offered);
    clear_table(c.flaws_taken, c.flaws_offered);
    clear_table(c.robot_flaws_taken, c.robot_flaws_offered);
    clear_table(c.psi_flaws_taken, c.psi_flaws_offered);
    clear_table(c.fx_flaws_taken, c.fx_flaws_offered);

    // Without these rules flaws 46 to 53 and perks 35 to 42 disappear. That perk range includes
    // both ordinary Superior Talents, so they need these rules as well as the condition that
    // follows.
    if (!campaign.nyxhollow_rules) {
        stop_offering(c.flaws_offered, flaw::Divided_Loyalty, flaw::Wild_Psi_Talent);
        stop_offering(c.perks_offered, perk::Hidden_Identity, perk::Well_Travelled);
    }
    // The ordinary Superior Talents stay only in a Nyxhollow campaign and only for a character
    // with no Mindwalker profession or discount.
    if (!(nyxhollow_campaign(s) && !any_mindwalker(c)))
        stop_offering(c.perks_offered, perk::Superior_Talent_4pt, perk::Superior_Talent_6pt);
    // In this campaign the psi page loses its own Superior Talents, which leaves the ordinary pair
    // as the only way to get one.
    if (nyxhollow_campaign(s)) {
        stop_offering(c.perks_offered, {perk::Zero_G_Tolerance, perk::Alien_Intuition, perk::Cavalry, perk::Gearhead});
        stop_offering(c.psi_perks_offered, psi_perk::Superior_Talent_1, psi_perk::Superior_Talent_2);
    }
    // A robot gets a list of what it may have instead of a list of what it may not, so an ordinary
    // perk added to the table later stays closed to robots until it is named here.
    if (c.is_robot()) {
        // The ordinary perks a robot may have.
        constexpr std::array<int, 16> robot_may{
            perk::Concentration,        perk::Faith,
            perk::Fortitude,            perk::Good_Luck,
            perk::Heightened_Strength,  perk::Heightened_Dexterity,
            perk::Heightened_Constitution, perk::Heightened_Intelligence,
            perk::Heightened_Will,      perk::Heightened_Personality,
            perk::Photo_Memory,         perk::Reflexes,
            perk::Tough_As_Nails,       perk::Vigor_stun,
            perk::Vigor_wound,          perk::Vigor_mortal_fatigue,
        };
        // The braces start every flag at false; only the listed perks are switched on.
        OneBased<bool, perk_entries> allowed{};
        for (int n : robot_may) allowed[n] = true;
        // Clears what is not allowed and never sets a flag to true, so a perk withdrawn by an
        // earlier rule stays withdrawn even if it is on the robot list.
        for (int n = 1; n <= static_cast<int>(perk_entries); ++n)
            if (!allowed[n]) c.perks_offered[n] = false;
        // Faith is on the robot list but needs progress level 7, so it is taken out separately.
        if (pl < 7) c.perks_offered[perk::Faith] = false;
    }
    // A Borealin is given Obsessed #2 by take_automatic_flaws. Withdrawing all three grades keeps
    // the menu from selling another one on top; give_flaw does not look at the offered flags, so
    // the gift still works.
    if (c.nation == Nation::Borealin) stop_offering(c.flaws_offered, flaw::Obsessed_1, flaw::Obsessed_3);
    if (primary_mindwalker(c)) {
        stop_offering(c.psi_perks_offered, {psi_perk::Latent_Psi_1, psi_perk::Latent_Psi_2,
                                            psi_perk::Superior_Talent_1, psi_perk::Superior_Talent_2});
    }
    // Robot hardware of later eras.
    if (pl < 8) stop_offering(c.robot_perks_offered, {robot_perk::Hidden_System, robot_perk::Lightweight_Alloy});
    // The thresholds add up: level 5 lacks all nine robot perks named in these three rules, level
    // 6 lacks seven, level 7 lacks only Hidden System and Lightweight Alloy, and level 8 has them
    // all.
    if (pl < 6) stop_offering(c.robot_perks_offered, {robot_perk::Detachable_System, robot_perk::Self_Editing_Program});
    if (pl < 7)
        stop_offering(c.robot_perks_offered, {robot_perk::Emancipated, robot_perk::Fuzzy_Logic,
                                              robot_perk::Nanite_Self_Repair_1, robot_perk::Nanite_Self_Repair_2,
                                              robot_perk::Nanite_Self_Repair_3});
    // Reads the environment groups as they stand at each reset, so the mutations must be settled
    // before this stage starts.
    if (c.environment_groups & low_gravity_group) c.perks_offered[perk::Zero_G_Tolerance] = false;
}

// ---- Exclusions --------------------------------------------------------------------------------------------

void exclude_after_perk(Character& c, int n) {
    // Most cases strike the opposite flaw, which works because the flaw menus run after the perk
    // menus. The reverse direction is not handled: taking a flaw never withdraws a perk.
    switch (n) {
        case perk::Fists_of_Iron:
        case perk::Improved_Fists_of_Iron:
            // The bought perk is withdrawn along with its partner; buy_perk has already cleared
            // its flag, so the second clearing has no effect.
            stop_offering(c.perks_offered, perk::Fists_of_Iron, perk::Improved_Fists_of_Iron);
            break;
        case perk::Superior_Talent_4pt:
        case perk::Superior_Talent_6pt:
            stop_offering(c.perks_offered, perk::Superior_Talent_4pt, perk::Superior_Talent_6pt);
            break;
        case perk::Alien_Artifact: c.flaws_offered[flaw::Alien_Artifact] = false; break;
        case perk::Filthy_Rich: c.flaws_offered[flaw::Dirt_Poor] = false; break;
        case perk::Good_Luck: c.flaws_offered[flaw::Bad_Luck] = false; break;
        case perk::Celebrity: stop_offering(c.flaws_offered, flaw::Infamy_1, flaw::Infamy_3); break;
        case perk::Great_Looks: c.flaws_offered[flaw::Poor_Looks] = false; break;
        case perk::Observant: c.flaws_offered[flaw::Oblivious] = false; break;
        case perk::Willpower: stop_offering(c.flaws_offered, flaw::Spineless_1, flaw::Spineless_3); break;
        // A heightened Constitution and a fragile body do not go together.
        case perk::Heightened_Constitution: c.flaws_offered[flaw::Fragile] = false; break;
        default: break;
    }
}

// The three Nanite Self-Repair entries, 8 to 10, exclude each other; any other robot perk leaves
// the page unchanged.
void exclude_after_robot_perk(Character& c, int n) {
    if (n >= robot_perk::Nanite_Self_Repair_1 && n <= robot_perk::Nanite_Self_Repair_3)
        stop_offering(c.robot_perks_offered, robot_perk::Nanite_Self_Repair_1, robot_perk::Nanite_Self_Repair_3);
}

void exclude_after_psi_perk(Character& c, int n) {
    // Acts only when n lies within the given range, so the calls below can be made one after
    // another without a switch. Taking Subtle #2 (13) withdraws 12 to 14 and passes through the
    // other calls without effect.
    auto family = [&](int first, int last) {
        if (n >= first && n <= last) stop_offering(c.psi_perks_offered, first, last);
    };
    // Fast Recovery and Increased Energy also reach across to the psi flaws, withdrawing the flaws
    // that would cancel them.
    if (n >= psi_perk::Fast_Recovery_1 && n <= psi_perk::Fast_Recovery_3)
        stop_offering(c.psi_flaws_offered, psi_flaw::Slow_Recovery_1, psi_flaw::Slow_Recovery_2);
    if (n == psi_perk::Increased_Energy) c.psi_flaws_offered[psi_flaw::Reduced_Energy] = false;
    family(psi_perk::Fast_Recovery_1, psi_perk::Fast_Recovery_3);
    family(psi_perk::Latent_Psi_1, psi_perk::Latent_Psi_2);
    family(psi_perk::Psions_License_1, psi_perk::Psions_License_3);
    family(psi_perk::Subtle_1, psi_perk::Subtle_3);
    family(psi_perk::Superior_Talent_1, psi_perk::Superior_Talent_2);
}

// A run of consecutive entry numbers, both ends included. The grades of one flaw must stay next to
// each other in the table for this to hold.
struct Family {
    int first, last;
};

// Graded flaws: taking one level stops offering the other levels of its family.
constexpr std::array<Family, 10> graded_flaws{{
    {flaw::Clueless_1, flaw::Clueless_3},
    {flaw::Infamy_1, flaw::Infamy_3},
    {flaw::Obsessed_1, flaw::Obsessed_3},
    {flaw::Old_Injury_1, flaw::Old_Injury_3},
    {flaw::Phobia_1, flaw::Phobia_3},
    {flaw::Powerful_Enemy_1, flaw::Powerful_Enemy_3},
    {flaw::Primitive_1, flaw::Primitive_3},
    {flaw::Spineless_1, flaw::Spineless_3},
    {flaw::Temper_1, flaw::Temper_3},
    {flaw::Competitive_1, flaw::Competitive_3},
}};
// Psi and FX flaws need lists of their own because their numbers start again at 1: 5 is Limited
// Skill #1 on the psi page but Clueless #3 on the ordinary one.
constexpr std::array<Family, 2> graded_psi_flaws{{
    {psi_flaw::Hobbled_1, psi_flaw::Hobbled_3},
    {psi_flaw::Limited_Skill_1, psi_flaw::Limited_Skill_3},
}};
constexpr std::array<Family, 2> graded_fx_flaws{{
    {fx_flaw::Inhibited_FX_Recovery_1pt, fx_flaw::Inhibited_FX_Recovery_5pt},
    {fx_flaw::FX_Susceptibility_1, fx_flaw::FX_Susceptibility_3},
}};

// An entry in no family changes nothing. For Obsessed #2 (17) the range 16 to 18 matches and all
// three flags are cleared, the entry's own included.
template <std::size_t M, std::size_t F>
void exclude_family(std::array<bool, M>& offered, const std::array<Family, F>& families, int n) {
    for (const Family& f : families)
        if (n >= f.first && n <= f.last) stop_offering(offered, f.first, f.last);
}

// ---- Steps 3 and 4: what species, nation and class impose --------------------------------------------------

void show_automatic(Session& s, const std::string& message, std::string_view second_line = {}) {
    // Waits for Enter because the menu that follows clears the screen and would wipe the message
    // before it could be read.
    Console& con = s.console;
    con.clear_screen();
    con.write_line(message);
    if (!second_line.empty()) con.write_line(second_line);
    con.write_line();
    pause_for_enter(s, "  Press \"Enter\"...");
}

void ask_rigunmor_choice(Session& s) {
    Character& c = s.character;
    for (;;) {
        Console& con = s.console;
        con.clear_screen();
        con.write_line("Which do you want for your Rigunmor?");
        con.write_line();
        con.write_line("1. Filthy rich");
        con.write_line("2. Six more skill points");
        con.write_line();
        con.write("Your choice: ");
        if (Offer* o = offer(s)) o->add_range(1, 2);
        if (!read_choice(s)) continue;
        if (s.dialogue.choice == 1) {
            c.perks_taken[perk::Filthy_Rich] = true;
            // A free Filthy Rich shuts out Dirt Poor as a bought one does.
            exclude_after_perk(c, perk::Filthy_Rich);
            return;
        }
        if (s.dialogue.choice == 2) {
            c.skill_points = static_cast<i16>(c.skill_points + 6);
            return;
        }
    }
}

// Runs after reset_choices and before the menus, so the counts and points set here are what the
// perk menus start from. The free Zero-G Tolerance of a Sesheyan is not counted against the limit.
void take_automatic_perks(Session& s) {
    Character& c = s.character;
    if (c.species == Species::Sesheyan) c.perks_taken[perk::Zero_G_Tolerance] = true;
    if (c.nation == Nation::Rigunmor) {
        // Withdrawn before the question, so a Rigunmor who prefers the 6 points cannot buy Filthy
        // Rich from the menu afterwards.
        c.perks_offered[perk::Filthy_Rich] = false;
        ask_rigunmor_choice(s);
    }
    // Unlike the free perks, this one is paid for and counted: 5 points go and, with the limit of
    // three, two choices are left. The taken flag alone keeps Faith off the page.
    if (c.fantasy_class == FantasyClass::Cleric || c.fantasy_class == FantasyClass::Paladin) {
        const int cost = perks[perk::Faith].cost;
        c.perks_taken[perk::Faith] = true;
        c.skill_points = static_cast<i16>(c.skill_points - cost);
        c.perk_count = 1;
        show_automatic(s, "You automatically take the Faith perk for " + std::to_string(cost) + " points.");
    }
    if (c.nation == Nation::Hatire) {
        // The basic Faith is free and counted; buying "Faith-Plus" is how its increased benefits are chosen.
        c.perk_count = 1;
        show_automatic(s, "You automatically take the Faith perk for free.",
                       "  You can get increased benefits by taking it again.");
    }
}

// A flaw a character is given shuts out the other grades of its family, as one taken in the menu does.
void give_flaw(Character& c, int n) {
    // Sets only the flags. Points and flaw_count are left to the caller, since some given flaws
    // bring points and others do not.
    c.flaws_taken[n] = true;
    exclude_family(c.flaws_offered, graded_flaws, n);
}

// The species flaws give no points and leave flaw_count alone, so a Mothman with Primitive #2 can
// still pick three more. The flaws of class and nation do count toward the limit.
void take_automatic_flaws(Session& s) {
    Character& c = s.character;
    if (c.species == Species::Xereen) give_flaw(c, flaw::Primitive_3);
    if (c.species == Species::Mothman) give_flaw(c, flaw::Primitive_2);
    if (c.species == Species::Sandman && is_hero(c)) give_flaw(c, flaw::Powerful_Enemy_2);
    if (c.fantasy_class == FantasyClass::Paladin || c.fantasy_class == FantasyClass::Ranger) {
        const int points = flaws[flaw::Code_of_Honor].cost;
        give_flaw(c, flaw::Code_of_Honor);
        c.skill_points = static_cast<i16>(c.skill_points + points);
        c.flaw_count = 1;
        show_automatic(s, "You automatically take the Code of Honor flaw for " + std::to_string(points) + " points.");
    }
    if (c.nation == Nation::Borealin) {
        const int points = flaws[flaw::Obsessed_2].cost;  // the normal points, whoever came before
        give_flaw(c, flaw::Obsessed_2);
        if (is_hero(c)) c.skill_points = static_cast<i16>(c.skill_points + points);
        c.flaw_count = 1;
        show_automatic(s, "You automatically take the Obsessed_moderate flaw for " + std::to_string(points) +
                              " points.");
    }
}

// ---- Pages -------------------------------------------------------------------------------------------------

struct Position {
    int column, row;
};

ShortText entry_text(int n, std::string_view name, int cost) {
    ShortText entry;
    append_menu_entry(entry, n, name);
    entry += " [";
    append_number(entry, cost);
    entry += ']';
    return entry;
}

// The tail must bring its own leading space: 12 points with " skill points." reads "You have 12
// skill points."
std::string points_header(const Character& c, std::string_view tail) {
    return "You have " + std::to_string(c.skill_points) + std::string(tail);
}

// A heightened ability may not pass the species maximum with its mutation bonus.
bool heightened_at_maximum(const Character& c, int n) {
    // Only perks 13 to 18 concern an ability; leaving here also keeps the index below from going
    // out of range.
    if (n < perk::Heightened_Strength || n > perk::Heightened_Personality) return false;
    // Relies on the six heightened perks standing in the same order as the abilities: perk 13
    // gives index 0, perk 15 index 2. With a maximum of 14 and a mutation bonus of 1, a score of
    // 14 may still be raised and 15 may not.
    const int a = n - perk::Heightened_Strength;
    return c.abilities[a] >= c.ability_max[a] + c.mutation_ability_bonus[a];
}

// Which flaws of the ordinary page a robot may have.
bool robot_may_have_flaw(const Session& s, int n) {
    const ProgressLevel pl = s.campaign.progress_level;
    // The two graded families must be tested first. Both lie inside the wider ranges of the last
    // return, 2 to 6 and 15 to 21, which would otherwise allow them at every progress level.
    if (n >= flaw::Clueless_1 && n <= flaw::Clueless_3) return pl >= 6;
    if (n >= flaw::Obsessed_1 && n <= flaw::Obsessed_3) return pl >= 7;
    return (n >= flaw::Bad_Luck && n <= flaw::Clumsy) || n == flaw::Delicate || n == flaw::Fragile ||
           (n >= flaw::Oblivious && n <= flaw::Old_Injury_3) || n == flaw::Slow;
}

bool robot_flaw_allowed(const Session& s, int n) {
    const ProgressLevel pl = s.campaign.progress_level;
    // These tests come on top of the offered flags: flaw_available calls this only for entries
    // that are still offered and not yet taken.
    if (n == robot_flaw::Asimov_Circuits || n == robot_flaw::Command_Circuitry || n == robot_flaw::Honesty)
        return pl >= 7;
    if (n == robot_flaw::Doublespeak) return pl >= 6;
    return true;
}

// A page of one catalogue: its rows and the character's flags for them.
struct Catalogue {
    // The pointers lead into the fixed table and into the character itself. A Catalogue is
    // therefore cheap to copy, writing through taken or offered changes the character even when
    // the Catalogue is const, and it must not outlive the character.
    const PerkFlawEntry* rows;
    bool* taken;
    bool* offered;
    int size;
};

template <std::size_t M>
Catalogue catalogue(const std::array<PerkFlawEntry, M>& rows, std::array<bool, M>& taken,
                    std::array<bool, M>& offered) {
    // Size is the highest entry number, one less than the array length: 43 elements give 42 perks.
    // The shared M makes the compiler reject rows paired with flags of another length.
    return {rows.data(), taken.data(), offered.data(), static_cast<int>(M) - 1};
}

// The name an entry is printed under: perk 6 of the ordinary page under its current name.
std::string_view entry_name(const Character& c, const Catalogue& cat, bool ordinary_perks, int n) {
    return ordinary_perks ? perk_name(c, n) : cat.rows[n].name;
}

Catalogue perk_catalogue(Character& c, Page page) {
    // Ordinary leaves the switch and is handled by the last return, so every path yields a
    // catalogue.
    switch (page) {
        case Page::Robot: return catalogue(robot_perks, c.robot_perks_taken, c.robot_perks_offered);
        case Page::Psi: return catalogue(psi_perks, c.psi_perks_taken, c.psi_perks_offered);
        case Page::FX: return catalogue(fx_perks, c.fx_perks_taken, c.fx_perks_offered);
        case Page::Ordinary: break;
    }
    return catalogue(perks, c.perks_taken, c.perks_offered);
}

Catalogue flaw_catalogue(Character& c, Page page) {
    switch (page) {
        case Page::Robot: return catalogue(robot_flaws, c.robot_flaws_taken, c.robot_flaws_offered);
        case Page::Psi: return catalogue(psi_flaws, c.psi_flaws_taken, c.psi_flaws_offered);
        case Page::FX: return catalogue(fx_flaws, c.fx_flaws_taken, c.fx_flaws_offered);
        case Page::Ordinary: break;
    }
    return catalogue(flaws, c.flaws_taken, c.flaws_offered);
}

// Whether entry n of the page may be chosen now; exactly the entries shown.
bool perk_available(Session& s, Page page, int n) {
    const Catalogue cat = perk_catalogue(s.character, page);
    // The range test has to come first, because n may be any number the user typed and the tests
    // after it index the arrays with it.
    if (n < 1 || n > cat.size || !cat.offered[n] || cat.taken[n]) return false;
    // The heightened check applies to the ordinary page alone; numbers 13 to 16 on the robot or
    // psi page mean quite different perks.
    return page != Page::Ordinary || !heightened_at_maximum(s.character, n);
}

bool flaw_available(Session& s, Page page, int n) {
    const Catalogue cat = flaw_catalogue(s.character, page);
    if (n < 1 || n > cat.size || !cat.offered[n] || cat.taken[n]) return false;
    // On the ordinary page only robots are restricted further; the robot page has its own progress
    // level rules, and the psi and FX pages have none beyond the flags.
    if (page == Page::Ordinary && s.character.is_robot()) return robot_may_have_flaw(s, n);
    if (page == Page::Robot) return robot_flaw_allowed(s, n);
    return true;
}

// Rows start at 3, under the header. Perks 1 to 19 fill rows 3 to 21 of the first column, 20 to 38
// the same rows of the second, and 39 to 42 rows 3 to 6 of the third, which leaves rows 9 to 11
// free for the page links.
Position perk_position(Page page, int n) {
    if (page == Page::Ordinary) {
        if (n >= 39) return {54, n - 36};
        if (n >= 20) return {28, n - 17};
    }
    return {1, n + 2};
}

// Here the columns break after 18 and 36, so flaws 37 to 53 end on row 19 and the links follow
// from row 20. The psi page breaks after 12, and its entry 22 lands on row 12 of column 41.
Position flaw_position(Page page, int n) {
    if (page == Page::Ordinary) {
        if (n >= 37) return {54, n - 34};
        if (n >= 19) return {27, n - 16};
    }
    if (page == Page::Psi && n >= 13) return {41, n - 10};
    return {1, n + 2};
}

// The number that returns from a page to the ordinary page.
int perk_return_number(Page page) { return page == Page::Robot ? 16 : 17; }
// The return number must lie above the page's last entry, or it would hide a flaw: 13 follows the
// 12 robot flaws and 23 the 22 psi flaws. The shorter FX page shares 23.
int flaw_return_number(Page page) { return page == Page::Robot ? 13 : 23; }

void draw_perk_page(Session& s, Page page) {
    Console& con = s.console;
    Character& c = s.character;
    const Catalogue cat = perk_catalogue(c, page);
    for (int n = 1; n <= cat.size; ++n) {
        // An entry that is unavailable leaves a gap, since the position depends on its number
        // alone; the other entries do not move when something is bought.
        if (!perk_available(s, page, n)) continue;
        const std::string_view name = entry_name(c, cat, page == Page::Ordinary, n);
        const Position at = perk_position(page, n);
        // The cut affects this page only: "Improved Fists of Iron" shows as "Improved Fists of"
        // here and in full on the summary.
        write_at(con, at.column, at.row, entry_text(n, name.substr(0, menu_name_width), cat.rows[n].cost));
    }
    std::string_view header;
    switch (page) {
        case Page::Ordinary:
            if (robot_perk_page_open(s)) write_at(con, 54, 9, "43. Robot perks");
            if (psi_perk_page_open(s)) write_at(con, 54, 10, "44. Psi perks");
            if (fx_perk_page_open(s)) write_at(con, 54, 11, "45. FX perks");
            header = " skill points.  Buy perks (pp. 103-107)?";
            break;
        case Page::Robot:
            write_at(con, 1, 19, "16. Ordinary perks");
            header = " skill points.  Buy robot perks?";
            break;
        case Page::Psi:
            write_at(con, 1, 20, "17. Ordinary perks");
            header = " skill points.  Buy psi perks?";
            break;
        case Page::FX:
            write_at(con, 1, 20, "17. Ordinary perks");
            header = " skill points.  Buy FX perks?";
            break;
    }
    // Supporting cast sees no header, as its points do not change in the menus.
    if (is_hero(c)) write_at(con, 1, 1, points_header(c, header));
    write_at(con, 1, 24, "Choose your perks (0 to finish): ");
}

void draw_flaw_page(Session& s, Page page) {
    Console& con = s.console;
    Character& c = s.character;
    const Catalogue cat = flaw_catalogue(c, page);
    for (int n = 1; n <= cat.size; ++n) {
        if (!flaw_available(s, page, n)) continue;
        // Uses the same rule as take_flaw, so the number shown is the number gained: for a
        // Starmech Oblivious reads 8 instead of 4. Change both together.
        const int points = page == Page::Ordinary ? flaw_menu_points(c, n) : cat.rows[n].cost;
        const Position at = flaw_position(page, n);
        write_at(con, at.column, at.row, entry_text(n, cat.rows[n].name, points));
    }
    std::string_view header;
    switch (page) {
        case Page::Ordinary:
            if (robot_flaw_page_open(s)) write_at(con, 54, 20, "54. Robot flaws");
            if (psi_flaw_page_open(s)) write_at(con, 54, 21, "55. Psi flaws");
            if (s.campaign.guide_to_fx) write_at(con, 54, 22, "56. FX flaws");
            if (c.nation == Nation::Starmech) write_at(con, 1, 23, "Many Starmech are oblivious and/or obsessed.");
            header = " skill points.  Gain more (pp. 107-109)?";
            break;
        case Page::Robot:
            write_at(con, 41, 18, "13. Ordinary flaws");
            header = " skill points.  Gain more?";
            break;
        case Page::Psi:
            write_at(con, 1, 18, "23. Ordinary flaws");
            header = " skill points.  Gain more? (from \"Mindwalking\")";
            break;
        case Page::FX:
            write_at(con, 1, 18, "23. Ordinary flaws");
            header = " skill points.  Gain more? (from \"Guide to FX\")";
            break;
    }
    if (is_hero(c)) write_at(con, 1, 1, points_header(c, header));
    write_at(con, 1, 24, "Choose your flaws (0 to finish): ");
}

// Expects an entry that perk_available has accepted. A hero may go below zero: with 5 points,
// buying Heightened Strength at 10 leaves -5.
void buy_perk(Character& c, Page page, int n) {
    const Catalogue cat = perk_catalogue(c, page);
    cat.taken[n] = true;
    cat.offered[n] = false;
    // Supporting cast pays nothing; nothing compares the points with the cost.
    if (is_hero(c)) c.skill_points = static_cast<i16>(c.skill_points - cat.rows[n].cost);
    switch (page) {
        case Page::Ordinary: exclude_after_perk(c, n); break;
        case Page::Robot: exclude_after_robot_perk(c, n); break;
        case Page::Psi: exclude_after_psi_perk(c, n); break;
        case Page::FX: break;
    }
    // One count serves all four pages, so a psi perk uses up the same limit as an ordinary one.
    ++c.perk_count;
}

// The counterpart of buy_perk, with points added instead of taken; it expects an entry that
// flaw_available has accepted. Robot flaws exclude nothing.
void take_flaw(Character& c, Page page, int n) {
    const Catalogue cat = flaw_catalogue(c, page);
    const int points = page == Page::Ordinary ? flaw_menu_points(c, n) : cat.rows[n].cost;
    cat.taken[n] = true;
    cat.offered[n] = false;
    if (is_hero(c)) c.skill_points = static_cast<i16>(c.skill_points + points);
    switch (page) {
        case Page::Ordinary: exclude_family(c.flaws_offered, graded_flaws, n); break;
        case Page::Psi: exclude_family(c.psi_flaws_offered, graded_psi_flaws, n); break;
        case Page::FX: exclude_family(c.fx_flaws_offered, graded_fx_flaws, n); break;
        case Page::Robot: break;
    }
    ++c.flaw_count;
}

bool perks_done(const Character& c) {
    // A robot of level 2 may take 5 perks, anyone else 3. Automatic perks that were counted are
    // part of this.
    const int limit = c.is_robot() ? c.level + 3 : perk_limit;
    return c.perk_count >= limit;
}

// What a chooser may answer on a perk page: the perks the character can pay for, the other pages, and 0.
void offer_perks(Session& s, Page page) {
    Offer* o = offer(s);
    if (!o) return;
    Character& c = s.character;
    const Catalogue cat = perk_catalogue(c, page);
    for (int n = 1; n <= cat.size; ++n)
        if (perk_available(s, page, n) && (!is_hero(c) || cat.rows[n].cost <= c.skill_points)) o->entries.push_back(n);
    if (page == Page::Ordinary) {
        if (robot_perk_page_open(s)) o->entries.push_back(43);
        if (psi_perk_page_open(s)) o->entries.push_back(44);
        if (fx_perk_page_open(s)) o->entries.push_back(45);
    } else {
        o->entries.push_back(perk_return_number(page));
    }
    o->way_out = 0;
    o->way_out_odds = 3;  // a few perks, and the points go to skills
}

void offer_flaws(Session& s, Page page) {
    Offer* o = offer(s);
    if (!o) return;
    const Catalogue cat = flaw_catalogue(s.character, page);
    for (int n = 1; n <= cat.size; ++n)
        if (flaw_available(s, page, n)) o->entries.push_back(n);
    if (page == Page::Ordinary) {
        if (robot_flaw_page_open(s)) o->entries.push_back(54);
        if (psi_flaw_page_open(s)) o->entries.push_back(55);
        if (s.campaign.guide_to_fx) o->entries.push_back(56);
    } else {
        o->entries.push_back(flaw_return_number(page));
    }
    o->way_out = 0;
    o->way_out_odds = 3;
}

// Step 5: until "0", the count limit or a page's own end.
void run_perk_menus(Session& s, Page& page) {
    Character& c = s.character;
    for (;;) {
        s.console.clear_screen();
        if (perks_done(c)) return;
        draw_perk_page(s, page);
        offer_perks(s, page);
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0) return;
        if (page == Page::Ordinary) {
            if (choice == 43 && robot_perk_page_open(s)) page = Page::Robot;
            else if (choice == 44 && psi_perk_page_open(s)) page = Page::Psi;
            else if (choice == 45 && fx_perk_page_open(s)) page = Page::FX;
            if (choice >= 43) continue;
        } else if (choice == perk_return_number(page)) {
            page = Page::Ordinary;
            continue;
        }
        if (perk_available(s, page, choice)) buy_perk(c, page, choice);
    }
}

// Step 6: until "0" or three flaws.
void run_flaw_menus(Session& s, Page& page) {
    Character& c = s.character;
    for (;;) {
        s.console.clear_screen();
        if (c.flaw_count >= flaw_limit) return;
        draw_flaw_page(s, page);
        offer_flaws(s, page);
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0) return;
        if (page == Page::Ordinary) {
            if (choice == 54 && robot_flaw_page_open(s)) page = Page::Robot;
            else if (choice == 55 && psi_flaw_page_open(s)) page = Page::Psi;
            else if (choice == 56 && fx_flaw_page_open(s)) page = Page::FX;
            if (choice >= 54) continue;
        } else if (choice == flaw_return_number(page)) {
            page = Page::Ordinary;
            continue;
        }
        if (flaw_available(s, page, choice)) take_flaw(c, page, choice);
    }
}

// ---- Steps 7 to 9 ------------------------------------------------------------------------------------------

void write_taken(Console& con, const Character& c, const Catalogue& cat, bool ordinary_perks) {
    for (int n = 1; n <= cat.size; ++n) {
        // Lists automatic entries too, since they set the same taken flags as those chosen in the
        // menus.
        if (!cat.taken[n]) continue;
        con.write("  ");
        con.write(entry_name(c, cat, ordinary_perks, n));
        con.write_line();
    }
}

bool confirm_summary(Session& s) {
    Character& c = s.character;
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        con.write_line("Perks and flaws:");
        con.write_line();
        for (Page page : {Page::Ordinary, Page::Robot, Page::Psi, Page::FX})
            write_taken(con, c, perk_catalogue(c, page), page == Page::Ordinary);
        con.write_line();
        for (Page page : {Page::Ordinary, Page::Robot, Page::Psi, Page::FX})
            write_taken(con, c, flaw_catalogue(c, page), false);
        con.write_line();
        // An empty result means no clear answer, so the whole summary is drawn again; only a
        // definite yes or no is returned.
        if (std::optional<bool> yes = read_yes_no(s, "Okay? (Y/N) ")) return *yes;
    }
}

// Raises the abilities for good, and reset_choices does not lower them again. It must therefore
// run once, after the summary is confirmed; inside the loop each refused round would add another
// point.
void apply_heightened_perks(Character& c) {
    for (int a = 0; a < ability_count; ++a)
        if (c.perks_taken[perk::Heightened_Strength + a]) ++c.abilities[a];
}

}  // namespace

// Each round resets, hands out the automatic entries, then runs the perk menus before the flaw
// menus, because perks withdraw flaws. A refused summary starts the round again from the saved
// points; abilities change only after a yes.
void choose_perks_and_flaws(Session& s) {
    Character& c = s.character;
    // Set before the points are saved on the next line, so a restart also returns supporting cast
    // to 100.
    if (c.supporting_cast) c.skill_points = 100;
    c.points_before_perks = c.skill_points;
    // Declared outside the loop so that a restart opens each menu on the page last shown.
    CurrentPages pages;
    for (;;) {
        reset_choices(s);
        take_automatic_perks(s);
        take_automatic_flaws(s);
        run_perk_menus(s, pages.perks);
        run_flaw_menus(s, pages.flaws);
        if (confirm_summary(s)) break;
        s.console.clear_screen();
    }
    apply_heightened_perks(c);
}
