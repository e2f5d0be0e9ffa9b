// Objects of a record built key by key, in the order written. The keys are the program's own and never repeat,
// so none is searched for: ordered_json's operator[] would compare it with every key before it, and its
// initializer lists copy every value once more. A record is built once per character; this keeps it cheap.
#pragma once

#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

class JsonObject {
public:
    explicit JsonObject(std::size_t keys) : value_(nlohmann::ordered_json::value_t::object) {
        fields().reserve(keys);
    }
    template <class T>
    JsonObject& add(const char* key, T&& value) {
        fields().emplace_back(key, std::forward<T>(value));
        return *this;
    }
    nlohmann::ordered_json take() { return std::move(value_); }

private:
    nlohmann::ordered_json::object_t& fields() { return value_.get_ref<nlohmann::ordered_json::object_t&>(); }
    nlohmann::ordered_json value_;
};

// An empty list with room for `count` values.
inline nlohmann::ordered_json json_list(std::size_t count) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    list.get_ref<nlohmann::ordered_json::array_t&>().reserve(count);
    return list;
}

// Empties the lists and objects of a value from the innermost out, before the value goes. The library's destructor
// first moves every value of the tree onto a stack of its own (a guard against deeply nested input, which a
// record the program builds never is); emptied from the inside, a record is freed at a fraction of that cost.
inline void release_from_inside(nlohmann::ordered_json& value) {
    if (value.is_array()) {
        for (nlohmann::ordered_json& element : value) release_from_inside(element);
        value.get_ref<nlohmann::ordered_json::array_t&>().clear();
    } else if (value.is_object()) {
        for (auto& field : value.get_ref<nlohmann::ordered_json::object_t&>()) release_from_inside(field.second);
        value.get_ref<nlohmann::ordered_json::object_t&>().clear();
    }
}
