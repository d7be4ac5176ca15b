/*
 * Shows the targets a ticket exchange offers, filtered to one card attribute at a time, and
 * carries out a single exchange. The target list comes from ConfigTicketExchange, either as
 * already held or after a fresh request, and is filtered into the list whose indexes the table
 * rows and their callbacks use. A row's exchange button leads through a confirmation to a request
 * sent by ConfigGacha, and a reply that holds a card opens the draw animation. Replies and errors
 * of both requests arrive in the same two handlers and are told apart by path. Touch is switched
 * off while a request or a departure is under way, and a departure may wait for the caption to
 * finish hiding.
 */
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayer.h"

#include <array>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeCell.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeConfirmPopup.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// The exchange's reply handler gives this code the same message as kResultPeriodOver.
constexpr int kResultPeriodOverToo = 72;
// Exchange ids that carry the special text when app-config 155 is on.
constexpr std::int64_t kSpecialTextFirstId = 10480000;
// Both ends belong to the range: 10480000 and 10489999 carry the text, 10490000 does not.
constexpr std::int64_t kSpecialTextLastId = 10480000 + 9999;

} // namespace

namespace {

// Set on the skill popup when a row opens it and looked up again by keyBackClicked, so both must
// use this one value.
constexpr int kSkillPopupTag = 102;
constexpr const char* kPeriodOverMessage = ConfigTicketExchange::kPeriodOverMessage;
constexpr const char* kFailedMessage = "获得交换数据失败。";
// exchangeAction fills the %s with the name of the cost, so a changed text must keep exactly one
// string placeholder.
constexpr const char* kShortageMessage = "由于没有\n%s\n所以无法交换。";
constexpr const char* kOk = ConfigTicketExchange::kMessageButton;
constexpr const char* kTitleWithSpecialText = "复刻券交换所";
// A node's name in the layout, space included; it must stay the same as the last entry of the
// member list below.
constexpr const char* kEmptyText = "txt_exchangeable prince";

// The nodes of one attribute's tab and button, index = attribute - 1.
struct AttrNodes {
    // setupView filters by this field, while nodesOf goes by position alone, so an entry placed
    // out of order would light the wrong tab.
    CardAttr attr;
    // on and off are a pair: setSelectAttr shows one and hides the other.
    const char* on;
    const char* off;
    // Its width and its place on the screen set the bars on both sides of the selected tab.
    const char* tab;
    // The button, label and off image are greyed together when the attribute has no target; the
    // button is also disabled.
    const char* button;
    const char* label;
    const char* offImage;
};
// Besides giving the node names, the order decides which tab opens first: setupView picks the
// first entry that has targets.
constexpr std::array<AttrNodes, 5> kAttrs = {{
    {CardAttr::Passion, "_nodePassionOn", "_nodePassionOff", "_tabPassion", "_extractPassionBtn",
     "txt_passion", "img_passion_off"},
    {CardAttr::Cool, "_nodeCoolOn", "_nodeCoolOff", "_tabCool", "_extractCoolBtn", "txt_cool",
     "img_cool_off"},
    {CardAttr::Gentle, "_nodeGentleOn", "_nodeGentleOff", "_tabGentle", "_extractGentleBtn", "txt_gentle",
     "img_gentle_off"},
    {CardAttr::Cute, "_nodeCuteOn", "_nodeCuteOff", "_tabCute", "_extractCuteBtn", "txt_cute",
     "img_cute_off"},
    {CardAttr::Sexy, "_nodeSexyOn", "_nodeSexyOff", "_tabSexy", "_extractSexyBtn", "txt_sexy",
     "img_sexy_off"},
}};

// Turns an attribute into its row of kAttrs. Value 1 gives index 0 and 5 gives index 4; 0 or 6
// fall outside the table and give nullptr, which callers must check.
const AttrNodes* nodesOf(CardAttr attr) {
    const int i = static_cast<int>(attr) - 1;
    if (i < 0 || i >= static_cast<int>(kAttrs.size())) return nullptr;
    return &kAttrs[static_cast<std::size_t>(i)];
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// The next screen gets no parameter, so this suits only screens that can open without one.
void changeTo(int sceneType) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

// Asked by both the reply and the error handler, so the two agree on which request is the
// exchange.
bool isExchangePath(const std::string& path) {
    return path == reqpath::Paying::objectExchange;
}

} // namespace

TicketExchangeLayer* TicketExchangeLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<TicketExchangeLayer>(file, kLayout, "TicketExchangeLayer");
}

