// The built-in names a chooser of answers gives its characters: given names and family names per species
// family, so that a Weren does not sound like a Fraal. A family without family names goes by one name.
#pragma once

#include <array>
#include <span>
#include <string_view>

struct NameFamily {
    std::span<const std::string_view> given;
    std::span<const std::string_view> family;  ///< may be empty
};

namespace name_table {

inline constexpr std::array<std::string_view, 16> human_given{
    "Arlen", "Bree", "Cassia", "Dorian", "Elsa", "Garrick", "Hana", "Ivo",
    "Jessa", "Kade", "Lena", "Marek", "Nadia", "Orin", "Petra", "Soren"};
inline constexpr std::array<std::string_view, 16> human_family{
    "Ashford", "Brandt", "Calder", "Dunmore", "Everett", "Fischer", "Hale", "Ivanov",
    "Kessler", "Lindqvist", "Moreau", "Novak", "Okafor", "Reyes", "Sato", "Thorne"};

inline constexpr std::array<std::string_view, 8> fraal_given{"Ilai", "Wen", "Soru", "Aeli",
                                                              "Thessi", "Nuala", "Orai", "Miru"};
inline constexpr std::array<std::string_view, 6> fraal_family{"Vaen", "Ossari", "Lumeth", "Ithal", "Sevai", "Oulan"};

inline constexpr std::array<std::string_view, 8> mechalus_given{"Ederin", "Valix", "Morant", "Caelix",
                                                                 "Surran", "Tavin", "Ixara", "Dremon"};
inline constexpr std::array<std::string_view, 6> mechalus_family{"Qel", "Varo", "Ixen", "Dral", "Omnet", "Kessix"};

inline constexpr std::array<std::string_view, 8> sesheyan_given{"Ssarik", "Vesh", "Krrit", "Ishtak",
                                                                 "Hssala", "Tchek", "Rrasik", "Shaav"};

inline constexpr std::array<std::string_view, 8> tsa_given{"Tik", "Saffa", "Ketti", "Zikzik",
                                                            "Ashta", "Tchirri", "Sikka", "Rettik"};
inline constexpr std::array<std::string_view, 5> tsa_family{"Tsassa", "Kiltik", "Rasht", "Issik", "Tarrak"};

inline constexpr std::array<std::string_view, 8> weren_given{"Grol", "Harrak", "Ursa", "Brakka",
                                                              "Torv", "Morga", "Khaar", "Ruuna"};
inline constexpr std::array<std::string_view, 6> weren_family{"Ironmane", "Stormhide", "Greyclaw",
                                                               "Deepfang", "Ashpelt", "Frostbrow"};

inline constexpr std::array<std::string_view, 8> robot_given{"Unit", "Servo", "Atlas", "Cog",
                                                              "Vector", "Kestrel", "Relay", "Sentry"};
inline constexpr std::array<std::string_view, 8> robot_family{"KX-4", "M-7", "Mark II", "T-19",
                                                               "Q-3", "AR-5", "Z-12", "Mark IX"};

inline constexpr std::array<std::string_view, 8> alien_given{"Zhaal", "Quorra", "Vexis", "Ulom",
                                                              "Threx", "Ysil", "Oksha", "Nurren"};
inline constexpr std::array<std::string_view, 5> alien_family{"Vohr", "Ak-Tann", "Ruun", "Xil", "Moq"};

inline constexpr std::array<std::string_view, 8> elf_given{"Aelar", "Lia", "Thalion", "Sylwen",
                                                            "Eldrin", "Naeris", "Ilyra", "Faelan"};
inline constexpr std::array<std::string_view, 5> elf_family{"Moonbrook", "Silverleaf", "Amakiir", "Galanodel",
                                                             "Nightbreeze"};

inline constexpr std::array<std::string_view, 8> dwarf_given{"Brottor", "Dagna", "Thorin", "Kilda",
                                                              "Rurik", "Vistra", "Baern", "Hlin"};
inline constexpr std::array<std::string_view, 5> dwarf_family{"Battlehammer", "Fireforge", "Ironfist", "Stonebeard",
                                                               "Holderhek"};

inline constexpr std::array<std::string_view, 8> small_folk_given{"Milo", "Rosie", "Pip", "Nim",
                                                                   "Tansy", "Bodo", "Wren", "Fenn"};
inline constexpr std::array<std::string_view, 5> small_folk_family{"Goodbarrel", "Tealeaf", "Underbough", "Nackle",
                                                                    "Thistledown"};

inline constexpr std::array<std::string_view, 8> orc_given{"Grom", "Shura", "Dench", "Ovak",
                                                            "Yevelda", "Krusk", "Thokk", "Baggi"};

inline constexpr NameFamily human{human_given, human_family};
inline constexpr NameFamily fraal{fraal_given, fraal_family};
inline constexpr NameFamily mechalus{mechalus_given, mechalus_family};
inline constexpr NameFamily sesheyan{sesheyan_given, {}};
inline constexpr NameFamily tsa{tsa_given, tsa_family};
inline constexpr NameFamily weren{weren_given, weren_family};
inline constexpr NameFamily robot{robot_given, robot_family};
inline constexpr NameFamily alien{alien_given, alien_family};
inline constexpr NameFamily elf{elf_given, elf_family};
inline constexpr NameFamily dwarf{dwarf_given, dwarf_family};
inline constexpr NameFamily small_folk{small_folk_given, small_folk_family};
inline constexpr NameFamily orc{orc_given, {}};

}  // namespace name_table
