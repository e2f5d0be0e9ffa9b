// Consoles that wrap another, and the lines of an earlier recording, which a replayed source of answers gives
// before the keyboard (or the chooser), so that a character can be made again or varied. (The recording itself
// is kept by the run's answer log.)
#pragma once

#include <deque>
#include <string>

#include "shell/console.h"

// Passes everything to the console it wraps; a wrapper overrides only what it changes.
class ForwardingConsole : public Console {
public:
    explicit ForwardingConsole(Console& inner) : inner_(inner) {}
    void clear_screen() override { inner_.clear_screen(); }
    void move_to(int column, int row) override { inner_.move_to(column, row); }
    void write(std::string_view text) override { inner_.write(text); }
    void write_line(std::string_view text = {}) override { inner_.write_line(text); }
    std::optional<std::string> read_line() override { return inner_.read_line(); }
    void report_error(std::string_view message) override { inner_.report_error(message); }
    void awaiting_answer() override { inner_.awaiting_answer(); }
    void character_finished(std::string_view summary) override { inner_.character_finished(summary); }

protected:
    Console& inner_;
};

// The lines of a recording (a final line without a line end counts; one CR before a line end is dropped).
// nullopt when the file cannot be read.
std::optional<std::deque<std::string>> read_recording(const std::string& file);
