#include <gtest/gtest.h>

#include <string>

#include "shell/short_text.h"

namespace {

TEST(ShortText, NumbersAreTheirDecimalDigits) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {-12, "-12"}, {2147483647, "2147483647"}, {-9223372036854775807LL - 1, "-9223372036854775808"}};
    for (const auto& c : cases) {
        ShortText line;
        append_number(line, c.value);
        EXPECT_EQ(line.view(), c.text);
        std::string text = "x";
        append_number(text, c.value);
        EXPECT_EQ(text, std::string("x") + c.text);
    }
}

TEST(ShortText, WhatWouldGoPastTheBufferIsLeftOut) {
    ShortText line;
    const std::string long_part(ShortText::capacity - 1, 'a');
    line += long_part;
    line += "bcd";
    line += 'e';
    EXPECT_EQ(line.size(), ShortText::capacity);
    EXPECT_EQ(line.view(), long_part + "b");
    line.clear();
    line += "again";
    line.append_fill(3, '.');
    EXPECT_EQ(line.view(), "again...");
    line.append_fill(ShortText::capacity, '-');
    EXPECT_EQ(line.size(), ShortText::capacity);
}

}  // namespace
