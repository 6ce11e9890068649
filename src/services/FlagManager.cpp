/*
 * Builds a table of countries from the system's ISO list, then settles the player's own country
 * from the saved code or by asking a server. `SetMyCountry` ends the search and marks the manager
 * ready. Flags and names are looked up in the same table by lower-case code.
 */
#include "services/FlagManager.h"

#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/app/Settings.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

using engine::Prefs;

constexpr char kCountryList[] = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr char kFlagFolder[] = "/usr/share/iso-flags-png-320x240";
constexpr char kCountryKey[] = "countryCode";
constexpr char kUnknown[] = "unknown";
constexpr float kTimeout = 10;  ///< Seconds.

// A country of "DE" gives "de", while "DEU", a number or a missing field gives "unknown".
std::string CountryCodeOf(const engine::Json& countryInfo) {
    if (!countryInfo.contains("country") || !countryInfo["country"].is_string()) return kUnknown;
    const std::string code = engine::ToLower(countryInfo["country"].get<std::string>());
    const bool isCode = code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
    return isCode ? code : kUnknown;
}

}  // namespace

void FlagManager::WhenStarted() { LoadData(engine::Use<engine::Settings>().countryServer); }

void FlagManager::LoadData(std::string address) {
    if (!address.empty()) url = std::move(address);
    // The table must exist first, because a saved code is resolved to its name immediately in
    // `DetectCountry`.
    BuildRegistry();
    DetectCountry();
}

void FlagManager::BuildRegistry() {
    try {
        const engine::Json list = engine::ParseJson(engine::ReadFile(kCountryList));
        for (const engine::Json& country : list.at("3166-1")) {
            const std::string code = engine::ToLower(country.at("alpha_2").get<std::string>());
            // An existing entry is left alone, so loading again keeps the flags already read.
            cachedData.try_emplace(code, DataFlag{code, country.at("name").get<std::string>()});
        }
    } catch (const std::exception& error) {
        Log::Warning("The leaderboards will show no flags: {}", error.what());
    }
}

void FlagManager::DetectCountry() {
    std::string saved = Prefs::GetString(kCountryKey, kUnknown);
    // With no way out, asking would only time out: the code stays unknown for this run, and nothing is saved.
    if (saved != kUnknown || url.empty() || !engine::Platform::IsNetworkUp()) return SetMyCountry(std::move(saved));
    engine::Http::Send(*this, {.url = url, .timeout = kTimeout}, [this](const engine::HttpReply& reply) {
        // Nothing is saved after a network error, so the next run asks again. A saved "unknown"
        // has the same effect, since `DetectCountry` treats it as no answer.
        if (reply.IsNetworkError()) return SetMyCountry(kUnknown);
        OnCountryReply(reply.body);
    });
}

void FlagManager::OnCountryReply(std::string_view text) {
    try {
        const std::string code = text.empty() ? kUnknown : CountryCodeOf(engine::ParseJson(text));
        Prefs::SetString(kCountryKey, code);
        SetMyCountry(code);
    } catch (const engine::JsonError& error) {
        Log::Warning("The country server's reply cannot be read: {}", error.what());
    }
}

void FlagManager::SetMyCountry(std::string code) {
    // The name is looked up before the code is moved away on the next line.
    myInfo.countryName = GetCountryNane(code);
    myInfo.countryCode = std::move(code);
    isReady = true;
}

engine::Sprite FlagManager::GetCountryFlag(std::string_view countryCode) {
    const auto found = cachedData.find(countryCode);
    if (found == cachedData.end()) return {};
    engine::Sprite& flag = found->second.flag;
    // The sprite is stored in the table entry, so later requests reuse it. "de" reads de.png from
    // the flag folder; while the stored sprite is empty, each request tries the file again.
    if (!flag) flag = engine::Sprite::FromFile(fmt::format("{}/{}.png", kFlagFolder, found->first));
    return flag;
}

std::string FlagManager::GetCountryNane(std::string_view countryCode) const {
    const auto found = cachedData.find(countryCode);
    return found == cachedData.end() ? kUnknown : found->second.countryName;
}

}  // namespace game
