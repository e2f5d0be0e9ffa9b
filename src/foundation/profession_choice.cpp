#include "foundation/profession_choice.h"

#include <optional>
#include <string>

#include "rules/career_tables.h"
#include "shell/session.h"

namespace {

// Campaign and home-made species option values the profession rules test.
constexpr std::uint8_t no_psionics = 1, psionics_for_fraal_and_special_races = 2;
constexpr std::uint8_t no_fx = 0;
// The value between these two isn't tested: it leaves the mindwalker flag as the earlier rules set
// it.
constexpr std::uint8_t home_made_not_psionic = 0, home_made_mostly_psionic = 2;

constexpr int mindwalker_role_column = 30;
constexpr int first_career_row = 4;  // below the heading, an empty line and " 0. --"

// Turns an enumerator into an array index. The flag arrays are sized by their last enumerator,
// Adept or Bard, plus one, so a new enumerator beyond those would need larger arrays.
constexpr int index(Profession p) { return static_cast<int>(p); }
constexpr int index(FantasyClass f) { return static_cast<int>(f); }

// Which professions, and which entries of each profession's career list, the menus offer. The flags of a
// standard list also govern the Nyxhollow list of the same profession, entry by entry.
struct Offers {
    // Starts out false throughout, so a profession absent from the professions table, such as
    // None, is not offered.
    std::array<bool, index(Profession::Adept) + 1> profession{};
    // The second index is the menu number itself, hence the extra element; entry 0 stands for "no
    // career" and is handled before any lookup.
    std::array<std::array<bool, longest_career_list + 1>, index(Profession::Adept) + 1> career{};

