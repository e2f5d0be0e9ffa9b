#include "foundation/ability_scores.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <string>

#include "shell/session.h"

namespace {

// Index of Intelligence in the score rows, needed because a robot's first processor is handled
// apart from the other five scores.
constexpr int intelligence = static_cast<int>(Ability::Intelligence);

// Every label is padded to 13 characters so the scores line up. This table, ability_names and
// input_prompts share one index with the score rows, so their order has to follow the Ability
// enumeration.
constexpr std::array<std::string_view, ability_count> padded_labels{
    "Strength     ", "Dexterity    ", "Constitution ", "Intelligence ", "Will         ", "Personality  ",
};
constexpr std::array<std::string_view, ability_count> ability_names{
    "Strength", "Dexterity", "Constitution", "Intelligence", "Will", "Personality",
};
constexpr std::array<std::string_view, ability_count> input_prompts{
    "  Input strength (", "  Input dexterity (", "  Input constitution (",
    "  Input intelligence (", "  Input will (", "  Input personality (",
};

constexpr int standard_points = 60;
constexpr int borealin_orion_points = 61;
constexpr int solar_points = 62;
constexpr int robot_points = 50;
// The prompt in determine_abilities spells out this range as text, so a change here has to be made
// there too.
constexpr int fewest_chosen_points = 48, most_chosen_points = 72;
// Stands in for the point total when the character is supporting cast. The raise loop hides the
// count in that case and offers "0. DONE" as the way out.
constexpr int supporting_cast_points = 255;
// A hero's roll set that breaks the limits is rolled again, but the twentieth set stands whatever it holds.
constexpr int most_roll_attempts = 20;
// Method 5 keeps the roll closer to this score.
constexpr int middle_score = 9;

// The values are the numbers printed in the method menu, because determine_abilities switches
// directly on the player's answer. Reordering them would make the menu run the wrong method.
enum Method { assign_fixed = 1, assign_chosen, roll_once, roll_take_better, roll_take_closer, input_directly };

std::string two_columns(int score) { return std::string(number_pad(score)) + std::to_string(score); }

std::string score_line(int a, int score) { return std::string(padded_labels[a]) + two_columns(score); }

// The six padded labels with their scores, one per line.
void write_scores(Console& console, const AbilityRow& scores) {
    for (int a = 0; a < ability_count; ++a) console.write_line(score_line(a, scores[a]));
}

// Whether any increase from 1 to the allowance passes the high-score checks.
bool takes_a_point(int score, int maximum, const HighScores& counts, int remaining) {
    // Trying only an increase of 1 would be wrong, since a larger step can jump over a blocked
    // score. With three 12s, no 13s and an 11 whose maximum is 13, going to 12 is refused but
    // going to 13 passes.
    const int allowance = raise_allowance(score, maximum, counts, remaining);
    for (int n = 1; n <= allowance; ++n)
        if (high_score_message(score, score + n, counts).empty()) return true;
    return false;
}

// The raise loop; returns when the points are spent, nothing can be raised, or supporting cast is done.
void raise_scores(Session& s, int remaining) {
    Character& ch = s.character;
    Console& console = s.console;
    const bool limited = high_score_limits_apply(ch, s.campaign);
    for (;;) {
        const HighScores counts = limited ? count_for_raising(ch.abilities) : HighScores{};
        remaining = std::max(remaining, 0);

        console.clear_screen();
        if (!ch.supporting_cast)
            console.write_line("You have " + std::to_string(remaining) + " ability points remaining.");
        console.write_line("Which ability will you raise? ");
        console.write_line();

        std::array<bool, ability_count> can_raise{};
        bool any_raisable = false, any_takes_a_point = false;
        for (int a = 0; a < ability_count; ++a) {
            can_raise[a] = raisable(ch.abilities[a], ch.ability_max[a], counts);
            any_raisable = any_raisable || can_raise[a];
            any_takes_a_point = any_takes_a_point ||
                                (can_raise[a] && takes_a_point(ch.abilities[a], ch.ability_max[a], counts, remaining));
        }
        // With points left but every offered ability blocked by the limits, there is nothing left to do:
        // finish rather than keep the hero in a loop without a way out.
        if (!any_raisable || (remaining > 0 && !any_takes_a_point)) return;

        for (int a = 0; a < ability_count; ++a) {
            const int row = 4 + a;
            std::string line = score_line(a, ch.abilities[a]);
            if (ch.is_robot() && a == intelligence) line += " (first processor)";
            if (can_raise[a]) {
                write_at(console, 1, row, std::to_string(a + 1) + ". " + line);
            } else {
                write_at(console, 40, row, line);
            }
        }
        if (ch.supporting_cast) {
            write_at(console, 1, 11, "0. DONE");
            write_at(console, 35, 1, "  Supporting cast.");
            write_at(console, 35, 2, "  Spend as many / few points as you like.");
        }
        write_at(console, 1, 13, "Enter your choice: ");
        if (Offer* o = offer(s)) {
            for (int a = 0; a < ability_count; ++a)
                if (can_raise[a]) o->entries.push_back(a + 1);
            if (ch.supporting_cast) o->way_out = 0;
        }
        if (!read_choice(s)) continue;
        const int choice = s.dialogue.choice;
        if (choice == 0 && ch.supporting_cast) return;
        if (choice < 1 || choice > ability_count || !can_raise[choice - 1]) continue;

        const int a = choice - 1;
        const int score = ch.abilities[a];
        const int allowance = raise_allowance(score, ch.ability_max[a], counts, remaining);
        console.move_to(1, 15);
        console.write("Increase " + std::string(ability_names[a]) + " by how many points? (0-" +
                      std::to_string(allowance) + ") ");
        if (Offer* o = offer(s)) {
            // Amounts that the limits on high scores let through.
            for (int n = 1; n <= allowance; ++n)
                if (high_score_message(score, score + n, counts).empty()) o->entries.push_back(n);
            if (o->entries.empty()) o->entries.push_back(0);
        }
        if (!read_choice(s)) continue;
        const int n = s.dialogue.choice;
        if (n < 0 || n > allowance) continue;
        if (const std::string_view message = high_score_message(score, score + n, counts); !message.empty()) {
            console.write_line();
            console.write_line(message);
            console.write_line();
            pause_for_enter(s, "Press \"Enter\"...");
            continue;
        }
        ch.abilities[a] = static_cast<u8>(score + n);
        remaining -= n;
        if (remaining <= 0) return;
    }
}

// Methods 1 and 2.
void assign_points(Session& s, int total) {
    Character& ch = s.character;
    for (;;) {
        set_starting_abilities(s);
        // Points already in the starting scores count against the total: six scores of 4 under a
        // total of 60 leave 60 - 24 = 36 to spend.
        int remaining = total - std::accumulate(ch.abilities.begin(), ch.abilities.end(), 0);
        // Takes the robot's Intelligence back out of the sum. With five scores of 4 and
        // Intelligence 12, 50 - 32 + 12 leaves 30, the same as 50 - 20.
        if (ch.is_robot()) remaining += ch.abilities[intelligence];  // the first processor costs no points
        if (ch.supporting_cast) remaining = supporting_cast_points;
        raise_scores(s, remaining);
        // Repeats just the question when the answer is neither yes nor no. A "no" leaves this
        // inner loop, and the outer one then starts over from the starting scores, dropping the
        // points spent.
        for (;;) {
            s.console.clear_screen();
            write_scores(s.console, ch.abilities);
            s.console.write_line();
            if (const std::optional<bool> okay = read_yes_no(s, "Okay? (Y/N) ")) {
                if (*okay) return;
                break;
            }
        }
    }
}

// Needs maximum >= start, which set_starting_abilities ensures. The + 1 counts both ends: 4 to 14
// asks for below(11), and an ability already at its maximum asks for below(1).
int roll(RandomSource& random, int start, int maximum) { return start + random.below(maximum - start + 1); }

// On a tie the second roll wins: 7 and 11 are both 2 away from 9, so closer_to_middle(7, 11) gives
// 11.
int closer_to_middle(int a, int b) { return std::abs(a - middle_score) < std::abs(b - middle_score) ? a : b; }

// Reads the current scores as lower bounds and then overwrites them, so set_starting_abilities
// must run before each call. Otherwise an earlier roll would become the floor of the next one.
void roll_set(Session& s, int method) {
    Character& ch = s.character;
    for (int a = 0; a < ability_count; ++a) {
        const int start = ch.abilities[a], maximum = ch.ability_max[a];
        int score = roll(s.random, start, maximum);
        if (method != roll_once) {
            const int second = roll(s.random, start, maximum);
            score = method == roll_take_better ? (score > second ? score : second) : closer_to_middle(score, second);
        }
        ch.abilities[a] = static_cast<u8>(score);
    }
}

}  // namespace

