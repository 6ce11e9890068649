#pragma once

#include <optional>
#include <string>

namespace game {

class SavedFields;

/// Which text describes a quest or an achievement.
struct DescriptionInfo {
    DescriptionInfo() = default;
    DescriptionInfo(int ownerID, int textID) : id(ownerID), desFormatTextID(textID) {}

    void Init(int ownerID, int textID) { *this = {ownerID, textID}; }
    std::string GetDesFormat() const;
    void DescribeSaved(SavedFields& fields);

    int id = 0;
    std::optional<std::string> desFormat;  ///< Never set, but a key of the save.
    int desFormatTextID = 0;
};

}  // namespace game
