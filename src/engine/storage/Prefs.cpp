/*
 * Forwards each static call to the PrefStore that Use returns and keeps no state of its own.
 * Setters change only the values in memory; they reach the disk when the store is committed or
 * flushed. A StorageError from writing a copy or setting one aside is caught here and becomes a
 * log line and a return value.
 */
#include "engine/storage/Prefs.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"

namespace engine {
namespace {

// std::get_if answers null both for a null pointer and for another kind of value, so an absent key
// and a wrong kind share one path: an int 3 read as a float gives the fallback, not 3.0. Fallback
// has its own type so that a string_view becomes a string only when it is needed.
template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
    const T* value = std::get_if<T>(Use<PrefStore>().Find(key));
    return value ? *value : T(fallback);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}
// Any kind of value counts, so a key can exist and GetInt still answer its fallback.
bool Prefs::HasKey(std::string_view key) { return Use<PrefStore>().Find(key); }

bool Prefs::IsFailingToSave() { return Use<PrefStore>().IsFailing(); }
bool Prefs::IsStoreReplaced() { return Use<PrefStore>().IsReplaced(); }
std::string Prefs::DamagedStoreFile() { return Use<PrefStore>().SetAsidePath(); }
int Prefs::SalvagedValueCount() { return Use<PrefStore>().SalvagedCount(); }
bool Prefs::IsSetAsideFileForeign() { return Use<PrefStore>().IsSetAsideForeign(); }
bool Prefs::AreLatestChangesLost() { return Use<PrefStore>().AreChangesLost(); }
void Prefs::ForgetDamagedStore() { Use<PrefStore>().ForgetSetAside(); }
int Prefs::TimesRewritten() { return Use<PrefStore>().RewriteCount(); }

void Prefs::SetInt(std::string_view key, int value) { Use<PrefStore>().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Use<PrefStore>().Set(key, value); }
// The string is made explicitly, since a string_view does not convert to PrefValue by itself.
void Prefs::SetString(std::string_view key, std::string_view value) { Use<PrefStore>().Set(key, std::string(value)); }
CheckedText Prefs::ReadCopy(std::string_view name) { return Use<PrefStore>().ReadCopy(name); }
bool Prefs::WriteCopy(std::string_view name, std::string_view text) {
    try {
        Use<PrefStore>().WriteCopy(name, text);
        return true;
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

std::optional<std::string> Prefs::SetAsideCopy(std::string_view name) {
    try {
        std::string setAside = Use<PrefStore>().SetAsideCopy(name);
        if (!setAside.empty()) Log::Warning("The damaged {} is kept as {}", name, setAside);
        return setAside;
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

void Prefs::DeleteCopy(std::string_view name) { Use<PrefStore>().DeleteCopy(name); }

void Prefs::DeleteKey(std::string_view key) { Use<PrefStore>().Delete(key); }

}  // namespace engine
