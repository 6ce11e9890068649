/*
 * Turns a path into a Sound once its recipe is known to exist, so a wrong name fails on loading
 * and not on playing.
 */
#include "engine/audio/Sound.h"

#include <fmt/core.h>

#include "engine/base/Content.h"
#include "engine/scene/Data.h"

namespace engine {

Sound Sound::Load(std::string_view path) {
    if (!Content::Exists(fmt::format("{}/{}.json", kContentFolder, path))) {
        throw ContentError(fmt::format("there is no sound \"{}\"", path));
    }
    Sound sound;
    sound.m_Path = path;
    return sound;
}

Sound Sound::FromData(const Data& data) {
    if (data.IsNull() || data.Text().empty()) return {};
    try {
        return Load(data.Text());
    } catch (const ContentError& error) {
        // Reported through the data that named the sound.
        data.Fail(error.what());
    }
}

}  // namespace engine
