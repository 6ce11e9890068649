#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableRow.h"

namespace game {

/// Where a table and a language's texts lie under content/.
std::string TablePath(std::string_view sheet);
std::string TextsPath(std::string_view language);

/// The rows of a file that holds a JSON array of flat objects. Throws `ContentError` when it is missing or is not that.
std::vector<TableRow> ReadTableFile(const std::string& path);

/// Hands over a table's rows in order. A row for which `load` throws is logged and skipped.
void ForEachRow(std::string_view sheet, const std::function<void(const TableRow&)>& load);

}  // namespace game
