#include "engine/base/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// MessagePack needs one byte for a value that takes far more to build, and each key is compared with all before it:
// a document well within the byte limit could cost gigabytes, or minutes.
constexpr size_t kMostPackedValues = 50'000;
constexpr size_t kMostPackedKeys = 256;    ///< Of one map.
constexpr size_t kUnannounced = SIZE_MAX;  ///< The size of every container in a text.

/// Builds the document as nlohmann would, but stops before it gets too deep or too wide.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    BoundedBuilder(Json& result, int maxDepth) : json_sax_dom_parser(result), m_MaxDepth(maxDepth) {}

    bool start_object(size_t size) { return Enter(size, kMostPackedKeys) && json_sax_dom_parser::start_object(size); }
    bool start_array(size_t size) { return Enter(size, kMostPackedValues) && json_sax_dom_parser::start_array(size); }
    bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

private:
    bool Enter(size_t size, size_t largest) {
        if (++m_Depth > m_MaxDepth) throw JsonError(fmt::format("nested deeper than {} levels", m_MaxDepth));
        if (size == kUnannounced) return true;
        m_Values += size;
        if (size > largest || m_Values > kMostPackedValues) throw JsonError("too many values");
        return true;
    }
    bool Leave() { return --m_Depth >= 0; }

    int m_MaxDepth;
    int m_Depth = 0;
    size_t m_Values = 0;
};

Json Parse(std::string_view input, JsonLimits limits, Json::input_format_t format) {
    if (input.size() > limits.bytes) throw JsonError(fmt::format("larger than {} bytes", limits.bytes));
    Json result;
    BoundedBuilder builder(result, limits.depth);
    try {
        Json::sax_parse(input.begin(), input.end(), &builder, format);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    return result;
}

}  // namespace

Json ParseJson(std::string_view text, JsonLimits limits) { return Parse(text, limits, Json::input_format_t::json); }

Json ParseMessagePack(std::string_view bytes, JsonLimits limits) {
    return Parse(bytes, limits, Json::input_format_t::msgpack);
}

}  // namespace engine
