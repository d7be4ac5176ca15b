#pragma once
// The language texts by five-digit id. Only the lookup the request layer needs is
// here so far: with no language table loaded every id reads as an empty text.
#include <map>
#include <string>

class CCINIParserManager {
public:
    static CCINIParserManager* getInstance();
    // The text of the id; empty when the id or the table is missing.
    std::string getCNLang(const std::string& id) const;

private:
    std::map<std::string, std::string> _texts;
};
