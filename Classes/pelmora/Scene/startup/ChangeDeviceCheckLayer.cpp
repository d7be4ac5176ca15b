/*
 * Two requests drive the screen, and their replies pick the next popup: the login reply opens the
 * entry popup, the migration reply the success popup, the same-device notice or an error popup.
 * Confirming the entry closes it, checks the account text and sends the migration; the error and
 * the same-device notice lead back to a fresh entry without a new login. The entry and the notice
 * sit in the base's currentPopup slot, while the error and success popups are children found by
 * name, and the back key handles both kinds.
 */
#include "Classes/pelmora/Scene/startup/ChangeDeviceCheckLayer.h"

#include <cerrno>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/Config/ConfigTakeoverIssue.h"
#include "Classes/pelmora/Config/ConfigTerms.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceCheckPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceErrorPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup.h"
#include "Classes/pelmora/parts/startup/StartupTouch.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr int kEntryZOrder = 2147483647;
constexpr int kErrorZOrder = 2147483644;

} // namespace

namespace {

// The names of the screen's popups: the code entry, the success, the same-device notice.
constexpr const char* kEntryPopupName = "ChangeDeviceCheckPopup";
constexpr const char* kSuccessPopupName = "ChangeDeviceSuccessPopup";
constexpr const char* kSameDevicePopupName = "SameDevice";
const std::string& kLoginPath = reqpath::Account::login;

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
void playBack() {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
}
void toTitle() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
}
// The result is null both when no child has the name and when the child is of another type, so one
// check covers both.
template <class T> T* childOf(engine::Node* layer, const char* name) {
    return dynamic_cast<T*>(layer->getChildByName(name));
}
} // namespace

ChangeDeviceCheckLayer* ChangeDeviceCheckLayer::create() {
    auto* layer = new ChangeDeviceCheckLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ChangeDeviceCheckLayer::~ChangeDeviceCheckLayer() {
    // Either request may still be null if its step was not reached. The delegate is cleared before
    // the release because another holder may keep the request alive, and a late reply would then
    // call a destroyed layer.
    for (ConfigBase* request : {static_cast<ConfigBase*>(_login), static_cast<ConfigBase*>(_migration)}) {
        if (!request) continue;
        request->setDelegate(nullptr);
        request->release();
    }
}

void ChangeDeviceCheckLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    doLogin();
}

void ChangeDeviceCheckLayer::doLogin() {
    // Created on the first call and reused afterwards, so a second login does not leak the first
    // request.
    if (!_login) {
        _login = new ConfigLogin();
        _login->init();
        _login->setDelegate(this);
    }
    _login->sendTo(kLoginPath, false, false);
}

void ChangeDeviceCheckLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    using L = ChangeDeviceCheckLayer;
    // Static, so the table is built once; it holds only paths and member pointers, and the layer
    // that got the reply is passed in at dispatch.
    static const replytable::Row<L> kRows[] = {
        {kLoginPath, &L::createEntryFieldPopup},
        {ConfigChangeDevice::API_PATH, &L::migrationReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void ChangeDeviceCheckLayer::migrationReply() {
    if (!_migration) return;
    // success is tested first, so sameDevice matters only for a refused move; with neither set,
    // the error popup follows.
    if (_migration->success) {
        // The wipe comes before the finished mark: if that mark is kept in the same store, the
        // reverse order would erase it.
        PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        engine::UserDefault::getInstance()->removeAllEntries();
        PlatformUtils::saveFinishedCheckChangeDevice();
        // The agreed terms version goes back into the emptied store on the next frame.
        scheduleOnce([this](float dt) { saveAgreeTerms(dt); }, 0.f, "saveAgreeTerms");
        createSuccessPopup();
        return;
    }
    if (_migration->sameDevice) {
        dropClosingPopup();
        viewSingleButtonPopup(text("01428"), text("10001"), engine::CallFunc::create([this] {
                                  // The notice is closed first; createEntryFieldPopup then clears
                                  // the slot if the closing notice still holds it.
                                  hidePopup(false);
                                  createEntryFieldPopup();
                              }),
                              kSameDevicePopupName);
        return;
    }
    showInputErrorPopup(text("01429").c_str());
}

void ChangeDeviceCheckLayer::dropClosingPopup() {
    // An open popup is left alone; only one that has already begun to close is taken out.
    if (!currentPopup || currentPopup->isOpen()) return;
    currentPopup->removeAllChildren();
    currentPopup->removeFromParentAndCleanup(true);
    currentPopup = nullptr;
}

void ChangeDeviceCheckLayer::createEntryFieldPopup() {
    ChangeDeviceCheckPopup* popup = ChangeDeviceCheckPopup::createPopup();
    if (!popup) {
        // Without the entry popup nothing on this screen can be pressed and the back key finds
        // nothing: the player would be stranded, so the screen is left as the entry's back does.
        engine::log(engine::LogLevel::Error, "ChangeDeviceCheckLayer: no entry popup in %s",
                    ChangeDeviceCheckPopup::kLayout);
        ApplicationManager::getInstance()->changePreviousScene();
        return;
    }
    // keyBackClicked goes by this name, both for the popup in the slot and for one that is closing
    // but still a child.
    popup->setName(kEntryPopupName);
    popup->setCallBackOnOk([this](ChangeDeviceCheckPopup* entry) {
        startup::playConfirmSound();
        entry->close();
        // Answered, it gives up the popup slot: the screen base drops the back key while the
        // slot's popup closes, which would swallow the key that leaves for the title meanwhile.
        if (currentPopup == entry) currentPopup = nullptr;
        // Reading the texts after close() relies on the popup living on until its closing callback
        // removes it.
        const std::string account = entry->getAccountText();
        const std::string password = entry->getPasswordText();
        const std::string error = validateInput(account);
        if (!error.empty()) {
            showInputErrorPopup(error.c_str());
            return;
        }
        // The number fits, because validateInput has turned away longer ones. An empty text passes
        // that check and is sent as id 0.
        doChangeDevice(std::strtoll(account.c_str(), nullptr, 10), password);
    });
    popup->setCallBackOnBack([](ChangeDeviceCheckPopup*) {
        playBack();
        ApplicationManager::getInstance()->changePreviousScene();
    });
    // The layout's own closing callback only removes the popup; the slot would then point at a
    // freed popup, which the next back key or popup would read.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this, popup] {
                           // The slot is cleared only if it still holds this popup: after a
                           // confirm it is already null, or it may belong to a newer entry.
                           if (currentPopup == popup) currentPopup = nullptr;
                           popup->removeFromParentAndCleanup(true);
                       }));
    // This must run while currentPopup still points at the old popup; after the assignment below
    // it could not be reached through the slot.
    dropClosingPopup();
    popup->open();
    addChild(popup, kEntryZOrder);
    currentPopup = popup;
}

