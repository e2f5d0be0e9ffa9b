#include "traits/personality.h"

#include <initializer_list>
#include <span>
#include <string>

#include "rules/skill_ids.h"
#include "shell/dialogue.h"
#include "shell/session.h"
#include "traits/names.h"
#include "traits/trait_stages.h"

namespace {

// Entry numbers of the three personality tables, as the menus number them.
// clang-format off
enum MoralAttitude : int {
    // The values index the name table and the offered flags, so their order must match the table.
    // Selfish_attitude has its longer name because unscoped enums share one scope and Trait
    // already has Selfish.
    No_attitude, Anti_Authority, Apathetic, Conformist, Corrupt, Despicable, Ethical, Gallant, Honorable, Just,
    Selfish_attitude, Unscrupulous, Virtuous, Worldly
};

// Runs from 0 to 48 without gaps. The menu layouts below rely on this numbering, with columns
// starting at 17 and 33.
enum Trait : int {
    No_trait, Aggressive, Amoral, Calm, Cheerful, Compassionate, Confident, Courageous, Cowardly, Curious, Dependent,
    Egotistical, Energetic, Flippant, Follower, Foppish, Friendly, Frivolous, Generous, Hateful, Helpful, Honest,
    Humble, Humorless, Humorous, Illogical, Independent, Kind, Lazy, Leader, Logical, Mysterious, Ominous,
    Optimistic, Passive, Peaceful, Pessimistic, Precise, Quiet, Rash, Religious, Romantic, Rude, Selfish,
    Skeptical, Suspicious, Talkative, Thoughtless, Trusting
};

// Lists only the motivations that a rule closes, so each value is written out and must be kept in
// step with the table.
enum Motivation : int {
    Cant_Get_Enough = 2, Fun_First = 6, Helping_Others = 7, Personal_Power = 10, Winning_is_Everything = 14
};
// clang-format on

constexpr int last_trait = Trusting;
constexpr std::size_t name_length = 30;
constexpr int prompt_row = 24;
constexpr std::string_view choice_prompt = "Enter your choice: ";

// What in a character's background closes personality entries.
struct Background {
    bool paladin, ranger, diabolist, enochian, hatire;
};

// Paladin and ranger come from one field and exclude each other, while the three traditions come
// from skill ranks and may be combined with each other and with a class. A single rank is enough.
// The hatire flag follows the FX skill, not the character's nation.
Background background_of(const Character& c) {
    return {c.fantasy_class == FantasyClass::Paladin, c.fantasy_class == FantasyClass::Ranger,
            c.skill_rank[skill::Diabolism] > 0, c.skill_rank[skill::Enochian] > 0, c.skill_rank[skill::Hatire_FX] > 0};
}

// Only ever closes entries, so rules may overlap and run in any order. The numbers are not checked
// against N; an entry beyond the table would write outside the array.
template <std::size_t N>
void withhold(std::array<bool, N>& offered, std::initializer_list<int> entries) {
    for (int n : entries) offered[static_cast<std::size_t>(n)] = false;
}

template <std::size_t N>
std::array<bool, N> all_offered() {
    std::array<bool, N> offered{};
    // Needed because the empty braces set every flag to false.
    offered.fill(true);
    return offered;
}

// The traits a moral attitude rules out.
void withhold_by_attitude(OfferedTraits& offered, int attitude) {
    // An attitude of 0 falls to the default and closes nothing. Attitudes with the same effect
    // share a case, as Ethical and Honorable do.
    switch (attitude) {
        case Anti_Authority: withhold(offered, {Follower, Honest, Humble, Trusting}); break;
        case Apathetic: withhold(offered, {Compassionate, Curious, Hateful}); break;
        case Conformist: withhold(offered, {Independent}); break;
        case Corrupt:
        case Despicable: withhold(offered, {Compassionate, Generous, Helpful, Kind}); break;
        case Ethical:
        case Honorable: withhold(offered, {Amoral, Hateful, Selfish}); break;
        case Gallant: withhold(offered, {Amoral, Cowardly, Dependent, Hateful, Lazy, Passive, Rude, Selfish}); break;
        case Just: withhold(offered, {Amoral, Frivolous, Illogical, Selfish, Trusting}); break;
        case Selfish_attitude: withhold(offered, {Compassionate, Cowardly, Generous, Helpful, Kind, Lazy}); break;
        case Unscrupulous: withhold(offered, {Compassionate, Generous, Helpful, Kind, Religious}); break;
        case Virtuous:
            withhold(offered, {Amoral, Cowardly, Dependent, Egotistical, Flippant, Foppish, Frivolous, Hateful, Helpful,
                               Lazy, Rash, Selfish, Thoughtless});
            break;
        case Worldly: withhold(offered, {Generous, Illogical, Lazy, Passive, Peaceful, Thoughtless}); break;
        default: break;
    }
}

// The trait a first trait rules out of the second menu, or No_trait.
int opposite_of(int trait) {
    // Each trait closes at most one other, and the pairs do not all run both ways: Energetic
    // closes Passive, but Passive closes Aggressive. A new pair needs a case for each direction
    // wanted.
    switch (trait) {
        case Aggressive: return Passive;
        case Passive: return Aggressive;
        case Courageous: return Cowardly;
        case Cowardly: return Courageous;
        case Independent: return Dependent;
        case Follower: return Leader;
        case Leader: return Follower;
        case Humorless: return Humorous;
        case Humorous: return Humorless;
        case Illogical: return Logical;
        case Logical: return Illogical;
        case Optimistic: return Pessimistic;
        case Pessimistic: return Optimistic;
        case Quiet: return Talkative;
        case Talkative: return Quiet;
        case Energetic: return Passive;
        default: return No_trait;
    }
}

struct Place {
    int column, row;
};
using Placement = Place (*)(int n);

Place one_column(int n) { return {1, n + 3}; }

// Three columns of sixteen, with entry 0 above the first: 1, 17 and 33 all land on row 4, and 16,
// 32 and 48 on row 19. Changing a column's first entry means changing its row offset too.
Place first_trait_place(int n) {
    if (n >= 33) return {60, n - 29};
    if (n >= 17) return {30, n - 13};
    return {1, n + 3};
}

// One row higher than the first menu, since entry 0 is not drawn in the list: 1, 17 and 33 land on
// row 3 and 48 on row 18, clear of the done entry on row 20.
Place second_trait_place(int n) {
    if (n >= 33) return {60, n - 30};
    if (n >= 17) return {30, n - 14};
    return {1, n + 2};
}

// Holds only views of the title, names, flags and done text. Whatever they refer to must stay
// alive until choose_from returns, which is why the callers keep these in named locals.
struct Menu {
    bool tradition_prefix = true;
    std::string_view title;
    std::span<const std::string_view> names;
    std::span<const bool> offered;
    int first_shown = 0;
    Placement place = one_column;
    std::string_view done_entry;  ///< written at column 1, row 20 when not empty; answered by 0
};

// Draws the menu, reads an answer and redraws until the answer is an offered entry (or 0 with a done entry).
int choose_from(Session& s, const Menu& menu) {
    Console& con = s.console;
    for (;;) {
        con.clear_screen();
        if (menu.tradition_prefix) set_trust_motivation(s);
        con.write(menu.title);
        for (int n = menu.first_shown; n < static_cast<int>(menu.names.size()); ++n) {
            if (!menu.offered[static_cast<std::size_t>(n)]) continue;
            const Place at = menu.place(n);
            ShortText entry;
            append_menu_entry(entry, n, menu.names[static_cast<std::size_t>(n)]);
            write_at(con, at.column, at.row, entry);
        }
        if (!menu.done_entry.empty()) write_at(con, 1, 20, menu.done_entry);
        write_at(con, 1, prompt_row, choice_prompt);
        if (Offer* o = offer(s)) {
            if (!menu.done_entry.empty()) o->entries.push_back(0);
            for (int n = menu.first_shown; n < static_cast<int>(menu.names.size()); ++n)
                if (menu.offered[static_cast<std::size_t>(n)]) o->entries.push_back(n);
        }
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0 && !menu.done_entry.empty()) return 0;
        if (choice < menu.first_shown || choice >= static_cast<int>(menu.names.size())) continue;
        if (menu.offered[static_cast<std::size_t>(choice)]) return choice;
    }
}