// Installed here so that setupView and keyBackClicked can find the notification on this screen
// later.
TicketExchangeLayer::TicketExchangeLayer() {
    MissionClearNotification::installOn(this);
}

// Both request objects are reached through getInstance and may still have this screen as their
// delegate, so it has to be taken out before it is gone; otherwise a late reply would call a
// destroyed object.
TicketExchangeLayer::~TicketExchangeLayer() {
    // The draw animation after an exchange may already have taken the draw request; it keeps it.
    replytable::unhook(this, {ConfigTicketExchange::getInstance(), ConfigGacha::getInstance()});
}

// Must run before the screen is entered, because onEnter starts the loading that reads the flag.
// No parameter means no reload; the parameter is only read here and not kept.
void TicketExchangeLayer::setSceneParameter(TicketExchangeLayerParameter* parameter) {
    _reloadFlag = parameter && parameter->reloadFlag;
}

engine::SEL_CCControlHandler TicketExchangeLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    // The names are those the layout gives its buttons; a button renamed there needs the same
    // change here to be found.
    static constexpr handlertable::Button<TicketExchangeLayer> kButtons[] = {
        {"onClickedPassionButton", &TicketExchangeLayer::onClickedPassionButton},
        {"onClickedCoolButton", &TicketExchangeLayer::onClickedCoolButton},
        {"onClickedGentleButton", &TicketExchangeLayer::onClickedGentleButton},
        {"onClickedCuteButton", &TicketExchangeLayer::onClickedCuteButton},
        {"onClickedSexyButton", &TicketExchangeLayer::onClickedSexyButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool TicketExchangeLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// A member left out, given as none or (the background) of another kind is reported and stays
// empty; other names go to the member map unchecked.
static const layoutmembers::Contract* membersOfTicketExchangeLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_baseNode", engine::Node),
        LAYOUT_MEMBER("_baseSizeNode", engine::Node),
        LAYOUT_MEMBER("_scrollNode", engine::Node),
        LAYOUT_MEMBER("_backgroundSprite", engine::Sprite),
        LAYOUT_MEMBER("_nodePassionOn", engine::Node),
        LAYOUT_MEMBER("_nodePassionOff", engine::Node),
        LAYOUT_MEMBER("_tabPassion", engine::Node),
        LAYOUT_MEMBER("_nodeCoolOn", engine::Node),
        LAYOUT_MEMBER("_nodeCoolOff", engine::Node),
        LAYOUT_MEMBER("_tabCool", engine::Node),
        LAYOUT_MEMBER("_nodeGentleOn", engine::Node),
        LAYOUT_MEMBER("_nodeGentleOff", engine::Node),
        LAYOUT_MEMBER("_tabGentle", engine::Node),
        LAYOUT_MEMBER("_nodeCuteOn", engine::Node),
        LAYOUT_MEMBER("_nodeCuteOff", engine::Node),
        LAYOUT_MEMBER("_tabCute", engine::Node),
        LAYOUT_MEMBER("_nodeSexyOn", engine::Node),
        LAYOUT_MEMBER("_nodeSexyOff", engine::Node),
        LAYOUT_MEMBER("_tabSexy", engine::Node),
        LAYOUT_MEMBER("_imgBarLeft", engine::Node),
        LAYOUT_MEMBER("_imgBarRight", engine::Node),
        LAYOUT_MEMBER("_tabBackground", engine::Node),
        LAYOUT_MEMBER("txt_exchangeable prince", engine::Node),
    };
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid; the member table is static for the same reason.
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayer", kMembers, false);
    return &kContract;
}
// The initialiser runs for its effect, the registration; the value itself is not read here.
[[maybe_unused]] const bool kTicketExchangeLayerRegistered =
    registerMemberContract<TicketExchangeLayer>(&membersOfTicketExchangeLayer);

void TicketExchangeLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// Lets the menu and the status bar change the screen only after the caption has gone. The callback
// returns true when it has taken the change over: the target scene is stored as the caption's end
// step and the caption starts to hide. With touch off or no caption it does nothing and returns
// false.
PelmoraCoreLayer::SceneCallback TicketExchangeLayer::sceneChangeHook() {
    return [this](PelmoraSceneType type) {
        if (!_touchEnabled || !caption) return false;
        _captionEndStep = [type] { changeTo(type); };
        hideCaption();
        return true;
    };
}

void TicketExchangeLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    showGlobalMainMenu(true, 0.4f, 0.2f, sceneChangeHook());
    showStatusBar(true, 0.5f, 0.2f, sceneChangeHook(), true);
    // Hidden before loading, so the text for an empty list does not show while the reply is still
    // awaited; setupView decides on it later.
    setNodeVisible(kEmptyText, false);
    loadTargetList();
}

void TicketExchangeLayer::onEnterTransitionDidFinish() {
    PurgeUtil::purgeCachedDataWithoutFont();
    PelmoraCoreLayer::onEnterTransitionDidFinish();
}

void TicketExchangeLayer::onExit() {
    PelmoraCoreLayer::onExit();
}

// Fills the screen in one of two ways. With the reload flag set the list is requested and
// eventConnectionEnd goes on when the reply comes; without it the list ConfigTicketExchange
// already holds is used at once and the first attribute with targets is chosen.
void TicketExchangeLayer::loadTargetList() {
    ConfigTicketExchange* group = ConfigTicketExchange::getInstance();
    if (_reloadFlag) {
        // Touch is not switched on along this path; the reply or error handler does it once the
        // request has ended.
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
        group->setDelegate(this);
        group->send();
        return;
    }
    _targets = group->getExchangeTargetList();
    setupView(true);
    _touchEnabled = true;
}

// --- the filter and the list ---

bool TicketExchangeLayer::isMatchAttr(const ExchangeObjectInfo& target, CardAttr attr) {
    // Only cards with enhanceType 0 pass, so a target of any other kind gets no row under any
    // attribute.
    if (target.objectType != GameObjectType::Card) return false;
    const MCard card = MCardDao::selectById(target.objectId);
    return card.enhanceType == 0 && card.attr == static_cast<int>(attr);
}

// Rebuilds the shown list from the full one, keeping its order. Row numbers are indexes into this
// list, so a table that already exists must be reloaded after the call; this method does not do so
// itself.
void TicketExchangeLayer::extractPrinceList(CardAttr attr) {
    _shownTargets.clear();
    for (const ExchangeObjectInfo& t : _targets)
        if (isMatchAttr(t, attr)) _shownTargets.push_back(t);
}

// Switches the tab nodes, moves the bars and stores the choice, but filters nothing: callers run
// extractPrinceList themselves. An attribute without a row in kAttrs is logged and leaves the
// earlier choice as it was.
void TicketExchangeLayer::setSelectAttr(CardAttr attr) {
    const AttrNodes* next = nodesOf(attr);
    if (!next) {
        engine::log(engine::LogLevel::Warn, "TicketExchangeLayer: no attribute %d", static_cast<int>(attr));
        return;
    }
    // The old tab goes off before the new one comes on. Choosing the same attribute again
    // therefore ends with it lit; the other order would leave it dark.
    if (const AttrNodes* before = nodesOf(_selectedAttr)) {
        setNodeVisible(before->on, false);
        setNodeVisible(before->off, true);
    }
    _selectedAttr = attr;
    setNodeVisible(next->on, true);
    setNodeVisible(next->off, false);
    engine::Node* on = getObject(next->on);
    engine::Node* tab = getObject(next->tab);
    engine::Node* left = getObject("_imgBarLeft");
    engine::Node* right = getObject("_imgBarRight");
    // With the lit node at x 200 and a tab 100 wide, the left bar is put at 150 and the right one
    // at 250. If the tab's world x is 240 on a screen 640 wide, the bars become 240 and 400 wide.
    // If one of the four nodes is absent the bars stay as they are.
    if (on && tab && left && right) {
        const float p = on->getPositionX();
        const float w = tab->getContentSize().width;
        // The tab's position counts from its parent, while the window width below counts across
        // the whole screen, so it is converted to world space first.
        const float wx = tab->getParent() ? tab->getParent()->convertToWorldSpace(tab->getPosition()).x
                                          : tab->getPositionX();
        left->setPositionX(p - 0.5f * w);
        right->setPositionX(p + 0.5f * w);
        left->setContentSize(engine::Size(wx, left->getContentSize().height));
        const float screen = engine::Director::getInstance()->getWinSize().width;
        right->setContentSize(engine::Size(screen - wx, right->getContentSize().height));
    }
    // Kept in the shared object, where setupView reads it as the starting attribute.
    ConfigTicketExchange::getInstance()->setSelectAttr(attr);
}

