#pragma once

#include <optional>
#include <string>
#include <string_view>

// The "sms:" address that hands a written SMS to the phone's messaging app (RFC 5724).
namespace SmsUrl {

// "sms:NUMBER?body=TEXT": the number as the messaging app takes it (see Empfaenger), the text
// percent-encoded UTF-8, every byte but the unreserved ones.
std::string Make(std::string_view number, std::string_view body);

// The number as an SMS address holds it: its digits, with a leading "+" kept; the blanks, slashes and
// dashes people write in numbers go. Empty when the text holds no digit.
std::string Empfaenger(std::string_view number);

struct Parts {
    std::string number;
    std::string body; // decoded
};
// What an "sms:" address hands over; none for any other address.
std::optional<Parts> Read(std::string_view url);

} // namespace SmsUrl
