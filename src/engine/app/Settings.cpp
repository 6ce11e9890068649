/*
 * Reads the deployment's settings from a JSON object into the fields of Settings. Read hands each
 * top-level key to the reader for its kind: the account, a table of numbers or texts, or one of
 * the addresses. The readers pass a dotted key such as "account.id" down with the value, so that
 * an error can say exactly where it arose, and Read puts the file's name before it.
 */
#include "engine/app/Settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/File.h"
#include "engine/base/Json.h"

namespace engine {
namespace {

void Require(bool isRight, std::string_view key, std::string_view kind) {
    if (!isRight) throw JsonError(fmt::format("\"{}\" must be {}", key, kind));
}

void ReadValue(const std::string& key, const Json& json, std::string& text) {
    Require(json.is_string(), key, "a text");
    text = json.get<std::string>();
}

void ReadValue(const std::string& key, const Json& json, double& number) {
    Require(json.is_number(), key, "a number");
    number = json.get<double>();
}

template <class T>
void ReadValue(const std::string& key, const Json& json, std::map<std::string, T, std::less<>>& table) {
    // New names are added and known ones overwritten, while entries that the file leaves out stay.
    // The operator[] makes the entry before its value is checked.
    Require(json.is_object(), key, "an object");
    for (const auto& [name, value] : json.items()) ReadValue(key + "." + name, value, table[name]);
}

// The map is the list of allowed keys, each with the field it fills, so a misspelt key is an error
// and is not ignored.
void ReadTextInto(const std::map<std::string, std::string*>& texts, const std::string& key, const Json& json) {
    const auto found = texts.find(key);
    if (found == texts.end()) throw JsonError(fmt::format("\"{}\" is not a setting", key));
    ReadValue(key, json, *found->second);
}

void ReadValue(const std::string& key, const Json& json, Settings::Account& account) {
    Require(json.is_object(), key, "an object");
    const std::map<std::string, std::string*> texts{{"account.id", &account.id},
                                                    {"account.firstName", &account.firstName},
                                                    {"account.lastName", &account.lastName}};
    for (const auto& [name, value] : json.items()) ReadTextInto(texts, key + "." + name, value);
}

}  // namespace

void Settings::Read(const std::string& file) {
    const std::map<std::string, std::string*> addresses{{"gameServer", &gameServer},
                                                        {"timeServer", &timeServer},
                                                        {"countryServer", &countryServer},
                                                        {"pictureServer", &pictureServer}};
    // Values are stored as they are read: when a later key throws, the earlier ones have already
    // changed.
    try {
        const Json json = ParseJson(ReadFile(file));
        if (!json.is_object()) throw JsonError("the settings must be an object");
        for (const auto& [key, value] : json.items()) {
            if (key == "account") {
                ReadValue(key, value, account);
            } else if (key == "remoteConfig") {
                ReadValue(key, value, remoteConfig);
            } else if (key == "links") {
                ReadValue(key, value, links);
            } else {
                ReadTextInto(addresses, key, value);
            }
        }
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace engine
