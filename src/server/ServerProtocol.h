#pragma once

#include "platform/HttpClient.h"
#include "settings/Settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What the app and the content server say to each other: the paths under "/kavelinapp/", the
// credentials form, and the texts of the counters.
namespace ServerProtocol {

inline constexpr std::string_view Folder = "/kavelinapp/";
inline constexpr std::string_view UpdateNumberPath = "/kavelinapp/updatenumber.txt";
inline constexpr std::string_view RegionenPath = "/kavelinapp/regionen.txt";
inline constexpr std::string_view InserentenPath = "/kavelinapp/inserenten.txt";
inline constexpr std::string_view DownloadAmountPath = "/kavelinapp/downloadamount.txt";
inline constexpr std::string_view UpdateDownloadAmountPath = "/kavelinapp/updatedownloadamount.php";
inline constexpr std::string_view AdClickedAmountsPath = "/kavelinapp/adclickedamounts.txt";
inline constexpr std::string_view UpdateAdClickedAmountsPath = "/kavelinapp/updateadclickedamounts.php";
inline constexpr std::string_view RegionAmountsPath = "/kavelinapp/regionamounts.txt";
inline constexpr std::string_view UpdateRegionAmountsPath = "/kavelinapp/updateregionamounts.php";
// Raising one count on the server, under its lock: the installation count of the system the field
// "system" describes, or the count of the name in the field "name". The older update paths above take
// a whole new text in the field "action" and lose counts when two apps raise at once.
inline constexpr std::string_view IncrementDownloadAmountPath = "/kavelinapp/incrementdownloadamount.php";
inline constexpr std::string_view IncrementAdClickedAmountPath = "/kavelinapp/incrementadclickedamount.php";
inline constexpr std::string_view IncrementRegionAmountPath = "/kavelinapp/incrementregionamount.php";

inline constexpr std::string_view ActionField = "action";
inline constexpr std::string_view SystemField = "system";
inline constexpr std::string_view NameField = "name";

// The address of a path on the content server; a base URL written with a final "/" does not double it.
std::string Url(std::string_view baseUrl, std::string_view path);

// The form every POST begins with: "username", then "password".
Form CredentialsForm(const UploadCredentials& credentials);
// The form with one more field at its end.
Form WithField(Form form, std::string_view name, std::string value);

// Every byte of the text as "%XX" but the unreserved characters (letters, digits, "-", ".", "_", "~").
std::string PercentEncode(std::string_view text);
// The path of an advertiser's banner: the folder, the Name percent-encoded as UTF-8, and ".png".
std::string BannerPath(std::string_view name);
// Decodes a percent-encoded path; none when an escape is malformed.
std::optional<std::string> PercentDecode(std::string_view text);

// The installation counts: Android, Apple systems, Windows.
using InstallationCounts = std::array<long long, 3>;
// Reads "a,b,c": white space around each number is accepted, parts after the third are ignored, an
// empty text is 0,0,0. None when the text does not hold three integers, or one of them is too large to
// be raised: then nothing may be posted.
std::optional<InstallationCounts> ParseInstallationCount(std::string_view text);
// The counts joined by "," without spaces.
std::string FormatInstallationCount(const InstallationCounts& counts);
// Raises the count that the operating system's description names ("android"; "ios", "iphone" or
// "mac"; "windows"; in any case); none for other systems.
InstallationCounts RaiseInstallationCount(InstallationCounts counts, std::string_view systemDescription);

// The count list with one more for `name`: its first record raised by one (further parts dropped), or
// "name,1" appended; records joined by ";" without a final one. None when the first record of the name
// has no integer count or one too large to be raised: then nothing may be posted.
std::optional<std::string> CountListWithOneMore(std::string_view countList, std::string_view name);
// Whether a text is a count list: every non-empty record has a name and an integer count.
bool IsCountList(std::string_view countList);
// Whether a name can be counted in a count list: not empty, without "," or ";" (which would split its
// record) and without control characters.
bool IsCountName(std::string_view name);

} // namespace ServerProtocol
