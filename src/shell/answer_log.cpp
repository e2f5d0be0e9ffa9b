#include "shell/answer_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

AnswerLog::~AnswerLog() {
    if (recording_ >= 0) ::close(recording_);
}

bool AnswerLog::record_to(const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return false;
    }
    if (recording_ >= 0) ::close(recording_);
    recording_ = fd;
    recorded_size_ = S_ISREG(status.st_mode) ? static_cast<long long>(status.st_size) : 0;
    recording_ends_.assign(lines_.size(), recorded_size_);
    return true;
}

void AnswerLog::add(std::string_view line) {
    lines_.emplace_back(line);
    if (recording_ < 0) return;
    recording_ends_.push_back(recorded_size_);
    std::string out(line);
    out += '\n';
    std::string_view rest = out;
    while (!rest.empty()) {
        const ssize_t written = ::write(recording_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;  // a recording that cannot take more (a full disk) loses the rest of the line
        rest.remove_prefix(static_cast<std::size_t>(written));
        recorded_size_ += written;
    }
}

void AnswerLog::take_back(std::size_t count) {
    if (count > lines_.size()) count = lines_.size();
    if (count == 0) return;
    lines_.resize(lines_.size() - count);
    if (recording_ < 0) return;
    recorded_size_ = recording_ends_[recording_ends_.size() - count];
    recording_ends_.resize(recording_ends_.size() - count);
    // A recording that is not a plain file (a pipe, a terminal) keeps what went out.
    if (::ftruncate(recording_, static_cast<off_t>(recorded_size_)) != 0) return;
}
