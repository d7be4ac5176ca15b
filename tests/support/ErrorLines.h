#pragma once
// The error lines logged while an ErrorLines lives, the lines holding a needle while a LogLines
// lives, and the test of a layout member's assertion line
// ("<source> function:onAssignCCBMemberVariable line:<n>").
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

// What every layout member assertion line holds, whatever its source.
inline constexpr char kMemberAssertion[] = " function:onAssignCCBMemberVariable line:";

class ErrorLines {
public:
    ErrorLines() {
        sink = engine::addLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) lines.push_back(line);
        });
    }
    ~ErrorLines() { engine::removeLogSink(sink); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    // The member assertion of that source.
    static bool isMemberReport(const std::string& line, const std::string& source) {
        return line.find(source + kMemberAssertion) != std::string::npos;
    }

    std::vector<std::string> lines;

private:
    int sink = 0;
};

// The log lines that contain `needle` (of that level only, when one is given), from construction
// until the object goes.
class LogLines {
public:
    explicit LogLines(std::string needle, std::optional<engine::LogLevel> only = std::nullopt)
        : m_sink(engine::addLogSink(
              [this, needle = std::move(needle), only](engine::LogLevel level, const std::string& line) {
                  if ((!only || level == *only) && line.find(needle) != std::string::npos)
                      m_lines.push_back(line);
              })) {}
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    ~LogLines() { engine::removeLogSink(m_sink); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    int m_sink;
};