// Asks again from a clear screen until the answer is yes or no.
bool ask_on_clear_screen(Session& s, const std::string& question) {
    for (;;) {
        s.console.clear_screen();
        // An empty result means the answer was neither yes nor no, so the screen is cleared and
        // the question put again.
        if (std::optional<bool> yes = read_yes_no(s, question)) return *yes;
    }
}

// Home-made species answer once per run whether they come as male and female.
constexpr std::uint8_t gender_not_asked = 0, gendered = 1, not_gendered = 2;

bool asks_for_gender(Session& s) {
    Character& c = s.character;
    if (c.supporting_cast) return true;
    if (c.home_made_slot > 0 && c.home_made_slot <= home_made_species_slots) {
        std::uint8_t& known = s.run.home_made_species_gendered[c.home_made_slot];
        if (known == gender_not_asked) {
            const std::string question =
                "Does the " + s.campaign.slot(c.home_made_slot).name + " species exist as male and female? (Y/N) ";
            if (Offer* o = offer(s)) o->lean = YesNoLean::Either;
            known = ask_on_clear_screen(s, question) ? gendered : not_gendered;
        }
        return known == gendered;
    }
    return !c.is_robot();
}

}  // namespace

// Rules add up. A ranger with a Diabolism rank loses five attitudes to the one and eight to the
// other, which closes 1 to 13 and leaves only entry 0. No rule closes 0, so the menu can always be
// answered.
OfferedMoralAttitudes offered_moral_attitudes(const Character& c) {
    const Background b = background_of(c);
    OfferedMoralAttitudes offered = all_offered<moral_attitudes.size()>();
    if (b.paladin) withhold(offered, {Anti_Authority});
    if (b.diabolist) withhold(offered, {Ethical, Gallant, Honorable, Just, Virtuous});
    if (b.paladin || b.ranger || b.hatire || b.enochian)
        withhold(offered,
                 {Anti_Authority, Apathetic, Conformist, Corrupt, Despicable, Selfish_attitude, Unscrupulous, Worldly});
    return offered;
}

