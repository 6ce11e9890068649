#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The plain files beside the preference store, for data that the player can afford to lose. A service; until it is
/// opened it keeps them in memory. A write that fails throws `std::runtime_error`.
class DataFolder {
public:
    /// The directory must exist.
    void Open(std::string directory) { m_Directory = std::move(directory); }

    /// Empty for a file that is missing or cannot be read.
    std::string Read(const std::string& name) const;
    size_t Size(const std::string& name) const;
    /// A reader finds the old contents or the new, never a part.
    void Write(const std::string& name, std::string_view bytes);
    void Append(const std::string& name, std::string_view bytes);

private:
    std::string PathOf(const std::string& name) const { return m_Directory + '/' + name; }

    std::string m_Directory;
    std::map<std::string, std::string> m_InMemory;
};

}  // namespace engine
