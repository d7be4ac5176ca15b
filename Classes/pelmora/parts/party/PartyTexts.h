#pragma once
// Language texts of the welcome party screens; a text used as a format goes through
// PelmoraFormat, so a text with other conversions cannot read what was not passed.
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"

namespace partytext {

inline std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

template <class... A> std::string format(const char* id, const A&... args) {
    return PelmoraFormat::format(lang(id), args...);
}

} // namespace partytext
