/*
 * Takes two names from edit boxes, checks them locally and sends both in one request. The OK
 * handler starts the request, and the reply comes back through eventConnectionEnd or
 * eventConnectionError. Success stores the names, marks them as registered and changes to the
 * tutorial base; a refusal unlocks the button for another try. The _sending flag and the
 * registered mark in ConfigTutorialInfo together keep a second request from starting.
 */
#include "Classes/pelmora/Scene/tutorial/TutorialRegistNameLayer.h"

#include <string_view>

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/ConfigTutorialRegistName.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/sdk/LoginManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace {

// The longest name, in UTF-16 units (the profile screen's limit).
constexpr int kNameMaxLength = 10;

} // namespace

namespace {
// Key of the one-shot timer that onEnter schedules on this layer.
constexpr const char* kBackKey = "TutorialRegistNameLayer.back";
// The reply status of a name the server refuses as an NG word.
constexpr int kStatusNgWord = 17;

using cnlang::lang;

void backToBase() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_TUTORIAL_BASE, nullptr));
}
} // namespace

TutorialRegistNameLayer* TutorialRegistNameLayer::create() {
    return engine::createAutoreleased<TutorialRegistNameLayer>();
}

// The delegate goes first, so that a reply arriving later cannot call into a destroyed layer. The
// three releases balance the retains taken when the layout bound its nodes.
TutorialRegistNameLayer::~TutorialRegistNameLayer() {
    if (_request) _request->setDelegate(nullptr);
    memberbinding::release(_nicknameField);
    memberbinding::release(_characterNameField);
    memberbinding::release(_okButton);
}

bool TutorialRegistNameLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // A null name binds nothing and does not reach the base class.
    if (!name) return false;
    PELMORA_BIND_MEMBER("_nicknameField", _nicknameField)
    PELMORA_BIND_MEMBER("_characterNameField", _characterNameField)
    PELMORA_BIND_MEMBER("_okButton", _okButton)
    return PelmoraCoreLayer::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler TutorialRegistNameLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<TutorialRegistNameLayer> kButtons[] = {
        {"onClickedOkButton", &TutorialRegistNameLayer::onClickedOkButton},
    };
    // The base class is asked only for names that the table lacks.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraCoreLayer::onResolveCCBCCControlSelector(target, name);
}

void TutorialRegistNameLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PurgeUtil::purgeCachedDataWithoutFont(); // the opening's pictures are done with
    for (engine::EditBox* field : {_nicknameField, _characterNameField}) {
        // A field the layout did not bind is skipped; onClickedOkButton later reads it as an empty
        // string.
        if (!field) continue;
        field->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
        field->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        field->setMaxLength(kNameMaxLength);
    }
    if (ConfigTutorialInfo::getInstance()->isAlreadyRegist()) {
        // The names went out earlier in this run: nothing is sent twice.
        setOkEnabled(false);
        // The zero delay moves the scene change out of onEnter and into the scheduler, so the
        // scene is not replaced while it is still being entered.
        ScheduleUtil::scheduleOne(this, 0.f, kBackKey, [](float) { backToBase(); });
    }
}

// From here on a late reply is dropped instead of changing the scene from a layer that has left
// the screen.
void TutorialRegistNameLayer::onExit() {
    if (_request) _request->setDelegate(nullptr);
    PelmoraCoreLayer::onExit();
}

// Turns the checker's result into a text key: 1, 2 and 3 each have their own message, and any
// other result counts as accepted and gives an empty string. The checker gets the same limit of 10
// that the edit boxes are given.
std::string TutorialRegistNameLayer::checkName(const std::string& name) {
    switch (PartsBaseReader::Dastrel_CheckInputString(name.c_str(), kNameMaxLength)) {
    case 1:
        return "02240";
    case 2:
        return "02241";
    case 3:
        return "02242";
    default:
        return "";
    }
}

void TutorialRegistNameLayer::setOkEnabled(bool enabled) {
    if (_okButton) _okButton->setEnabled(enabled);
}

// The popup's one button plays a sound and closes it. The fields are left as they are, so the
// player can correct the text.
void TutorialRegistNameLayer::showRefusal(const std::string& textKey) {
    viewSingleButtonPopup(lang(textKey.c_str()), lang("10001"), engine::CallFunc::create([this] {
                              PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
                              hidePopup(false);
                          }),
                          "pelmora-popup-TutorialRegistName");
}

void TutorialRegistNameLayer::onClickedOkButton(engine::Ref*, unsigned int) {
    // Drops a tap made while a request is under way or after the names were accepted.
    if (_sending || ConfigTutorialInfo::getInstance()->isAlreadyRegist()) return;
    const std::string nickname = _nicknameField ? _nicknameField->getText() : std::string();
    const std::string characterName = _characterNameField ? _characterNameField->getText() : std::string();
    // The nickname is checked first and the loop stops at the first refusal, so one popup shows at
    // a time and nothing is sent unless both names pass.
    for (const std::string* name : {&nickname, &characterName}) {
        const std::string refusal = checkName(*name);
        if (!refusal.empty()) {
            PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
            showRefusal(refusal);
            return;
        }
    }
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // Created on the first send and reused for later tries. Names and delegate are set again each
    // time, since the text may have changed and onExit clears the delegate.
    if (!_request) _request = ConfigTutorialRegistName::create();
    _request->setNames(nickname, characterName);
    _request->setDelegate(this);
    // Set before send(), so that a reply delivered from inside that call is not overwritten by a
    // late true.
    _sending = true;
    setOkEnabled(false);
    _request->send();
}

void TutorialRegistNameLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // Path and request object must both match; a reply to another request leaves this screen's
    // state alone.
    if (apiPath != ConfigTutorialRegistName::kPath || request != _request.get()) return;
    _sending = false;
    if (_request->getResultCode() != 0) {
        // A refused name comes back as a reply of its own status, not as a failure.
        setOkEnabled(true);
        if (_request->getResultCode() == kStatusNgWord)
            showRefusal("00839");
        else
            PelmoraCoreLayer::eventConnectionError(apiPath, request);
        return;
    }
    _request->storeNames();
    // Marked before the scene change, so that entering this screen again in the same run takes the
    // shortcut in onEnter.
    ConfigTutorialInfo::getInstance()->setAlreadyRegist(true);
    LoginManager* sdk = LoginManager::GetInstance();
    sdk->sdkCreateRole();
    sdk->sdkChooseServer();
    backToBase();
}

// Unlocks the button for this screen's own request before choosing the message. Status 17 shows
// the refused-word text and stops there; other errors, and those of other requests, go to the base
// class.
void TutorialRegistNameLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (apiPath == ConfigTutorialRegistName::kPath && request == _request.get()) {
        _sending = false;
        setOkEnabled(true);
        if (_request->getResultCode() == kStatusNgWord) {
            showRefusal("00839");
            return;
        }
    }
    PelmoraCoreLayer::eventConnectionError(std::move(apiPath), request);
}
