#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A JSON value to write out: the dump and the properties scripts compare. Objects keep their keys in
// the order they were added, so the writer decides the order.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json(std::nullptr_t = nullptr) {}
    Json(bool value)
        : value_(value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer value)
        : value_(static_cast<std::int64_t>(value)) {}
    // Kept apart from double so a float is written with the digits of a float, not of its widened value.
    Json(float value)
        : value_(value) {}
    Json(double value)
        : value_(value) {}
    Json(std::string value)
        : value_(std::move(value)) {}
    Json(const char* value)
        : value_(std::string(value)) {}
    Json(Array value)
        : value_(std::move(value)) {}
    Json(Object value)
        : value_(std::move(value)) {}

    const std::string* AsString() const { return std::get_if<std::string>(&value_); }
    // The value of the key in an object; none for a missing key or a value that is no object.
    const Json* Member(std::string_view key) const;

    // On one line without blanks: the form scripts compare against.
    std::string Compact() const;
    // Indented by two blanks per level; arrays of plain values stay on one line.
    std::string Pretty() const;

private:
    void Write(std::string& out, int indent, int depth) const;
    bool HoldsContainer() const;

    std::variant<std::nullptr_t, bool, std::int64_t, float, double, std::string, Array, Object> value_;
};

// The string as a JSON string literal, quotes included; UTF-8 passes through unchanged, and each byte
// that is no part of a well-formed character becomes U+FFFD.
std::string JsonQuoted(std::string_view text);
