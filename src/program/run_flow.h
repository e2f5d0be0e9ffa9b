// The program's main line: tables, title screen, campaign setup, then one pass per character.
#pragma once

#include <string>
#include <string_view>

struct Session;

// Runs the whole program; returns the process exit status (0 after "Do another?" is declined,
// 1 when the input ended early or the program could not go on).
int run_program(Session& session);

void init_program_tables(Session& session);
void show_title_screen(Session& session);
void reset_character(Session& session);
void choose_role(Session& session);
// Shows species, profession and career and asks whether to keep them; false means start the character again.
bool confirm_foundation(Session& session);
// The file-name dialogue; sets the run's sheet file name once that file is there: created when it is new,
// opened without losing what an existing one holds.
void choose_sheet_file(Session& session);
// The proposal made from a character's name: its first 8 characters, ".txt", cleaned of dots, commas and
// blanks (and of path separators and control characters, so that the sheet always lands in the current
// directory under the name reported).
std::string propose_sheet_file_name(std::string_view character_name);
