/*
 * Keeps a row's cells as text and converts one when a loader asks for it. The number readers share
 * Read, which takes the parser and the words for its error. A fallback stands in for a missing
 * cell only: a cell that is there but does not parse throws std::invalid_argument, which
 * ForEachRow logs before it goes on to the next row.
 */
#include "config/TableRow.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace game {
namespace {

constexpr std::string_view kWhole = "a whole number";

std::optional<int> ParseTruncated(std::string_view text) {
    constexpr float kIntBound = 0x1p31f;
    const auto number = engine::ParseFloat(text);
    // The bound is 2^31, the first value past int, and is checked before the cast, which would be
    // undefined beyond it. NaN fails the comparison too. 2.9 becomes 2 and -2.9 becomes -2.
    return number && std::abs(*number) < kIntBound ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<BigNumber> ParseBig(std::string_view text) {
    // Read expects an empty optional on failure, and then throws an error that names the column
    // and the cell.
    try {
        return BigNumber::ParseFromCharacterFormat(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

void TableRow::AddCell(std::string column, std::string text) {
    // An empty cell is not stored, so the readers cannot tell it from a missing column.
    if (!text.empty()) m_Cells.emplace_back(std::move(column), std::move(text));
}

const std::string* TableRow::Find(std::string_view column) const {
    for (const auto& [name, text] : m_Cells) {
        if (name == column) return &text;
    }
    return nullptr;
}

const std::string& TableRow::Required(std::string_view column) const {
    const std::string* text = Find(column);
    if (!text) throw std::invalid_argument(fmt::format("\"{}\" is missing", column));
    return *text;
}

void TableRow::Reject(std::string_view column, std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" holds \"{}\", which is not {}", column, text, expected));
}

template <class Value, class Parse>
Value TableRow::Read(std::string_view column, std::optional<Value> fallback, std::string_view expected,
                     Parse parse) const {
    // Without a fallback Required throws, so `text` is null only where there is a fallback to
    // return.
    const std::string* text = fallback ? Find(column) : &Required(column);
    if (!text) return *fallback;
    const std::optional<Value> value = parse(*text);
    if (!value) Reject(column, *text, expected);
    return *value;
}

int TableRow::Whole(std::string_view column, std::optional<int> fallback) const {
    return Read(column, fallback, kWhole, engine::ParseInt);
}

float TableRow::Decimal(std::string_view column, std::optional<float> fallback) const {
    return Read(column, fallback, "a number", engine::ParseFloat);
}

int TableRow::Truncated(std::string_view column, int fallback) const {
    return Read<int>(column, fallback, "a number that fits 32 bits", ParseTruncated);
}

BigNumber TableRow::Big(std::string_view column, std::optional<BigNumber> fallback) const {
    return Read(column, fallback, "an amount", ParseBig);
}

std::string TableRow::Text(std::string_view column) const {
    const std::string* text = Find(column);
    return text ? *text : std::string();
}

std::vector<std::string> TableRow::List(std::string_view column, char separator) const {
    return engine::Split(Required(column), separator);
}

// One bad item rejects the whole list: 1, x, 3 throws here, while LenientWholeList logs x and
// returns 1 and 3, so later items move up.
std::vector<int> TableRow::WholeList(std::string_view column, char separator) const {
    std::vector<int> numbers;
    for (const std::string& item : List(column, separator)) {
        const auto number = engine::ParseInt(item);
        if (!number) Reject(column, item, kWhole);
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> TableRow::LenientWholeList(std::string_view column, char separator) const {
    std::vector<int> numbers;
    for (const std::string& item : List(column, separator)) {
        if (const auto number = WholeItem(item)) numbers.push_back(*number);
    }
    return numbers;
}

std::optional<int> TableRow::WholeItem(std::string_view item) const {
    const auto number = engine::ParseInt(item);
    if (!number) ReportBadItem(fmt::format("\"{}\" is not {}", item, kWhole));
    return number;
}

void TableRow::ReportBadItem(std::string_view reason) const { engine::Log::Info("Errr {} e {}", m_Index, reason); }

// The value for level n ends up at index n - 1: Levels(3) reads Lv1, Lv2 and Lv3 into indexes 0 to
// 2.
std::vector<float> TableRow::Levels(int count) const {
    std::vector<float> values;
    values.reserve(count);
    for (int level = 1; level <= count; ++level) values.push_back(Decimal("Lv" + std::to_string(level)));
    return values;
}

}  // namespace game
