#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

/// Plain lines on standard error. Tests and playtests fail on an error that they did not expect.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Lines below this level are not printed. Captures get them all the same.
    static void SetPrintLevel(LogLevel level);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Collects what is logged while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(LogLevel from = LogLevel::Info);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    /// How many lines contain the text.
    int Count(std::string_view text) const;
    /// Returns the errors so far and forgets them.
    std::vector<std::string> TakeErrors();

private:
    friend class Log;

    LogLevel m_From;
    std::vector<Line> m_Lines;
};

}  // namespace engine
