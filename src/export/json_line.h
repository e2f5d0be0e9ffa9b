// A JSON value written as one line, cheaply. The program's own keys, and the brackets and commas between values,
// are joined here; the values are encoded by the library. A text is encoded at once by the library's serializer,
// through one value and one buffer kept for the purpose; numbers, true, false and null go into a list of the
// library's values, which the library encodes in one go, and each encoded value then takes its place in the line.
// This is done a few kilobytes of the line at a time, in the same small buffers. A small number, true, false,
// null and the empty text go into a list once, at their first place, and their later places take the same
// encoding again, as soon as it is known. No tree of values is built, walked and freed node by node, and little
// memory is used besides the line.
//
//   JsonLine line;
//   line.object([&] {
//       line.field("name", name).key("scores").list([&] { for (int s : scores) line.value(s); });
//   });
//   std::vector<std::string> pieces = line.finish();  // the line, to be written with one writev
#pragma once

#include <array>
#include <bitset>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// Not a constant expression: called where a key is wrong, it stops the build there.
inline void key_must_be_short_printable_ascii_without_quote_or_backslash() {}

// A key of the program's own, checked as the program is built: printable ASCII without quote or backslash, which
// stands in JSON as it is, and short.
class JsonKey {
public:
    static constexpr std::size_t longest = 64;
    consteval JsonKey(const char* text) : text_(text) {
        bool plain = text_.size() <= longest;
        for (const char c : text_) plain = plain && c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
        if (!plain) key_must_be_short_printable_ascii_without_quote_or_backslash();
    }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

class JsonLine {
public:
    JsonLine() {
        values_.reserve(128);
        pieces_.reserve(8);
    }
    JsonLine(const JsonLine&) = delete;
    JsonLine& operator=(const JsonLine&) = delete;

    // The key of the next value, inside an object.
    JsonLine& key(JsonKey name);

    // A text, number, true or false, or null. Lists and objects are made with list() and object().
    JsonLine& value(std::string_view text);
    JsonLine& value(const char* text) { return value(std::string_view(text)); }
    JsonLine& value(bool truth) { return shared(truth ? shared_true : shared_false); }
    JsonLine& value(std::nullptr_t) { return shared(shared_null); }
    template <class T>
        requires std::is_integral_v<T>
    JsonLine& value(T number) {
        if constexpr (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t)) return integer(number);
        else return unsigned_integer(number);
    }

    template <class T>
    JsonLine& field(JsonKey name, T&& v) {
        return key(name).value(std::forward<T>(v));
    }

    // An object or a list, its entries written by `fill`.
    template <class Fill>
    JsonLine& object(Fill&& fill) {
        open('{');
        fill();
        return close('}');
    }
    template <class Fill>
    JsonLine& list(Fill&& fill) {
        open('[');
        fill();
        return close(']');
    }

    // The line (without a line end), in pieces of a few kilobytes each: small enough to fit in memory the program
    // has freed, where one long line would take memory it has never touched. Texts that are not valid UTF-8 show
    // the replacement character. The writer is empty afterwards.
    std::vector<std::string> finish();

private:
    // A value's place in the shape: a byte that no key holds, then two bytes: the value's slot when it is shared
    // (the numbers lowest_shared_number..highest_shared_number, then false, true, null and ""), else own_value.
    static constexpr char value_place = '\0';
    static constexpr std::size_t place_bytes = 3;
    static constexpr std::size_t own_value = 0xffff;
    static constexpr int lowest_shared_number = -128;
    static constexpr int highest_shared_number = 511;
    static constexpr std::size_t shared_false = highest_shared_number - lowest_shared_number + 1;
    static constexpr std::size_t shared_true = shared_false + 1;
    static constexpr std::size_t shared_null = shared_false + 2;
    static constexpr std::size_t shared_empty_text = shared_false + 3;
    static constexpr std::size_t shared_slots = shared_false + 4;
    static constexpr std::size_t longest_shared_encoding = 5;  ///< "false"

    // Room for `bytes` more bytes of shape and a comma, after the shape so far has gone into the line if needed.
    char* room(std::size_t bytes) {
        if (used_ + bytes + 1 > shape_.size()) flush();
        char* at = shape_.data() + used_;
        if (need_comma_) *at++ = ',';
        return at;
    }
    // The shape so far, with its values encoded, as the next piece of the line.
    void flush();
    void open(char bracket) {
        char* at = room(1);
        *at++ = bracket;
        used_ = static_cast<std::size_t>(at - shape_.data());
        need_comma_ = false;
    }
    JsonLine& close(char bracket) {
        need_comma_ = false;
        char* at = room(1);
        *at++ = bracket;
        used_ = static_cast<std::size_t>(at - shape_.data());
        need_comma_ = true;
        return *this;
    }
    JsonLine& integer(std::int64_t number) {
        if (number < lowest_shared_number || number > highest_shared_number) return own(number);
        return shared(static_cast<std::size_t>(number - lowest_shared_number));
    }
    JsonLine& unsigned_integer(std::uint64_t number);
    // A shared value by its slot: its encoding as soon as it is known, else its place.
    JsonLine& shared(std::size_t slot) {
        const Encoding& known = shared_[slot];
        if (known.size == 0) return first_shared(slot);
        // its encoding, as the library made it at its first place
        char* at = room(longest_shared_encoding);
        std::memcpy(at, known.bytes.data(), longest_shared_encoding);
        used_ = static_cast<std::size_t>(at + known.size - shape_.data());
        need_comma_ = true;
        return *this;
    }
    JsonLine& first_shared(std::size_t slot);
    // A value of its own, into the list, and its place.
    template <class T>
    JsonLine& own(T&& v) {
        char* at = room(place_bytes);
        values_.emplace_back(std::forward<T>(v));
        return place(at, own_value);
    }
    JsonLine& place(char* at, std::size_t slot) {
        *at++ = value_place;
        *at++ = static_cast<char>(slot & 0xff);
        *at++ = static_cast<char>(slot >> 8);
        used_ = static_cast<std::size_t>(at - shape_.data());
        need_comma_ = true;
        return *this;
    }

    // The encoding of a shared value, once known: its size (0 while unknown) and its bytes.
    struct Encoding {
        std::uint8_t size = 0;
        std::array<char, longest_shared_encoding> bytes{};
    };

    std::vector<std::string> pieces_;
    std::array<char, 4096> shape_;    ///< keys, brackets, commas and the places of values since the last flush
    std::size_t used_ = 0;
    std::size_t shared_places_ = 0;
    nlohmann::json::array_t values_;  ///< the values since the last flush, in the order of their first places
    // A text is encoded at once, by the library's serializer, through one value and one buffer kept for it.
    nlohmann::json text_ = std::string();
    std::string encoded_text_;
    nlohmann::detail::serializer<nlohmann::json> serializer_{nlohmann::detail::output_adapter<char>(encoded_text_), ' ',
                                                             nlohmann::json::error_handler_t::replace};
    std::bitset<shared_slots> seen_;  ///< the shared values gone into a list
    std::array<Encoding, shared_slots> shared_;
    bool need_comma_ = false;
};
