// The achievement benefits a character above level 2 may buy with skill points: per profession group a cost
// and the lowest level at which the benefit is offered. Row n is menu entry n + 1.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/types.h"

struct Character;
struct CampaignSettings;

// The columns of the achievement table; the fantasy classes share them with a profession.
enum class ProfessionGroup : std::uint8_t { CombatSpec, Diplomat, FreeAgent, TechOp, Mindwalker };
inline constexpr std::size_t profession_group_count = 5;

struct BenefitCell {
    std::uint8_t cost;
    std::uint8_t min_level;
};

struct AchievementBenefit {
    std::string_view name;  ///< at most 28 characters
    std::array<BenefitCell, profession_group_count> cells;
};

inline constexpr std::size_t achievement_benefit_count = 38;

// Benefits the rules name.
namespace benefit {
inline constexpr int Action_Check_Bonus = 1, Action_Check_Increase = 2, Extra_Action = 3, Increase_Strength_1 = 4,
                     Increase_Personality_1 = 9, Increase_Strength_2 = 10, Increase_Personality_2 = 15,
                     Fatigue_Rating_Increase = 16, Mortal_Rating_Increase = 17, Stun_Rating_Increase = 18, Wound_Rating_Increase = 19,
                     Monetary_Award = 20, Ambidextrous = 21, Danger_Sense = 24, Fists_of_Iron = 25,
                     Improved_Fists_of_Iron = 26, Observant = 28, Photo_Memory = 29, Reflexes = 31,
                     Tough_as_Nails = 33, Willpower = 34, Zero_G_Tolerance = 35, Acquire_Contact = 36,
                     Another_FX_Energy_Point = 37, Another_Psionic_Energy_Point = 38;
}  // namespace benefit