// The rows are applied from general to specific, so a later row wins where two give the same
// ability. The character isn't changed; set_starting_abilities stores the result.
AbilityRow starting_abilities(const Character& ch, const CampaignSettings& campaign) {
    using starting_scores::base_score;
    AbilityRow scores{base_score, base_score, base_score, base_score, base_score, base_score};
    // A slot outside 1 to home_made_species_slots, including 0 for no home-made species, leaves
    // the scores at the base value. A valid slot replaces all six at once.
    if (ch.home_made_slot >= 1 && ch.home_made_slot <= home_made_species_slots)
        scores = campaign.slot(ch.home_made_slot).ability_min;
    apply_starting_row(scores, nation_starting_row(ch.nation));
    if (ch.is_robot()) {
        apply_starting_row(scores, robot_starting_row(campaign.progress_level));
        // Comes after the era row so that row can't lower it. It reads ability_max, which must
        // therefore be filled in before this is called.
        scores[intelligence] = ch.ability_max[intelligence];
    } else {
        apply_starting_row(scores, species_starting_row(ch.species));
    }
    apply_starting_row(scores, profession_starting_row(ch.profession, ch.species));
    apply_starting_row(scores, class_starting_row(ch.fantasy_class));
    return scores;
}

void set_starting_abilities(Session& s) {
    Character& ch = s.character;
    ch.abilities = starting_abilities(ch, s.campaign);
    // Without this, a start of 11 over a maximum of 9 would give roll a negative span and
    // raise_allowance a negative result. Here the maximum becomes 11, and raisable then reports
    // the ability as full.
    for (int a = 0; a < ability_count; ++a) ch.ability_max[a] = std::max(ch.ability_max[a], ch.abilities[a]);
}

