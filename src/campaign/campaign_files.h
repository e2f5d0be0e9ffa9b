// The campaign files: each kind of campaign keeps its names and descriptions in a text file and every other
// option in a definition file of bytes, both in the current directory.
#pragma once

#include <cstddef>
#include <string_view>

#include "rules/types.h"

struct Session;

// The definition file as written. Files of earlier versions stop after the species blocks (272 bytes) or
// after one of the optional groups that follow them.
inline constexpr std::size_t definition_file_size = 278;
inline constexpr std::size_t name_file_lines = 62;

struct CampaignFileNames {
    std::string_view name_file;        ///< the campaign-name file, opened under this name
    std::string_view definition_file;  ///< the definition file
    std::string_view name_hint;        ///< the upper-case forms shown in the "Crash here" hint
    std::string_view definition_hint;
};

const CampaignFileNames& campaign_file_names(CampaignKind kind);

// Reads both files of the session's campaign kind where they exist; a missing file changes nothing.
// A file that exists but cannot be read stops the program (end_run), after the message was shown
// below the file's hint line.
void load_campaign_files(Session& session);

// Writes both files in full. Each is written beside the old one and renamed over it, so a run that stops
// during the save leaves the old file. If a file cannot be written the user is told, the old files stay
// and the run goes on with the settings in memory.
void save_campaign_files(Session& session);
