#include "settings/Settings.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::map<std::string, std::function<std::string&(Settings&)>, std::less<>> SettingFields() {
    std::map<std::string, std::function<std::string&(Settings&)>, std::less<>> fields = {
        {"content_server_base_url", [](Settings& s) -> std::string& { return s.contentServerBaseUrl; }},
        {"upload_username", [](Settings& s) -> std::string& { return s.uploadCredentials.username; }},
        {"upload_password", [](Settings& s) -> std::string& { return s.uploadCredentials.password; }},
        {"product_website", [](Settings& s) -> std::string& { return s.productWebsite; }},
        {"maker_telefonnummer", [](Settings& s) -> std::string& { return s.makerTelefonnummer; }},
        {"maker_webseite", [](Settings& s) -> std::string& { return s.makerWebseite; }},
    };
    for (std::size_t i = 0; i < Settings{}.defaultSonstigeWebseiten.size(); ++i)
        fields.emplace("default_sonstige_webseite_" + std::to_string(i + 1),
                       [i](Settings& s) -> std::string& { return s.defaultSonstigeWebseiten[i]; });
    return fields;
}

} // namespace

Settings ParseSettings(std::string_view text, std::vector<std::string>& problems) {
    Settings settings;
    const auto fields = SettingFields();
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            problems.push_back("settings line " + std::to_string(lineNumber) + ": no '='");
            continue;
        }
        const auto key = Trim(line.substr(0, equals));
        const auto field = fields.find(key);
        if (field == fields.end()) {
            problems.push_back("settings line " + std::to_string(lineNumber) + ": unknown key " +
                               std::string(key));
            continue;
        }
        field->second(settings) = std::string(Trim(line.substr(equals + 1)));
    }
    return settings;
}

Settings LoadSettingsFile(const std::string& path, std::vector<std::string>& problems) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Settings{};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseSettings(text.str(), problems);
}
