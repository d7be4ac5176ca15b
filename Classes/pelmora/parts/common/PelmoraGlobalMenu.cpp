/*
 * Drives a menu of five buttons that lead to the main screens. On entering a scene it refreshes
 * the ribbons, then swaps the current screen's button for its effect node. Presses end in
 * changeScene(), which either changes the scene itself or leaves that to an installed callback.
 * The table kMenuRows ties each button to its scene and, by position, to its effect, and the loops
 * over the buttons run on it. The gacha, quest and shop ribbons stay hidden until the forced
 * tutorial is finished.
 */
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"

#include <algorithm>
#include <cmath>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/pelmora/logic/KeyquestLogic.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/HomeModeAnimation.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace names::PelmoraGlobalMenu {
// The order must match kMenuRows, because effectOf() looks names up by row position. A button
// added to one list needs its entry at the same place in the other.
const std::vector<std::string> BUTTON_EFFECTS = {"btn_topEffect", "btn_princeEffect", "btn_questEffect",
                                                 "btn_gachaEffect", "btn_shopEffect"};
} // namespace names::PelmoraGlobalMenu

namespace {

struct MenuRow {
    const char* button;
    PelmoraSceneType scene;
};

// In the order of the buttons' effect nodes.
constexpr MenuRow kMenuRows[] = {
    {"btn_top", SCENE_TOP_PAGE},    {"btn_prince", SCENE_PRINCE_TOP}, {"btn_quest", SCENE_KEYQUEST_AREA},
    {"btn_gacha", SCENE_GACHA_TOP}, {"btn_shop", SCENE_SHOP_TOP},
};

// The index comes from the row's address, so the argument must be a reference into kMenuRows
// itself; a copied row would give a meaningless index. The row of btn_quest is at 2 and yields
// btn_questEffect.
const std::string& effectOf(const MenuRow& row) {
    return names::PelmoraGlobalMenu::BUTTON_EFFECTS[static_cast<std::size_t>(&row - kMenuRows)];
}

const engine::Color3B kGray(105, 105, 105);

int currentSceneType() {
    return PelmoraNavigation::getCurrentSceneType();
}

bool tutorialFinished() {
    return ConfigTutorialState::getInstance()->isForceTutorialFinished();
}

bool anyRibbon(const std::vector<MSale>& sales) {
    for (const MSale& s : sales)
        if (s.saleRibbonDispFlg == 1) return true;
    return false;
}

} // namespace

// Returns null when init() fails. On success the menu is autoreleased, so the caller has to add it
// to a parent or retain it to keep it.
PelmoraGlobalMenu* PelmoraGlobalMenu::create() {
    auto* menu = new PelmoraGlobalMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

PelmoraGlobalMenu::~PelmoraGlobalMenu() = default;

void PelmoraGlobalMenu::onEnter() {
    PartsBase::onEnter();
    // Runs on each entry, so ribbons and the highlighted button follow the state at that moment
    // and are not updated by themselves while the menu stays on screen.
    setDispData();
    showButtonEffect();
    showButtonEnableByScene();
}

engine::SEL_CCControlHandler PelmoraGlobalMenu::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<PelmoraGlobalMenu> kButtons[] = {
        {"pressedTop:", &PelmoraGlobalMenu::pressedTop},
        {"pressedPrince:", &PelmoraGlobalMenu::pressedPrince},
        {"pressedQuest:", &PelmoraGlobalMenu::pressedQuest},
        {"pressedGacha:", &PelmoraGlobalMenu::pressedGacha},
        {"pressedShop:", &PelmoraGlobalMenu::pressedShop},
    };
    // Only selectors aimed at this menu are looked up in the table; other targets and unknown
    // names go on to the base class.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

bool PelmoraGlobalMenu::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// The callback is asked before a scene change. Returning false cancels the change; returning true
// means that the callback's owner performs it, as changeScene() then does the preparations but
// does not switch the scene.
void PelmoraGlobalMenu::setCallbackFunction(SceneCallback callback) {
    m_callback = std::move(callback);
}

// Nothing in the game sets the shown flag, so as things stand this leaves the menu
// where it is; the mechanics are kept for a menu that is marked shown.
void PelmoraGlobalMenu::hideMenu(float delay, float duration) {
    if (!m_isShown) return;
    // The size is filled in on first use only, with the visible width and a height of 49.
    if (m_menuSize.width == 0 && m_menuSize.height == 0)
        m_menuSize = engine::Size(engine::Director::getInstance()->getVisibleSize().width, 49);
    m_hiddenPosition = engine::Vec2(0, m_menuSize.height);
    auto finish = [this] {
        setVisible(false);
        setPosition(m_hiddenPosition);
        m_isShown = false;
    };
    // The tolerance is so small that in practice both times must be exactly zero. The menu is then
    // hidden at once, without an action.
    if (std::fabs(delay) < 2.220446e-16f && std::fabs(duration) < 2.220446e-16f) {
        setPosition(m_hiddenPosition);
        finish();
        return;
    }
    // The move ends one menu height beyond the hidden position, and finish then puts the menu back
    // on it: with a height of 49 it travels to y 98 and rests, invisible, at 49.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::MoveTo::create(duration,
                               engine::Vec2(m_hiddenPosition.x, m_hiddenPosition.y + m_menuSize.height)),
        engine::CallFunc::create(finish)));
}

