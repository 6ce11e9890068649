// Decodes each input as a reply of the game server: the first byte picks which kind, the rest is its MessagePack. A
// reply that is not the record must be refused as such, never crash.
#include <cstdint>
#include <string_view>

#include "engine/base/Json.h"
#include "services/ServerWire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0: game::DecodeReply<game::PelmarClient::Response>(bytes); break;
            case 1: game::DecodeReply<game::PelmarClient::SingleResponse<game::UserDataObject>>(bytes); break;
            default: game::DecodeReply<game::PelmarClient::MultiResponse<game::RankingProfile>>(bytes); break;
        }
    } catch (const engine::JsonError&) {
    }
    return 0;
}
