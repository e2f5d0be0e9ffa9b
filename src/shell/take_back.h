// Taking an answer back. A line holding just "<" takes back the last answer kept: the stretch of the run that
// holds it (the title screen and campaign setup, or one character) is made again from the values it started
// with and the answers kept since, drawn on a virtual screen; once it has caught up, the terminal is painted from
// that screen and the dialogue goes on from there. A stretch is a pure function of its start and its answers,
// so nothing is read from the keyboard and nothing is written to a file while it is made again; and since a
// file once saved would be saved again, no answer of a stretch can be taken back after a save in it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/console.h"
#include "shell/screen_console.h"

struct Session;

inline constexpr std::string_view take_back_line = "<";
// What a "<" gets in a build without exceptions, where nothing can be taken back.
inline constexpr std::string_view taking_back_unavailable = "Taking an answer back is not available in the web page.";

// Passes every call on to the console the dialogue is drawn on now: the terminal, or the virtual screen while a
// stretch is made again.
class RoutedConsole final : public Console {
public:
    explicit RoutedConsole(Console& target) : target_(&target) {}
    void clear_screen() override { target_->clear_screen(); }
    void move_to(int column, int row) override { target_->move_to(column, row); }
    void write(std::string_view text) override { target_->write(text); }
    void write_line(std::string_view text = {}) override { target_->write_line(text); }
    std::optional<std::string> read_line() override { return target_->read_line(); }
    void report_error(std::string_view message) override { target_->report_error(message); }
    void awaiting_answer() override { target_->awaiting_answer(); }
    void character_finished(std::string_view summary) override { target_->character_finished(summary); }
    void route_to(Console& target) { target_ = &target; }
    Console& target() const { return *target_; }

private:
    Console* target_;
};

// Thrown when an answer is taken back; caught where the stretch that holds it began, which makes it again.
struct TakeBack {};

class TakeBackState {
public:
    // A stretch begins with `kept` answers before it, which it can never take back; `first_question` says why
    // when a "<" comes at its first question.
    void begin_stretch(std::size_t kept, std::string_view first_question);
    // A file was saved (or an attempt was made): no answer of this stretch can be taken back any more.
    void file_saved(std::string_view why);

    // A "<" was read: the last answer leaves the log and TakeBack is thrown, or, with nothing to take back,
    // the reason is written below the question and the question waits for its answer.
    void take_back(Session& session);

    // Starts making the stretch again from its first answer, drawn on a fresh virtual screen.
    void begin_rerun(Session& session);
    // The next kept answer while the stretch is made again, echoed on the virtual screen; when every kept answer
    // is given, the terminal is painted from the virtual screen and nullopt tells the caller to read as usual.
    std::optional<std::string> rerun_answer(Session& session);
    bool rerunning() const { return rerunning_; }
    // Whether a file was saved in this stretch, so that "<" is refused.
    bool closed() const { return closed_; }

private:
    std::size_t first_ = 0;        ///< the answers kept before the stretch
    bool closed_ = false;          ///< a file was saved in the stretch
    std::string_view refusal_;     ///< why there is nothing to take back
    std::string_view first_question_;
    bool rerunning_ = false;
    std::size_t next_ = 0;         ///< the next kept answer to give while rerunning
    std::unique_ptr<ScreenConsole> screen_;
    Console* terminal_ = nullptr;  ///< the console the dialogue was drawn on before the re-run
};