OfferedTraits offered_first_traits(const Character& c) {
    const Background b = background_of(c);
    OfferedTraits offered = all_offered<character_traits.size()>();
    if (b.ranger || b.paladin || b.enochian) withhold(offered, {Amoral, Cowardly, Dependent, Hateful, Selfish});
    if (b.paladin) withhold(offered, {Flippant, Follower, Foppish, Frivolous, Illogical, Lazy, Rude, Thoughtless});
    if (b.diabolist) withhold(offered, {Compassionate, Generous, Helpful, Kind, Religious});
    // Reads the attitude already stored in the character, so a later change of attitude makes an
    // earlier trait choice out of date.
    withhold_by_attitude(offered, c.moral_attitude);
    return offered;
}

// Needs trait_1 to be set already. Leader, for example, closes itself (29) and Follower (14) on
// top of everything the first menu closed.
OfferedTraits offered_second_traits(const Character& c) {
    OfferedTraits offered = offered_first_traits(c);
    if (c.trait_1 <= last_trait) offered[c.trait_1] = false;
    if (const int opposite = opposite_of(c.trait_1); opposite != No_trait) offered[opposite] = false;
    return offered;
}

OfferedMotivations offered_motivations(const Character& c) {
    const Background b = background_of(c);
    OfferedMotivations offered = all_offered<motivations.size()>();
    // Either trait will do, in either position, so this can only be judged once both trait menus
    // are finished.
    const bool kind_hearted =
        c.trait_1 == Compassionate || c.trait_1 == Generous || c.trait_2 == Compassionate || c.trait_2 == Generous;
    if (c.moral_attitude == Ethical || c.moral_attitude == Gallant || c.moral_attitude == Virtuous || kind_hearted)
        withhold(offered, {Cant_Get_Enough});
    if (b.diabolist) withhold(offered, {Helping_Others});
    // The Hatire FX rank plays no part here, although it does restrict the moral attitudes.
    if (b.paladin || b.ranger || b.enochian)
        withhold(offered, {Cant_Get_Enough, Personal_Power, Winning_is_Everything});
    if (b.paladin) withhold(offered, {Fun_First});
    return offered;
}

