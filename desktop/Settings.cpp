// Settings.cpp: validating, reading and first writing the settings file.
#include "desktop/Settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "desktop/RegularFile.h"
#include "engine/Log.h"
#include "sound_clock/MyTime.h"

namespace desktop {

namespace {

// Read into sorted members, whose look-up does not grow with their number; written in the order of the groups.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// A settings file is a page of identifiers and addresses: anything far larger is not one.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;
// Unknown members beyond these many are counted rather than named one by one.
constexpr std::size_t kMaxNotes = 10;

// The length is exact and in bytes: 15 or 17 characters fail where 16 are asked for. Taking each
// byte as unsigned char keeps it in the range the <cctype> tests in the callers' lambdas accept; a
// negative char would be undefined behaviour there.
bool AllOf(const std::string& text, std::size_t length, const std::function<bool(unsigned char)>& allowed) {
    if (text.size() != length) return false;
    for (unsigned char c : text)
        if (!allowed(c)) return false;
    return true;
}

bool IsAddress(const std::string& text, bool fileToo) {
    for (const char* scheme : {"http://", "https://", "file://"}) {
        if (!fileToo && std::string(scheme) == "file://") continue;
        if (text.rfind(scheme, 0) == 0 && text.size() > std::string(scheme).size()) return true;
    }
    return false;
}

// One member of a group: its name, where it goes, and what it must look like when not empty.
struct Text {
    const char* name;
    // A pointer to a member, so that one row serves both ways: ParseSettings assigns through it
    // and SettingsToJson reads through it.
    std::string Settings::*field;
    // Asked only about text that is not empty; ParseSettings lets an empty one through first.
    std::function<bool(const std::string&)> valid;
    // Ends the error "... must be empty or ...". Rows that take any text leave it empty, since
    // their test cannot fail.
    const char* shape;
};

// The one table behind both reading and writing the text members: a row added here is parsed,
// checked and written without further code, in this order. A new group's name must also go into
// `known` in ParseSettings, or its members would be read while the group is reported as unknown.
const std::vector<std::pair<const char*, std::vector<Text>>>& Groups() {
    auto any = [](const std::string&) { return true; };
    auto web = [](const std::string& s) { return IsAddress(s, false); };
    auto hex16 = [](const std::string& s) {
        return AllOf(s, 16, [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
    };
    // Built on the first call and kept. The lambdas above capture nothing and are copied into the
    // rows, so the rows stay valid after those locals are gone.
    static const std::vector<std::pair<const char*, std::vector<Text>>> groups = {
        {"identifiers",
         {{"adNetworkAppId", &Settings::adNetworkAppId, any, ""},
          {"appOpenAdUnit", &Settings::appOpenAdUnit, any, ""},
          {"bannerAdUnit", &Settings::bannerAdUnit, any, ""},
          {"interstitialAdUnit", &Settings::interstitialAdUnit, any, ""},
          {"rewardedAdUnit", &Settings::rewardedAdUnit, any, ""},
          {"mediationSdkKey", &Settings::mediationSdkKey,
           [](const std::string& s) { return AllOf(s, 86, [](unsigned char c) { return std::isalnum(c) != 0; }); },
           "86 letters and digits"},
          {"mediationBannerAdUnit", &Settings::mediationBannerAdUnit, hex16, "16 lower-case hexadecimal digits"},
          {"mediationInterstitialAdUnit", &Settings::mediationInterstitialAdUnit, hex16,
           "16 lower-case hexadecimal digits"},
          {"mediationRewardedAdUnit", &Settings::mediationRewardedAdUnit, hex16, "16 lower-case hexadecimal digits"},
          {"attributionToken", &Settings::attributionToken,
           [](const std::string& s) {
               return AllOf(s, 12, [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'z'); });
           },
           "12 lower-case letters and digits"},
          {"storeAppId", &Settings::storeAppId,
           [](const std::string& s) {
               // Any length will do here, unlike the rows above, which fix theirs.
               return std::all_of(s.begin(), s.end(),
                                  [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
           },
           "letters, digits, '.' and '_'"}}},
        {"addresses",
         {{"storePage", &Settings::storePageAddress,
           [](const std::string& s) { return IsAddress(s, false) && s.find("{0}") != std::string::npos; },
           "an http(s) address holding {0}"},
          {"socialPage", &Settings::socialPageAddress, web, "an http(s) address"},
          {"developerPage", &Settings::developerPageAddress, web, "an http(s) address"},
          {"videoChannel", &Settings::videoChannelAddress, web, "an http(s) address"},
          {"instagramPage", &Settings::instagramPageAddress, web, "an http(s) address"}}},
        {"qa", {{"pictureFolder", &Settings::qaPictureFolder, any, ""}}},
    };
    return groups;
}

// `where` names the object in the error ("ads.", "ads.rewarded.").
bool ReadNumber(const Json& object, const std::string& where, const char* name, double low, double high,
                std::optional<double>& out, std::string& error) {
    // A missing member is a success that leaves `out` as it was, which is how defaults survive a
    // partial file.
    auto it = object.find(name);
    if (it == object.end()) return true;
    // JSON true is not 1 here: a flag where a number belongs is a mistake in the file.
    if (!it->is_number() || it->get<double>() < low || it->get<double>() > high) {
        // The bounds are inclusive, and printing them as JSON keeps them short: fillRate set to 2
        // gives "ads.fillRate must be a number from 0.0 to 1.0".
        error = where + name + " must be a number from " + Json(low).dump() + " to " + Json(high).dump();
        return false;
    }
    out = it->get<double>();
    return true;
}

// For the values that hold for all formats, which are plain doubles with a default: reading
// through an optional tells "absent" from "0", so that only a member really present replaces the
// default.
bool ReadNumber(const Json& object, const char* name, double low, double high, double& out, std::string& error) {
    std::optional<double> read;
    if (!ReadNumber(object, "ads.", name, low, high, read, error)) return false;
    if (read) out = *read;
    return true;
}

// The values one format sets for itself in "ads": {"rewarded": {"fillRate": 0, ...}, ...}.
bool ReadFormats(const Json& ads, Settings& read, std::string& error, std::vector<std::string>& notes) {
    // The index ties three lists together: the names, Settings::adFormats and the AdFormat
    // enumerators that Simulation turns into an index. They must keep the same order, or a format
    // would get another one's values.
    for (std::size_t i = 0; i < kAdFormatNames.size(); ++i) {
        auto format = ads.find(kAdFormatNames[i]);
        if (format == ads.end()) continue;
        const std::string where = std::string("ads.") + kAdFormatNames[i] + ".";
        if (!format->is_object()) {
            error = "ads." + std::string(kAdFormatNames[i]) + " must be an object";
            return false;
        }
        for (auto& [key, value] : format->items())
            if (key != "latencySeconds" && key != "fillRate" && key != "failureRate" && key != "paidValue")
                notes.push_back("unknown member " + where + key);
        // The values stay optional instead of being filled in from the general ones here, so
        // {"rewarded": {"fillRate": 0}} stops rewarded loads from filling while the other three
        // values go on following "ads". It also lets SettingsToJson write back only what was set.
        AdFormatOverride& own = read.adFormats[i];
        if (!ReadNumber(*format, where, "latencySeconds", 0, 60, own.latencySeconds, error) ||
            !ReadNumber(*format, where, "fillRate", 0, 1, own.fillRate, error) ||
            !ReadNumber(*format, where, "failureRate", 0, 1, own.failureRate, error) ||
            !ReadNumber(*format, where, "paidValue", 0, 1, own.paidValue, error))
            return false;
    }
    return true;
}

// "clock": {"hosts": ["https://host", ...]}: at least one, each "https://" and a host name.
bool ReadClock(const Json& root, Settings& read, std::string& error, std::vector<std::string>& notes) {
    auto clock = root.find("clock");
    if (clock == root.end()) return true;
    if (!clock->is_object()) {
        error = "clock must be an object";
        return false;
    }
    for (auto& [key, value] : clock->items())
        if (key != "hosts") notes.push_back("unknown member clock." + key);
    auto hosts = clock->find("hosts");
    // A "clock" without "hosts" keeps the default hosts, as does a file without "clock".
    if (hosts == clock->end()) return true;
    constexpr std::size_t kMaxHosts = 64;
    // An empty list is refused, not taken as "use the defaults": leaving the member out does that.
    if (!hosts->is_array() || hosts->empty() || hosts->size() > kMaxHosts) {
        error = "clock.hosts must be a list of 1 to 64 https addresses";
        return false;
    }
    std::vector<std::string> list;
    for (const Json& host : *hosts) {
        // The kind is tested first because get<std::string>() throws on anything but a string, and
        // ParseSettings catches only parse errors. The host test then refuses an address whose
        // scheme is right but in which HostOfAddress finds no host.
        if (!host.is_string() || host.get<std::string>().rfind("https://", 0) != 0 ||
            HostOfAddress(host.get<std::string>()).empty()) {
            error = "clock.hosts must hold only https addresses with a host, not " + host.dump();
            return false;
        }
        list.push_back(host.get<std::string>());
    }
    // The list replaces the default hosts; it is not added to them.
    read.clockHosts = std::move(list);
    return true;
}

// "promotion": {"installedApps": ["com.example.app", ...]}: app identifiers, letters, digits, '.' and '_'.
bool ReadPromotion(const Json& root, Settings& read, std::string& error, std::vector<std::string>& notes) {
    auto promotion = root.find("promotion");
    if (promotion == root.end()) return true;
    if (!promotion->is_object()) {
        error = "promotion must be an object";
        return false;
    }
    for (auto& [key, value] : promotion->items())
        if (key != "installedApps") notes.push_back("unknown member promotion." + key);
    auto apps = promotion->find("installedApps");
    if (apps == promotion->end()) return true;
    constexpr std::size_t kMaxApps = 256;
    // Here an empty list is fine and means that no promoted app counts as installed.
    if (!apps->is_array() || apps->size() > kMaxApps) {
        error = "promotion.installedApps must be a list of at most 256 app identifiers";
        return false;
    }
    std::vector<std::string> list;
    for (const Json& app : *apps) {
        // The order matters: get_ref throws on a value that is not a string, and all_of is true
        // for an empty text, so both cases must be ruled out before it. get_ref also makes begin()
        // and end() belong to the same stored string, where two calls of get would give iterators
        // into two different copies.
        const bool plain =
            app.is_string() && !app.get<std::string>().empty() &&
            std::all_of(app.get_ref<const std::string&>().begin(), app.get_ref<const std::string&>().end(),
                        [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
        if (!plain) {
            error =
                "promotion.installedApps must hold app identifiers (letters, digits, '.' and '_'), not " + app.dump();
            return false;
        }
        list.push_back(app.get<std::string>());
    }
    read.installedApps = std::move(list);
    return true;
}

}  // namespace

std::vector<std::string> Settings::DefaultClockHosts() { return MyTime::DefaultUrls(); }

// Each value falls back by itself. With the defaults and a fillRate of 0 for one format, that
// format gets latency 1.0, fill 0, failure 0 and pay 0.0015. The order of the list must follow the
// members of AdSimulation: all four are doubles, so a swap would still compile.
AdSimulation Settings::Simulation(AdFormat format) const {
    const AdFormatOverride& own = adFormats[static_cast<std::size_t>(format)];
    return {own.latencySeconds.value_or(adLatencySeconds), own.fillRate.value_or(adFillRate),
            own.failureRate.value_or(adFailureRate), own.paidValue.value_or(adPaidValue)};
}

// Copies the identifiers as they stand, empty ones included, since empty means "not configured" to
// whoever receives them. rewardedAdUnit and storeAppId are not among those passed on.
AdIdentifiers Settings::Identifiers() const {
    AdIdentifiers ids;
    ids.adNetworkAppId = adNetworkAppId;
    ids.appOpenAdUnit = appOpenAdUnit;
    ids.bannerAdUnit = bannerAdUnit;
    ids.interstitialAdUnit = interstitialAdUnit;
    ids.mediationSdkKey = mediationSdkKey;
    ids.mediationBannerAdUnit = mediationBannerAdUnit;
    ids.mediationInterstitialAdUnit = mediationInterstitialAdUnit;
    ids.mediationRewardedAdUnit = mediationRewardedAdUnit;
    ids.attributionToken = attributionToken;
    return ids;
}

namespace {

// Where a parse stopped, as "line L, column C" (counted from 1), at the last character it read that is not
// blank: an unknown word followed by a line break is shown at the word.
std::string Position(const std::string& text, std::size_t bytesRead) {
    std::size_t at = std::min(bytesRead, text.size());
    if (at > 0) --at;  // the last character read
    while (at > 0 && std::isspace(static_cast<unsigned char>(text[at]))) --at;
    std::size_t line = 1, lineStart = 0;
    // Only line breaks before `at` count. Columns are bytes, so a letter that takes two bytes in
    // UTF-8 moves the column by two.
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') ++line, lineStart = i + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

// The parser's own words for what is wrong, without its position (which counts differently) or the text it read.
std::string WhatIsWrong(const std::string& message) {
    std::size_t from = message.find(" - ");
    from = from == std::string::npos ? message.find("]") + 1 : from + 3;
    const std::size_t to = message.find("; last read");
    return message.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

// Every false return leaves `out` untouched, but `notes` may already hold entries by then, so they
// mean something only after a success. Unknown members never refuse the text: a mistyped name
// costs that one setting, with a note, and not the whole file.
bool ParseSettings(const std::string& text, Settings& out, std::string& error, std::vector<std::string>& notes) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        error = "the file is not valid JSON at " + Position(text, e.byte) + " (" + WhatIsWrong(e.what()) + ")";
        return false;
    }
    if (!root.is_object()) {
        error = "the file is not a JSON object";
        return false;
    }
    Settings read;  // scratch: `out` changes only once everything has passed
    // Holds every top-level name read below, the groups of Groups() among them. It decides only
    // what is noted; the reading itself does not consult it.
    static const char* known[] = {"ads", "remoteSettingsUrl", "clock", "identifiers", "addresses", "promotion", "qa"};
    for (auto& [key, value] : root.items())
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            notes.push_back("unknown member " + key);
    if (auto ads = root.find("ads"); ads != root.end()) {
        if (!ads->is_object()) {
            error = "ads must be an object";
            return false;
        }
        for (auto& [key, value] : ads->items())
            if (key != "fillRate" && key != "latencySeconds" && key != "failureRate" && key != "paidValue" &&
                std::find(kAdFormatNames.begin(), kAdFormatNames.end(), key) == kAdFormatNames.end())
                notes.push_back("unknown member ads." + key);
        // These go straight into the general values. Their order against the formats' own is free,
        // because the two are combined only when Simulation is called.
        if (!ReadNumber(*ads, "fillRate", 0, 1, read.adFillRate, error)) return false;
        if (!ReadNumber(*ads, "latencySeconds", 0, 60, read.adLatencySeconds, error)) return false;
        if (!ReadNumber(*ads, "failureRate", 0, 1, read.adFailureRate, error)) return false;
        if (!ReadNumber(*ads, "paidValue", 0, 1, read.adPaidValue, error)) return false;
        if (!ReadFormats(*ads, read, error, notes)) return false;
    }
    if (auto url = root.find("remoteSettingsUrl"); url != root.end()) {
        // Here a file address is accepted too, unlike in the "addresses" group. The kind is again
        // tested before get, which would throw on a number or null.
        if (!url->is_string() || (!url->get<std::string>().empty() && !IsAddress(url->get<std::string>(), true))) {
            error = "remoteSettingsUrl must be empty or an http, https or file address";
            return false;
        }
        read.remoteSettingsUrl = url->get<std::string>();
    }
    if (!ReadClock(root, read, error, notes)) return false;
    if (!ReadPromotion(root, read, error, notes)) return false;
    for (const auto& [group, members] : Groups()) {
        auto object = root.find(group);
        if (object == root.end()) continue;
        if (!object->is_object()) {
            error = std::string(group) + " must be an object";
            return false;
        }
        // Two passes over a group: this one goes by the file's members, to note names the table
        // lacks, and the next goes by the table, to read and check those it has.
        for (const auto& item : object->items()) {
            const std::string& key = item.key();
            auto it = std::find_if(members.begin(), members.end(), [&](const Text& t) { return key == t.name; });
            if (it == members.end()) notes.push_back(std::string("unknown member ") + group + "." + key);
        }
        for (const Text& member : members) {
            auto value = object->find(member.name);
            if (value == object->end()) continue;
            // JSON null is refused here as well; "not configured" is written as an empty text or,
            // where the default is empty, by leaving the member out.
            if (!value->is_string()) {
                error = std::string(group) + "." + member.name + " must be a text";
                return false;
            }
            std::string textValue = value->get<std::string>();
            if (!textValue.empty() && !member.valid(textValue)) {
                error = std::string(group) + "." + member.name + " must be empty or " + member.shape;
                return false;
            }
            // An empty text is stored like any other, and so replaces a default: "bannerAdUnit":
            // "" clears the test identifier, whereas leaving the member out keeps it.
            read.*member.field = textValue;
        }
    }
    out = read;
    return true;
}

// Writes the members that ParseSettings reads, defaults included, so that a newly created file
// shows the player what can be changed. A member added to one of the two functions outside
// Groups() needs adding to the other.
std::string SettingsToJson(const Settings& s) {
    OrderedJson root;
    root["ads"] = {{"fillRate", s.adFillRate},
                   {"latencySeconds", s.adLatencySeconds},
                   {"failureRate", s.adFailureRate},
                   {"paidValue", s.adPaidValue}};
    // Only what a format sets for itself: the rest follows the values above.
    for (std::size_t i = 0; i < kAdFormatNames.size(); ++i) {
        const AdFormatOverride& own = s.adFormats[i];
        OrderedJson format = OrderedJson::object();
        if (own.latencySeconds) format["latencySeconds"] = *own.latencySeconds;
        if (own.fillRate) format["fillRate"] = *own.fillRate;
        if (own.failureRate) format["failureRate"] = *own.failureRate;
        if (own.paidValue) format["paidValue"] = *own.paidValue;
        // A format without values of its own is left out altogether, so the default file has no
        // entry for any format.
        if (!format.empty()) root["ads"][kAdFormatNames[i]] = format;
    }
    root["remoteSettingsUrl"] = s.remoteSettingsUrl;
    // The doubled braces make an object with one member, {"hosts": [...]}; a list of name and
    // value pairs is read by the library as an object.
    root["clock"] = {{"hosts", s.clockHosts}};
    root["promotion"] = {{"installedApps", s.installedApps}};
    for (const auto& [group, members] : Groups()) {
        OrderedJson object = OrderedJson::object();
        for (const Text& member : members) object[member.name] = s.*member.field;
        root[group] = object;
    }
    return root.dump(2) + "\n";
}

std::string SettingsPath(const std::string& folder) {
    return (std::filesystem::path(folder) / "settings.json").string();
}

Settings LoadSettings(const std::string& folder) {
    std::string path = SettingsPath(folder), error;
    std::error_code ec;
    // symlink_status looks at the link and not at its target, so a link that points nowhere still
    // counts as present: it goes on to the reading below and is not taken for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        if (!WriteWholeFile(path, SettingsToJson(Settings{}), true, error))
            eng::Log::Warning("Cannot write " + path + " (" + error + "): the default settings are used");
        // The defaults are returned whether or not the file could be written; a data folder that
        // refuses it costs only the warning.
        return Settings{};
    }
    std::vector<std::string> notes;
    Settings settings;
    std::optional<std::string> text = ReadRegularFile(path, kMaxSettingsBytes, error);
    // `error` comes from whichever step failed: a text that could not be read is never parsed.
    if (!text || !ParseSettings(*text, settings, error, notes)) {
        eng::Log::Warning(path + " is not used (" + error + "): the defaults are");
        return Settings{};
    }
    // At most kMaxNotes warnings are written one by one: of 13 notes the first 10 are named and
    // the last line says "3 more unknown members are ignored".
    for (std::size_t i = 0; i < notes.size() && i < kMaxNotes; ++i)
        eng::Log::Warning(path + ": " + notes[i] + " is ignored");
    if (notes.size() > kMaxNotes)
        eng::Log::Warning(path + ": " + std::to_string(notes.size() - kMaxNotes) + " more unknown members are ignored");
    return settings;
}

}  // namespace desktop
