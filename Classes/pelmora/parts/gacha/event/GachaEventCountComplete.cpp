/*
 * Fills a banner cell from a list of gacha entries and runs its header pages and draw buttons.
 * setDispData sorts the entries into normal, sequence and complete draws and has to run first,
 * since the pages, buttons and popups read what it stores. Pages turn in a loop: an animation
 * callback schedules a check, the check waits for the voice and scrolls on, and the page event
 * starts the next page's animation. A tap opens a confirmation, whose right button hands the entry
 * picked by _drawKind to the draw callback.
 */
#include "Classes/pelmora/parts/gacha/event/GachaEventCountComplete.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/parts/gacha/GachaBannerPages.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/event/GachaSubInfoTab.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceAnimationHeader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

using gachaparts::lang;
using gachaparts::present;

namespace {

constexpr const char* kImageHeader = gachabanner::kImageHeaderLayout;
constexpr const char* kMemoryHeader = gachabanner::kMemoryHeaderLayout;
constexpr const char* kPageAdvance = "updatePageView";

// Does nothing when the part, its manager or the sequence is missing, so callers may name a
// timeline that a layout does not have.
void runIfPresent(PartsBase* part, const char* sequence) {
    if (!part) return;
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    if (manager && manager->hasSequenceNamed(sequence)) manager->runAnimationsForSequenceNamed(sequence);
}

} // namespace

GachaEventCountComplete* GachaEventCountComplete::create() {
    return engine::createAutoreleased<GachaEventCountComplete>();
}

GachaEventCountComplete::~GachaEventCountComplete() {
    // The listener is registered at a fixed priority and its callbacks hold a bare this, so it
    // must be removed before the cell is gone.
    if (_touchListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
}

void GachaEventCountComplete::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    if (auto* tab = getObjectAs<GachaSubInfoTab>("gacha_sub_info")) tab->doEnteredAnimation();
}

void GachaEventCountComplete::setEnableBtn(bool enable) {
    setBtnEnable("btn_normal", enable);
    setBtnEnable("btn_sequence", enable);
    setBtnEnable("btn_free", enable);
}

