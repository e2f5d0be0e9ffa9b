#include "traits/names.h"

#include "shell/random_source.h"

const NameFamily& name_family(Species species) {
    using namespace name_table;
    switch (species) {
    case Species::Fraal: return fraal;
    case Species::Mechalus: return mechalus;
    case Species::Sesheyan: return sesheyan;
    case Species::Tsa: return tsa;
    case Species::Weren: return weren;
    case Species::Robot: return robot;
    case Species::Rakon: case Species::Bhruu: case Species::Deepfallen: case Species::Riglia: case Species::Xereen:
    case Species::Edanweir: case Species::Grey: case Species::Kinori: case Species::Mothman: case Species::Sandman:
    case Species::Sasquatch: return alien;
    case Species::Elf: case Species::HalfElf: return elf;
    case Species::Dwarf: return dwarf;
    case Species::Gnome: case Species::Halfling: return small_folk;
    case Species::HalfOrc: return orc;
    case Species::None: case Species::Human: break;  // home-made species are named like humans
    }
    return human;
}

namespace {

std::string_view pick(std::span<const std::string_view> names, std::mt19937& engine) {
    return names[static_cast<std::size_t>(uniform_below(engine, static_cast<int>(names.size())))];
}

}  // namespace

std::string made_up_name(Species species, std::mt19937& engine, std::size_t length) {
    const NameFamily& names = name_family(species);
    std::string name(pick(names.given, engine));
    if (!names.family.empty()) {
        const std::string_view family = pick(names.family, engine);
        if (name.size() + 1 + family.size() <= length) name += " " + std::string(family);
    }
    return name.substr(0, length);
}
