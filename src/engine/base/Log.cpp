/*
 * Formats a message once, then sends the text two ways: to standard error if it reaches the print
 * level, and to each registered `LogCapture` whose own level it reaches. Captures enter a shared
 * list by address when constructed and leave it when destroyed, so they must not move in between.
 * The two filters are independent.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {
namespace {

LogLevel g_PrintLevel = LogLevel::Info;
std::vector<LogCapture*> g_Captures;

spdlog::logger& Printer() {
    static spdlog::logger printer = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T.%e %^%l%$ %v");
        return logger;
    }();
    return printer;
}

}  // namespace

void Log::SetPrintLevel(LogLevel level) { g_PrintLevel = level; }

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Indexed by `LogLevel`, so the order must follow the enum: `Warning` is 1 and picks `warn`.
    // `Off` has no entry.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::string text = fmt::vformat(format, args);
    if (level >= g_PrintLevel) Printer().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text));
    for (LogCapture* capture : g_Captures) {
        if (level >= capture->m_From) capture->m_Lines.push_back({level, text});
    }
}

LogCapture::LogCapture(LogLevel from) : m_From(from) { g_Captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(g_Captures, this); }

int LogCapture::Count(std::string_view text) const {
    return std::ranges::count_if(m_Lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<std::string> LogCapture::TakeErrors() {
    std::vector<std::string> errors;
    for (const Line& line : m_Lines) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    // Lower levels stay behind, so `Count` still finds them.
    std::erase_if(m_Lines, [](const Line& line) { return line.level == LogLevel::Error; });
    return errors;
}

}  // namespace engine
