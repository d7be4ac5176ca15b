#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonusSimple.h"

#include <climits>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
}

BeginnerLogInBonusSimple::~BeginnerLogInBonusSimple() = default;

void BeginnerLogInBonusSimple::onEnter() {
    LogInBonusBaseNode::onEnter();
    createPopup();
}

void BeginnerLogInBonusSimple::setCallback(engine::CallFunc* action) {
    _callback = action;
}

std::string BeginnerLogInBonusSimple::buildMessage() const {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    std::string message = texts->getCNLang("02133") +
                          std::to_string(_logInBonusInfo.beginner.totalLoginCount) +
                          texts->getCNLang("02134");
    for (const BonusItemData& item : _logInBonusInfo.beginner.itemList)
        message += item.getItemNameAndCount() + "\n";
    return message + texts->getCNLang("02135");
}

void BeginnerLogInBonusSimple::createPopup() {
    engine::Node* parent = getParent();
    // Entered again while its popup is up, a second popup would stack on the first and the
    // screen's action would run once per popup; with no parent the popup would be added to null.
    if (_popup || !parent) return;
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    auto* popup = dynamic_cast<PelmoraPopupBase*>(reader->readNodeGraphFromFile(kPopupLayout));
    reader->release();
    if (!popup) {
        engine::log(engine::LogLevel::Error, "BeginnerLogInBonusSimple: no popup from %s", kPopupLayout);
        return;
    }
    _popup = popup;
    popup->initPopup();
    // The popup stays on the screen when the part goes first: its actions reach the part only
    // while the part lives.
    std::weak_ptr<int> alive = _alive;
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, alive, popup] {
                           // We may hold the last reference: it lives to the frame's end.
                           popup->retain();
                           popup->autorelease();
                           popup->removeAllChildren();
                           popup->removeFromParentAndCleanup(true);
                           if (!alive.expired() && _popup.get() == popup) _popup = nullptr;
                       }));
    popup->addItemString(buildMessage(), _color3BMain, kFont, 12);
    PopupCustomBtnSetting button;
    button.label = CCINIParserManager::getInstance()->getCNLang("02136");
    button.action = engine::CallFunc::create([this, alive] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        if (!alive.expired() && _callback) _callback->execute();
    });
    popup->addItemButtonGroupSettingsDefault(button);
    popup->setName(kPopupName);
    parent->addChild(popup, INT_MAX);
    popup->open();
}
