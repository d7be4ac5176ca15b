/*
 * Asks for confirmation and reports one answer, OK or cancel, to the owner's callbacks.
 * createPopup loads the layout and prepares the removal from the scene, show attaches the popup to
 * the root of a node's tree, and open starts it. The handlers neither play a cue nor close the
 * popup, so the callbacks have to do both, as those set by openBeforeSpending do. The three labels
 * are retained while the popup lives.
 */
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"

#include "Classes/pelmora/parts/common/CommonPopupBinding.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"

namespace {
// The path and lines that the member assertions report.
constexpr const char* kSource = "Classes/pelmora/parts/common/CommonRemindPopup";
} // namespace

CommonRemindPopup* CommonRemindPopup::create() {
    return engine::createAutoreleased<CommonRemindPopup>();
}

CommonRemindPopup* CommonRemindPopup::createPopup() {
    auto* popup = dynamic_cast<CommonRemindPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) return nullptr;
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    // The attention line stays hidden until setDisplayAttentionText gives it a text.
    if (popup->m_attention) popup->m_attention->setVisible(false);
    return popup;
}

// Runs spend only after OK; cancelling just closes. Null means that no popup could be made, and
// spend is then not run.
CommonRemindPopup* CommonRemindPopup::openBeforeSpending(engine::Node* anchor, const std::string& text,
                                                         std::function<void()> spend) {
    CommonRemindPopup* remind = createPopup();
    if (!remind) return nullptr;
    remind->setName("pelmora-popup-CommonRemindPopup");
    remind->setDisplayText(text);
    remind->setCallbackOnSelect([spend = std::move(spend)](CommonRemindPopup* chosen) {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // The close is started before spend runs, so a popup that spend opens does not find this
        // one still waiting for an answer.
        chosen->close();
        if (spend) spend();
    });
    remind->setCallbackOnClose([](CommonRemindPopup* closed) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        closed->close();
    });
    // The popup is attached to the scene before it is opened.
    remind->show(anchor);
    remind->open();
    return remind;
}

// Gives back the references that bindLabel took.
CommonRemindPopup::~CommonRemindPopup() {
    commonpopup::releaseLabel(m_text);
    commonpopup::releaseLabel(m_attention);
    commonpopup::releaseLabel(m_title2);
}

bool CommonRemindPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // A null name becomes an empty string, which matches no label and falls through to the base
    // class.
    const std::string n = name ? name : "";
    if (n == "_text") {
        commonpopup::bindLabel(m_text, node, kSource, 68);
        // The name counts as handled even when the node is no label; bindLabel reports that case
        // and leaves the field null.
        return true;
    }
    if (n == "txt_attention") {
        commonpopup::bindLabel(m_attention, node, kSource, 69);
        return true;
    }
    if (n == "txt_title2_2") {
        commonpopup::bindLabel(m_title2, node, kSource, 70);
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler CommonRemindPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                              const char* name) {
    static constexpr handlertable::Button<CommonRemindPopup> kButtons[] = {
        {"onClickedOkButton", &CommonRemindPopup::onClickedOkButton},
        {"onClickedCancelButton", &CommonRemindPopup::onClickedCancelButton},
    };
    return handlertable::find(kButtons, name);
}

// Attaches at the root, so the popup is not confined to the anchor's branch, and keeps its own z
// order. A null anchor leaves it unattached.
void CommonRemindPopup::show(engine::Node* anchor) {
    if (!anchor) return;
    engine::Node* top = anchor;
    while (top->getParent())
        top = top->getParent();
    top->addChild(this, getLocalZOrder());
}

void CommonRemindPopup::setDisplayText(const std::string& text) {
    if (m_text) m_text->setString(text);
}

void CommonRemindPopup::setDisplayAttentionText(const std::string& text) {
    if (!m_attention) return;
    m_attention->setVisible(true);
    m_attention->setString(text);
    // Makes room for the extra line: text at height 100 moves to 120, and an attention line at 40
    // moves to 53. Nothing moves unless both other labels are bound.
    if (raiseForAttention && m_text && m_title2) {
        m_text->setPositionY(m_text->getPositionY() + 20);
        m_title2->setPositionY(m_title2->getPositionY() + 20);
        m_attention->setPositionY(m_attention->getPositionY() + 13);
    }
}

void CommonRemindPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (m_answered) return;
    // Shared with the cancel handler, so a quick tap on both buttons gives one answer. It is set
    // before the callback, which may close the popup.
    m_answered = true;
    if (m_onSelect) m_onSelect(this);
}

void CommonRemindPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (m_answered) return;
    m_answered = true;
    if (m_onClose) m_onClose(this);
}

CommonRemindPopupLoader* CommonRemindPopupLoader::loader() {
    auto* l = new CommonRemindPopupLoader();
    // The loader is autoreleased, so whoever needs it for longer must retain it.
    l->autorelease();
    return l;
}

engine::Node* CommonRemindPopupLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return CommonRemindPopup::create();
}