// Greys out attributes without targets, picks the attribute to show and then builds the caption
// and the table. If only Cool and Cute have targets, the other three are greyed and disabled, and
// autoSelect opens Cool. Without autoSelect the stored attribute stays chosen, even when its list
// is empty.
void TicketExchangeLayer::setupView(bool autoSelect) {
    ConfigTicketExchange* group = ConfigTicketExchange::getInstance();
    setSelectAttr(group->selectAttr);
    const AttrNodes* first = nullptr;
    for (const AttrNodes& a : kAttrs) {
        // The shown list serves as a scratch list in this loop and ends up holding the last
        // attribute's targets, so each branch below filters again.
        extractPrinceList(a.attr);
        if (!_shownTargets.empty()) {
            if (!first) first = &a;
            continue;
        }
        for (const char* member : {a.button, a.label, a.offImage})
            setNodeColor(member, PartsBaseObj::_color3BGray);
        setBtnEnable(a.button, false);
    }
    if (!autoSelect) {
        extractPrinceList(_selectedAttr);
    } else if (first) {
        extractPrinceList(first->attr);
        setSelectAttr(first->attr);
    } else {
        // No attribute has a target, so the loop has greyed and disabled them all. Passion gets
        // its colour and its button back, and the list stays empty, which brings up the text
        // below.
        extractPrinceList(_selectedAttr);
        setNodeColor("_extractPassionBtn", PartsBaseObj::_color3BWhite);
        setNodeColor("txt_passion", PartsBaseObj::_color3BWhite);
        setBtnEnable("_extractPassionBtn", true);
    }
    setNodeVisible(kEmptyText, _shownTargets.empty());
    setCaption(SCENE_TICKET_EXCHANGE, true, this);
    if (caption) caption->setCaptionName(group->getSceneTitle());
    showCaption();
    // Comes after the final filtering, because building the table loads its rows from the shown
    // list at once.
    createTableView();
    if (MissionClearNotification* mission = MissionClearNotification::findOn(this))
        mission->showNotificationPopup(0, nullptr);
}

void TicketExchangeLayer::placeScrollBar() {
    if (!_scrollBar || !_tableView) return;
    _scrollBar->init(_tableView, 0);
    _scrollBar->setPosition(engine::Vec2(_tableView->getPositionX() + _tableView->getViewSize().width - 5,
                                         _tableView->getPositionY()));
}

// Builds the table and its scroll bar once. A later call returns at once without loading the rows
// again; resetTable is the way to show a changed list.
void TicketExchangeLayer::createTableView() {
    if (_tableView) return;
    engine::Node* scroll = getObject("_scrollNode");
    if (!scroll) {
        engine::log(engine::LogLevel::Error, "TicketExchangeLayer: the layout has no _scrollNode");
        return;
    }
    // The height the window has beyond the layout's base size. With a window of 1136 and a base of
    // 960, the tab background and the list both grow by 176, so the added space goes to the rows.
    const float d =
        engine::Director::getInstance()->getWinSize().height - getNodeContentSizeHeight("_baseSizeNode");
    if (engine::Node* back = getObject("_tabBackground")) {
        const engine::Size s = back->getContentSize();
        back->setContentSize(engine::Size(s.width, s.height + d));
    }
    engine::Size size = scroll->getContentSize();
    size.height += d;
    _tableView = gachascreen::createList(this, this, size, "ticket_exchange_table");
    _tableView->setBounceable(true);
    scroll->addChild(_tableView);
    _tableView->reloadData();
    // Added after the table has its rows, 5 in from the list's right edge: a list at x 0 that is
    // 600 wide has its bar at 595.
    _scrollBar = gachascreen::addScrollBar(
        _tableView, scroll,
        engine::Vec2(_tableView->getPositionX() + size.width - 5, _tableView->getPositionY()));
}

void TicketExchangeLayer::resetTable() {
    SpriteBuilderScrollBar::reloadList(_tableView, _scrollBar);
}

engine::Size TicketExchangeLayer::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return palette::TicketExchangeLayer::CELL_SIZE;
}

ssize_t TicketExchangeLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_shownTargets.size());
}

void TicketExchangeLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The table exists before its bar does, so a scroll reported in between finds none.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// Tells the row whether its cost can be paid. Holding exactly the cost is enough: 10 held for a
// cost of 10 gives true, 9 gives false. An index outside the list gives false.
bool TicketExchangeLayer::isHaveExchangeItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_shownTargets.size())) return false;
    const ExchangeObjectInfo& t = _shownTargets[static_cast<std::size_t>(index)];
    return t.currentObjectCount >= t.useObjectCount;
}