// clang-format off
//                                                    Combat Spec  Diplomat   Free Agent  Tech Op    Mindwalker
inline constexpr std::array<AchievementBenefit, achievement_benefit_count> achievement_benefits{{
    {"Action Check Bonus",           {{{10, 3}, {12, 5}, {10, 3}, {10, 3}, {10, 3}}}},
    {"Action Check Increase",        {{{ 4, 3}, { 4, 3}, { 3, 3}, { 4, 4}, { 4, 6}}}},
    {"Extra Action",                 {{{ 6, 6}, { 6, 6}, { 5, 4}, { 6, 5}, { 6, 4}}}},
    {"Increase Strength #1",         {{{10, 3}, {15, 6}, {15, 6}, {15, 9}, {15, 9}}}},
    {"Increase Dexterity #1",        {{{15, 5}, {15, 7}, {10, 3}, {10, 3}, {15, 6}}}},
    {"Increase Constitution #1",     {{{10, 3}, {15, 9}, {15, 5}, {15, 6}, {10, 4}}}},
    {"Increase Intelligence #1",     {{{15, 6}, {10, 5}, {15, 4}, {10, 3}, {10, 3}}}},
    {"Increase Will #1",             {{{15, 7}, {10, 3}, {10, 3}, {10, 5}, {10, 3}}}},
    {"Increase Personality #1",      {{{10, 4}, {10, 3}, {10, 5}, {15, 7}, {15, 4}}}},
    {"Increase Strength #2",         {{{20, 6}, {30, 9}, {30, 9}, {30,12}, {30,12}}}},
    {"Increase Dexterity #2",        {{{30, 8}, {30,10}, {20, 6}, {20, 6}, {30, 9}}}},
    {"Increase Constitution #2",     {{{20, 6}, {30,12}, {30, 8}, {30, 9}, {20, 7}}}},
    {"Increase Intelligence #2",     {{{30, 9}, {20, 8}, {30, 7}, {20, 6}, {20, 6}}}},
    {"Increase Will #2",             {{{30,10}, {20, 6}, {20, 6}, {20, 8}, {20, 6}}}},
    {"Increase Personality #2",      {{{20, 7}, {20, 6}, {20, 8}, {30,10}, {30, 7}}}},
    {"Fatigue Rating Increase ",     {{{ 4, 3}, { 5, 4}, {10, 3}, {10, 4}, { 6, 5}}}},
    {"Mortal Rating Increase",       {{{ 8, 3}, {10, 6}, {20, 5}, {20, 6}, {12, 7}}}},
    {"Stun Rating Increase",         {{{ 4, 4}, { 4, 4}, { 4, 3}, { 4, 5}, { 4, 5}}}},
    {"Wound Rating Increase",        {{{ 6, 5}, { 7, 5}, { 7, 4}, { 7, 4}, { 8, 6}}}},
    {"Monetary Award",               {{{ 6, 3}, { 5, 3}, { 6, 3}, { 6, 3}, { 6, 3}}}},
    {"Ambidextrous",                 {{{ 6, 7}, { 6, 6}, { 5, 3}, { 5, 6}, { 6, 6}}}},
    {"Celebrity",                    {{{ 4, 6}, { 4, 3}, { 4, 5}, { 4, 9}, { 4, 8}}}},
    {"Concentration",                {{{ 5, 5}, { 5, 4}, { 5, 5}, { 4, 3}, { 4, 3}}}},
    {"Danger Sense",                 {{{ 5, 6}, { 6, 7}, { 5, 3}, { 6, 7}, { 5, 6}}}},
    {"Fists of Iron",                {{{ 3, 5}, { 4, 9}, { 3, 4}, { 4, 9}, { 4, 9}}}},
    {"Improved Fists of Iron",       {{{ 6, 5}, { 8, 9}, { 6, 4}, { 8, 9}, { 8, 9}}}},
    {"Fortitude",                    {{{ 5, 3}, { 6, 5}, { 6, 5}, { 5, 5}, { 6, 8}}}},
    {"Observant",                    {{{ 5, 3}, { 5, 4}, { 5, 3}, { 6, 5}, { 5, 5}}}},
    {"Photo Memory",                 {{{ 5, 8}, { 4, 5}, { 5, 7}, { 4, 7}, { 4, 3}}}},
    {"Powerful Ally",                {{{ 5, 4}, { 5, 6}, { 5, 4}, { 6, 7}, { 6, 8}}}},
    {"Reflexes",                     {{{ 6, 4}, { 6, 6}, { 5, 3}, { 5, 4}, { 6, 6}}}},
    {"Reputation",                   {{{ 4, 4}, { 5, 5}, { 5, 5}, { 5, 4}, { 4, 6}}}},
    {"Tough as Nails",               {{{ 5, 3}, { 6, 9}, { 6, 6}, { 5, 5}, { 6, 9}}}},
    {"Willpower",                    {{{ 6, 8}, { 6, 5}, { 6, 6}, { 6, 5}, { 5, 4}}}},
    {"Zero-G Tolerance",             {{{ 5, 3}, { 5, 6}, { 5, 4}, { 5, 3}, { 5, 5}}}},
    {"Acquire Contact",              {{{ 5, 4}, { 3, 2}, { 4, 3}, { 5, 4}, { 5, 6}}}},
    {"Another FX Energy Point",      {{{10, 1}, {10, 1}, {10, 1}, {10, 1}, {10, 1}}}},
    {"Another Psionic Energy Point", {{{ 6, 1}, { 6, 1}, { 6, 1}, { 6, 1}, { 6, 1}}}},
}};
// clang-format on

using AchievementTable = std::array<AchievementBenefit, achievement_benefit_count>;

// The table as it stands for this character's campaign: the FX energy point follows the FX level, and outside
// the Nyxhollow campaign the psionic energy point costs more except for mindwalkers.
AchievementTable achievement_table_for(const Character& character, const CampaignSettings& campaign);

// The column of the table the character buys from: a class shares its profession's, an Adept buys at the
// prices of its secondary profession.
ProfessionGroup profession_group(const Character& character);
