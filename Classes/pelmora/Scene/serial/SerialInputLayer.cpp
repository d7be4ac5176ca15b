/*
 * Drives the gift-code entry screen from arrival to departure. onEnter fills the view from the
 * campaign in the scene parameter and prepares one request object, which later presses of the
 * enter button reuse. The reply comes back through eventConnectionEnd, where its status number
 * picks the popup. Leaving takes two steps: pressedBack stores a destination and hides the
 * caption, and the scene changes only when notifyCaptionEndComplete reports the caption gone.
 * setSceneParameter has to come before onEnter, which reads the campaign from it.
 */
#include "Classes/pelmora/Scene/serial/SerialInputLayer.h"

#include "Classes/pelmora/Config/ConfigSerial.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/download/SerialBannerLoader.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/SerialInputParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/serial/SerialGotItemPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/EditBox.h"

namespace {

// The largest 32-bit int: no sibling can be given a higher order and cover the popup.
constexpr int kGotItemPopupZOrder = 2147483647;

} // namespace

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Depth-first search in which a child's whole subtree is tried before its next sibling, and the
// first match wins. The start node itself is not tested. With children A and X, where A holds
// another X, the one inside A is returned.
engine::Node* findDescendant(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findDescendant(child, name)) return found;
    }
    return nullptr;
}

} // namespace

SerialInputLayer* SerialInputLayer::create() {
    return engine::createAutoreleased<SerialInputLayer>();
}

SerialInputLayer::SerialInputLayer() : _bannerLoader(new SerialBannerLoader()) {}

SerialInputLayer::~SerialInputLayer() {
    // Cancels the banner still on its way: its completion never runs on a dead screen.
    _bannerLoader->release();
    // Null when the layer never entered. The delegate goes first because release() drops only this
    // screen's reference: if anything else still holds the request, it must not call back into a
    // destroyed layer.
    if (_request) {
        _request->setDelegate(nullptr);
        _request->release();
    }
    // Gives back the references that the bound members hold.
    memberbinding::release(_itemSprite);
    memberbinding::release(_infoLabel);
    memberbinding::release(_inputTextField);
}

bool SerialInputLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("_itemSprite", _itemSprite)
    PELMORA_BIND_MEMBER("_infoLabel", _infoLabel)
    PELMORA_BIND_MEMBER("_inputTextField", _inputTextField)
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler SerialInputLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<SerialInputLayer> kButtons[] = {
        {"onClickedEnterButton", &SerialInputLayer::onClickedEnterButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void SerialInputLayer::buildViews() {
    // This screen leaves through the menus' own scene change.
    showGlobalMainMenu(true, 0.4f, 0.2f, {});
    showStatusBar(true, 0.5f, 0.2f, {}, true);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void SerialInputLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    setCaption(SCENE_SERIAL_INPUT, true, this);
    // onEnter can run more than once on the same layer; the request is made the first time and
    // kept, while the campaign code below is written at each entry.
    if (!_request) {
        _request = new ConfigSerial();
        _request->init();
        _request->setDelegate(this);
    }
    if (!_sceneParameter) {
        engine::log(engine::LogLevel::Error, "SerialInputLayer: opened without a campaign");
        return;
    }
    const MCampaign& campaign = _sceneParameter->campaign;
    _request->campaignCd = campaign.campaignCd;
    // Hidden until the banner texture is there. If addImage yields no texture, the sprite stays
    // hidden.
    if (_itemSprite) _itemSprite->setVisible(false);
    // The name is computed now and copied into the completion, because `campaign` is a reference
    // into a parameter this layer does not own and which may be gone when the fetch ends.
    const std::string banner = SerialBannerLoader::bannerName(campaign);
    // The loader goes with the screen and cancels on the way: `this` outlives the completion.
    _bannerLoader->load(campaign, [this, banner] {
        if (!_itemSprite) return;
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(banner)) {
            setImg(_itemSprite, texture);
            _itemSprite->setVisible(true);
        }
    });
    if (_infoLabel) _infoLabel->setString(campaign.campaignMessage);
}

void SerialInputLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void SerialInputLayer::onClickedEnterButton(engine::Ref*, unsigned int) {
    // Every press sends: the server answers a code registered twice itself.
    if (!_request) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    const std::string code = _inputTextField ? _inputTextField->getText() : std::string();
    // An empty field, or a layout without the field, never reaches the server; the player gets the
    // same popup as for status 1.
    if (code.empty()) {
        createUnmatchedErrorPopup();
        return;
    }
    _request->serialCode = code; // as typed: no trimming, no case change
    _request->sendTo(reqpath::ConfigSerial::regist.c_str());
}

// Lets through only a reply to the registration path that really is a ConfigSerial. The cast also
// yields null for a null request, so both cases end without a popup.
void SerialInputLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (apiPath != reqpath::ConfigSerial::regist) return;
    auto* reply = dynamic_cast<ConfigSerial*>(request);
    if (!reply) return;
    // 0 means the items were granted, 1 that the code matches nothing, 2 that it is used, 3 that
    // its use count is exceeded. Any other number, such as 4, only leaves a warning in the log.
    switch (reply->serialCodeResultStatus) {
    case 0:
        createGotItemPopup();
        break;
    case 1:
        createUnmatchedErrorPopup();
        break;
    case 2:
        createUsedSerialErrorPopup();
        break;
    case 3:
        createOverUseCountSerialErrorPopup();
        break;
    default:
        engine::log(engine::LogLevel::Warn, "SerialInputLayer: unknown gift-code status %d",
                    reply->serialCodeResultStatus);
        break;
    }
}

