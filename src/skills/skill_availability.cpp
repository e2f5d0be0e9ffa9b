#include "skills/skill_availability.h"

#include <initializer_list>
#include <span>

#include "shell/session.h"
#include "traits/perk_tables.h"

namespace {

using namespace skill;


using policy::no_psionics, policy::psionics_commonplace;
constexpr std::uint8_t home_made_not_psionic = 0;
// The robot limits compare ids against these two bounds, so they depend on the numbering: Business
// up to just before Administration is one block, Administration and above the other.
constexpr SkillId first_intelligence_skill = Business, first_will_skill = Administration;
constexpr ProgressLevel robot_intelligence_era = 6, robot_will_era = 7;
constexpr int initial_purchase_rank_cap = 3;
constexpr int guide_to_fx_rank = 3, guide_to_fx_rank6_skills = 2;
constexpr int psionic_specialty_ceiling = 4, psionic_specialty_ceiling_without_talent = 2;

// The numbered specialties, each chain as its first and last member.
struct Chain {
    // Both ends are inclusive, and the ids between them must be consecutive, because each member
    // looks at id - 1 for the one before it.
    SkillId first, last;
};
constexpr Chain chains[] = {
    {Extra_language_1, Extra_language_11},       {Athletics_special_1, Athletics_special_3},
    {Acrobatics_special_1, Acrobatics_special_3}, {Knowledge_special_1, Knowledge_special_5},
    {Law_special_1, Law_special_3},               {Creativity_special_1, Creativity_special_3},
    {Teach_special_1, Teach_special_3},           {Etiquette_special_1, Etiquette_special_3},
    {Xenomedicine_specific_1, Xenomedicine_specific_5}, {Survival_training_1, Survival_training_5},
};

// The specialties of the "Mindwalking" supplement.
constexpr SkillId mindwalking_specialties[] = {
    Bio_armor,    Clamber,     Intangibility, Shatter,        Dream_Hunt,      Alter_speed,
    Apportation,  Dimension_Walk, Duplicate,  Teleportation,  Timeslip,        Cryokinetics,
    Kinetic_Blow, Sheyas_Clutch,  Drain,      Empathic_projection, Guidance_Fraal, Mind_wipe,
    Undo,         Subdual,     Psychic_projection, Psychic_armor,
};

constexpr SkillId fx_arts[] = {
    Diabolism, Voodoo,    Hermeticism, Enochian,  Monotheism, Shamanism, Incantation,
    Super_power, Arcane_Magic_FX, Faith_FX, Necromancy, Illusion_FX, Mesmerism, Pyromancy,
    Alienism,  Druidism,  Hatire_FX,   Taoism,    Hemomancy,
};
constexpr SkillId fx_powers[] = {Body_alteration, Brick, Chi, Energy_FX, Metaconscious, Movement_FX};

template <std::size_t N>
constexpr bool contains(const SkillId (&list)[N], SkillId id) {
    for (SkillId s : list)
        if (s == id) return true;
    return false;
}

bool owns(const Character& c, SkillId id) { return c.skill_rank[id] > 0; }

// The species whose own skills no one else may list.
bool species_refuses(const Character& c, SkillId id) {
    // Stacked labels share the test below them. An id without a case is open to every species as
    // far as this check goes.
    switch (id) {
        case Undo:
        case Guidance_Fraal: return c.species != Species::Fraal && c.species != Species::Grey;
        case Subdual: return c.species != Species::Mechalus;
        case Dream_Hunt:
        case Sheyas_Clutch: return c.species != Species::Sesheyan;
        case Clamber: return c.species != Species::Tsa;
        case Shatter: return c.species != Species::Weren;
        case Incantation: return c.species != Species::Sasquatch;
        case Blood_music: return c.species != Species::Sandman;
        default: return false;
    }
}

// Tells whether a psionic discipline must stay hidden. The ownership limit comes first, then the
// campaign policy, then the talent setting; one refusal is enough.
bool discipline_refused(const Session& s, SkillId id) {
    const Character& c = s.character;
    const CampaignSettings& campaign = s.campaign;
    const bool mindwalker = is_mindwalker(s);
    int owned = 0;
    for (SkillId d : psionic_disciplines) owned += owns(c, d) ? 1 : 0;
    const bool talented = c.perks_taken[perk::Superior_Talent_4pt] || c.psi_perks_taken[psi_perk::Superior_Talent_2];
    const int allowed = talented ? 2 : 1;
    // Without the talent perk, one owned discipline gives 1 >= 1 and hides the other four, while
    // the owned one stays listed. With the perk the limit is 2. Mindwalkers skip this limit but
    // not the policy tests below.
    if (owned >= allowed && !owns(c, id) && !mindwalker) return true;
    if (campaign.psionics_policy == no_psionics) return true;
    if (campaign.psionics_policy == policy::psionics_special_races_only) {
        // Slot 0 means no home-made species. For a home-made one the psionics setting of its slot
        // decides and the species value is not consulted.
        const bool home_made = c.home_made_slot != 0;
        if (!home_made && c.species != Species::Fraal && c.species != Species::Grey) return true;
        if (home_made && campaign.slot(c.home_made_slot).psionics == home_made_not_psionic) return true;
    }
    // Applies under each policy that gets this far, so a Fraal who is no mindwalker also depends
    // on this setting.
    if (!mindwalker && !campaign.psionic_talents_exist) return true;
    return false;
}

}  // namespace

