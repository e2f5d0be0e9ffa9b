#include "export/json_line.h"

#include <cstring>

JsonLine& JsonLine::key(JsonKey key) {
    const std::string_view name = key.text();
    char* at = room(name.size() + 3);
    *at++ = '"';
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    *at++ = '"';
    *at++ = ':';
    used_ = static_cast<std::size_t>(at - shape_.data());
    need_comma_ = false;
    return *this;
}

JsonLine& JsonLine::value(std::string_view text) {
    if (text.empty()) return shared(shared_empty_text);
    text_.get_ref<std::string&>().assign(text);
    encoded_text_.clear();
    serializer_.dump(text_, false, false, 0);
    if (encoded_text_.size() + 1 >= shape_.size()) return own(text);  // longer than a piece: among the values
    char* at = room(encoded_text_.size());
    std::memcpy(at, encoded_text_.data(), encoded_text_.size());
    used_ = static_cast<std::size_t>(at + encoded_text_.size() - shape_.data());
    need_comma_ = true;
    return *this;
}

JsonLine& JsonLine::unsigned_integer(std::uint64_t number) {
    if (number > highest_shared_number) return own(number);
    return shared(static_cast<std::size_t>(number) - lowest_shared_number);
}

JsonLine& JsonLine::first_shared(std::size_t slot) {
    char* at = room(place_bytes);
    if (!seen_[slot]) {
        seen_[slot] = true;
        if (slot < shared_false) values_.emplace_back(static_cast<std::int64_t>(slot) + lowest_shared_number);
        else if (slot == shared_false || slot == shared_true) values_.emplace_back(slot == shared_true);
        else if (slot == shared_null) values_.emplace_back(nullptr);
        else values_.emplace_back(std::string());
    }
    ++shared_places_;
    return place(at, slot);
}

namespace {

// The encoded values, "[v,v,...]", taken one at a time: a text up to its closing quote (a quote inside it is
// escaped), anything else up to the comma or bracket after it.
class EncodedValues {
public:
    explicit EncodedValues(const std::string& encoded) : next_(encoded.data() + 1) {}
    std::string_view take() {
        const char* start = next_;
        const char* end = start;
        if (*end == '"') {
            for (++end; *end != '"'; ++end)
                if (*end == '\\') ++end;
            ++end;
        } else {
            while (*end != ',' && *end != ']') ++end;
        }
        next_ = end + 1;
        return {start, static_cast<std::size_t>(end - start)};
    }

private:
    const char* next_;
};

}  // namespace

void JsonLine::flush() {
    if (used_ == 0) return;
    std::string encoded;
    if (!values_.empty()) {
        nlohmann::json values(std::move(values_));
        encoded = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Emptied here, the list is freed without the library's walk over it, and its room serves the next values.
        auto& list = values.get_ref<nlohmann::json::array_t&>();
        list.clear();
        values_ = std::move(list);
    }

    // An own value's place is followed by its encoding from `encoded`; a shared value's is at most
    // longest_shared_encoding bytes.
    std::string& part = pieces_.emplace_back(used_ + encoded.size() + shared_places_ * longest_shared_encoding, '\0');
    char* out = part.data();
    EncodedValues pieces(encoded);
    const char* shape = shape_.data();
    const char* const end = shape + used_;
    while (shape < end) {
        const char* place = static_cast<const char*>(std::memchr(shape, value_place, end - shape));
        if (place == nullptr) place = end;
        std::memcpy(out, shape, place - shape);
        out += place - shape;
        if (place == end) break;
        const std::size_t slot = static_cast<unsigned char>(place[1]) |
                                 static_cast<std::size_t>(static_cast<unsigned char>(place[2])) << 8;
        shape = place + place_bytes;
        if (slot == own_value) {
            const std::string_view piece = pieces.take();
            std::memcpy(out, piece.data(), piece.size());
            out += piece.size();
            continue;
        }
        Encoding& encoding = shared_[slot];
        if (encoding.size == 0) {
            const std::string_view piece = pieces.take();
            encoding.size = static_cast<std::uint8_t>(piece.size());
            std::memcpy(encoding.bytes.data(), piece.data(), piece.size());
        }
        std::memcpy(out, encoding.bytes.data(), encoding.size);
        out += encoding.size;
    }
    part.resize(static_cast<std::size_t>(out - part.data()));
    used_ = 0;
    shared_places_ = 0;
}

std::vector<std::string> JsonLine::finish() {
    flush();
    std::vector<std::string> line = std::move(pieces_);
    pieces_ = {};
    seen_.reset();
    shared_ = {};
    need_comma_ = false;
    return line;
}
