#pragma once

#include <string_view>

// Which of an advertiser's server-given fields the details panel may hand to the phone. The fields come
// from the content server, so they must not start arbitrary handlers on the device.
namespace AdvertiserLinks {

// A number the dialler may be given after "tel://": not empty, and only digits, blanks, "+", "/", "-",
// "(" and ")".
bool IsDialable(std::string_view telefonnummer);

// An http or https address (the scheme in any case) with a host and no blanks or control characters.
bool IsWebAddress(std::string_view webseite);

} // namespace AdvertiserLinks
