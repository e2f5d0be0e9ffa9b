#include "shell/file_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

FileLines::FileLines(const std::string& name) : fd_(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {}

FileLines::~FileLines() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileLines::fill() {
    if (fd_ < 0 || failed_) return false;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed_ = true;
        if (got <= 0) return false;
        start_ = 0;
        end_ = static_cast<std::size_t>(got);
        return true;
    }
}

bool FileLines::next(std::string& line, std::size_t longest) {
    line.clear();
    const std::size_t keep = longest < std::numeric_limits<std::size_t>::max() ? longest + 1 : longest;
    bool any = false;
    for (;;) {
        if (start_ == end_ && !fill()) return any && !failed_;
        any = true;
        const char* begin = buffer_.data() + start_;
        const char* stop = buffer_.data() + end_;
        const char* newline = std::find(begin, stop, '\n');
        const std::size_t room = keep - std::min(keep, line.size());
        line.append(begin, std::min(static_cast<std::size_t>(newline - begin), room));
        start_ = static_cast<std::size_t>(newline - buffer_.data());
        if (newline != stop) {
            ++start_;
            return true;
        }
    }
}
