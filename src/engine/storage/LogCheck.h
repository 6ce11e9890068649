#pragma once

#include <string>

namespace engine::store {

/// SQLite takes the log of changes up to its first frame that does not check out, and drops the rest in silence: the
/// right thing after a kill or a power cut, which tear the frame being written. In a log that is being reused, such a
/// frame can be a new header over the old page, and the frames after it old ones of the same log, commits among them.
/// Bad frames are damage only when a later commit of the same log still checks out from the checksum that the frame
/// before it stores, which shows that they changed after that commit was written, and a bad header before whole
/// frames is damage too: either would lose those commits unseen. Empty when there is none.
std::string FindLogDamage(const std::string& log);

}  // namespace engine::store
