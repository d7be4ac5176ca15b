/*
 * Asks whether to continue and passes on a single answer, OK or cancel, through the matching
 * callback. createPopup reads the layout, which binds the labels and button handlers, and hides
 * the attention text. show refreshes the stone count before the popup enters the tree, and
 * hasStone relies on that count. Both button handlers go through isAnswered and set the same lock,
 * so the first answer shuts out the other button too.
 */
#include "Classes/pelmora/parts/quest/QuestContinueConfirmPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/parts/common/CommonPopupBinding.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/quest/QuestContinueConfirmPopup";
} // namespace

QuestContinueConfirmPopup* QuestContinueConfirmPopup::create() {
    return engine::createAutoreleased<QuestContinueConfirmPopup>();
}

QuestContinueConfirmPopup* QuestContinueConfirmPopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<QuestContinueConfirmPopup*>(root);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "QuestContinueConfirmPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup();
    // The attention text stays hidden until setDispAttentionText supplies one.
    if (popup->txt_attention) popup->txt_attention->setVisible(false);
    return popup;
}

QuestContinueConfirmPopup::~QuestContinueConfirmPopup() {
    commonpopup::releaseLabel(txt_title2_2);
    commonpopup::releaseLabel(txt_attention);
    if (node_img) node_img->release();
}

bool QuestContinueConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    const std::string n = name ? name : "";
    if (n == "txt_title2_2") {
        commonpopup::bindLabel(txt_title2_2, node, kSource, __LINE__);
        return true;
    }
    if (n == "txt_attention") {
        commonpopup::bindLabel(txt_attention, node, kSource, __LINE__);
        return true;
    }
    if (n == "node_img") {
        // A missing node is reported, yet the slot is still updated below and becomes null; later
        // uses check for that.
        if (!node) layoutmembers::reportAssertion(kSource, __LINE__);
        if (node != node_img) {
            // Retaining first keeps the new node alive if releasing the old one frees it.
            if (node) node->retain();
            if (node_img) node_img->release();
            node_img = node;
        }
        return true;
    }
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler QuestContinueConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<QuestContinueConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &QuestContinueConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &QuestContinueConfirmPopup::onClickedCancelButton},
    };
    // Only the popup's own controls: a nested owner's control of the same name is not ours.
    if (target == this)
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void QuestContinueConfirmPopup::show(engine::Node* parent) {
    setDispData();
    // With a null parent the count is still refreshed, but the popup is not added anywhere.
    if (parent) parent->addChild(this, kZOrder);
}

void QuestContinueConfirmPopup::setDispData() {
    const TCoin& coin = TCoinDao::selectById(PlatformUtils::getAccountId<long long>());
    // The total is brought into int range, so a very large one still counts as having stones. It
    // is stored before the label check, which keeps hasStone right in a layout without that label.
    stoneCount = saturate::clamp<int>(coin.total());
    if (!txt_title2_2) return;
    const std::string count = std::to_string(stoneCount);
    txt_title2_2->setString(CCINIParserManager::getInstance()->getCNLang("02397", "1", count.c_str()));
}

void QuestContinueConfirmPopup::setDispAttentionText(const std::string& text) {
    if (!txt_attention) return;
    txt_attention->setVisible(true);
    txt_attention->setString(text);
    // Text and image move to fixed positions rather than by an offset, so repeated calls give the
    // same arrangement.
    txt_attention->setPositionY(-10);
    if (node_img) node_img->setPositionY(40);
}

bool QuestContinueConfirmPopup::isAnswered() const {
    // Closing, the popup holds its answer already (the back key gives one without a button):
    // a later tap would overwrite it.
    return buttonLocked || getState() == kClosing;
}

void QuestContinueConfirmPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (isAnswered()) return;
    // The lock is set before the callback runs, so a tap arriving during it is ignored. Nothing
    // here clears it again: one popup gives one button answer.
    buttonLocked = true;
    if (callbackOnOk) callbackOnOk(this);
}

void QuestContinueConfirmPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (isAnswered()) return;
    buttonLocked = true;
    // Without a callback the answer still counts and the buttons stay locked.
    if (callbackOnCancel) callbackOnCancel(this);
}