void SerialInputLayer::showErrorPopup(const char* messageId) {
    viewSingleButtonPopup(text(messageId), text("01377"),
                          engine::CallFunc::create([this] { hidePopup(false); }), "");
}

void SerialInputLayer::createUnmatchedErrorPopup() {
    showErrorPopup("01376");
}

void SerialInputLayer::createUsedSerialErrorPopup() {
    showErrorPopup("01378");
}

void SerialInputLayer::createOverUseCountSerialErrorPopup() {
    showErrorPopup("01380");
}

void SerialInputLayer::createGotItemPopup() {
    SerialGotItemPopup* popup = SerialGotItemPopup::createPopup();
    if (!popup) return;
    // keyBackClicked finds the popup by this name, so the two must keep using the same constant.
    popup->setName(kGotItemPopupName);
    popup->setCallbackOnOk([](SerialGotItemPopup* shown) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        shown->close();
    });
    popup->setItemList(_request ? _request->getResultList() : std::vector<ConfigSerial::ItemInfo>());
    popup->open();
    addChild(popup, kGotItemPopupZOrder);
}

// One press undoes one thing: an open common popup first, then the granted-items popup, and only
// with neither up does the screen itself go back.
void SerialInputLayer::keyBackClicked(engine::Event*) {
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    // This popup is added straight to the layer as a child, so it is looked for in the node tree.
    // The cast passes null through when nothing bears the name.
    auto* got = dynamic_cast<SerialGotItemPopup*>(findDescendant(this, kGotItemPopupName));
    if (got) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        got->close();
        return;
    }
    pressedBack(caption);
}

void SerialInputLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Stored before the caption starts hiding, since notifyCaptionEndComplete reads it and does
    // nothing while it is 0.
    _destination = SCENE_SERIAL_TOP;
    hideCaption();
}

void SerialInputLayer::notifyCaptionStartComplete(Caption*) {
    // The caption takes input only once its entrance is over.
    setCaptionEnable(true);
}

void SerialInputLayer::notifyCaptionEndComplete(Caption*) {
    // 0 means that no destination was chosen here, so a caption hidden for another reason starts
    // no scene change.
    if (_destination != 0)
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_destination, nullptr));
}