void GachaEventCountComplete::setDispData(const engine::ValueVector& entries, float, bool planEvent,
                                          bool animatedHeader) {
    for (const engine::Value& value : entries) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = value.asValueMap();
        if (getDataInt(entry, "gachaExpendType") != 1) continue;
        const int detail = getDataInt(entry, "gachaDetailType");
        // Detail type 21 covers two draws: subtype 70 is the normal one, any other subtype the
        // complete one. Detail type 22 is the sequence draw. When two entries fit the same slot,
        // the later one replaces the earlier.
        if (detail == 21 && getDataInt(entry, "gachaSubType") == 70)
            _normalData = entry;
        else if (detail == 21)
            _completeData = entry;
        else if (detail == 22)
            _sequenceData = entry;
    }
    const std::string coin = lang("01919");
    _ownCount = getDataInt(_normalData, "ownCount");
    setNodeVisible("node_free", false);
    _sequenceCount = getDataInt(_sequenceData, "userGachaCount");
    // The product is formed as a double and then clamped to int, so a large price times a large
    // count cannot overflow. A price of 4.5 for 10 draws gives 45.
    _sequenceCost = saturate::clamp<int>(static_cast<double>(getDataFloat(_sequenceData, "oneExpendAmount")) *
                                         _sequenceCount);
    // The sequence button needs an entry, at least two draws and enough coins. With a cost of 45
    // it shows at 45 coins held and hides at 44.
    if (present(_sequenceData) && _sequenceCount >= 2 && _sequenceCost <= _ownCount)
        setText("txt_sequence", PelmoraFormat::format(lang("01920"), _sequenceCost, coin, _sequenceCount));
    else
        setNodeVisible("node_sequence", false);
    setNodeVisible("img_sale", getDataInt(_normalData, "rebateExpendAmount") != 0);
    setNodeVisible("img_saleSequence", getDataInt(_sequenceData, "rebateExpendAmount") != 0);
    // This only colours the nodes; whether a tap can pay is decided later, from the price and the
    // coins held.
    if (getDataInt(_normalData, "userGachaCount") == 0) {
        for (const char* member : {"btn_normal", "txt_normal", "img_stoneNormal", "img_sale"})
            setNodeColor(member, _color3BGray);
    }
    setText("txt_normal",
            PelmoraFormat::format(lang("01921"), getDataInt(_normalData, "oneExpendAmount"), coin));
    setNodeVisible("node_detail", getDataInt(_normalData, "headerInformationId") > 0);
    _gachaId = getDataLL(_normalData, "gachaId");
    const MGacha& gacha = MGachaDao::selectById(_gachaId);
    const long long left =
        DateUtil::timeValueOf(gacha.saleEndDate) - TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // 31536000 is 365 times 86400 seconds, so a sale that ends 365 or more days from now shows no
    // end date. An end already past gives a negative difference and still shows it.
    const bool notice = left < 31536000LL;
    setNodeVisible("notify_text", notice);
    setNodeVisible("tab_notify", notice);
    if (notice) {
        const std::tm end = DateUtil::convertTimestampStringToTm(gacha.saleEndDate);
        // tm_mon counts from 0, so May is stored as 4 and printed as 5.
        setText("notify_text",
                PelmoraFormat::format(lang("01922"), end.tm_mon + 1, end.tm_mday,
                                      DateUtil::getWeekDayByIndex(end.tm_wday), end.tm_hour, end.tm_min));
    }
    // The covers must be collected before buildHeader, which makes one page from each and falls
    // back to the still header when there are none.
    for (const engine::Value& value : getDataVec(_normalData, "mGachaCoverList")) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        MGachaCover cover;
        cover.setup(value.asValueMap());
        _coverList.push_back(cover);
    }
    if (!gacha.headerImageId.empty() && getObjectAs<engine::ScrollView>("scroll_banner"))
        buildHeader(animatedHeader && !_coverList.empty(), gacha);

    // Outside its dates the item is the table's empty row, and the name and jewel picture below
    // are then taken from that row.
    const MItem& item = gachaparts::itemInPeriod(getDataLL(_normalData, "expendId"));
    setText("txt_event_coin_name", PelmoraFormat::format(lang("01923"), item.itemName));
    setText("txt_event_coin_count", longToStringWithComma(_ownCount, false) + coin);
    const std::string jewel =
        PelmoraResourceUtil::getJewelImagePath(item, PelmoraResourceUtil::JEWEL_IMAGE_SMALL);
    for (const char* member : {"ico_00010", "img_stoneNormal", "img_stone"})
        setImg(std::string(member), jewel);
    if (planEvent) {
        // The reward list opens on the plan event whose gacha is this gacha's parent.
        const std::int64_t parent = MGachaDao::selectById(getDataLL(_normalData, "gachaId")).gachaParentId;
        // The first match in table order wins; without a match _planEventId keeps the value it
        // had.
        auto [begin, end] = MPlanEventDao::selectAll();
        for (auto it = begin; it != end; ++it) {
            if (it->second.eventGachaId != parent) continue;
            _planEventId = it->second.planEventId;
            break;
        }
    }

    // The remaining count switches the cell between two faces: above 0 it shows the count and the
    // next reward, at 0 or below the complete draw. Only the face in use is filled with data.
    const int remain = getDataInt(_normalData, "remainGachaConditionCount");
    setNodeVisible("node_remain", remain > 0);
    setNodeVisible("node_complete", remain <= 0);
    setNodeVisible("node_complete_btn", remain <= 0);
    if (remain <= 0) {
        runIfPresent(this, "complete");
        setText("txt_complete",
                PelmoraFormat::format(lang("01921"), getDataInt(_completeData, "oneExpendAmount"), coin));
        setText("txt_comp_gacha_text", getDataStr(_completeData, "gachaText"));
        setImg(std::string("img_stone_comp"), jewel);
        if (getDataInt(_completeData, "userGachaCount") < 1) {
            for (const char* member :
                 {"btn_complete", "txt_complete", "img_comp_effect", "txt_comp_gacha_text", "img_stone_comp"})
                setNodeColor(member, _color3BGray);
        }
    } else {
        if (auto* tab = getObjectAs<GachaSubInfoTab>("gacha_sub_info"))
            tab->setDispData(static_cast<GameObjectType>(getDataInt(_normalData, "nextObjectType")),
                             getDataLL(_normalData, "nextObjectId"), getDataInt(_normalData, "nextObjectNum"),
                             remain);
        setText("txt_remain", std::to_string(remain));
    }
    setNodeVisible("node_pickup", false);
    setNodeVisible("node_storyicon",
                   getDataBool(_normalData, "storyFlg") || getDataBool(_sequenceData, "storyFlg"));
    // Runs after buildHeader and counts the header nodes, not the covers: the gacha's own picture
    // adds a page, and a page whose layout failed to load is not in the list. Three covers that
    // all load give four dots.
    gachabanner::initializeGuideNode(getObject("_guideRootNode"), !_coverList.empty(),
                                     static_cast<int>(_headerNodes.size()));

    gachabanner::maskFrame(this);
}

