// The names of the personality choices, in the game's order. Entry 0 of every table is "--" (nothing chosen).
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 14> moral_attitudes{
    "--",         "Anti-Authority", "Apathetic", "Conformist", "Corrupt",      "Despicable", "Ethical",
    "Gallant",    "Honorable",      "Just",      "Selfish",    "Unscrupulous", "Virtuous",   "Worldly",
};

// Motivation 12 depends on the character: a Diabolist trusts in a lower power, everyone else in a higher one.
inline constexpr int trust_motivation = 12;
inline constexpr std::string_view trust_in_higher_power = "Trust in a Higher Power";
inline constexpr std::string_view trust_in_lower_power = "Trust in a Lower Power";

inline constexpr std::array<std::string_view, 16> motivations{
    "--",
    "All for Love",
    "Can't Get Enough",
    "Deeper Meaning",
    "Discovery",
    "Find the Truth",
    "Fun First",
    "Helping Others",
    "Loose End",
    "On a Mission",
    "Personal Power",
    "Staying Alive",
    trust_in_higher_power,
    "Vengeance",
    "Winning is Everything",
    "Yearn to Learn",
};

inline constexpr std::array<std::string_view, 49> character_traits{
    "--",          "Aggressive",  "Amoral",      "Calm",         "Cheerful",   "Compassionate", "Confident",
    "Courageous",  "Cowardly",    "Curious",     "Dependent",    "Egotistical", "Energetic",    "Flippant",
    "Follower",    "Foppish",     "Friendly",    "Frivolous",    "Generous",   "Hateful",       "Helpful",
    "Honest",      "Humble",      "Humorless",   "Humorous",     "Illogical",  "Independent",   "Kind",
    "Lazy",        "Leader",      "Logical",     "Mysterious",   "Ominous",    "Optimistic",    "Passive",
    "Peaceful",    "Pessimistic", "Precise",     "Quiet",        "Rash",       "Religious",     "Romantic",
    "Rude",        "Selfish",     "Skeptical",   "Suspicious",   "Talkative",  "Thoughtless",   "Trusting",
};

// The row of a name table, or an empty text for a value outside it.
template <std::size_t N>
constexpr std::string_view table_name(const std::array<std::string_view, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)]
                                                             : std::string_view{};
}

constexpr std::string_view moral_attitude_name(int attitude) { return table_name(moral_attitudes, attitude); }
constexpr std::string_view character_trait_name(int trait) { return table_name(character_traits, trait); }
constexpr std::string_view motivation_name(int motivation, bool diabolist) {
    if (motivation == trust_motivation) return diabolist ? trust_in_lower_power : trust_in_higher_power;
    return table_name(motivations, motivation);
}
