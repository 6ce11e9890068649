#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BigNumber.h"

namespace game {

/// One row of a configuration table. Every cell is text, and an empty one counts as absent. A column that is read
/// without a fallback is required; a required cell that is absent, or any that does not parse, throws.
class TableRow {
public:
    explicit TableRow(int index) : m_Index(index) {}

    void AddCell(std::string column, std::string text);

    /// Its place in the table, from 0.
    int Index() const { return m_Index; }

    int Whole(std::string_view column, std::optional<int> fallback = {}) const;
    float Decimal(std::string_view column, std::optional<float> fallback = {}) const;
    /// A decimal, cut to a whole number.
    int Truncated(std::string_view column, int fallback) const;
    BigNumber Big(std::string_view column, std::optional<BigNumber> fallback = {}) const;
    /// Empty when absent.
    std::string Text(std::string_view column) const;

    template <class Enum>
    Enum Numbered(std::string_view column, std::optional<int> fallback = {}) const {
        return static_cast<Enum>(Whole(column, fallback));
    }

    /// For columns whose value is not used, but must be sound when it is there.
    void ValidateWhole(std::string_view column) const { Whole(column, 0); }
    void ValidateDecimal(std::string_view column) const { Decimal(column, 0); }

    std::vector<std::string> List(std::string_view column, char separator) const;
    std::vector<int> WholeList(std::string_view column, char separator) const;
    /// Logs and skips an item that is not a whole number, where `WholeList` fails the row.
    std::vector<int> LenientWholeList(std::string_view column, char separator) const;
    /// The decimals of the columns "Lv1" to "Lv" + `count`.
    std::vector<float> Levels(int count) const;

    const std::string& Required(std::string_view column) const;
    /// One item of a list column; logs it and answers nothing when it is not a whole number.
    std::optional<int> WholeItem(std::string_view item) const;
    void ReportBadItem(std::string_view reason) const;
    [[noreturn]] static void Reject(std::string_view column, std::string_view text, std::string_view expected);

private:
    const std::string* Find(std::string_view column) const;
    template <class Value, class Parse>
    Value Read(std::string_view column, std::optional<Value> fallback, std::string_view expected, Parse parse) const;

    int m_Index;
    std::vector<std::pair<std::string, std::string>> m_Cells;
};

}  // namespace game
