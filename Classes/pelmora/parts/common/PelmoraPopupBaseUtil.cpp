/*
 * Builds message popups from the common layout and fills them with an optional title, a message
 * and one row of buttons. Both public variants start from createPopup(), which loads the layout,
 * initialises the popup and arranges its removal after closing, and then add items from top to
 * bottom. The result is null if the layout gives no popup; otherwise it is still closed, and the
 * caller has to put it in the scene and call open().
 */
#include "Classes/pelmora/parts/common/PelmoraPopupBaseUtil.h"

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/constants/SharedConstants.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
// The parts framework's main text colour.
const engine::Color3B& kMainTextColour = palette::PartsBaseObj::_color3BMain;

// The handler is copied, so it outlives the caller's own. The popup is captured as a plain
// pointer: its button holds this action, and a retained popup would form a cycle that never frees.
// An empty handler makes a button that does nothing.
engine::CallFunc* actionFor(PelmoraPopupBase* popup, const PelmoraPopupBaseUtil::Handler& handler) {
    return engine::CallFunc::create([popup, handler] {
        if (handler) handler(popup);
    });
}
} // namespace

PelmoraPopupBase* PelmoraPopupBaseUtil::createPopup() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // Registers the loader only once, however many popups are made.
    if (!library->hasNodeLoader("PelmoraPopupBase"))
        library->registerNodeLoader("PelmoraPopupBase", PelmoraPopupBaseLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<PelmoraPopupBase*>(root);
    // A null root and a root of another type both end here.
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PelmoraPopupBaseUtil: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([popup] {
                           popup->removeAllChildren();
                           popup->removeFromParent();
                       }));
    return popup;
}

PelmoraPopupBase*
PelmoraPopupBaseUtil::createSingleButtonPopup(const std::string& title, const std::string& message,
                                              const std::string& buttonText, const Handler& onButton,
                                              const std::string& name, const engine::Color3B& titleColour) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return nullptr;
    popup->setName(name);
    // An empty title adds no item, so the message then has index 0 for setItemStringAt() instead
    // of 1.
    if (!title.empty()) popup->addTitleString(title, titleColour, kFont, 16);
    popup->addItemString(message, kMainTextColour, kFont, 12);
    popup->addItemButtonGroupSettingsDefault({buttonText, "", actionFor(popup, onButton)});
    return popup;
}

PelmoraPopupBase* PelmoraPopupBaseUtil::createDoubleButtonPopup(
    const std::string& title, const std::string& message, const std::string& firstText,
    const Handler& onFirst, const std::string& secondText, const Handler& onSecond, const std::string& name) {
    PelmoraPopupBase* popup = createPopup();
    if (!popup) return nullptr;
    popup->setName(name);
    if (!title.empty()) popup->addTitleString(title, kMainTextColour, kFont, 16);
    std::string text = message;
    // Turns a backslash followed by the letter n into a real line break. In the four characters a,
    // backslash, n, b the match is at 1, the text shrinks to three characters, and the search goes
    // on at 2, just behind the new break.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    popup->addItemString(text, kMainTextColour, kFont, 12);
    popup->addItemButtonGroupSettings({{firstText, "images/ui/btn_00007.png", actionFor(popup, onFirst)},
                                       {secondText, "images/ui/btn_00004.png", actionFor(popup, onSecond)}},
                                      shared::kDefaultPopupButtonSize);
    return popup;
}