    bool career_offered(Profession p, int entry) const { return career[index(p)][entry]; }
    // Finds the entry by career, not by position, so the species rules survive a reordered list. A
    // career that isn't in the list changes nothing.
    void set_career(Profession p, Career wanted, bool offered) {
        const std::span<const CareerRow> list = standard_careers(p);
        for (std::size_t n = 1; n <= list.size(); ++n)
            if (list[n - 1].career == wanted) career[index(p)][n] = offered;
    }
    void clear_careers(Profession p) { career[index(p)].fill(false); }
};

Offers work_out_offers(const Session& s) {
    const Character& c = s.character;
    const CampaignSettings& campaign = s.campaign;
    Offers offers;
    // Everything starts out permitted apart from careers whose progress level the campaign hasn't
    // reached. The species and campaign rules below then adjust this.
    for (const ProfessionRow& row : professions) {
        offers.profession[index(row.profession)] = true;
        const std::span<const CareerRow> list = standard_careers(row.profession);
        for (std::size_t n = 1; n <= list.size(); ++n)
            offers.career[index(row.profession)][n] = campaign.progress_level >= list[n - 1].from;
    }

    // The species rules, in the order the game applies them.
    const Species species = c.species;
    // The whole list is cleared first and single careers are then switched back on, without
    // another look at the progress level. A Bhruu gets none back, a Riglia gets Soldier, and a
    // Xereen gets Brawler and Martial_Artist.
    if (species == Species::Xereen || species == Species::Riglia || species == Species::Bhruu) {
        offers.clear_careers(Profession::CombatSpec);
        if (species == Species::Riglia) offers.set_career(Profession::CombatSpec, Career::Soldier, true);
        if (species == Species::Xereen) {
            offers.set_career(Profession::CombatSpec, Career::Brawler, true);
            offers.set_career(Profession::CombatSpec, Career::Martial_Artist, true);
        }
    }
    // A reference into offers, so the assignments below change the result directly. The last rule
    // that applies wins, which makes their order significant.
    bool& mindwalker = offers.profession[index(Profession::Mindwalker)];
    if (species == Species::Edanweir || campaign.psionics_policy == no_psionics || !campaign.mindwalkers_exist)
        mindwalker = false;
    // Must follow the campaign test to override it: a Grey keeps the mindwalker under no_psionics.
    // The policy rule further down can still take it away again.
    if (species == Species::Grey) mindwalker = true;
    if (campaign.fx_level == no_fx || !campaign.guide_to_fx) offers.profession[index(Profession::Adept)] = false;
    if (species == Species::Xereen) {
        mindwalker = false;
        offers.profession[index(Profession::TechOp)] = false;
    }
    // A home-made species follows its own setting and skips the Fraal policy rule. With
    // home_made_mostly_psionic it gets the mindwalker even if the campaign test above had removed
    // it.
    if (c.home_made_slot != 0) {
        const std::uint8_t psionics = campaign.slot(c.home_made_slot).psionics;
        if (psionics == home_made_not_psionic) mindwalker = false;
        if (psionics == home_made_mostly_psionic) mindwalker = true;
    } else if (campaign.psionics_policy == psionics_for_fraal_and_special_races && species != Species::Fraal) {
        mindwalker = false;
    }
    return offers;
}

// choice_valid comes first so that a number left over from an earlier answer isn't used when the
// last one couldn't be read.
bool chose_within(const Session& s, int first, int last) {
    return s.dialogue.choice_valid && s.dialogue.choice >= first && s.dialogue.choice <= last;
}

void take_profession(Character& c, const ProfessionRow& row) {
    c.profession = row.profession;
    c.profession_name = std::string(row.name);
    // The race career questions test the character's discounts, so the profession has to be taken
    // before they are asked.
    c.set_discount(row.profession);
}

// Leaves has_career alone; the list functions set it before asking, and answer_career_list clears
// it for an answer of 0.
void take_career(Character& c, const CareerRow& row) {
    c.career = row.career;
    c.career_name = std::string(row.name);
}

// Reads the answer to a career list. False: the list is shown again. True: the list is done, with the
// career taken, or with none for 0.
bool answer_career_list(Session& s, const Offers& offers, std::span<const CareerRow> list) {
    Character& c = s.character;
    if (Offer* o = offer(s)) {
        o->entries.push_back(0);  // no career
        for (int n = 1; n <= static_cast<int>(list.size()); ++n)
            if (offers.career_offered(c.profession, n)) o->entries.push_back(n);
    }
    read_choice(s);
    if (!chose_within(s, 0, static_cast<int>(list.size()))) return false;
    const int choice = s.dialogue.choice;
    if (choice == 0) {
        c.has_career = false;
        return true;
    }
    if (!offers.career_offered(c.profession, choice)) return false;
    take_career(c, list[choice - 1]);
    return true;
}

void choose_standard_career(Session& s, const Offers& offers) {
    Character& c = s.character;
    Console& con = s.console;
    // Dereferenced without a test, so c.profession must already be one that the table holds; both
    // callers store it first.
    const ProfessionRow& profession = *find_profession(c.profession);
    const std::span<const CareerRow> list = standard_careers(c.profession);
    // Mindwalker careers carry their role and a prompt of their own.
    const bool mindwalker = c.profession == Profession::Mindwalker;
    for (;;) {
        con.clear_screen();
        // Reset on every pass, before the list is shown, so that a name from an earlier choice is
        // gone and the flag is right once a career is taken.
        c.has_career = true;
        c.career_name.clear();
        // An Adept has no career to choose: the function ends with the flag off and the name
        // empty.
        if (c.profession == Profession::Adept) {
            c.has_career = false;
            return;
        }
        con.write_line("Choose your career (pp. " + std::string(profession.standard_pages) + "):");
        con.write_line();
        con.write_line(" 0. --");
        // Counts printed lines, not list entries, because hidden careers take no row. If entries 1
        // and 3 are offered, they stand on rows 4 and 5 but keep the numbers 1 and 3.
        int row = first_career_row;
        for (int n = 1; n <= static_cast<int>(list.size()); ++n) {
            if (!offers.career_offered(c.profession, n)) continue;
            if (mindwalker) {
                con.write(menu_entry(n, list[n - 1].name));
                con.move_to(mindwalker_role_column, row);
                con.write_line("(" + std::string(list[n - 1].role) + ")");
            } else {
                con.write_line(menu_entry(n, list[n - 1].name));
            }
            ++row;
        }
        con.write_line();
        con.write(mindwalker ? "Your choice: " : "Enter your choice: ");
        if (answer_career_list(s, offers, list)) return;
    }
}

void choose_branch(Session& s, const BranchingCareer& career) {
    Character& c = s.character;
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        for (const BranchRow& branch : career.branches) con.write_line(branch.menu_line);
        con.write_line();
        con.write("Your choice: ");
        if (Offer* o = offer(s)) o->add_range(1, static_cast<int>(career.branches.size()));
        read_choice(s);
        if (!chose_within(s, 1, static_cast<int>(career.branches.size()))) continue;
        const BranchRow& branch = career.branches[s.dialogue.choice - 1];
        c.career_branch = branch.branch;
        c.career_name = std::string(branch.name);
        return;
    }
}

// The race careers of the character's species and profession, one question each; a "no" to all leaves the
// character without a career. A career that also asks for a second profession's skill group is offered only
// when the discount set already holds that group.
void ask_race_careers(Session& s) {
    Character& c = s.character;
    for (const RaceCareerRow& row : race_careers) {
        if (row.species != c.species || row.profession != c.profession) continue;
        if (row.also_skill_group != Profession::None && !c.has_discount(row.also_skill_group)) continue;
        std::optional<bool> yes;
        while (!yes) {
            s.console.clear_screen();
            if (Offer* o = offer(s)) o->lean = YesNoLean::Either;
            yes = read_yes_no(s, row.question);
        }
        if (*yes) {
            c.has_career = true;
            c.career = row.career;
            c.career_name = std::string(row.name);
            return;
        }
    }
    c.has_career = false;
}

