// Reads each input as a table file, and its rows' cells in every way that the tables' loaders read them. A broken
// table or cell must be reported as such, never crash.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "config/TableFile.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kColumns[] = {"ID", "Value", "Lv1", "Lv2", "List"};

template <class Read>
void Try(const Read& read) {
    try {
        read();
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Content::Put("tables/Fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    try {
        for (const game::TableRow& row : game::ReadTableFile(game::TablePath("Fuzz"))) {
            for (const char* column : kColumns) {
                Try([&] { row.Whole(column, 0); });
                Try([&] { row.Whole(column); });
                Try([&] { row.Decimal(column, 0); });
                Try([&] { row.Truncated(column, 0); });
                Try([&] { row.Big(column, game::BigNumber(0)); });
                Try([&] { row.Text(column); });
                Try([&] { row.List(column, ','); });
                Try([&] { row.WholeList(column, ','); });
                Try([&] { row.LenientWholeList(column, ';'); });
            }
            Try([&] { row.Levels(3); });
        }
    } catch (const engine::ContentError&) {
    }
    return 0;
}