// Builds one still header, or a page view that starts with the gacha's own picture and goes on
// with the covers in list order. The caller has already checked that the scroll view exists.
void GachaEventCountComplete::buildHeader(bool animated, const MGacha& gacha) {
    auto* scroll = getObjectAs<engine::ScrollView>("scroll_banner");
    const float y = getContentSize().height + 10;
    if (!animated) {
        _staticHeader = gachabanner::addStaticHeader(scroll, y);
        if (!_staticHeader) return;
        // Kept hidden until the picture is set, so the layout's own contents do not show in
        // between.
        _staticHeader->setVisible(false);
        setupBannerHeaderImage(gacha);
        _staticHeader->setVisible(true);
        return;
    }
    const float x = scroll->getContentSize().width * 0.5f;
    _pageView = gachabanner::createPageView(scroll);
    if (auto* first = dynamic_cast<PartsBase*>(PartsBase::loadUI(kImageHeader))) {
        first->setPosition(x, y);
        first->setAnimCallback([this](const char*) { schedulePageAdvance(); });
        // The node must be in the list before setupBannerHeaderImage runs, because that method
        // takes the front of the list as its target.
        _headerNodes.push_back(first);
        gachabanner::addPage(_pageView, first);
        setupBannerHeaderImage(gacha);
        ++_pageCount;
    }
    for (const MGachaCover& cover : _coverList) {
        PartsBase* header = nullptr;
        if (cover.memoryPieceId > 0) {
            header = dynamic_cast<PartsBase*>(PartsBase::loadUI(kMemoryHeader));
            if (!header) continue;
            // The callback for "memory_name" does not turn the page; a call with another name, or
            // with none, does.
            header->setAnimCallback([this](const char* name) {
                if (!name || std::string(name) != "memory_name") schedulePageAdvance();
            });
            gachabanner::fillMemoryHeader(header, cover, "01935");
            // Covers may move the piece's picture by a fraction of its size.
            const int fraction = PelmoraAppConfig::getAsInt(APP_CONFIG_PRINCE_IMAGE_SCALE_FRACTION, 0);
            // The offset is a share of the picture: with a fraction of 100, an offset of 5 moves
            // the anchor from 0.5 to 0.55. A fraction of 0 or less would make the division
            // meaningless, so it leaves the picture centred, as does an offset of 0 or less.
            const float dx =
                fraction > 0 && cover.positionOffsetX > 0 ? float(cover.positionOffsetX) / fraction : 0;
            const float dy =
                fraction > 0 && cover.positionOffsetY > 0 ? float(cover.positionOffsetY) / fraction : 0;
            header->setNodeAnchorPoint("img_memory", 0.5f + dx, 0.5f + dy);
        } else {
            header =
                GachaPrinceAnimationHeader::createFromData(cover, true, [this] { schedulePageAdvance(); });
            if (!header) continue;
        }
        // Cover pages start hidden and with their actions stopped; runBannerAnimation shows a page
        // when the view turns to it.
        header->setVisible(false);
        header->setPosition(x, y);
        _headerNodes.push_back(header);
        ++_pageCount;
        gachabanner::addPage(_pageView, header);
        header->stopAllActions();
    }
    setupEventListener();
    // The event type is ignored, since onPageTurned compares page indexes to tell a real turn from
    // a repeated event.
    _pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) { onPageTurned(); });
    scroll->addChild(_pageView);
}

