#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    /// Returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_Path;
};
