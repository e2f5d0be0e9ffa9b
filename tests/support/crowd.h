// Random crowds in-process: the whole program run with --random (and maybe a replayed start) in the current
// directory, on a console that draws nothing and notes every finished character: its line, its sheet and its
// kind. Shared by the crowd soak and the scenario tests.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "rules/types.h"

// Answers one character may take at most: a test fails a seed that takes as many.
inline constexpr int most_answers_per_character = 700;

struct FinishedCharacter {
    std::string line;  ///< as --quiet writes it
    std::string sheet;
    Species species = Species::None;
    std::string profession;
    bool supporting_cast = false;
    bool robot = false;
    bool mutant = false;
    bool fx_user = false;
    bool psionic = false;
};

struct CrowdRun {
    int status = -1;
    std::vector<FinishedCharacter> characters;
    std::vector<std::string> errors;
    int most_answers = 0;  ///< the most answers one character took
    int menus_without_offer = 0;
    std::vector<std::string> answers;  ///< every answer kept, as --record writes them
};

// run_program with `count` random characters from `seed`, after the replayed `start`.
CrowdRun run_crowd(std::uint32_t seed, int count, const std::deque<std::string>& start = {});
// run_program with the lines as the only answers and no chooser (a recording replayed with its seed).
int replay_without_chooser(std::uint32_t seed, const std::vector<std::string>& lines);

// The replayed starts the crowd tests use: the title, a campaign kept as it comes, then role, species and
// profession as given.
std::deque<std::string> replayed_start(std::initializer_list<const char*> lines);
