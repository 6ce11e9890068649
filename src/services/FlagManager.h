#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/render/Sprite.h"

namespace game {

struct DataFlag {
    std::string countryCode = "unknown";
    std::string countryName = "unknown";
    engine::Sprite flag;  ///< Loaded when it is first asked for.
};

/// Knows the countries' flags and names by their lower-case codes, and finds out the player's own country, once.
class FlagManager : public Singleton<FlagManager> {
public:
    /// An empty address keeps the one from before.
    void LoadData(std::string address);
    bool GetIsReady() const { return isReady; }

    /// Two letters, or "unknown".
    const std::string& GetMyCountryCode() const { return myInfo.countryCode; }
    const std::string& GetMyContryName() const { return myInfo.countryName; }
    engine::Sprite GetMyContryFlag() { return GetCountryFlag(myInfo.countryCode); }

    engine::Sprite GetCountryFlag(std::string_view countryCode);
    std::string GetCountryNane(std::string_view countryCode) const;

private:
    void WhenStarted() override;
    void BuildRegistry();
    void DetectCountry();
    void OnCountryReply(std::string_view text);
    void SetMyCountry(std::string code);

    std::string url;
    std::map<std::string, DataFlag, std::less<>> cachedData;
    DataFlag myInfo;
    bool isReady = false;
};

}  // namespace game
