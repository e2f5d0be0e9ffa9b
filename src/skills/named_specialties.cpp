/*
 * Has the player name the held members of one numbered specialty chain, then shows the list and
 * starts over until it is accepted. The chain's row supplies heading, prompt, first skill and
 * member count. Names are written straight into the character, so a rejected round is simply
 * overwritten by the next.
 */
#include <string>

#include "shell/session.h"
#include "skills/skill_stages.h"
#include "skills/specialty_chains.h"

namespace {

inline constexpr std::size_t specialty_name_length = 20;

// Asks for the name of one member until the answer is not empty.
void ask_member_name(Session& s, const SpecialtyChainRow& row, std::size_t member, std::string& name) {
    // Members count from 1 and their skill ids are consecutive: member 1 is row.first itself,
    // member 3 is row.first + 2.
    const int rank = s.character.skill_rank[row.first + member - 1];
    for (;;) {
        s.console.clear_screen();
        s.console.write_line(std::string(row.heading) + std::to_string(member) + " (Rank " + std::to_string(rank) +
                             ")");
        s.console.write_line();
        s.console.write(row.prompt);
        std::string answer = read_text(s, specialty_name_length);
        if (!answer.empty()) {
            name = std::move(answer);
            return;
        }
    }
}

}  // namespace

void name_specialty_chain(Session& s, SpecialtyChain chain) {
    const SpecialtyChainRow& row = specialty_chain_row(chain);
    Character& c = s.character;
    // Indexed by member number, so slot 0 stays untouched here.
    auto& names = c.specialty_names[static_cast<std::size_t>(chain)];
    auto held = [&](std::size_t member) { return c.skill_rank[row.first + member - 1] > 0; };
    // No member can be held without the first.
    if (!held(1)) return;
    for (;;) {
        for (std::size_t member = 1; member <= row.members; ++member)
            if (held(member)) ask_member_name(s, row, member, names[member]);
        std::optional<bool> okay;
        // Draws the list again until a definite answer comes back. A no is also an answer: it
        // leaves this loop and restarts the naming.
        do {
            s.console.clear_screen();
            for (std::size_t member = 1; member <= row.members; ++member)
                if (held(member)) s.console.write_line(names[member]);
            s.console.write_line();
            okay = read_yes_no(s, "Okay? (Y/N) ");
        } while (!okay);
        if (*okay) return;
    }
}
