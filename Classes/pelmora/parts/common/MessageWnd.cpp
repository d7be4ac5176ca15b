/*
 * Shows one dialogue message at a time in a window read from a layout file. While the layout is
 * read, the named nodes are bound to members and noted in a bit mask, which the check for missing
 * members reads later. The first initializeParts call builds the typing label inside the message
 * area, and later calls reuse it. A new message hides the next mark and restarts the label. When
 * the label reports its end, the mark appears and blinks, and then the owner's callback runs.
 */
#include "Classes/pelmora/parts/common/MessageWnd.h"

#include <string_view>

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/tutorial/TutorialCustomCharByChar.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kLayout = "ccbi/parts/common/MessageWnd";
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
constexpr float kFontSize = 17;
const engine::Color4B& kTextColour = palette::MessageWnd::MESSAGE_COLOR;
constexpr long kNaviCharaId = 99000;
constexpr const char* kNaviName = "纳比";
constexpr const char* kUserNamePlaceholder = "${USER_NAME}";
// One Blink action spreads its blinks over the duration, so 10 blinks in 6.5 seconds make one
// every 0.65 seconds.
constexpr float kBlinkDuration = 6.5f;
constexpr int kBlinks = 10;

constexpr const char* kSource = "Classes/pelmora/parts/common/MessageWnd";
// One member a line: each row's line is the one its assertion names.
// clang-format off
constexpr layoutmembers::Member kMembers[] = {
    LAYOUT_MEMBER("_naviCharaNode", engine::Node),
    LAYOUT_MEMBER("_windowBaseNode", engine::Node),
    LAYOUT_MEMBER("_windowFrameSprite", engine::Sprite),
    LAYOUT_MEMBER("_logButtonNode", engine::Node),
    LAYOUT_MEMBER("_logButton", engine::ControlButton),
    LAYOUT_MEMBER("_charaNameNode", engine::Node),
    LAYOUT_MEMBER("_charaNameLabel", engine::Label),
    LAYOUT_MEMBER("_messageAreaNode", engine::Node),
    LAYOUT_MEMBER("_nextSprite", engine::Sprite),
    LAYOUT_MEMBER("_nextButtonImage", engine::Sprite),
};
// clang-format on
constexpr layoutmembers::Contract kContract(kSource, kMembers, true);

// The name the player chose; empty before an account row is loaded.
std::string playerName() {
    // Takes the first account row, and an empty range must be caught before the iterator is read.
    auto [it, end] = TAccountDao::selectAll();
    return it == end ? std::string() : it->second.characterName;
}
} // namespace

MessageWnd* MessageWnd::create() {
    return engine::createAutoreleased<MessageWnd>();
}

MessageWnd* MessageWnd::createMsgWnd() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    // Null when the layout could not be read or its root is some other kind of node, so callers
    // must check the result.
    return dynamic_cast<MessageWnd*>(root);
}

// The label is also a child of the message area and may outlive this window's own reference. Its
// finish callback captures this window, so it is cleared before that reference is given up;
// otherwise a late finish would call into a destroyed object.
MessageWnd::~MessageWnd() {
    m_messageFinishCallback = nullptr;
    if (m_messageLabel) {
        m_messageLabel->setCallbackOnFinish(nullptr);
        m_messageLabel->release();
    }
    memberbinding::release(_naviCharaNode);
    memberbinding::release(_windowBaseNode);
    memberbinding::release(_windowFrameSprite);
    memberbinding::release(_logButtonNode);
    memberbinding::release(_logButton);
    memberbinding::release(_charaNameNode);
    memberbinding::release(_charaNameLabel);
    memberbinding::release(_messageAreaNode);
    memberbinding::release(_nextSprite);
    memberbinding::release(_nextButtonImage);
}

bool MessageWnd::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    // The row's position in the table is its bit: _logButton is row 4, so it sets 1 << 4 = 16. The
    // table must therefore not outgrow the bits of an unsigned. The bit is set before binding, so
    // a member offered as null or as the wrong kind still counts as offered.
    if (const layoutmembers::Member* member = kContract.find(name))
        m_offeredMembers |= 1u << (member - kMembers);
    PELMORA_BIND_MEMBER("_naviCharaNode", _naviCharaNode)
    PELMORA_BIND_MEMBER("_windowBaseNode", _windowBaseNode)
    PELMORA_BIND_MEMBER("_windowFrameSprite", _windowFrameSprite)
    PELMORA_BIND_MEMBER("_logButtonNode", _logButtonNode)
    PELMORA_BIND_MEMBER("_logButton", _logButton)
    PELMORA_BIND_MEMBER("_charaNameNode", _charaNameNode)
    PELMORA_BIND_MEMBER("_charaNameLabel", _charaNameLabel)
    PELMORA_BIND_MEMBER("_messageAreaNode", _messageAreaNode)
    PELMORA_BIND_MEMBER("_nextSprite", _nextSprite)
    PELMORA_BIND_MEMBER("_nextButtonImage", _nextButtonImage)
    return false;
}