// Despite its name it changes nothing in the character: it writes to the console and picks a text.
// Both prefixes appear when both ranks are present, but only Diabolism decides the text.
std::string_view set_trust_motivation(Session& s) {
    const Background b = background_of(s.character);
    if (b.enochian) s.console.write("Enochian... ");
    if (b.diabolist) s.console.write("Diabolist...");
    return motivation_name(trust_motivation, b.diabolist);
}

void choose_moral_attitude(Session& s) {
    const OfferedMoralAttitudes offered = offered_moral_attitudes(s.character);
    Menu menu;
    menu.title = "Choose moral attitude (pp. 121-122): ";
    menu.names = moral_attitudes;
    menu.offered = offered;
    s.character.moral_attitude = static_cast<u8>(choose_from(s, menu));
}

void choose_character_traits(Session& s) {
    Character& c = s.character;
    // Cleared first so that leaving at the first menu does not keep a second trait from an earlier
    // pass.
    c.trait_1 = c.trait_2 = 0;
    const OfferedTraits first = offered_first_traits(c);
    Menu menu;
    menu.title = "Choose character traits (pp. 122-123): ";
    menu.names = character_traits;
    menu.offered = first;
    menu.place = first_trait_place;
    c.trait_1 = static_cast<u8>(choose_from(s, menu));
    // Entry 0 means no trait at all, so no second one is asked for. Going on would also have
    // offered_second_traits close entry 0 as the trait already taken.
    if (c.trait_1 == No_trait) return;

    const OfferedTraits second = offered_second_traits(c);
    menu.tradition_prefix = false;
    menu.title = "Choose another, \"0\" exits: ";
    menu.offered = second;
    // From here on 0 stands for DONE and not for No_trait; both store 0 in trait_2.
    menu.first_shown = 1;
    menu.place = second_trait_place;
    // Kept in a named string because the menu holds only a view of it.
    const std::string done = menu_entry(0, "DONE");
    menu.done_entry = done;
    c.trait_2 = static_cast<u8>(choose_from(s, menu));
}

void choose_motivation(Session& s) {
    const OfferedMotivations offered = offered_motivations(s.character);
    // Entry 12 is shown with the character's own trust text.
    std::array<std::string_view, motivations.size()> names = motivations;
    // Changes the local copy, so the shared table keeps its own text for other characters.
    names[trust_motivation] = motivation_name(trust_motivation, s.character.skill_rank[skill::Diabolism] > 0);
    Menu menu;
    menu.title = "Choose motivation (pp. 119-120): ";
    menu.names = names;
    menu.offered = offered;
    s.character.motivation = static_cast<u8>(choose_from(s, menu));
}

void choose_name_and_gender(Session& s) {
    Character& c = s.character;
    Console& con = s.console;
    do {
        con.clear_screen();
        con.write("Choose name: ");
        if (Offer* o = offer(s)) {
            o->text = TextUse::Made;
            o->make_text = [species = c.species](std::mt19937& e) { return made_up_name(species, e, name_length); };
        }
        c.name = read_text(s, name_length);
    } while (c.name.empty());

    if (!c.supporting_cast) {
        con.clear_screen();
        con.write("Player name: ");
        if (Offer* o = offer(s)) {
            o->text = TextUse::Made;
            o->make_text = [](std::mt19937& e) { return made_up_name(Species::Human, e, name_length); };
        }
        c.player_name = read_text(s, name_length);
    }
    c.gender = 0;
    if (!asks_for_gender(s)) return;
    for (;;) {
        con.clear_screen();
        con.write("1. Male   2. Female   Choose: ");
        if (Offer* o = offer(s)) o->add_range(1, 2);
        if (read_choice(s) && (s.dialogue.choice == 1 || s.dialogue.choice == 2)) break;
    }
    c.gender = static_cast<u8>(s.dialogue.choice);
    con.clear_screen();
}
