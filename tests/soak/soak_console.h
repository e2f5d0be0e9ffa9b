// The console of the random-input soak: a virtual 80x25 screen whose answers come from a seeded generator.
// It reads the prompt under the cursor and the menu numbers on the screen to answer mostly in kind (a number
// of the menu, a yes or a no, Enter, a name), and mixes in hostile lines: numbers out of every range, signed
// numbers, keywords, over-long lines, control and non-ASCII bytes. It watches the dialogue while it runs: a
// dialogue that keeps writing without reading again stalls the soak with an exception of its own.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/console.h"
#include "shell/session.h"

// A name the soak often gives; the odd directories it sets up put something in the way of its sheet.
inline constexpr std::string_view soak_hero_name = "Ann";
inline constexpr const char* soak_hero_sheet = "Ann.txt";

// A dialogue that stopped reading: thrown from the console, so that it passes every catch of the program.
struct DialogueStalled {
    std::string what;
};

struct SoakCounts {
    std::uint64_t lines = 0;        ///< answer lines given to the program
    std::uint64_t characters = 0;   ///< closing messages seen ("... now resides in file ...")
    std::uint64_t sheets = 0;       ///< of those, sheets found on disk where the message said
    std::array<std::uint64_t, stage_count> reads_in_stage{};
};

class SoakConsole final : public Console {
public:
    // Most screen writes, and most bytes, that a dialogue may make between two reads.
    static constexpr std::uint32_t most_writes_between_reads = 20000;
    static constexpr std::uint32_t most_bytes_between_reads = 1 << 20;
    // Past this the process gets SIGALRM: a dialogue that spins without writing.
    static constexpr unsigned most_seconds_between_reads = 20;

    SoakConsole(std::mt19937_64& generator, std::uint64_t line_budget, bool keep_answers);

    // The run whose current stage each answer is counted against.
    void attach(const RunState* run) { run_ = run; }
    // Every answer is written to the error stream with its prompt and stage.
    void trace(bool on) { trace_ = on; }

    void clear_screen() override;
    void move_to(int column, int row) override;
    void write(std::string_view text) override;
    void write_line(std::string_view text = {}) override;
    std::optional<std::string> read_line() override;
    void report_error(std::string_view message) override;

    bool input_ended() const { return ended_; }
    std::uint64_t lines_left() const { return budget_; }
    const SoakCounts& counts() const { return counts_; }
    const std::vector<std::string>& errors() const { return errors_; }
    // Faults the console saw on the way (a sheet reported but missing); empty when none.
    const std::vector<std::string>& faults() const { return faults_; }
    const std::vector<std::string>& answers() const { return answers_; }
    // Every file a closing message named as a sheet (the user may have chosen a campaign file's name).
    const std::set<std::string>& sheet_files() const { return sheet_files_; }

private:
    void put(char c);
    void new_line();
    void wrote(std::size_t bytes);
    void check_closing_message(std::string_view text);
    std::string prompt() const;
    std::string answer();
    std::string menu_answer();
    std::string hostile_line();
    std::string name_line();
    std::uint64_t pick(std::uint64_t n) { return n ? generator_() % n : 0; }
    bool chance(int percent) { return static_cast<int>(pick(100)) < percent; }

    std::mt19937_64& generator_;
    std::uint64_t budget_;
    bool keep_answers_;
    const RunState* run_ = nullptr;
    bool trace_ = false;
    int hostility_ = 12;  ///< the share of hostile answers, in per cent
    std::size_t last_stage_ = 0;
    std::uint64_t reads_in_stage_ = 0;  ///< answers given since the stage began

    std::array<std::array<char, screen_columns>, screen_rows> grid_{};
    int column_ = 1;
    int row_ = 1;
    std::uint32_t writes_since_read_ = 0;
    std::uint32_t bytes_since_read_ = 0;

    bool ended_ = false;
    SoakCounts counts_;
    std::vector<std::string> errors_;
    std::vector<std::string> faults_;
    std::vector<std::string> answers_;
    std::set<std::string> sheet_files_;
};

// Writes an answer line as a C++ string literal, for a regression test made from a failing seed.
std::string as_literal(std::string_view line);
