/*
 * Holds one shared parser of the language file and answers text lookups through it. Both getCNLang
 * overloads go through TextINIManagerCN, which loads the file when no table is held.
 * readLanguageFile swaps the table, so a parser pointer obtained earlier must not be used after a
 * reload unless it was retained.
 */
#include "Classes/pelmora/base/CCINIParserManager.h"

#include <cstdarg>

#include "Classes/pelmora/base/CCINIParser.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr const char* kLanguageFile = "pelmora/data/appv6009/language_cn.ini";
CCINIParserManager* s_instance = nullptr;
} // namespace

CCINIParserManager* CCINIParserManager::getInstance() {
    if (!s_instance) s_instance = new CCINIParserManager();
    return s_instance;
}

void CCINIParserManager::destroyInstance() {
    if (!s_instance) return;
    // The destructor is private, so the object goes away through its reference count; clearing the
    // pointer lets getInstance build a new one.
    s_instance->release();
    s_instance = nullptr;
}

CCINIParserManager::~CCINIParserManager() {
    if (m_objINIFileParserCN) m_objINIFileParserCN->release();
}

void CCINIParserManager::readLanguageFile() {
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(kLanguageFile);
    // The old table goes first, so a failed read leaves null rather than outdated texts, and the
    // next lookup tries the file again.
    if (m_objINIFileParserCN) {
        m_objINIFileParserCN->release();
        m_objINIFileParserCN = nullptr;
    }
    CCINIParser* parser = CCINIParser::parseWithFile(fullPath.c_str(), "language");
    if (parser) {
        // parseWithFile returns an autoreleased object; without this reference the table would be
        // gone once the pool drains.
        parser->retain();
        m_objINIFileParserCN = parser;
    }
}

CCINIParser* CCINIParserManager::TextINIManagerCN() {
    if (!m_objINIFileParserCN) readLanguageFile();
    // No reference is added for the caller.
    return m_objINIFileParserCN;
}

std::string CCINIParserManager::getCNLang(std::string key) {
    CCINIParser* parser = TextINIManagerCN();
    if (!parser) {
        engine::log(engine::LogLevel::Error,
                    "CCINIParserManager::getCNLang m_objINIFileParserCN = NULL! strKey = %s", key.c_str());
        // The key stands in for the text, the same result as for a key the table lacks.
        return key;
    }
    return parser->getObjectByKey(std::move(key));
}

std::string CCINIParserManager::getCNLang(std::string key, const char* count, ...) {
    CCINIParser* parser = TextINIManagerCN();
    if (!parser) {
        engine::log(engine::LogLevel::Error,
                    "CCINIParserManager::getCNLang m_objINIFileParserCN = NULL! strKey = %s", key.c_str());
        return key;
    }
    // Started after the null check, so the early return leaves no open va_list behind.
    va_list arguments;
    va_start(arguments, count);
    std::string result = parser->getObjectByKey(std::move(key), count, arguments);
    va_end(arguments);
    return result;
}
