#pragma once
// The language text table of the running app: read at the first lookup and again
// whenever the resources change; texts are looked up by five-digit keys.
#include <string>

#include "engine/base/Ref.h"

class CCINIParser;

class CCINIParserManager : public engine::Ref {
public:
    static CCINIParserManager* getInstance();
    static void destroyInstance();

    // Drops the current table and reads the language file again (may leave none).
    void readLanguageFile();
    // The current table, read first when there is none; null when unreadable.
    CCINIParser* TextINIManagerCN();

    // The text for the key, or the key itself.
    std::string getCNLang(std::string key);
    // The same with "{0}", "{1}", ... filled: count is the number of following C
    // texts written in decimal ("1", "2", ...).
    std::string getCNLang(std::string key, const char* count, ...);

private:
    CCINIParserManager() = default;
    ~CCINIParserManager() override;

    CCINIParser* m_objINIFileParserCN = nullptr;
};
