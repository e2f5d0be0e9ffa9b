// The input primitives every menu and question is built from, and the shared screen habits:
// numbered choices with their keywords, yes/no questions, pauses, free text, number alignment, menu columns.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/short_text.h"

class Console;
struct Session;

inline constexpr std::size_t choice_line_length = 60;

struct DialogueState {
    std::string input_line;            ///< the last line read, at most 60 characters
    std::int16_t choice = 0;           ///< keeps its previous value when a line holds no number
    bool choice_valid = false;
    bool drop_keyword_enabled = false;
    bool catalogue_keywords_enabled = false;
    int editing_slot = 0;              ///< the home-made species slot the drop keyword resets
};

// Thrown when the console's input has ended; caught once, by run_program.
struct InputEnded {};

// Thrown when the program cannot go on (a damaged campaign file); caught once, by run_program,
// which shows the message and ends with status 1.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class RunEnd : std::uint8_t { Input_ended, Damaged_file };

// The one way a run ends before its dialogue is done: the input ended, or a campaign file is damaged (the
// message says which and what to do). Where the program has exceptions this throws InputEnded or FatalError
// and the stack unwinds to run_program; without them (the WebAssembly build) the end is reported as
// run_program would report it and the process exits here with the same status.
[[noreturn]] void end_run(Session& session, RunEnd why, const std::string& message = {});

struct Question;

// One whole answer line from the run's answer source; ends the run (end_run) at end of input.
std::string read_raw_line(Session& session);
std::string read_raw_line(Session& session, const Question& question);

// Reads one menu answer into DialogueState (choice, choice_valid), honouring the drop and catalogue keywords.
// Returns choice_valid.
bool read_choice(Session& session);
void parse_choice(DialogueState& dialogue);

// Writes the prompt and reads one line: true for "y"/"Y", false for "n"/"N", nullopt for anything else.
std::optional<bool> read_yes_no(Session& session, std::string_view prompt);
// The question written again in place until it gets a yes or a no.
bool ask_yes_no(Session& session, std::string_view prompt);

void pause_for_enter(Session& session, std::string_view prompt);

// One console line cut to its first max_length characters; an empty line gives "".
std::string read_text(Session& session, std::size_t max_length);

// Moves the cursor to the place of menu entry n (1..99) in a layout of 2, 3 or 4 columns of 18 rows.
void place_menu_entry(Console& console, int n, int columns);

// The text written before a number 0..99 so that it fills two columns.
inline std::string_view number_pad(int n) { return (n >= 0 && n <= 9) ? " " : ""; }

// Writes text at a screen position (1-based; an off-screen position leaves the cursor where it is).
void write_at(Console& console, int column, int row, std::string_view text);

// number_pad, the number, ". " and the text: the common form of a menu entry.
std::string menu_entry(int n, std::string_view text);
// menu_entry put at the end of the text (a std::string or a ShortText).
template <typename Text>
void append_menu_entry(Text& entry, int n, std::string_view text) {
    entry += number_pad(n);
    append_number(entry, n);
    entry += ". ";
    entry += text;
}