// Reuses a cell that has scrolled away together with its row, found by kCellTag, and builds both
// only when there is none. The callbacks are set once per row and take the index as an argument
// instead of capturing it, because a reused row later stands for another target.
engine::TableViewCell* TicketExchangeLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    TicketExchangeCell* row =
        cell ? dynamic_cast<TicketExchangeCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!cell || !row) {
        cell = engine::TableViewCell::create();
        row = TicketExchangeCell::createFromFile();
        // Without a row the table still gets a cell, an empty one, as it needs something to place
        // at this index.
        if (!row) return cell;
        row->setTag(kCellTag);
        // Centred across the list, 30 above the cell's foot (the row's layout anchors its
        // bottom centre).
        const engine::Node* scroll = getObject("_scrollNode");
        row->setPosition(engine::Vec2(
            0.5f * (scroll ? scroll->getContentSize().width : palette::TicketExchangeLayer::CELL_SIZE.width),
            30));
        cell->addChild(row);
        row->setCallbackOnExchange([this](int n) {
            if (!_touchEnabled) return;
            // Switched off first so that a second press cannot start another exchange;
            // exchangeAction switches it on again on each of its paths.
            _touchEnabled = false;
            exchangeAction(n);
        });
        row->setCallbackOnInfo([this](int n) {
            // The index is checked at the time of the press, since the shown list is rebuilt
            // whenever the attribute changes.
            if (!_touchEnabled || n < 0 || n >= static_cast<int>(_shownTargets.size())) return;
            auto* parameter = new PrinceDetailLayerParameter();
            parameter->dispType = PrinceDetailLayerParameter::kDispRewardPreview;
            parameter->targetId = _shownTargets[static_cast<std::size_t>(n)].objectId;
            ApplicationManager::getInstance()->changeSceneExec(
                SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter));
        });
        row->setCallbackOnSkillDetail([this](int n) {
            if (!_touchEnabled || n < 0 || n >= static_cast<int>(_shownTargets.size())) return;
            PrinceSkillPopup* popup = PrinceSkillPopup::createPopup();
            if (!popup) return;
            popup->setupSkillInfo(static_cast<long>(_shownTargets[static_cast<std::size_t>(n)].objectId),
                                  TUserCard(), false);
            popup->setCallbackOnClose([](PrinceSkillPopup* p) {
                playSE("11002");
                p->close();
            });
            // The tag is how keyBackClicked finds this popup, which is added as a plain child and
            // not opened through showMessage.
            popup->setTag(kSkillPopupTag);
            addChild(popup, kPopupZOrder);
            popup->open();
        });
        row->setCallbackOnVoice([this](int n) {
            if (!_touchEnabled || n < 0 || n >= static_cast<int>(_shownTargets.size())) return;
            const ExchangeObjectInfo& t = _shownTargets[static_cast<std::size_t>(n)];
            if (t.objectType != GameObjectType::Card) return;
            gachascreen::playCardVoice(this, static_cast<long>(t.objectId), gachascreen::kPrinceVoiceType);
        });
    }
    const int n = static_cast<int>(idx);
    if (n < 0 || n >= static_cast<int>(_shownTargets.size())) return cell;
    const ExchangeObjectInfo& t = _shownTargets[static_cast<std::size_t>(n)];
    row->setDispData(t.objectType, static_cast<long>(t.objectId), isHaveExchangeItem(n), n);
    // The choice depends on whether the player holds at least one of the card: a count of 0 takes
    // text 10560, 1 or more takes 10561.
    const std::string special = lang(t.currentCardCount > 0 ? "10561" : "10560");
    const bool inRange =
        t.objectExchangeId >= kSpecialTextFirstId && t.objectExchangeId <= kSpecialTextLastId;
    if (PelmoraAppConfig::getAsBool(APP_CONFIG_CN_TEN_YEARS_PRINCE_EXCHANGE_SPECIAL, false) && inRange) {
        row->setTickExchangeCellSpecialText(special);
        row->setTickExchangeCellSpecialTextVisible(true);
    } else {
        // Needed because rows are reused: the text of the target shown before would otherwise stay
        // on a row that has none.
        row->setTickExchangeCellSpecialTextVisible(false);
    }
    // Runs after the id check and overrides it: when the scene title contains this phrase, each
    // row shows the text, whatever its id or the app-config says. Words before or after the phrase
    // do not matter.
    if (ConfigTicketExchange::getInstance()->getSceneTitle().find(kTitleWithSpecialText) !=
        std::string::npos) {
        row->setTickExchangeCellSpecialText(special);
        row->setTickExchangeCellSpecialTextVisible(true);
    }
    return cell;
}