void GachaEventCountComplete::setupBannerHeaderImage(const MGacha& gacha) {
    const std::string image = resourcenames::join("images/ui/", gacha.headerImageId);
    // With a page view the first page is already listed and gets the picture. The still header is
    // never put in the list, so there the fallback is used.
    PartsBase* target = _headerNodes.empty() ? _staticHeader : _headerNodes.front();
    if (!target) return;
    target->setImg(std::string("img_banner"), image);
    target->setVisible(true);
    runIfPresent(target, "Default Timeline");
}

// Gives null for a still header, which has no page view, and for an index outside the list, so
// callers have to check the result.
engine::Node* GachaEventCountComplete::currentHeader() const {
    if (!_pageView) return nullptr;
    const long long index = _pageView->getCurPageIndex();
    if (index < 0 || index >= static_cast<long long>(_headerNodes.size())) return nullptr;
    return _headerNodes[static_cast<std::size_t>(index)];
}

void GachaEventCountComplete::setupEventListener() {
    // A second listener would forward each touch to the list twice.
    if (_touchListener) return;
    // The list and the current page are passed as functions, because both can change after the
    // listener is registered and have to be read at the time of the touch.
    _touchListener = gachabanner::forwardTouchesToList([this] { return _tableView; }, &_isTouchBeganInside,
                                                       [this] { return currentHeader(); });
}

// The named schedule doubles as a flag: while a check is pending, further animation callbacks add
// no second one. It repeats every 0.1 seconds until updatePageView removes it.
void GachaEventCountComplete::schedulePageAdvance() {
    if (!isScheduled(kPageAdvance)) schedule([this](float dt) { updatePageView(dt); }, 0.1f, kPageAdvance);
}