void MessageWnd::reportMissingMembers() const {
    // A member offered as none or of another kind was reported when it was bound.
    kContract.reportMissing([this](const char* name) {
        // Uses the same row-to-bit mapping as the binding step, so both must keep reading the same
        // table.
        const layoutmembers::Member* member = kContract.find(name);
        return member && (m_offeredMembers & (1u << (member - kMembers))) != 0;
    });
}
// The variable exists for its initialiser, which registers this class's layout check during static
// initialisation.
[[maybe_unused]] const bool kMessageWndCheckRegistered = layoutmembers::registerOwnCheck<MessageWnd>();

// The label has to exist before the text is set, because setMessage drops the text without one. An
// id of zero or less leaves the speaker name as it was, so a reused window keeps showing the
// previous speaker. The position type is ignored here.
void MessageWnd::initializeParts(const std::string& text, std::int64_t charaId, MsgWndPosType) {
    if (!m_messageLabel) createMessageLabel();
    if (charaId > 0) setCharaNameLabel(static_cast<long>(charaId));
    setMessage(text);
}

void MessageWnd::createMessageLabel() {
    if (!_messageAreaNode) return; // logged when the layout was read
    const engine::Size area = _messageAreaNode->getContentSize();
    m_messageLabel = TutorialCustomCharByChar::createWithSysData(
        "", kFont, kFontSize, kTextColour, area,
        PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(), engine::TextHAlignment::LEFT,
        engine::TextVAlignment::TOP);
    // This reference is the window's own, beside the one the parent takes in addChild, and the
    // destructor releases it.
    m_messageLabel->retain();
    // Anchoring the top left corner at the area's full height pins the text to the top of the
    // area; in one 100 high the corner sits at y = 100.
    m_messageLabel->setAnchorPoint(engine::Vec2(0, 1));
    m_messageLabel->setPosition(engine::Vec2(0, area.height));
    _messageAreaNode->addChild(m_messageLabel);
    // The mark is shown and blinking before the owner is told, so the owner's callback runs last
    // and finds the window in its finished state.
    m_messageLabel->setCallbackOnFinish([this](CharByCharLabel*) {
        if (_nextSprite) _nextSprite->setVisible(true);
        startNextImageAnime();
        if (m_messageFinishCallback) m_messageFinishCallback(this);
    });
}

void MessageWnd::setMessage(const std::string& text) {
    // Comes before the label check, so the mark is hidden even when there is no label to type the
    // text.
    setNextImageVisible(false);
    if (!m_messageLabel) return;
    std::string shown = text;
    // Works on a copy because the caller's text is const. Without an account row the placeholder
    // is replaced by an empty name.
    StrUtil::strReplace(shown, kUserNamePlaceholder, playerName());
    m_messageLabel->setString(shown);
    m_messageLabel->start();
}

void MessageWnd::setCharaNameLabel(long charaId) {
    if (!_charaNameLabel) return;
    // The navigator's id is settled first with a fixed name, so it never reaches the card or
    // prince style lookups.
    if (charaId == kNaviCharaId) {
        _charaNameLabel->setString(kNaviName);
        return;
    }
    std::int64_t cardId = charaId;
    // Not a card: a prince style, named after the card it belongs to.
    if (!MCardDao::isById(cardId)) cardId = MPrinceStyleDao::selectById(cardId).baseCardId;
    _charaNameLabel->setString(MCardDao::selectById(cardId).name);
}

bool MessageWnd::isDisplayedAll() const {
    return m_messageLabel && m_messageLabel->isDisplayedAll();
}

void MessageWnd::displayAll() {
    if (m_messageLabel) m_messageLabel->finish();
}

void MessageWnd::messageFinish() {
    if (m_messageLabel) m_messageLabel->finish();
}

void MessageWnd::setNextImageVisible(bool visible) {
    if (_nextSprite) _nextSprite->setVisible(visible);
}

void MessageWnd::startNextImageAnime() {
    if (!_nextSprite) return;
    // Repeats until the sprite's actions are stopped; hiding the mark does not end the blinking.
    _nextSprite->runAction(engine::RepeatForever::create(engine::Blink::create(kBlinkDuration, kBlinks)));
}

void MessageWnd::stopNextImageAnime() {
    if (_nextSprite) _nextSprite->stopAllActions();
}