// Changes the attribute while the screen is open. The list is filtered before the table is
// reloaded, because the reload asks for the new row count, and the empty text follows from the
// same list.
void TicketExchangeLayer::onAttrButton(CardAttr attr) {
    if (!_touchEnabled) return;
    playSE("11001");
    _touchEnabled = false;
    setSelectAttr(attr);
    extractPrinceList(attr);
    resetTable();
    setNodeVisible(kEmptyText, _shownTargets.empty());
    _touchEnabled = true;
}

void TicketExchangeLayer::onClickedPassionButton(engine::Ref*, unsigned int) {
    onAttrButton(CardAttr::Passion);
}
void TicketExchangeLayer::onClickedCoolButton(engine::Ref*, unsigned int) {
    onAttrButton(CardAttr::Cool);
}
void TicketExchangeLayer::onClickedGentleButton(engine::Ref*, unsigned int) {
    onAttrButton(CardAttr::Gentle);
}
void TicketExchangeLayer::onClickedCuteButton(engine::Ref*, unsigned int) {
    onAttrButton(CardAttr::Cute);
}
void TicketExchangeLayer::onClickedSexyButton(engine::Ref*, unsigned int) {
    onAttrButton(CardAttr::Sexy);
}

// --- the exchange ---

void TicketExchangeLayer::showMessage(const std::string& message, std::function<void()> onButton,
                                      int backKeyMode) {
    // The button's step runs only from the popup's button. The back key does not call it and goes
    // by the mode stored on the next line, so the two must be chosen to match.
    viewSingleButtonPopup(message, kOk, engine::CallFunc::create(std::move(onButton)), "");
    _messageBackKeyMode = backKeyMode;
}

// Leaves at once, without waiting for the caption to hide as leaveAfterCaption does.
void TicketExchangeLayer::goHome() {
    changeTo(SCENE_TOP_PAGE);
}

// Checks an exchange before anything is sent, with three outcomes: outside the exchange period a
// message leads to the top page, enough of the cost held opens the confirmation, and too little
// names what is lacking and keeps the player here. An index outside the list only gives touch
// back.
void TicketExchangeLayer::exchangeAction(int n) {
    if (n < 0 || n >= static_cast<int>(_shownTargets.size())) {
        _touchEnabled = true;
        return;
    }
    const ExchangeObjectInfo t = _shownTargets[static_cast<std::size_t>(n)];
    if (!ConfigTicketExchange::getInstance()->isEnableExchangeDate()) {
        showMessage(
            kPeriodOverMessage,
            [this] {
                playSE("11001");
                // The button waits for the caption to hide before changing the scene, while the
                // back key, through kBackKeyModeHome, goes home at once.
                leaveAfterCaption([] { changeTo(SCENE_TOP_PAGE); });
                hidePopup(false);
            },
            kBackKeyModeHome);
    } else if (t.currentObjectCount >= t.useObjectCount) {
        TicketExchangeConfirmPopup* popup = TicketExchangeConfirmPopup::createPopup();
        if (popup) {
            popup->setDispData(t.useObjectType, static_cast<long>(t.useObjectId), t.useObjectCount,
                               t.objectType, static_cast<long>(t.objectId), t.rewardCount,
                               t.currentObjectCount);
            popup->setCallbackOnClickedLeftButton([this](TicketExchangeConfirmPopup* p) {
                _touchEnabled = true;
                playSE("11002");
                p->close();
            });
            // Only this button sends the request. Pressed again while the popup is closing, it
            // sends nothing more, because sendExchange checks its own flag.
            popup->setCallbackOnClickedRightButton([this, n](TicketExchangeConfirmPopup* p) {
                sendExchange(n);
                p->close();
            });
            // keyBackClicked looks the confirmation up by this name.
            popup->setName(kConfirmPopupName);
            addChild(popup, kPopupZOrder);
            popup->open();
        }
    } else {
        // The cost's name is an argument, never the format.
        const std::string name = PelmoraResourceUtil::getObjectName(t.useObjectType, t.useObjectId, false);
        showMessage(
            PelmoraFormat::format(kShortageMessage, name.c_str()),
            [this] {
                _touchEnabled = true;
                playSE("11001");
                hidePopup(false);
            },
            kBackKeyModeCloseOnly);
    }
    // Touch is on again although a popup is now open: keyBackClicked ignores the key while touch
    // is off, so the player could not close the popup with it.
    _touchEnabled = true;
}

