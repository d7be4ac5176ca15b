#pragma once
// The screens' short spelling of a language text.
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"

namespace cnlang {
// The running app's text for the key, or the key itself.
inline std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}
} // namespace cnlang