// --- presses ---

void PelmoraGlobalMenu::pressedTop(engine::Ref*, unsigned int event) {
    // The handlers receive the control's event code and act only when the finger is lifted inside
    // the button, so a press that slides off does nothing.
    if (event == kTouchUpInside) changeScene(SCENE_TOP_PAGE);
}
void PelmoraGlobalMenu::pressedPrince(engine::Ref*, unsigned int event) {
    if (event == kTouchUpInside) changeScene(SCENE_PRINCE_TOP);
}
void PelmoraGlobalMenu::pressedQuest(engine::Ref*, unsigned int event) {
    if (event == kTouchUpInside) changeScene(SCENE_KEYQUEST_AREA);
}
void PelmoraGlobalMenu::pressedGacha(engine::Ref*, unsigned int event) {
    if (event == kTouchUpInside) changeScene(SCENE_GACHA_TOP);
}
void PelmoraGlobalMenu::pressedShop(engine::Ref*, unsigned int event) {
    if (event == kTouchUpInside) changeScene(SCENE_SHOP_TOP);
}

void PelmoraGlobalMenu::changeScene(PelmoraSceneType target) {
    // Ignores further presses once a page move has begun, so a quick double tap cannot start two
    // changes.
    if (getIsMovePage()) return;
    engine::UserDefault::getInstance()->setIntegerForKey(kSettingsKey, 1);
    // A refusal returns before the move flag is set, so the buttons keep responding. The setting
    // above has been written by then even so.
    if (m_callback && !m_callback(target)) return;
    if (target == SCENE_GACHA_TOP) ConfigNaviVoice::getInstance()->setIsPlayNaviVoice(true);
    // From here on the change is settled. The flag, the sound, the cleared history and the merge
    // apply to both routes, whether or not a callback takes over.
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ApplicationManager::getInstance()->clearSceneHistory();
    CardMaterialLogic::merge(nullptr);
    // A screen that installed a callback carries the change out itself.
    if (m_callback) return;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(target, nullptr));
}

// --- buttons ---

void PelmoraGlobalMenu::setMenuEnable(const std::string& name, bool enable, bool grayOutWhenDisabled) {
    setBtnEnable(name, enable);
    // Enabling a button restores its normal colour whatever the last argument says; the grey
    // applies only to a disabled button for which it was asked.
    setGrayOut(name, !enable && grayOutWhenDisabled);
}

void PelmoraGlobalMenu::setAllMenuEnable(bool enable, bool grayOutWhenDisabled) {
    for (const MenuRow& row : kMenuRows)
        setMenuEnable(row.button, enable, grayOutWhenDisabled);
}

void PelmoraGlobalMenu::setGrayOut(const std::string& name, bool gray) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(getObject(name.c_str())))
        button->setColor(gray ? kGray : engine::Color3B(255, 255, 255));
}

