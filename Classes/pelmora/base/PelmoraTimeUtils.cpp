/*
 * Cuts up, limits and converts date and time texts. componentsSeparatedByString is the splitter
 * under clampDate and convertHHMMSStoHHMM, while the two functions that produce times clean the
 * text first and then leave the reading to strptime. createTimeStringToTm also depends on the
 * language table for its markers.
 */
#include "Classes/pelmora/base/PelmoraTimeUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/zelklib/data/RecordSchema.h"

std::vector<std::string> PelmoraTimeUtils::componentsSeparatedByString(const std::string& text,
                                                                       const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) break;
        // Leaves out empty pieces, unlike CCINIParser::SplitString: "10::30" gives "10" and "30".
        if (at > start) pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

std::string PelmoraTimeUtils::clampDate(const std::string& text) {
    std::vector<std::string> pieces = componentsSeparatedByString(text, "-");
    // A text that is empty or made of dashes alone has no year to limit.
    if (pieces.empty()) return text;
    long year = std::strtol(pieces[0].c_str(), nullptr, 10);
    // "2040-05-01" becomes "2037-05-01". Whatever follows the day, such as a time, stays in the
    // last piece and is kept.
    year = std::min(year, 2037L);
    pieces[0] = std::to_string(year);
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += "-";
        out += pieces[i];
    }
    return out;
}

namespace {
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return; // an empty marker would match everywhere
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}
} // namespace

std::tm PelmoraTimeUtils::createTimeStringToTm(const std::string& text) {
    std::string t = text;
    // strptime's "%r" reads a 12-hour time with am or pm, so the localised markers are swapped for
    // these first. "03:15:00" with the afternoon marker gives tm_hour 15.
    replaceAll(t, CCINIParserManager::getInstance()->getCNLang("02669"), "am");
    replaceAll(t, CCINIParserManager::getInstance()->getCNLang("02670"), "pm");
    std::tm tm{};
    strptime(t.c_str(), "%r", &tm);
    return tm;
}

std::int64_t PelmoraTimeUtils::zonedTextToLocalTime(const std::string& text) {
    std::string plain = text;
    // "10:00:00.000+0900" becomes "10:00:00+0900"; with the fraction left in, "%z" would not find
    // the zone after the seconds.
    for (std::size_t at = plain.find(".000"); at != std::string::npos; at = plain.find(".000", at))
        plain.erase(at, 4);
    std::tm tm{};
    // A partial read keeps what it got; the zone (tm_gmtoff) is never applied.
    strptime(plain.c_str(), "%Y-%m-%d %T%z", &tm);
    tm.tm_isdst = 0;
    tm.tm_gmtoff = 0;
    // mktime carries fields that are out of range: an all-zero tm means day 0 of January 1900,
    // which is 31 December 1899.
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::string PelmoraTimeUtils::convertHHMMSStoHHMM(std::string text) {
    const std::vector<std::string> parts = componentsSeparatedByString(text, ":");
    // Empty pieces are not counted, so "10::30" has two and is returned unchanged.
    if (parts.size() < 3) return text;
    char out[32];
    // The hour loses its leading zero and the minute keeps two digits: "08:05:30" gives "8:05".
    std::snprintf(out, sizeof(out), "%d:%02d", gamedata::parseTextInt(parts[0].c_str()),
                  gamedata::parseTextInt(parts[1].c_str()));
    return out;
}