int assignable_points(const Character& ch) {
    // Tested first, so a robot gets its own total whatever its species and nation fields hold.
    if (ch.is_robot()) return robot_points;
    if (ch.species == Species::Human) {
        if (ch.nation == Nation::Solar) return solar_points;
        if (ch.nation == Nation::Borealin || ch.nation == Nation::Orion) return borealin_orion_points;
    }
    return standard_points;
}

bool high_score_limits_apply(const Character& ch, const CampaignSettings& campaign) {
    return !ch.supporting_cast && !campaign.unlimited_high_abilities && !ch.is_robot();
}

// Here c14 is a flag, not a count: 14, 15, 13, 12, 12, 9 gives c14 = 1, c13 = 1, c12 = 2.
// count_for_rolling gives c14 = 2 for the same row, which breaks_high_score_limits needs to see.
HighScores count_for_raising(const AbilityRow& scores) {
    HighScores counts;
    for (const int score : scores) {
        if (score > 13) counts.c14 = 1;
        if (score == 13) ++counts.c13;
        if (score == 12) ++counts.c12;
    }
    return counts;
}

HighScores count_for_rolling(const AbilityRow& scores) {
    HighScores counts;
    for (const int score : scores) {
        if (score >= 14 && score <= 99) ++counts.c14;
        if (score == 13) ++counts.c13;
        if (score == 12) ++counts.c12;
    }
    return counts;
}

// The limits are inclusive: a set of 14, 13, 13, 12, 12, 12 sits exactly on all three and is kept.
bool breaks_high_score_limits(const HighScores& counts) {
    return counts.c14 > 1 || counts.c13 > 2 || counts.c12 > 3;
}

// A 13 can only move to 14 or more, so an existing 14+ blocks it. A 12 is blocked only if both
// ways up are closed: a 14+ exists and two 13s are taken. Lower scores are still offered here, and
// takes_a_point tests them further.
bool raisable(int score, int maximum, const HighScores& counts) {
    if (score == maximum) return false;
    if (score == 13 && counts.c14 > 0) return false;
    if (score == 12 && counts.c14 > 0 && counts.c13 > 1) return false;
    return true;
}

// Each later test overwrites the result with a tighter cap, so their order matters. For a score of
// 11 with maximum 14, one 14+ and 5 points left, the plain gap of 3 becomes 13 - 11 = 2, and the
// points don't lower it further. With a single point left the answer would be 1.
int raise_allowance(int score, int maximum, const HighScores& counts, int remaining) {
    int allowance = maximum - score;
    if (counts.c14 > 0 && score < 14 && maximum >= 14) allowance = 13 - score;
    if ((counts.c13 > 2 || counts.c14 > 1) && score < 13 && maximum >= 13) allowance = 12 - score;
    if ((counts.c12 > 3 || counts.c13 > 2 || counts.c14 > 1) && score < 12 && maximum >= 12) allowance = 11 - score;
    return std::min(allowance, remaining);
}

