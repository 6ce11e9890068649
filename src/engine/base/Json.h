#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

/// Only the few `.cpp` files that walk a document include <nlohmann/json.hpp>: it is slow to compile.
namespace engine {

using Json = nlohmann::ordered_json;

/// A document that is malformed, too large or too deeply nested.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonLimits {
    size_t bytes = 16 << 20;
    int depth = 64;
};

/// The only way in for text from outside the program: unbounded nesting would overflow the stack.
Json ParseJson(std::string_view text, JsonLimits limits = {});
Json ParseMessagePack(std::string_view bytes, JsonLimits limits = {});

}  // namespace engine
