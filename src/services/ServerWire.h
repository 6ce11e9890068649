#pragma once

#include <string>
#include <string_view>

#include "services/ServerRecords.h"

namespace game {

/// A request's MessagePack bytes.
template <class Request>
std::string EncodeRequest(Request request);

/// Members that are absent or nil keep their defaults. Throws `engine::JsonError` for anything else that is not the
/// record.
template <class Reply>
Reply DecodeReply(std::string_view bytes);

}  // namespace game
