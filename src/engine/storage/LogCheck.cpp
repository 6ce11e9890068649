#include "engine/storage/LogCheck.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstring>

#include "engine/base/StartMessages.h"

namespace engine::store {
namespace {

uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t index = 0; index < 4; ++index) value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
    return value;
}

/// The running checksum of the log of changes, over whole 8-byte steps.
struct LogChecksum {
    bool isBigEndian = false;
    uint32_t first = 0;
    uint32_t second = 0;

    void Add(const std::string& bytes, size_t from, size_t size) {
        for (size_t at = from; at < from + size; at += 8) {
            uint32_t x0 = 0;
            uint32_t x1 = 0;
            std::memcpy(&x0, bytes.data() + at, 4);
            std::memcpy(&x1, bytes.data() + at + 4, 4);
            if (isBigEndian) {
                x0 = BigEndian(bytes, at);
                x1 = BigEndian(bytes, at + 4);
            }
            first += x0 + second;
            second += x1 + first;
        }
    }
    bool Matches(const std::string& bytes, size_t at) const {
        return BigEndian(bytes, at) == first && BigEndian(bytes, at + 4) == second;
    }
};

}  // namespace

std::string FindLogDamage(const std::string& log) {
    constexpr size_t kHeader = 32;
    constexpr size_t kFrameHeader = 24;
    if (log.size() < kHeader) return {};
    const uint32_t magic = BigEndian(log, 0);
    const uint32_t pageSize = BigEndian(log, 8);
    LogChecksum checksum{magic == 0x377f0683};
    const bool isPageSize = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    const bool isHeader = (magic & ~1u) == 0x377f0682 && BigEndian(log, 4) == 3007000 && isPageSize;
    if (isHeader) checksum.Add(log, 0, 24);
    if (!isHeader || !checksum.Matches(log, 24)) {
        // The smallest page leaves room for a frame, so that nothing is claimed of a header alone.
        return log.size() >= kHeader + kFrameHeader + 512 ? std::string(start::kLogHeaderBad) : std::string();
    }
    const size_t frameSize = kFrameHeader + pageSize;
    const uint32_t salts[] = {BigEndian(log, 16), BigEndian(log, 20)};
    const auto isOurs = [&](size_t frame) {
        return BigEndian(log, frame + 8) == salts[0] && BigEndian(log, frame + 12) == salts[1];
    };
    size_t frame = kHeader;
    for (; frame + frameSize <= log.size(); frame += frameSize) {
        checksum.Add(log, frame, 8);
        checksum.Add(log, frame + kFrameHeader, pageSize);
        if (!isOurs(frame) || !checksum.Matches(log, frame + 16)) break;
    }
    const size_t bad = frame;
    if (bad + frameSize > log.size()) return {};
    // Each frame stores the checksum so far, so that a later one checks out from its forerunner's whatever lies
    // between: any number of bad frames before a good commit.
    for (frame += frameSize; frame + frameSize <= log.size(); frame += frameSize) {
        LogChecksum later{checksum.isBigEndian, BigEndian(log, frame - frameSize + 16),
                          BigEndian(log, frame - frameSize + 20)};
        later.Add(log, frame, 8);
        later.Add(log, frame + kFrameHeader, pageSize);
        if (isOurs(frame) && later.Matches(log, frame + 16) && BigEndian(log, frame + 4) != 0) {
            return fmt::format(start::kLogFrameBad, (bad - kHeader) / frameSize + 1);
        }
    }
    return {};
}

}  // namespace engine::store
