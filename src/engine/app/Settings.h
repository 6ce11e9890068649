#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

/// The values that differ from one deployment to the next. A service: `Use<Settings>().gameServer`.
/// In a test's world all are empty until the test sets them.
struct Settings {
    /// Who the local sign-in signs in.
    struct Account {
        std::string id;
        std::string firstName;
        std::string lastName;
    };

    /// Addresses. A request to an empty one fails like one to an unreachable host.
    std::string gameServer;
    std::string timeServer;
    std::string countryServer;
    std::string pictureServer;

    Account account;
    std::map<std::string, double, std::less<>> remoteConfig;
    /// Pages that buttons open, by name: "community", "fanpage" and "store".
    std::map<std::string, std::string, std::less<>> links;

    /// Overrides, key by key, what the JSON file names. Throws an error that names the file and the key.
    void Read(const std::string& file);
};

}  // namespace engine