// Sends the confirmed exchange, once in the life of this screen. The flag is cleared only if the
// request could not be sent; once a reply or an error has come it stays set, as every such ending
// leads off this screen.
void TicketExchangeLayer::sendExchange(int n) {
    if (_exchangeSent || n < 0 || n >= static_cast<int>(_shownTargets.size())) return;
    playSE("11001");
    _touchEnabled = false;
    _exchangeSent = true;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    ConfigGacha* gacha = ConfigGacha::getInstance();
    gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(10));
    // An integer number: an id past 2^53 would lose its last digits as a double.
    engine::ValueMap body;
    body["objectExchangeId"] =
        engine::Value(static_cast<long long>(_shownTargets[static_cast<std::size_t>(n)].objectExchangeId));
    // Set before sending, so that the reply reaches eventConnectionEnd here.
    gacha->setDelegate(this);
    if (!gacha->sendApiGacha(ConfigGacha::API_TYPE_OBJECT_EXCHANGE, body)) {
        // Nothing was sent and no answer will come: without this the screen would stay
        // covered with its touch off. Nothing is sent again.
        engine::log(engine::LogLevel::Error, "TicketExchangeLayer: the exchange could not be sent");
        _exchangeSent = false;
        _touchEnabled = true;
        hideLoadingLayer(0.2f, 0.2f);
        return;
    }
    // Set only after the request has gone out, so an exchange that was not sent leaves the mode
    // unchanged.
    gacha->setGachaMode(static_cast<ConfigGacha::GachaMode>(4));
}

// Handles the replies of the target list and of the exchange, and passes any other path to the
// base class. Both replies first take the loading layer away and switch touch on, since either can
// end in a message the player has to close.
void TicketExchangeLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (apiPath == reqpath::ConfigTicketExchange::groupList) {
        ConfigTicketExchange* group = ConfigTicketExchange::getInstance();
        hideLoadingLayer(0.2f, 0.2f);
        _touchEnabled = true;
        const int code = group->getResultCode();
        if (code != 0) {
            // A refused group shows its message, not an empty list: shown as a group with nothing to
            // exchange, the failure would pass for an answer.
            showMessage(
                code == ConfigTicketExchange::kResultPeriodOver ? kPeriodOverMessage : kFailedMessage,
                [this] {
                    goHome();
                    hidePopup(false);
                },
                kBackKeyModeHome);
            return;
        }
        _targets = group->getExchangeTargetList();
        // Keeps the stored attribute instead of jumping to the first one with targets, unlike the
        // path without a reload.
        setupView(false);
        return;
    }
    if (!isExchangePath(apiPath)) {
        PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
        return;
    }
    hideLoadingLayer(0.2f, 0.2f);
    _touchEnabled = true;
    ConfigGacha* gacha = ConfigGacha::getInstance();
    const int code = gacha->getResultCode();
    if (code == kResultPeriodOver || code == kResultPeriodOverToo) {
        showMessage(
            kPeriodOverMessage,
            [this] {
                goHome();
                hidePopup(false);
            },
            kBackKeyModeHome);
        return;
    }
    // A refusal keeps the results of an earlier draw: they are never played as this exchange.
    int cards = 0;
    if (code == 0) {
        for (const engine::Value& v : gacha->getResultList())
            if (v.getType() == engine::Value::Type::MAP && v.asValueMap().count("cardId")) ++cards;
    }
    // One result with a cardId is enough: a map with it and a map without it count as 1 and open
    // the animation. Code 0 with no card at all falls through to the failure message, just as a
    // refusal does.
    if (cards > 0) {
        changeTo(SCENE_GACHA_ANIM);
        return;
    }
    showMessage(
        kFailedMessage,
        [this] {
            leaveAfterCaption([] { changeTo(SCENE_TOP_PAGE); });
            hidePopup(false);
        },
        kBackKeyModeHome);
}

// Either of this screen's requests failing ends in a message that leads home. For other paths the
// base class deals with the error and only touch is switched on here.
void TicketExchangeLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (apiPath != reqpath::ConfigTicketExchange::groupList && !isExchangePath(apiPath)) {
        PelmoraCoreLayer::eventConnectionError(apiPath, request);
        _touchEnabled = true;
        return;
    }
    // The connecting indicator takes every touch: left up, it would keep the message's button
    // from the player, who could then never leave.
    hideLoadingLayer(0.2f, 0.2f);
    // The failed request's own code: the group's request knows nothing of the gacha object.
    auto* config = dynamic_cast<ConfigBase*>(request);
    // A request that is not a ConfigBase, or is null, makes the cast give nullptr, and the gacha
    // object's code is used instead.
    const int code = config ? config->getResultCode() : ConfigGacha::getInstance()->getResultCode();
    // Either request may have failed, so the code is compared with the period-over value of both.
    const bool over = code == kResultPeriodOver || code == ConfigTicketExchange::kResultPeriodOver;
    showMessage(
        over ? kPeriodOverMessage : kFailedMessage,
        [this] {
            goHome();
            hidePopup(false);
        },
        kBackKeyModeHome);
    // The back key works only with touch on, and it must be able to close the message just shown.
    _touchEnabled = true;
}