engine::Rect PelmoraGlobalMenu::getMenuRect(const std::string& name) {
    auto* button = dynamic_cast<engine::ControlButton*>(getObject(name.c_str()));
    // The position is relative to the parent, so without one there is nothing to convert from, and
    // an empty rectangle is returned.
    if (!button || !button->getParent()) return engine::Rect(0, 0, 0, 0);
    // The menu's buttons stand on their bottom centre (the layout's anchor), so the rectangle
    // rises from the position by the height.
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    const engine::Size size = button->getContentSize();
    // x is moved from the centre to the left edge, while y is already the bottom. A button of 60
    // by 40 standing at (160, 0) gives (130, 0, 60, 40).
    return engine::Rect(world.x - size.width / 2, world.y, size.width, size.height);
}

void PelmoraGlobalMenu::setBadge(int count, engine::Node* button) {
    if (!button) return;
    // The tag lets later calls find the badge again, so a button gets one badge however often the
    // count changes.
    auto* badge = dynamic_cast<LabeledAttensionBadge*>(button->getChildByTag(kBadgeTag));
    if (!badge) {
        badge = LabeledAttensionBadge::createFromFile();
        if (!badge) return;
        button->addChild(badge, 0, kBadgeTag);
    }
    const engine::Size size = button->getContentSize();
    // Measured from the button's bottom left: on a button of 60 by 50 the badge sits at (45, 45),
    // right of the middle and near the top.
    badge->setPosition(engine::Vec2(size.width * 0.5f + 15, size.height - 5));
    // A count of zero or less hides the badge but keeps it attached for the next call.
    if (count < 1) {
        badge->setVisible(false);
        return;
    }
    badge->setVisible(true);
    badge->setLabelNumText(count, 99);
}

// --- ribbons ---

void PelmoraGlobalMenu::setDispData() {
    setShopRibbon();
    setGachaRibbon();
    setQuestRibbon();
    setShopMonthCardBadge();
}

void PelmoraGlobalMenu::setGachaRibbon() {
    setNodeVisible("label_gacha_event", false);
    // The limited label takes precedence over the event label. The event label was switched off
    // above and is considered again only when the limited one is not shown, so the two do not
    // appear together.
    const bool limited = ConfigMypage::getInstance()->getIsBeginnerGachaExist() && tutorialFinished();
    setNodeVisible("label_gacha_limited", limited);
    if (!limited) setGachaEventBadge();
}

void PelmoraGlobalMenu::setGachaEventBadge() {
    setNodeVisible("label_gacha_event", false);
    if (!tutorialFinished()) return;
    // Event periods are checked against the synced time, not the device clock, and one running
    // period is enough to show the label.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    auto [it, end] = MGachaDao::selectAll();
    for (; it != end; ++it) {
        if (DateUtil::isStillValidNow(now, it->second.eventPopStartDate, it->second.eventPopEndDate)) {
            setNodeVisible("label_gacha_event", true);
            return;
        }
    }
}

void PelmoraGlobalMenu::setQuestRibbon() {
    setNodeVisible("label_quest", false);
    if (!tutorialFinished()) return;
    // Goes through the tabs in turn and stops at the first active keyquest that has a notice text.
    for (int tab : {1, 2, 3}) {
        for (const MKeyquest& keyquest :
             KeyquestLogic::findActiveKeyquests(static_cast<KeyquestTabType>(tab))) {
            if (!KeyquestLogic::getNoticeMessage(keyquest.keyquestId).empty()) {
                setNodeVisible("label_quest", true);
                return;
            }
        }
    }
}

bool PelmoraGlobalMenu::hasRibbonDispSale() {
    // The normal sales are fetched only when no beginner sale carries the ribbon flag.
    if (anyRibbon(PaymentSalesLogic::findBeginnerSaleList())) return true;
    return anyRibbon(PaymentSalesLogic::findNormalSaleList());
}

