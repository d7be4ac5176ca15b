/*
 * Holds the two caption helpers that do not depend on the screen's type: one reports a wrongly
 * bound member, the other asks for the previous scene.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"

#include <string>

#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"

namespace hideoutcaption {

void reportWrongMember(const char* typeName, int line) {
    // A null type name becomes an empty string, since appending a null pointer to std::string is
    // undefined.
    const std::string source =
        std::string("Classes/pelmora/Scene/hideout/scene/") + (typeName ? typeName : "");
    layoutmembers::reportAssertion(source.c_str(), line);
}

void changeToPreviousScene() {
    ApplicationManager::getInstance()->changePreviousScene();
}

} // namespace hideoutcaption