// Takes plain ASCII digits only, so a sign or a space gives the error. "12a4" fails at the 'a',
// "9223372036854775807" passes, and "9223372036854775808" fails the range check. The parameter
// hides the helper of the same name, hence the :: before its calls.
std::string ChangeDeviceCheckLayer::validateInput(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return ::text("01430");
    if (text.empty()) return "";
    // Nineteen digits can exceed the largest id; such an id is no account of anyone.
    errno = 0;
    // The value is dropped, since strtoll returns the same limit for the largest id and for
    // anything beyond it; only errno tells them apart. It is zeroed first because a successful
    // call does not reset it.
    std::strtoll(text.c_str(), nullptr, 10);
    return errno == ERANGE ? ::text("01430") : "";
}

void ChangeDeviceCheckLayer::showInputErrorPopup(const char* message) {
    ChangeDeviceErrorPopup* popup = ChangeDeviceErrorPopup::createFromFile();
    // The message is lost in this case, but the entry comes back at once, so the player can still
    // go on.
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ChangeDeviceCheckLayer: no error popup in %s",
                    ChangeDeviceErrorPopup::kLayout);
        createEntryFieldPopup();
        return;
    }
    popup->open();
    // This popup is not put into currentPopup, so the back key finds it by this name in the last
    // branch of keyBackClicked.
    popup->setName(kErrorPopupName);
    popup->disp(message);
    popup->setBackButtonCallback([this] { createEntryFieldPopup(); });
    addChild(popup, kErrorZOrder);
}

void ChangeDeviceCheckLayer::doChangeDevice(std::int64_t accountId, const std::string& password) {
    if (!_migration) {
        _migration = new ConfigChangeDevice();
        _migration->init();
        _migration->setDelegate(this);
    }
    // The request object serves later attempts too, so both fields are overwritten before each
    // send.
    _migration->migrationAccountId = accountId;
    _migration->password = password;
    _migration->sendTo(ConfigChangeDevice::API_PATH, false, false);
}

void ChangeDeviceCheckLayer::createSuccessPopup() {
    ChangeDeviceSuccessPopup* popup = ChangeDeviceSuccessPopup::createPopup();
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ChangeDeviceCheckLayer: no success popup in %s",
                    ChangeDeviceSuccessPopup::kLayout);
        // The move has already happened and the local data are gone, so the title is the way on
        // even without the popup.
        toTitle();
        return;
    }
    popup->setName(kSuccessPopupName);
    popup->setNickName(_migration ? _migration->nickName : "");
    popup->setLevel(_migration ? _migration->lv : 0);
    popup->setCoins(_migration ? _migration->amountCoin : 0);
    popup->setCallBackOnStart([](ChangeDeviceSuccessPopup* success) {
        startup::playConfirmSound();
        success->close();
        toTitle();
    });
    // The popup's own back button does nothing; start and the back key both lead to the title.
    popup->setCallBackOnBack([](ChangeDeviceSuccessPopup*) {});
    popup->open();
    addChild(popup, kEntryZOrder);
}

void ChangeDeviceCheckLayer::saveAgreeTerms(float) {
    ConfigTerms::getInstance()->saveAgreeTerms();
}

// The slot is looked at first, then the named children. An open entry goes back to the previous
// scene, while an entry that is only a child, on its way out after a confirm, leads to the title.
// If nothing matches, the key has no effect.
void ChangeDeviceCheckLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        // Copied before hidePopup, which may remove the popup and its name with it.
        const std::string name = currentPopup->getName();
        hidePopup(true);
        if (name == kSameDevicePopupName) {
            createEntryFieldPopup();
        } else if (name == kEntryPopupName) {
            playBack();
            ApplicationManager::getInstance()->changePreviousScene();
        }
        return;
    }
    if (childOf<ChangeDeviceCheckPopup>(this, kEntryPopupName)) {
        playBack();
        toTitle();
        return;
    }
    if (auto* success = childOf<ChangeDeviceSuccessPopup>(this, kSuccessPopupName)) {
        startup::playConfirmSound();
        success->close();
        toTitle();
        return;
    }
    if (auto* error = childOf<ChangeDeviceErrorPopup>(this, kErrorPopupName)) {
        playBack();
        error->close();
        createEntryFieldPopup();
    }
}
