// The soak's part for the character as data: every run of a seed writes its characters' records, and the records,
// as written and damaged in many ways, go through --sheets-from.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The records file of a seed's runs, in the seed's directory; longer than any sheet name a user may type.
inline constexpr const char* soak_records_file = "soak-records.jsonl";

// Feeds the records the seed's runs wrote, unchanged and damaged, to --sheets-from in a directory of their own.
// Returns what went wrong, one entry per fault.
std::vector<std::string> check_records_of_seed(std::mt19937_64& generator);