void GachaEventCountComplete::updatePageView(float) {
    // Returning without unscheduling is what makes the page wait: the check comes round again in
    // 0.1 seconds until the voice has ended.
    if (!_pageView || PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    const auto pages = static_cast<long long>(_pageView->getPages().size());
    if (pages == 0) return;
    // Removed before the scroll, so one check turns one page and the next page's animation can
    // schedule anew.
    unschedule(kPageAdvance);
    // The remainder wraps the last page to the first: with 4 pages, index 3 leads to (3 + 1) % 4 =
    // 0.
    _pageView->scrollToPage((_pageView->getCurPageIndex() + 1) % pages);
}

void GachaEventCountComplete::onPageTurned() {
    // Several events can arrive for one page; without this comparison each would restart the
    // animation that is already running.
    if (!_pageView || _pageView->getCurPageIndex() == _lastPageIndex) return;
    _lastPageIndex = _pageView->getCurPageIndex();
    for (PartsBase* node : _headerNodes)
        node->stopAllActions();
    runBannerAnimation();
}

// Hides all pages but the current one, starts that page's animation and moves the guide dots. The
// animation's callback later schedules the next turn, which keeps the loop going.
void GachaEventCountComplete::runBannerAnimation() {
    if (!_pageView) return;
    const long long current = _pageView->getCurPageIndex();
    for (std::size_t i = 0; i < _headerNodes.size(); ++i) {
        PartsBase* node = _headerNodes[i];
        if (static_cast<long long>(i) != current) {
            node->setVisible(false);
            continue;
        }
        // Prince headers run their own animation. Other pages are plain layouts and need the right
        // timeline named for them.
        if (auto* prince = dynamic_cast<GachaPrinceAnimationHeader*>(node)) {
            prince->runAnimation();
        } else {
            // Page 0 is not a cover, so the cover index is one lower: page 2 reads cover 1. The
            // test for i > 0 has to come first, because 0 - 1 in an unsigned type wraps to a huge
            // number.
            const bool memory = i > 0 && i - 1 < _coverList.size() && _coverList[i - 1].memoryPieceId > 0;
            runIfPresent(node, memory ? "memory_name" : "Default Timeline");
        }
        node->setVisible(true);
    }
    gachabanner::updateGuideNode(getObject("_guideRootNode"), current);
}

// Starts the current page, the info part and, if it is visible, the story icon again. The
// delegates are set before any timeline starts.
void GachaEventCountComplete::restartAnimation() {
    for (PartsBase* node : _headerNodes) {
        if (engine::LayoutAnimationManager* manager = node->getAnimationManager()) manager->setDelegate(node);
    }
    if (_pageView) runIfPresent(dynamic_cast<PartsBase*>(currentHeader()), "Default Timeline");
    runIfPresent(getObjectAs<PartsBase>("_infoCcbFile"), "Default Timeline");
    if (getNodeVisible("node_storyicon")) runIfPresent(getObjectAs<PartsBase>("ccb_storyicon"), "move");
}

// Stopped actions are discarded, so they need a new start; resumeAllBannerAnimation cannot bring
// them back. A still header is not in _headerNodes and is not touched by this or the two methods
// below.
void GachaEventCountComplete::stopAllBannerAnimation() {
    for (PartsBase* node : _headerNodes)
        node->stopAllActions();
}

// Keeps the running actions where they are, to be continued by resumeAllBannerAnimation.
void GachaEventCountComplete::pauseAllBannerAnimation() {
    for (PartsBase* node : _headerNodes)
        node->pause();
}

void GachaEventCountComplete::resumeAllBannerAnimation() {
    for (PartsBase* node : _headerNodes)
        node->resume();
}

void GachaEventCountComplete::btnEvent(engine::Ref* sender, unsigned int event) {
    // A tap is dropped while a page move is under way or when the touch began outside the list.
    // The touch listener clears that flag, so a button lying beyond the list's edge does not
    // react.
    if (getIsMovePage() || !_isTouchBeganInside) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    gachaparts::playSE("11001");
    const std::string& name = button->getName();
    // The button's node name selects the action, so renaming a button in the layout leaves it with
    // the sound alone.
    if (name == "btn_normal") {
        openDraw(kDrawNormal);
    } else if (name == "btn_complete") {
        openDraw(kDrawComplete);
    } else if (name == "btn_sequence") {
        openSequence();
    } else if (name == "btn_detail") {
        if (!_nodeInfoCallback) return;
        // The banner is paused before the information opens, and this method does not resume it;
        // that is left to resumeAllBannerAnimation.
        pauseAllBannerAnimation();
        _nodeInfoCallback(_headerInfoId);
    } else if (name == "btn_content") {
        if (_callbackOnRewardList) _callbackOnRewardList(this);
    }
}

// Creates the popup with its callbacks and writes the two button texts into disp. The caller adds
// the rest of disp, puts the popup in the scene and passes disp to it. Returns null when the
// layout does not load.
GachaPopupBase* GachaEventCountComplete::newPopup(engine::ValueMap& disp) {
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) return nullptr;
    popup->setName("GachaPopupConfirm");
    // The popup's callbacks hold a counted reference, so the cell stays alive for them even if the
    // list lets go of it first.
    engine::RefPtr<GachaEventCountComplete> cell(this);
    popup->setCallbackOnRight([cell](GachaPopupBase* p) { cell->touchUpRightBtn(p); });
    // Back on after a close that handed no draw on; after a handed one the screen decides.
    popup->setCloseCallback([cell] {
        if (!cell->_isDrawHandedOver) cell->setEnableBtn(true);
    });
    disp[paramGachaPopupBase[GachaPopupBase::kTxtRightBtn]] = engine::Value(lang("01925"));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtLeftBtn]] = engine::Value(lang("01926"));
    return popup;
}

