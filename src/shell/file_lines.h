// A file read a line at a time straight from its descriptor: the replayed answers and the records of
// --sheets-from come in so, without a stream's buffers and locale.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>

class FileLines {
public:
    explicit FileLines(const std::string& name);
    ~FileLines();
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    bool is_open() const { return fd_ >= 0; }
    // The next line, without its line end; a final line without one counts. Of a line longer than `longest`
    // only the first longest + 1 bytes are kept (so that the caller can tell it is too long). False at the end
    // of the file, or when it cannot be read (failed()).
    bool next(std::string& line, std::size_t longest = std::numeric_limits<std::size_t>::max());
    bool failed() const { return failed_; }

private:
    bool fill();

    int fd_ = -1;
    bool failed_ = false;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::array<char, 8192> buffer_;
};
