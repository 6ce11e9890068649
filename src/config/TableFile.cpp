/*
 * Reads JSON tables and texts into TableRow lists. The parser calls RowCollector as it goes, and
 * the collector tells by its depth where a value belongs: 0 is outside the table, 1 in the outer
 * array, 2 in a row. A callback that returns false stops the parse, and ReadTableFile turns that
 * into a ContentError. ForEachRow runs a loader on the finished rows, so nothing is loaded from a
 * file that breaks off halfway.
 */
#include "config/TableFile.h"

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/base/Log.h"

namespace game {
namespace {

/// Takes cells straight from the parser, so that a bare number keeps its spelling: 1.0 is not a whole number.
class RowCollector : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<TableRow> rows;
    std::string error = "it is not an array of rows";

    // Null becomes an empty text, which AddCell drops, so the column counts as missing.
    bool null() override { return Cell({}); }
    bool boolean(bool value) override { return Cell(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Cell(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Cell(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& spelling) override { return Cell(spelling); }
    bool string(string_t& value) override { return Cell(value); }
    bool binary(binary_t&) override { return false; }

    bool key(string_t& column) override {
        m_Column = column;
        return true;
    }

    bool start_array(size_t) override { return m_Depth != kInTable && Enter(); }
    bool start_object(size_t) override {
        // The index is the number of rows before this one, so the first row is 0.
        if (m_Depth == kInTable) rows.emplace_back(static_cast<int>(rows.size()));
        return m_Depth >= kInTable && Enter();
    }
    bool end_array() override { return Leave(); }
    bool end_object() override { return Leave(); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& reason) override {
        error = reason.what();
        return false;
    }

private:
    static constexpr int kInTable = 1;
    static constexpr int kInRow = 2;

    bool Cell(std::string text) {
        // Deeper values are accepted but not stored. A bare value outside a row returns false,
        // which leaves `error` at its initial text.
        if (m_Depth == kInRow) rows.back().AddCell(std::move(m_Column), std::move(text));
        return m_Depth >= kInRow;
    }

    /// A nested value is no number, so it fails its row alone, and only if that column is read as one.
    bool Enter() {
        Cell("[...]");
        ++m_Depth;
        return true;
    }

    bool Leave() { return --m_Depth >= 0; }

    int m_Depth = 0;
    std::string m_Column;
};

}  // namespace

std::string TablePath(std::string_view sheet) { return fmt::format("tables/{}.json", sheet); }

std::string TextsPath(std::string_view language) { return fmt::format("texts/{}.json", language); }

std::vector<TableRow> ReadTableFile(const std::string& path) {
    const auto text = engine::Content::Read(path);
    if (!text) throw engine::ContentError(fmt::format("{}: the file is missing", path));
    RowCollector collector;
    if (!nlohmann::json::sax_parse(*text, &collector)) {
        throw engine::ContentError(fmt::format("{}: {}", path, collector.error));
    }
    // A member is not moved on return by itself; without std::move all rows would be copied.
    return std::move(collector.rows);
}

void ForEachRow(std::string_view sheet, const std::function<void(const TableRow&)>& load) {
    for (const TableRow& row : ReadTableFile(TablePath(sheet))) {
        // Only std::invalid_argument stays with its row; another exception ends the loop and
        // reaches the caller. What `load` stored before it threw remains.
        try {
            load(row);
        } catch (const std::invalid_argument& error) {
            engine::Log::Info("Erro  {}, row {}: {}", sheet, row.Index(), error.what());
        }
    }
}

}  // namespace game
