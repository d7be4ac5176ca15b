/*
 * Builds a start-up popup in two steps: readLayout makes the node tree, then finishPopup
 * initialises the popup, whose layout members are bound by then, and sets its opening and closing
 * actions.
 */
#include "Classes/pelmora/parts/startup/StartupPopupSupport.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace startuppopup {

engine::Node* readLayout(const char* layout) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(layout);
    reader->release();
    // The null is passed on, so createFromLayout ends in null too.
    if (!root) engine::log(engine::LogLevel::Error, "startup popup: %s yields no node", layout);
    return root;
}

void finishPopup(PelmoraPopupBase* popup, bool openCallback) {
    popup->initPopup();
    engine::CallFunc* opened = openCallback ? engine::CallFunc::create([] {}) : nullptr;
    popup->setCallback(opened,
                       engine::CallFunc::create([popup] { popup->removeFromParentAndCleanup(true); }));
}

} // namespace startuppopup
