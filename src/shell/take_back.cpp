#include "shell/take_back.h"

#include "shell/session.h"

void TakeBackState::begin_stretch(std::size_t kept, std::string_view first_question) {
    first_ = kept;
    closed_ = false;
    first_question_ = first_question;
}

void TakeBackState::file_saved(std::string_view why) {
    closed_ = true;
    refusal_ = why;
}

void TakeBackState::take_back(Session& s) {
#if defined(__cpp_exceptions)
    if (!closed_ && s.answers.size() > first_) {
        s.answers.take_back();
        throw TakeBack{};
    }
#else
    // Making a stretch again needs the stack unwound to its start, which a build without exceptions (the web
    // page) cannot do: the "<" is refused there, and the question waits.
    if (!closed_ && s.answers.size() > first_) {
        s.console.write_line(taking_back_unavailable);
        return;
    }
#endif
    // The "<" was echoed on a line of its own; the reason goes on the next, and the question waits.
    s.console.write_line(closed_ ? refusal_ : first_question_);
}

void TakeBackState::begin_rerun(Session& s) {
    if (!rerunning_) terminal_ = &s.display.target();
    screen_ = std::make_unique<ScreenConsole>();
    s.display.route_to(*screen_);
    rerunning_ = true;
    next_ = first_;
}

std::optional<std::string> TakeBackState::rerun_answer(Session& s) {
    if (!rerunning_) return std::nullopt;
    if (next_ < s.answers.size()) {
        std::string line = s.answers.lines()[next_++];
        screen_->write_line(line);  // as the terminal echoed it
        return line;
    }
    // Caught up: the terminal shows what the virtual screen shows, and the dialogue reads as usual.
    s.display.route_to(*terminal_);
    screen_->paint(*terminal_);
    screen_.reset();
    rerunning_ = false;
    return std::nullopt;
}
