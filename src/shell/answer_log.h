// Every answer line the run has kept, in order, and the recording that holds them on disk. Each line goes out
// to the recording at once, so that a recording cut short by Ctrl-C still holds every answer given; a line taken
// back leaves the log and the recording again, so that a recording replays to the same sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class AnswerLog {
public:
    AnswerLog() = default;
    ~AnswerLog();
    AnswerLog(const AnswerLog&) = delete;
    AnswerLog& operator=(const AnswerLog&) = delete;

    // From now on every line kept is appended to the file too; false when it cannot be opened for appending.
    bool record_to(const std::string& file);
    void add(std::string_view line);
    // The last `count` lines (at most all of them) leave the log and the recording.
    void take_back(std::size_t count = 1);
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
    int recording_ = -1;                     ///< descriptor of the recording, or -1
    long long recorded_size_ = 0;            ///< the recording's length after the last line
    std::vector<long long> recording_ends_;  ///< the recording's length before each line of the log
};
