// The campaign's option screen: the numbered rule options with their sub-menus, and the interlocks that
// remove home-made races a stricter policy no longer allows.
#pragma once

#include <cstddef>
#include <string_view>

#include "rules/types.h"

struct Session;

// Longest rules master's or setting name; longer answers are cut.
inline constexpr std::size_t campaign_name_length = 30;

// The era's name, "Stone Age" .. "Energy Age". A value above 8 can only come from a damaged campaign
// file; it has no era and reads "?".
std::string_view progress_level_name(ProgressLevel level);

// Draws the option screen and acts on the choices until the user types "0".
void run_option_screen(Session& session);
