// Names made up for a character by a chooser of answers, from the name table of its species family.
#pragma once

#include <random>
#include <string>

#include "rules/types.h"
#include "traits/name_tables.h"

const NameFamily& name_family(Species species);

// A given name, and a family name where the family has them and the whole fits in `length` characters.
std::string made_up_name(Species species, std::mt19937& engine, std::size_t length);