// --- leaving ---

void TicketExchangeLayer::leaveAfterCaption(std::function<void()> next) {
    // Stored before the caption is hidden or the end is reported, because notifyCaptionEndComplete
    // runs whatever is stored at that moment. A step still waiting is replaced.
    _captionEndStep = std::move(next);
    if (caption)
        hideCaption();
    else // no caption would ever end to run the step: the touch would stay off, the player stuck
        notifyCaptionEndComplete(nullptr);
}

// Goes back to the scene that opened this one, as noted in returnSceneType; 0 means none is noted
// and leads to the top page.
void TicketExchangeLayer::returnToOpener() {
    ConfigTicketExchange* group = ConfigTicketExchange::getInstance();
    const int back = group->returnSceneType;
    if (back == 0) {
        changeTo(SCENE_TOP_PAGE);
        return;
    }
    if (back == SCENE_GACHA_TOP)
        ConfigGacha::getInstance()->setGachaMode(static_cast<ConfigGacha::GachaMode>(0));
    ApplicationManager::getInstance()->backToParentSceneExec(SceneBuildInfo(back, nullptr));
    // Cleared once used, so a later visit that notes no opener goes to the top page and not back
    // to this scene.
    group->returnSceneType = 0;
}

// The sound plays even when the press is then ignored. Touch stays off after an accepted press, so
// nothing else can be started while the caption hides.
void TicketExchangeLayer::pressedBack(Caption*) {
    playSE("11002");
    if (!_touchEnabled) return;
    _touchEnabled = false;
    leaveAfterCaption([this] { returnToOpener(); });
}

void TicketExchangeLayer::notifyCaptionStartComplete(Caption* c) {
    if (c) c->setButtonEnable(true);
}

// Runs the waiting step exactly once. A caption that ends with nothing stored, or a null caption
// passed by leaveAfterCaption, is fine.
void TicketExchangeLayer::notifyCaptionEndComplete(Caption*) {
    if (!_captionEndStep) return;
    std::function<void()> next = std::move(_captionEndStep);
    // A moved-from std::function is not sure to be empty, so it is cleared by hand. This comes
    // before the call, so that a step which stores a new one does not have it wiped.
    _captionEndStep = nullptr;
    next();
}

// Gives the key to whatever lies on top: first a message, then the confirmation or the skill
// popup, then the mission notification, and only after these does it leave the screen.
void TicketExchangeLayer::keyBackClicked(engine::Event* event) {
    if (!_touchEnabled) return;
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        _touchEnabled = true;
        // Does what the message's button would have led to; in the close-only mode the popup just
        // goes away and the player stays.
        if (_messageBackKeyMode == kBackKeyModeHome) goHome();
        hidePopup(true);
        return;
    }
    // The confirmation and the skill popup stay children while they close: the key closes
    // them (nothing more while closing) and never leaves the screen behind them.
    PelmoraPopupBase* open = dynamic_cast<TicketExchangeConfirmPopup*>(getChildByName(kConfirmPopupName));
    if (!open) open = dynamic_cast<PrinceSkillPopup*>(getChildByTag(kSkillPopupTag));
    if (open) {
        _touchEnabled = true;
        playSE("11002");
        open->close();
        return;
    }
    if (MissionClearNotification::keyBackClickedOn(this, event)) return;
    pressedBack(caption);
}

// Must run before the factory is asked for this scene. The layout path comes from the factory's
// row, and the parameter is set right after creation, ahead of entering.
void registerTicketExchangeScreen() {
    PelmoraSceneFactory::registerScreen(
        SCENE_TICKET_EXCHANGE,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row& row, SceneParameter* p) {
            TicketExchangeLayer* layer = TicketExchangeLayer::createWithSpriteBuilderFile(row.layoutPath);
            // A parameter of another type is cast to nullptr, which setSceneParameter takes as no
            // reload.
            if (layer) layer->setSceneParameter(dynamic_cast<TicketExchangeLayerParameter*>(p));
            return PelmoraSceneFactory::opened(layer);
        });
}
