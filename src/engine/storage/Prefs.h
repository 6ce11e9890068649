#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/CheckedFile.h"

namespace engine {

/// The player's key-value store. What one tick writes reaches the disk together at its end, or not at all.
/// A key that is absent, or holds another kind of value, reads as the fallback.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    /// A text kept whole in a file of its own beside the store, where no fault of the store can take it too.
    static CheckedText ReadCopy(std::string_view name);
    /// False, with the reason logged, when the disk refuses it.
    static bool WriteCopy(std::string_view name, std::string_view text);
    /// Moves a copy that is not whole out of the way of the next write, and answers where it lies now (empty for one
    /// in memory); none, with the reason logged, when the disk refuses it.
    static std::optional<std::string> SetAsideCopy(std::string_view name);
    static void DeleteCopy(std::string_view name);

    /// While the disk refuses the changes, which are kept and tried again.
    static bool IsFailingToSave();
    /// Another file has taken the store's place while the game ran: it is left alone, and nothing is saved any more.
    static bool IsStoreReplaced();
    /// Where the damaged store found at the start has been kept; empty if it was sound. What could still be read
    /// from it was kept.
    static std::string DamagedStoreFile();
    /// How many values could still be read from that damaged store.
    static int SalvagedValueCount();
    /// That file was not one that the game made: it was left as it was, and nothing was read from it.
    static bool IsSetAsideFileForeign();
    /// What could be read from that damaged store lacks the last changes that were saved.
    static bool AreLatestChangesLost();
    /// The player has been told of that damaged store; until then every start tells of it again.
    static void ForgetDamagedStore();
    /// How often the store has been written anew because something deleted it while the game ran.
    static int TimesRewritten();
};

}  // namespace engine