// Each test asks whether the raise crosses into a band, so a 14 going to 15 isn't counted as a
// second 14+. Stepping over 12 or 13 is fine, because those two tests look at the exact target.
std::string_view high_score_message(int score, int target, const HighScores& counts) {
    if (score < 12 && target == 12 && counts.c12 > 2) return "That would give you four scores of 12.  Please try again.";
    if (score < 13 && target == 13 && counts.c13 > 1) return "That would give you three scores of 13.  Please try again.";
    if (score < 14 && target >= 14 && counts.c14 > 0) return "That would give you two 14+ scores.  Please try again.";
    return {};
}

std::optional<bool> show_abilities_for_approval(Session& s) {
    const Character& ch = s.character;
    s.console.clear_screen();
    s.console.write_line(ch.species_name + " " + ch.career_name);
    s.console.write_line();
    write_scores(s.console, ch.abilities);
    s.console.write_line();
    return read_yes_no(s, "Okay? (Y/N) ");
}

void roll_abilities(Session& s, int method) {
    const bool limited = high_score_limits_apply(s.character, s.campaign);
    for (;;) {
        // Attempts restart at 1 after the player turns a set down. The starting scores are
        // restored inside the loop because roll_set has replaced them with the last rolls.
        for (int attempts = 1;; ++attempts) {
            set_starting_abilities(s);
            roll_set(s, method);
            if (!limited || !breaks_high_score_limits(count_for_rolling(s.character.abilities)) ||
                attempts >= most_roll_attempts)
                break;
        }
        std::optional<bool> okay;
        // The body is empty because the condition does the work: it redraws the screen until the
        // answer is a clear yes or no, so okay holds a value below.
        while (!(okay = show_abilities_for_approval(s))) {
        }
        if (*okay) return;
    }
}

void enter_abilities(Session& s) {
    Character& ch = s.character;
    for (;;) {
        s.console.clear_screen();
        set_starting_abilities(s);
        for (int a = 0; a < ability_count; ++a) {
            const int start = ch.abilities[a], maximum = ch.ability_max[a];
            for (;;) {
                s.console.clear_screen();
                s.console.write_line(ch.species_name + " " + ch.career_name);
                s.console.write_line();
                s.console.write(std::string(input_prompts[a]) + std::to_string(start) + "-" + std::to_string(maximum) +
                                "): ");
                if (Offer* o = offer(s)) o->add_range(start, maximum);
                if (read_choice(s) && s.dialogue.choice >= start && s.dialogue.choice <= maximum) break;
            }
            ch.abilities[a] = static_cast<u8>(s.dialogue.choice);
        }
        std::optional<bool> okay;
        while (!(okay = show_abilities_for_approval(s))) {
        }
        if (*okay) return;
    }
}

void determine_abilities(Session& s) {
    const Character& ch = s.character;
    Console& console = s.console;
    const int points = assignable_points(ch);
    for (;;) {
        console.clear_screen();
        console.write_line("How will you determine abilities?");
        console.write_line();
        console.write_line("1.  Assign " + std::to_string(points) + " points among the abilities");
        console.write_line(ch.is_robot() ? "" : "2.  Assign some other number of points among the abilities");
        console.write_line("3.  Generate randomly");
        console.write_line("4.  Generate randomly -- roll each x2, take better");
        console.write_line("5.  Generate randomly -- roll each x2, take roll closer to 9");
        console.write_line("6.  Input directly");
        console.write_line();
        console.write("Enter your choice: ");
        if (Offer* o = offer(s)) {
            o->add_range(assign_fixed, input_directly);
            if (ch.is_robot()) std::erase(o->entries, assign_chosen);
        }
        if (!read_choice(s)) continue;
        switch (const int method = s.dialogue.choice) {
        case assign_fixed:
            assign_points(s, points);
            return;
        case assign_chosen:
            if (ch.is_robot()) continue;
            console.write_line();
            console.write_line();
            console.write("How many points (48-72)? ");
            if (Offer* o = offer(s)) o->add_range(fewest_chosen_points, most_chosen_points);
            if (read_choice(s) && s.dialogue.choice >= fewest_chosen_points &&
                s.dialogue.choice <= most_chosen_points) {
                assign_points(s, s.dialogue.choice);
                return;
            }
            continue;
        case roll_once:
        case roll_take_better:
        case roll_take_closer:
            roll_abilities(s, method);
            return;
        case input_directly:
            enter_abilities(s);
            return;
        default:
            continue;
        }
    }
}
