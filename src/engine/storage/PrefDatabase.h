#pragma once

#include "engine/storage/PrefStore.h"

struct sqlite3;

namespace engine {

/// The SQLite file of a `PrefStore`, and the lock on its directory. Every failure is a `StorageError`.
class PrefDatabase {
public:
    explicit PrefDatabase(const std::string& directory);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    PrefValues Load();
    /// Stores the keys with their `values`, and deletes those that have none.
    void Store(const std::set<std::string, std::less<>>& keys, const PrefValues& values);
    /// Makes what was stored survive a power cut.
    void Sync();

private:
    PrefValues Connect();
    void SetAside();

    std::string m_Path;
    int m_Lock = -1;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace engine
