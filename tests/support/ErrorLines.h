#pragma once
// The error lines logged while an ErrorLines lives, and the test of a layout member's
// assertion line ("<source> function:onAssignCCBMemberVariable line:<n>").
#include <string>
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
