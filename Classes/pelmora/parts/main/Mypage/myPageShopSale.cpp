/*
 * Runs the shop sale notice on the home screen: its visibility, its remaining-time label and the
 * popup a tap opens. The manager switches it through setupNotify, hands it the sale data with
 * setDispData and feeds it minutes on each tick. The data must be set before a tap, because tapped
 * passes it to the popup.
 */
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"

#include <cstdio>
#include <cstring>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/main/Mypage/CN_topShopLimitSale.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageNoticeTouch.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/UserDefault.h"

namespace {
constexpr long kMinutesPerDay = 1440;
constexpr long kMinutesPerHour = 60;
constexpr const char* kPopupName = "pelmora-cn-shoptopsale";

// The text's first "%s" takes the number; a text without one is shown as it stands.
std::string fillNumber(std::string text, long number) {
    // Room enough for any 64-bit number: at most 20 characters with the sign, plus the terminator.
    char digits[32];
    std::snprintf(digits, sizeof(digits), "%ld", number);
    if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, digits);
    return text;
}
} // namespace

// The base class receives the tap action as a lambda, so a tap on the notice ends up in tapped.
myPageShopSale::myPageShopSale() : MyPageNoticeNode([this] { tapped(); }) {}

myPageShopSale* myPageShopSale::create() {
    auto* node = new myPageShopSale();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool myPageShopSale::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return MyPageNoticeNode::onAssignCCBMemberVariable(target, name, node);
    if (std::strcmp(name, "mypagesaletime") == 0) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label)
            layoutmembers::reportAssertion("Classes/pelmora/parts/main/Mypage/myPageShopSale", __LINE__);
        // Stays null when the node is not a label; setTimerTxt then does nothing.
        m_timerLabel = label;
        return true;
    }
    return MyPageNoticeNode::onAssignCCBMemberVariable(target, name, node);
}

void myPageShopSale::tapped() {
    // Cleared first, so a failed creation does not leave the address of an earlier popup.
    m_salePopup = nullptr;
    CN_topShopLimitSale* popup = CN_topShopLimitSale::createPopup();
    if (!popup) return;
    m_salePopup = popup;
    popup->setName(kPopupName);
    popup->showShopLimitPopup(this, m_dispData);
    // The home screen's check buys once it sees the key.
    popup->setYesCallback([] { engine::UserDefault::getInstance()->setBoolForKey(kSaleKey, true); });
    popup->open();
}

void myPageShopSale::setupNotify(bool visible, const std::string&) {
    setVisible(visible);
    // Only shown here, never hidden: hiding the notice itself already takes its children off the
    // screen.
    if (visible && m_applyNode) m_applyNode->setVisible(true);
    m_touchable = visible;
}

void myPageShopSale::runAnimation() {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}

// Shows only the largest unit, rounded down: 1440 minutes give 1 day, 1439 give 23 hours, 60 give
// 1 hour and 59 stay minutes. The flag is tested first, since 0 minutes would otherwise read as a
// plain number.
void myPageShopSale::setTimerTxt(long minutes, bool underOneMinute) {
    if (!m_timerLabel) return;
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    std::string text;
    if (underOneMinute)
        text = texts->getCNLang("10398");
    else if (minutes >= kMinutesPerDay)
        text = fillNumber(texts->getCNLang("10400"), minutes / kMinutesPerDay);
    else if (minutes <= kMinutesPerHour - 1)
        text = fillNumber(texts->getCNLang("10402"), minutes);
    else
        text = fillNumber(texts->getCNLang("10401"), minutes / kMinutesPerHour);
    m_timerLabel->setString(text);
}

CN_topShopLimitSale* myPageShopSale::openSalePopup() const {
    // The popup frees itself once closed: it is only read while still among the children
    // (compared by address, never through the pointer), else a later close would use the
    // freed popup.
    if (!m_salePopup) return nullptr;
    for (engine::Node* child : getChildren())
        if (child == m_salePopup) return m_salePopup;
    return nullptr;
}

// Does nothing if the popup was never opened or has already closed itself.
void myPageShopSale::closeTopShopLimitSaleBase() {
    if (CN_topShopLimitSale* popup = openSalePopup()) popup->closeBase();
}
