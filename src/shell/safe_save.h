// Saving a file that holds a user's work (a campaign file, a character sheet). The new content is written
// in full to a fresh temporary file beside the file, then renamed over it, so that an interrupted run or a
// full disk leaves either the old file or the new one, never half of one. A symbolic link is saved through:
// the temporary file goes beside the link's target, and the link stays a link. The new file keeps the old
// one's permission bits. Something that is not a plain file (a device) is written in place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct StagedFile {
    std::string name;       ///< as the user knows it, for messages
    std::string target;     ///< the file that is replaced: the name, or its link's final target
    std::string temporary;  ///< empty when the content was written in place
};

// Writes the content where it is to go; returns the reason when that failed (nothing is then left behind).
std::optional<std::string> stage_file(const std::string& name, std::string_view content, StagedFile& staged);
// Puts a staged file in place of the old one; returns the reason when that failed.
std::optional<std::string> commit_staged_file(const StagedFile& staged);
// Removes a staged temporary file that will not be used.
void discard_staged_file(const StagedFile& staged);

// stage_file and commit_staged_file in one.
std::optional<std::string> save_file(const std::string& name, std::string_view content);
