// Moral attitude, character traits and motivation: which entries a character may choose, and the tradition
// prefix the three menus start with. The stages themselves are declared in trait_stages.h.
#pragma once

#include <array>
#include <string_view>

#include "traits/personality_tables.h"

struct Character;
struct Session;

using OfferedMoralAttitudes = std::array<bool, moral_attitudes.size()>;
using OfferedTraits = std::array<bool, character_traits.size()>;
using OfferedMotivations = std::array<bool, motivations.size()>;

// The moral attitudes the character's class and paranormal tradition allow.
OfferedMoralAttitudes offered_moral_attitudes(const Character& c);
// The traits of the first trait menu: withheld by class, tradition and moral attitude.
OfferedTraits offered_first_traits(const Character& c);
// The traits of the second menu: those of the first, less the first trait and its opposite.
OfferedTraits offered_second_traits(const Character& c);
// The motivations the moral attitude, traits, class and tradition allow.
OfferedMotivations offered_motivations(const Character& c);

// Writes the tradition prefix at the cursor ("Enochian... " and/or "Diabolist...") and returns the text of
// motivation 12 for this character, which is worked out from its Diabolism rank wherever it is shown.
std::string_view set_trust_motivation(Session& s);
