// The line writer against the library's own encoding of the same value: whatever goes in, the joined pieces are
// what nlohmann's dump of the value as a tree gives, byte for byte.
#include "export/json_line.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

// The keys an object of the tests may have, in this order.
constexpr JsonKey keys[] = {"name", "rank", "a b", "x", "career_mark", "", "k6", "k7"};
constexpr std::size_t key_count = sizeof(keys) / sizeof(keys[0]);

void write(JsonLine& out, const ordered_json& value) {
    switch (value.type()) {
        case ordered_json::value_t::object: {
            std::size_t i = 0;
            out.object([&] {
                for (const auto& field : value.items()) write(out.key(keys[i++]), field.value());
            });
            break;
        }
        case ordered_json::value_t::array:
            out.list([&] {
                for (const ordered_json& element : value) write(out, element);
            });
            break;
        case ordered_json::value_t::string: out.value(value.get_ref<const std::string&>()); break;
        case ordered_json::value_t::boolean: out.value(value.get<bool>()); break;
        case ordered_json::value_t::number_integer: out.value(value.get<std::int64_t>()); break;
        case ordered_json::value_t::number_unsigned: out.value(value.get<std::uint64_t>()); break;
        default: out.value(nullptr); break;
    }
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string line;
    for (const std::string& piece : pieces) line += piece;
    return line;
}

std::string through_line(const ordered_json& value) {
    JsonLine out;
    write(out, value);
    return joined(out.finish());
}

std::string through_library(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// An object with the test keys, in order.
ordered_json object_of(std::vector<ordered_json> values) {
    ordered_json object = ordered_json::object();
    for (std::size_t i = 0; i < values.size(); ++i) object[std::string(keys[i].text())] = std::move(values[i]);
    return object;
}

TEST(JsonLine, GivesTheLibrarysEncodingOfEveryKindOfValue) {
    using limits = std::numeric_limits<std::int64_t>;
    const std::vector<ordered_json> cases = {
        ordered_json::array(),
        ordered_json::object(),
        object_of({}),
        ordered_json::array(
            {ordered_json::array(), ordered_json::object(), ordered_json::array({ordered_json::array()})}),
        // Texts that need escaping, and the commas, brackets and quotes that end other values inside them.
        ordered_json::array({"", "plain", "a \"quoted\" word", "back\\slash\\", "\\\"", "tab\tnew\nline\x01\x1f\x7f",
                             ", ] } [", "\"", "\\", "Jörg", "\xF0\x9F\x90\x89"}),
        // Bytes that are not UTF-8 show the replacement character, as the library gives it.
        ordered_json::array({"J\xF6rg", "\xC3", "\xED\xA0\x80", "a\xFF\"b"}),
        // Numbers on both sides of the shared ones, and each of them more than once.
        ordered_json::array({-129, -128, -1, 0, 1, 99, 511, 512, -129, -128, 511, 512, 0, 0, limits::min(),
                             limits::max(), std::numeric_limits<std::uint64_t>::max(), std::uint64_t{511},
                             std::uint64_t{512}}),
        ordered_json::array({true, false, nullptr, true, false, nullptr, "", ""}),
        object_of({"Ash Varga", 3, ordered_json::array({11, 5, 2}), object_of({true, nullptr}), "unusable", "",
                   -7, ordered_json::array({"", 0, false})}),
    };
    for (const ordered_json& value : cases) EXPECT_EQ(through_line(value), through_library(value)) << value.dump();
}

// Random values, large enough that the line goes out in many pieces and a shared value's encoding, made in one
// piece, is taken again in later ones.
ordered_json random_value(std::mt19937_64& g, int depth) {
    static const std::vector<std::string> texts = {"", "Pistol", "a,b", "]", "\"", "\\", "\\\"]", "x\ny", "é", "\xFF"};
    switch (g() % (depth > 0 ? 7 : 5)) {
        case 0: return static_cast<std::int64_t>(g() % 1400) - 700;
        case 1: return static_cast<std::int64_t>(g());
        case 2: return texts[g() % texts.size()] + std::string(g() % 3, 'z');
        case 3: return g() % 3 == 0 ? ordered_json(nullptr) : ordered_json(g() % 2 == 0);
        case 4: return std::string(g() % 200, static_cast<char>('a' + g() % 26));
        case 5: {
            ordered_json list = ordered_json::array();
            for (std::size_t n = g() % 40; n > 0; --n) list.push_back(random_value(g, depth - 1));
            return list;
        }
        default: {
            std::vector<ordered_json> values;
            for (std::size_t n = g() % key_count; n > 0; --n) values.push_back(random_value(g, depth - 1));
            return object_of(std::move(values));
        }
    }
}

TEST(JsonLine, GivesTheLibrarysEncodingOfLongRandomValuesInPieces) {
    std::mt19937_64 g(18);
    for (int round = 0; round < 40; ++round) {
        ordered_json value = ordered_json::array();
        for (int i = 0; i < 300; ++i) value.push_back(random_value(g, 3));
        JsonLine out;
        write(out, value);
        const std::vector<std::string> pieces = out.finish();
        ASSERT_EQ(joined(pieces), through_library(value)) << "round " << round;
        EXPECT_GT(pieces.size(), 1u);
    }
}

TEST(JsonLine, IsEmptyAgainAfterItsLine) {
    JsonLine out;
    write(out, ordered_json::array({1, 2, "three"}));
    out.finish();
    write(out, ordered_json::array({2, "four", nullptr}));
    EXPECT_EQ(joined(out.finish()), "[2,\"four\",null]");
}

}  // namespace