static_assert(psionic_disciplines[0] == Biokinesis && psionic_disciplines[1] == ESP &&
              psionic_disciplines[2] == Psychoportation && psionic_disciplines[3] == Telekinesis &&
              psionic_disciplines[4] == Telepathy);

std::optional<int> psionic_discipline_index(SkillId id) {
    switch (id) {
        case Biokinesis: return 0;
        case ESP: return 1;
        case Psychoportation: return 2;
        case Telekinesis: return 3;
        case Telepathy: return 4;
        default: return std::nullopt;
    }
}

bool is_mindwalker(const Session& s) {
    return s.character.profession == Profession::Mindwalker || s.character.has_discount(Profession::Mindwalker);
}

bool skill_listed_in_group(const Session& s, SkillId id) {
    const Character& c = s.character;
    if (id == None || id > Last) return false;
    if (!s.skill_menu.selected_group || *s.skill_menu.selected_group != s.skills.ability_group(id)) return false;
    if (c.skill_cost[id] >= 100) return false;
    for (const Chain& chain : chains)
        if (id > chain.first && id <= chain.last && !owns(c, static_cast<SkillId>(id - 1))) return false;
    if (species_refuses(c, id)) return false;
    if (id == Psychoportation && !s.campaign.mindwalking_supplement) return false;
    if (psionic_discipline_index(id) && discipline_refused(s, id)) return false;
    return true;
}

SkillRange selected_group_skills(const Session& s) {
    return s.skill_menu.selected_group ? SkillCatalogue::group_skills(*s.skill_menu.selected_group) : SkillRange{};
}

bool specialty_buyable(const Session& s, SkillId id) {
    const Character& c = s.character;
    const CampaignSettings& campaign = s.campaign;
    const SkillEntry& entry = s.skills[id];
    // The rank held now, before the purchase. The limits below therefore refuse at rank >= limit:
    // with a cap of 3, rank 2 may still rise to 3, but rank 3 may not rise.
    const int rank = c.skill_rank[id];
    if (!campaign.mindwalking_supplement && contains(mindwalking_specialties, id)) return false;
    if (!owns(c, entry.parent)) return false;
    // Robots are exempt here because their own ceiling is tested next.
    if (c.initial_purchase && rank >= initial_purchase_rank_cap && !c.is_robot()) return false;
    if (c.is_robot()) {
        if (rank >= c.robot_rank_ceiling) return false;
        // Both the specialty and its broad skill must be usable by robots.
        if (!entry.robot_usable || !s.skills[entry.parent].robot_usable) return false;
        if (id >= first_intelligence_skill && id < first_will_skill && campaign.progress_level < robot_intelligence_era)
            return false;
        if (id >= first_will_skill && campaign.progress_level < robot_will_era) return false;
    }
    if (campaign.guide_to_fx && campaign.campaign_kind != CampaignKind::Nyxhollow &&
        c.profession != Profession::Adept && c.fx_rank6_count >= guide_to_fx_rank6_skills && rank >= guide_to_fx_rank)
        return false;
    // At level 2, rank 1 may become 2, and rank 2 must wait for level 3.
    if (c.flaws_taken[flaw::Dilettante] && rank >= c.level) return false;
    // Only the first rank opens a new specialty, so raising one already held never meets these
    // ceilings.
    if (rank == 0 && campaign.psionics_policy != psionics_commonplace) {
        if (std::optional<int> d = psionic_discipline_index(entry.parent)) {
            const int count = c.psionic_specialties[*d];
            // With two specialties in the discipline, a third needs one of these perks. At four,
            // even the perks do not help.
            const bool talented = c.perks_taken[perk::Superior_Talent_6pt] || c.psi_perks_taken[psi_perk::Superior_Talent_1];
            if (count >= psionic_specialty_ceiling) return false;
            if (count >= psionic_specialty_ceiling_without_talent && !talented) return false;
        }
    }
    return true;
}

void close_other_fx_types(Session& s) { close_other_fx_types(s.character, s.character.skill_cost); }

void close_other_fx_types(const Character& c, OneBased<u8, skill_count>& costs) {
    auto close = [&](std::span<const SkillId> list) {
        for (SkillId id : list)
            if (!owns(c, id)) costs[id] = 150;
    };
    if (c.has_super_power) {
        close(fx_arts);
    } else if (c.has_fx_skill) {
        close(fx_arts);
        close(fx_powers);
    }
}