// Price, gacha and coin are all read from the chosen entry, as the normal and complete draws are
// separate gachas with their own values. Holding exactly the price is enough.
void GachaEventCountComplete::openDraw(int kind) {
    const engine::ValueMap entry = kind == kDrawComplete ? _completeData : _normalData;
    const int price = getDataInt(entry, "oneExpendAmount");
    openConfirmation(kind, price <= _ownCount, price, MGachaDao::selectById(getDataLL(entry, "gachaId")),
                     getDataLL(entry, "expendId"), entry, false);
}

// Uses the count and cost worked out in setDispData, which already weighed the cost against the
// coins held when it decided about node_sequence.
void GachaEventCountComplete::openSequence() {
    openConfirmation(kDrawSequence, _sequenceCount != 0, _sequenceCost, MGachaDao::selectById(_gachaId),
                     getDataLL(_normalData, "expendId"), _sequenceData, true);
}

void GachaEventCountComplete::openConfirmation(int kind, bool payable, int price, const MGacha& gacha,
                                               long long coinId, const engine::ValueMap& entry,
                                               bool layOutFirst) {
    _drawKind = kind;
    engine::ValueMap disp;
    GachaPopupBase* popup = newPopup(disp);
    if (!popup) return;
    // Holds the popup through this method, including the return below that drops it unshown.
    engine::RefPtr<GachaPopupBase> keep(popup);
    const MItem& item = gachaparts::itemInPeriod(coinId);
    // This check comes before the buttons are switched off, so returning here leaves them usable.
    if (PrinceWarehouseLogic::isOverCardLimit() && _cardLimitCallback) {
        _cardLimitCallback();
        return;
    }
    // The draw buttons stay off from the tap.
    setEnableBtn(false);
    // Cleared for each new popup, because the close callback reads it to decide whether the
    // buttons come back on.
    _isDrawHandedOver = false;
    const char* key = paramGachaPopupBase[GachaPopupBase::kDispType];
    GachaPopupConfirm* content = nullptr;
    if (payable) {
        disp[key] = engine::Value(2);
        content = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(GachaPopupConfirm::kLayout));
        if (content)
            content->setDispData(item.itemName, PelmoraFormat::format("%d", price), lang("01919"),
                                 gacha.gachaName,
                                 PelmoraFormat::format(lang("01929"), item.itemName, _ownCount),
                                 getDataInt(entry, "gachaExpendType"), getDataLL(entry, "expendId"),
                                 GachaPopupConfirm::kCurrentMode, false);
    } else {
        // Changing the kind makes the right button harmless: touchUpRightBtn has no branch for
        // kDrawShort, so the message about missing coins hands no draw on.
        _drawKind = kDrawShort;
        disp[key] = engine::Value(7);
        disp[paramGachaPopupBase[GachaPopupBase::kMessage]] =
            engine::Value(PelmoraFormat::format(lang("01927"), item.itemName));
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // setDispData runs once in either case; layOutFirst only chooses whether that is before or
    // after the popup joins the scene.
    if (layOutFirst) popup->setDispData(disp, content);
    if (scene) scene->addChild(popup);
    if (!layOutFirst) popup->setDispData(disp, content);
}

void GachaEventCountComplete::handOver(const engine::ValueMap& entry, int animMode) {
    // Set before the callback runs, so that a popup closed during or after it does not switch the
    // draw buttons back on. Without a callback the flag stays false and closing enables them
    // again.
    if (_cbGacha) _isDrawHandedOver = true;
    gachaparts::handOverDraw(
        entry, animMode, true,
        [this](engine::ValueMap& params) {
            // Calls a local copy, which stays valid even if the screen replaces _cbGacha during
            // the call.
            if (DrawCallback callback = _cbGacha) callback(params, this);
        },
        static_cast<bool>(_cbGacha));
}

// Takes the entry by the kind stored when the popup opened. The sequence draw passes animation
// mode 9, the other two pass 8.
void GachaEventCountComplete::touchUpRightBtn(GachaPopupBase*) {
    if (_drawKind == kDrawNormal) handOver(_normalData, 8);
    if (_drawKind == kDrawSequence) handOver(_sequenceData, 9);
    if (_drawKind == kDrawComplete) handOver(_completeData, 8);
}