void choose_nyxhollow_career(Session& s, const Offers& offers) {
    Character& c = s.character;
    Console& con = s.console;
    // Such species get questions instead of the numbered list, so the offer flags play no part for
    // them.
    if (has_race_careers(c.species)) {
        ask_race_careers(s);
        return;
    }
    const ProfessionRow& profession = *find_profession(c.profession);
    const std::span<const CareerRow> list = nyxhollow_careers(c.profession);
    for (;;) {
        con.clear_screen();
        if (c.profession != Profession::Adept) c.has_career = true;
        c.career_name.clear();
        con.write_line("Choose your career (pp. " + std::string(profession.nyxhollow_pages) + "):");
        con.write_line();
        con.write_line(" 0. --");
        if (c.profession == Profession::Adept) c.has_career = false;
        // Mindwalkers and Adepts have no Nyxhollow list: the heading is all they see.
        if (list.empty()) return;
        // Entry n here is governed by flag n of the standard list, so the two lists of a
        // profession must stay aligned position by position.
        for (int n = 1; n <= static_cast<int>(list.size()); ++n)
            if (offers.career_offered(c.profession, n)) con.write_line(menu_entry(n, list[n - 1].name));
        con.write_line();
        con.write("Enter your choice: ");
        if (!answer_career_list(s, offers, list)) continue;
        // A null result means the career has no branches and is already complete.
        if (const BranchingCareer* branches = find_branches(c.career)) choose_branch(s, *branches);
        return;
    }
}

}  // namespace

void choose_profession(Session& s) {
    Character& c = s.character;
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        if (c.fantasy_race) {
            choose_fantasy_class(s);
            return;
        }
        if (c.is_robot()) {
            c.profession_name = "-";
            return;
        }
        const Offers offers = work_out_offers(s);
        // A Riglia is a mindwalker by nature and is not asked.
        if (c.species == Species::Riglia) {
            take_profession(c, *find_profession(Profession::Mindwalker));
            choose_standard_career(s, offers);
            return;
        }
        con.write_line("Choose your profession (pp. 30-32): ");
        con.write_line();
        for (int n = 1; n <= static_cast<int>(professions.size()); ++n)
            if (offers.profession[index(professions[n - 1].profession)])
                con.write_line(menu_entry(n, professions[n - 1].name));
        con.write_line();
        con.write("Enter your choice: ");
        if (Offer* o = offer(s))
            for (int n = 1; n <= static_cast<int>(professions.size()); ++n)
                if (offers.profession[index(professions[n - 1].profession)]) o->entries.push_back(n);
        read_choice(s);
        if (!chose_within(s, 1, static_cast<int>(professions.size()))) continue;
        const ProfessionRow& profession = professions[s.dialogue.choice - 1];
        if (!offers.profession[index(profession.profession)]) continue;

        take_profession(c, profession);
        if (profession.profession == Profession::Adept) c.has_career = false;
        if (s.campaign.campaign_kind == CampaignKind::Nyxhollow)
            choose_nyxhollow_career(s, offers);
        else
            choose_standard_career(s, offers);
        return;
    }
}

// None is ruled out before it is used as an index. The offers are worked out afresh on each call,
// so the answer follows the current species and campaign settings.
bool profession_offered(const Session& s, Profession profession) {
    return profession != Profession::None && work_out_offers(s).profession[index(profession)];
}

void choose_fantasy_class(Session& s) {
    Character& c = s.character;
    Console& con = s.console;
    c.career_name = "WYRM class";
    std::array<bool, index(FantasyClass::Bard) + 1> offered{};
    offered.fill(true);
    // A home-made species may take any class.
    if (c.home_made_slot == 0) {
        const Species species = c.species;
        if (species != Species::Human) offered[index(FantasyClass::Paladin)] = false;
        if (species != Species::Human && species != Species::HalfElf) {
            offered[index(FantasyClass::Ranger)] = false;
            offered[index(FantasyClass::Druid)] = false;
            offered[index(FantasyClass::Bard)] = false;
        }
        if (species == Species::HalfOrc || species == Species::Halfling || species == Species::Dwarf)
            offered[index(FantasyClass::Wizard)] = false;
    }
    for (;;) {
        con.clear_screen();
        con.write_line("Choose your profession: ");
        con.write_line();
        for (int n = 1; n <= static_cast<int>(fantasy_classes.size()); ++n)
            if (offered[index(fantasy_classes[n - 1].fantasy_class)])
                con.write_line(menu_entry(n, fantasy_classes[n - 1].name));
        con.write_line();
        con.write("Enter your choice (1-8): ");
        if (Offer* o = offer(s))
            for (int n = 1; n <= static_cast<int>(fantasy_classes.size()); ++n)
                if (offered[index(fantasy_classes[n - 1].fantasy_class)]) o->entries.push_back(n);
        read_choice(s);
        if (!chose_within(s, 1, static_cast<int>(fantasy_classes.size()))) continue;
        const FantasyClassRow& chosen = fantasy_classes[s.dialogue.choice - 1];
        if (!offered[index(chosen.fantasy_class)]) continue;
        c.fantasy_class = chosen.fantasy_class;
        c.profession_name = std::string(chosen.name);
        c.set_discount(chosen.skill_group);
        return;
    }
}