// Tells whether a pack sale with the ribbon flag remains after those whose ids the platform lists
// are left out. With flagged sale 1, unflagged sale 2 and a list holding only 1, sale 2 remains
// and the result is false.
bool PelmoraGlobalMenu::hasRibbonDispPack() {
    const std::vector<MSale> packs = PaymentSalesLogic::findPackSaleList();
    const engine::ValueVector undiscounted = PlatformUtils::getShopTypeSaleIconList();
    if (undiscounted.empty()) return anyRibbon(packs);
    // Every pack sale is compared with every listed id first; then the ribbon flag decides.
    std::vector<MSale> remaining;
    for (const MSale& sale : packs) {
        bool listed = false;
        for (const engine::Value& id : undiscounted) {
            engine::log(engine::LogLevel::Debug, "-------- id = %d ， sale ID%d", id.asInt(), sale.saleId);
            if (id.asInt() == sale.saleId) listed = true;
        }
        if (!listed) remaining.push_back(sale);
    }
    return std::any_of(remaining.begin(), remaining.end(),
                       [](const MSale& sale) { return sale.saleRibbonDispFlg == 1; });
}

// Chooses which ribbon wins when both a sale and a pack qualify. During the beginner term, or when
// no term is configured, the pack comes first; from the end of the term on, the sale does. If only
// one qualifies, it is chosen in either case.
int PelmoraGlobalMenu::getShopRibbonType() {
    const bool sale = hasRibbonDispSale();
    const bool pack = hasRibbonDispPack();
    const int hours = PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0);
    if (hours > 0) {
        const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        // The term is counted in seconds from the start of play: 72 hours add 259200. Widening
        // hours before multiplying keeps a large setting from overflowing an int.
        const std::int64_t end =
            DateUtil::timeValueOf(account.startGameDate) + static_cast<std::int64_t>(hours) * 3600;
        if (TimeSyncLogic::getInstance()->getSyncedUnixTime() >= end)
            return sale ? SHOP_RIBBON_SALE : pack ? SHOP_RIBBON_PACK : SHOP_RIBBON_NONE;
    }
    return pack ? SHOP_RIBBON_PACK : sale ? SHOP_RIBBON_SALE : SHOP_RIBBON_NONE;
}

void PelmoraGlobalMenu::setShopRibbon() {
    setNodeVisible("label_shop", false);
    if (!tutorialFinished()) return;
    const int type = getShopRibbonType();
    // Both ribbon types share this one label, so the order of precedence does not alter what is
    // seen here.
    setNodeVisible("label_shop", type == SHOP_RIBBON_SALE || type == SHOP_RIBBON_PACK);
}

// --- current screen ---

void PelmoraGlobalMenu::showButtonEffect() {
    const int current = currentSceneType();
    for (const MenuRow& row : kMenuRows)
        setNodeVisible(effectOf(row), current == row.scene);
}

void PelmoraGlobalMenu::showButtonEnableByScene() {
    const int current = currentSceneType();
    for (const MenuRow& row : kMenuRows) {
        // The current screen's button is both hidden and disabled, leaving its effect node in its
        // place and preventing a change to the screen already open.
        setNodeVisible(row.button, current != row.scene);
        setBtnEnable(row.button, current != row.scene);
    }
}

// --- mode animations ---

std::string PelmoraGlobalMenu::convertEnumToString(AnimationType type) {
    return homemode::timelineName(type);
}

void PelmoraGlobalMenu::setEffectAnimation(AnimationType type) {
    // The effects run opposite to the menu's mode: the two closing animations play "open" on them,
    // and the other types play "close".
    const char* sequence = (type == ALL_MODE_CLOSE || type == CUT_IN_CLOSE) ? "open" : "close";
    for (const MenuRow& row : kMenuRows)
        if (auto* effect = dynamic_cast<PartsBase*>(getObject((effectOf(row)).c_str())))
            DispUtils::PartsRunSequenceNamed(effect, sequence);
}

void PelmoraGlobalMenu::runAnimation(AnimationType type) {
    const std::string name = convertEnumToString(type);
    // A type without a timeline name is ignored before the effects are touched, so they do not
    // change without the menu's own animation.
    if (name.empty()) return;
    setEffectAnimation(type);
    DispUtils::PartsRunSequenceNamed(this, name);
}
