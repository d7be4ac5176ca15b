/*
 * Shows one gacha as a list entry, with its banner, its draw buttons and the popups that confirm a
 * draw. setDispData sorts the reply's entries into maps by payment kind, and nearly everything
 * else reads those maps. A tap goes through btnEvent to openSingleDraw or openMultiDraw, which
 * record the pending draw in _drawKind; the popup's right button then leads through confirmDraw to
 * handOver and the draw callback. The banner is either one static header or a page view whose
 * pages advance when their timelines end and the voice is silent.
 */
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <cmath>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/logic/PickupCustomGachaLogic.h"
#include "Classes/pelmora/navigation/GachaPrinceLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ASCTPopupSection.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/gacha/GachaBannerPages.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceAnimationHeader.h"
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

using gachaparts::lang;
using gachaparts::present;

namespace {

constexpr const char* kPopupName = "GachaPopupConfirm";
constexpr const char* kWarningLayout = "ccbi/parts/gacha/others/GachaPopupWarning";
constexpr const char* kPickupGaugeLayout = "ccbi/parts/gacha/PickupCustom/PickupCustomGage";

// With no running scene the node is added nowhere, so a caller that goes on using it must hold its
// own reference.
void addToRunningScene(engine::Node* node) {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(node);
}

} // namespace

GachaPrinceNormal* GachaPrinceNormal::create() {
    return engine::createAutoreleased<GachaPrinceNormal>();
}

// The listener's callbacks capture this object, so it must be removed before the object goes away.
GachaPrinceNormal::~GachaPrinceNormal() {
    if (_touchListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
}

void GachaPrinceNormal::onEnter() {
    PartsBase::onEnter();
    // A guide arrow from an earlier entry is removed first, by its tag; otherwise each return to
    // the screen would add another one.
    if (engine::Node* button = getObject("btn_content")) {
        if (engine::Node* arrow = button->getChildByTag(1000)) arrow->removeFromParentAndCleanup(true);
    }
    if (_dispArrowFlg) setupGuideArrow();
}

void GachaPrinceNormal::onExit() {
    PartsBase::onExit();
}

// Picks the entry that stands for the whole gacha, in order of priority: free, single ticket,
// multi ticket, then stones. Among the stone entries the multi draw wins for sub types 90 and 10,
// otherwise the single draw does. The result is a reference to a member, and when nothing was
// filled it is the empty _multiData, so fields read from it fall back to the readers' defaults.
engine::ValueMap& GachaPrinceNormal::getActiveGachaData() {
    if (present(_freeData)) return _freeData;
    if (present(_singleTicketData)) return _singleTicketData;
    if (present(_multiTicketData)) return _multiTicketData;
    const int subType = getDataInt(_multiData, "gachaSubType");
    if (present(_multiData) && (subType == 90 || subType == 10)) return _multiData;
    if (present(_singleData)) return _singleData;
    return _multiData;
}

// A stamp card counts as shared when its master row names a second or third parent gacha. An id
// absent from the master gives false, and selectById is not reached.
bool GachaPrinceNormal::isSharedStampCard() {
    if (!present(_stampCardData)) return false;
    const std::int64_t id = getDataLL(_stampCardData, "stampCardId");
    if (!MStampCardDao::isById(id)) return false;
    const MStampCard& card = MStampCardDao::selectById(id);
    return card.gachaParentId2 > 0 || card.gachaParentId3 > 0;
}

void GachaPrinceNormal::setEnableBtn(bool enable) {
    setBtnEnable("btn_normal", enable);
    setBtnEnable("btn_sequence", enable);
    setBtnEnable("btn_free", enable);
}

// The place of the free button serves as the centre. Without that node the button stays where the
// layout put it.
void GachaPrinceNormal::moveButtonToCenter(const std::string& member) {
    engine::Node* center = getObject("node_free");
    if (!center) return;
    setNodePosition(member, center->getPositionX(), center->getPositionY());
}

// A draw kind with neither stones nor a ticket behind it is hidden, and the other button moves to
// the centre. If both kinds are absent, both are hidden.
void GachaPrinceNormal::setupExpendCoinGachaButtonVisibleAndPosition() {
    if (!present(_multiData) && !present(_multiTicketData)) {
        setNodeVisible("node_sequence", false);
        moveButtonToCenter("node_normal");
    }
    if (!present(_singleData) && !present(_singleTicketData)) {
        setNodeVisible("node_normal", false);
        moveButtonToCenter("node_sequence");
    }
}

namespace {

// Writes a guarantee text into a part and stretches its effect with the text.
void setGuarantee(PartsBase* part, const std::string& text, bool usable) {
    if (!part) return;
    // The width must be read before the text changes, since the effect is scaled by the ratio: a
    // label growing from 200 to 300 gives the effect an x scale of 1.5.
    const float oldWidth = part->getNodeContentSizeWidth("_detailLabel");
    part->setText("_detailLabel", text);
    const float newWidth = part->getNodeContentSizeWidth("_detailLabel");
    // A label of no width would give an infinite or undefined scale: the effect keeps its own.
    if (oldWidth != 0) part->setNodeScaleX("node_effect", newWidth / oldWidth);
    part->setNodeVisible("node_effect", usable);
}

} // namespace

// A guarantee text replaces the plain button text with the label and effect made for it. For the
// single draw, the stone entry's text comes first and the ticket's is used only if that is empty
// and the draw is usable. For the multi draw, multiFromTicket names the one entry to read. An
// unusable draw keeps its guarantee text but loses the glow effect.
void GachaPrinceNormal::setPlayButtonText(bool singleUsable, bool multiUsable, bool multiFromTicket) {
    std::string text = getDataStr(_singleData, "gachaText");
    if (text.empty() && singleUsable) text = getDataStr(_singleTicketData, "gachaText");
    if (!text.empty()) {
        setNodeVisible("txt_normal", false);
        setNodeVisible("_normalLabel", true);
        setNodeVisible("_surelyEmergeNormal", true);
        setGuarantee(getObjectAs<PartsBase>("_surelyEmergeNormal"), text, singleUsable);
    } else {
        setNodeVisible("_normalLabel", false);
        setNodeVisible("_surelyEmergeNormal", false);
    }
    text = getDataStr(multiFromTicket ? _multiTicketData : _multiData, "gachaText");
    if (!text.empty()) {
        setNodeVisible("txt_sequence", false);
        setNodeVisible("_sequenceLabel", true);
        setNodeVisible("_surelyEmerge", true);
        setGuarantee(getObjectAs<PartsBase>("_surelyEmerge"), text, multiUsable);
    } else {
        setNodeVisible("_sequenceLabel", false);
        setNodeVisible("_surelyEmerge", false);
    }
}

// Seconds from the synced server time to the end of sale; the value is negative once the sale has
// ended.
long long GachaPrinceNormal::remainGachaTime(std::int64_t gachaId) {
    return DateUtil::timeValueOf(MGachaDao::selectById(gachaId).saleEndDate) -
           TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

// Shows the countdown of a beginner gacha, which ends with the sale or with the player's beginner
// term, whichever comes first. The part is hidden for other gachas, and nothing more happens if
// the layout lacks it.
void GachaPrinceNormal::setUpBeginnerGachaRemainTimeParts() {
    const int beginner = getDataInt(_multiData, "beginnerFlg");
    _remainTimeParts = getObject("_remainTimeParts");
    if (!_remainTimeParts) return;
    _remainTimeParts->setVisible(beginner > 0);
    if (beginner <= 0) return;
    setNodeVisible("tab_notify", true);
    setNodeVisible("notify_text", false);
    auto* part = dynamic_cast<PartsBase*>(_remainTimeParts);
    if (!part || !part->getObject("_txtRemainTime")) return;
    const long long now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const int hours = PelmoraAppConfig::getAsInt(APP_CONFIG_BEGINNER_TERM_HOUR, 0);
    // Stays -1 when no term is configured or the term has run out. The minimum below is then at
    // most -1, which selects the minutes text.
    long long window = -1;
    if (hours > 0) {
        const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
        // The term counts from the account's first day of play: a start time plus 72 configured
        // hours gives an end 259200 seconds later.
        const long long end = DateUtil::timeValueOf(account.startGameDate) + hours * 3600LL;
        if (end > now) window = end - now;
    }
    // 5400 seconds show as 1 hour 30 minutes. The test is strict, so exactly 3600 seconds show as
    // 60 minutes.
    const long long shown = std::min(remainGachaTime(getDataLL(_multiData, "gachaId")), window);
    if (shown > 3600)
        part->setText("_txtRemainTime",
                      PelmoraFormat::format(lang("02076"), shown / 3600, (shown % 3600) / 60));
    else
        part->setText("_txtRemainTime", PelmoraFormat::format(lang("02077"), shown / 60));
    _remainTimeParts->setLocalZOrder(1);
}

namespace {

void showLimitCount(PartsBase* part, int count) {
    for (const char* name : {"_particleOne", "_particleTwo"}) {
        if (auto* particle = dynamic_cast<engine::ParticleSystem*>(part->getObject(name)))
            particle->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    }
    if (part->getObject("_limitCountLabel")) {
        part->setText("_limitCountLabel", PelmoraFormat::format(gachaparts::lang("02078"), count));
        part->runAnimationsForSequenceNamed("move", 0);
    }
}

} // namespace

// Shows how many draws remain on the single or free button, and separately on the multi button.
// Both single-side parts are hidden first, because the single count has priority and the free one
// is tried only when that is 0. _limitCountParts ends up pointing at the part in use, or at the
// hidden single one, and restartAnimation later restarts whatever it points at.
void GachaPrinceNormal::setUpLimitCountParts() {
    setNodeVisible("_limitCountParts", false);
    setNodeVisible("_limitCountFreeParts", false);
    int count = getDataInt(_singleData, "repeatRemainCount");
    bool show = false;
    if (count > 0) {
        _limitCountParts = getObjectAs<PartsBase>("_limitCountParts");
        show = true;
    } else {
        count = getDataInt(_freeData, "repeatRemainCount");
        if (count > 0) {
            _limitCountParts = getObjectAs<PartsBase>("_limitCountFreeParts");
            show = true;
        } else {
            _limitCountParts = getObjectAs<PartsBase>("_limitCountParts");
        }
    }
    if (_limitCountParts) {
        _limitCountParts->setVisible(show);
        if (show) showLimitCount(_limitCountParts, count);
    }
    const int multi = getDataInt(_multiData, "repeatRemainCount");
    _limitCountPartsSeq = getObjectAs<PartsBase>("_limitCountPartsSeq");
    if (!_limitCountPartsSeq) return;
    _limitCountPartsSeq->setVisible(multi > 0);
    // A step-up draw shows its one step, not the count left.
    if (getDataInt(_multiData, "gachaSubType") == 10 && multi > 0) showLimitCount(_limitCountPartsSeq, 1);
}

void GachaPrinceNormal::setUpEventListener() {
    // Only the stored listener is removed with the cell: a second one would outlive it.
    if (_touchListener) return;
    // The listener records in _isTouchBeganInside whether a touch started inside the list, and
    // btnEvent ignores taps while that flag is false. The list and the page are fetched through
    // callbacks, so each touch sees their current values.
    _touchListener = gachabanner::forwardTouchesToList([this] { return _tableView; }, &_isTouchBeganInside,
                                                       [this] { return currentBannerPage(); });
}

// Null when there is no page view or its index has no matching node, for example before the first
// page has been added.
engine::Node* GachaPrinceNormal::currentBannerPage() const {
    if (!_pageView) return nullptr;
    const long long index = _pageView->getCurPageIndex();
    if (index < 0 || index >= static_cast<long long>(_bannerPageNodes.size())) return nullptr;
    return _bannerPageNodes[static_cast<std::size_t>(index)];
}

// ---- draw buttons ----

namespace {

// The thirteen pieces of the paid-stone shortage, for an amount and the two balances.
struct PaidShortage {
    // The pieces hold raw pointers into these strings, so the strings must live as long as the
    // pieces. A copy of this struct would have pieces that still point into the source's strings.
    std::vector<std::string> texts;
    std::vector<GachaPopupWarningData> pieces;
};

// Builds the shortage message as coloured runs of text; a run with endsLine closes its line, so
// the first three runs form one line in two colours. There are thirteen runs, or twelve for a
// shared stamp card, which drops the blank line before the closing sentence.
void buildPaidShortage(PaidShortage& out, int amount, int paid, int freeStones, bool shared) {
    const engine::Color3B& beige = PartsBaseObj::_color3BPopupBeige;
    const engine::Color3B& brown = PartsBaseObj::_color3BPopupBrown;
    const engine::Color3B& attention = PartsBaseObj::_color3BAttention;
    struct Row {
        std::string text;
        // A reference, which is sound because it is bound to static colours that outlive the rows.
        const engine::Color3B& colour;
        bool endsLine;
    };
    std::vector<Row> rows = {
        {lang("02683"), beige, false},
        {lang("02684"), attention, false},
        {lang("02685"), beige, true},
        {lang("02686"), beige, true},
        {"", beige, true},
        {PelmoraFormat::format(lang("02687"), amount), brown, true},
        {lang("02688"), brown, false},
        {lang("02689"), attention, false},
        {PelmoraFormat::format(lang("02690"), paid, freeStones), brown, true},
    };
    if (!shared) rows.push_back({"", beige, true});
    rows.push_back({lang("02691"), beige, false});
    rows.push_back({lang("02692"), attention, false});
    rows.push_back({lang("02693"), beige, false});
    out.texts.reserve(rows.size()); // the pieces point into these strings
    // All strings are stored before any pointer is taken. Without the reserve, growth could move
    // the strings, and short ones keep their characters inside the object.
    for (const Row& row : rows)
        out.texts.push_back(row.text);
    for (std::size_t i = 0; i < rows.size(); ++i)
        out.pieces.push_back({out.texts[i].c_str(), rows[i].colour, rows[i].endsLine});
}

} // namespace

GachaPopupWarning* GachaPrinceNormal::createPaidShortageWarning(int amount) {
    auto* warning = dynamic_cast<GachaPopupWarning*>(PartsBase::loadUI(kWarningLayout));
    if (!warning) return nullptr;
    // Must stay in scope until setDispData has returned, since the pieces passed to it point into
    // this object.
    PaidShortage shortage;
    buildPaidShortage(shortage, amount, _paidStones, _freeStones, isSharedStampCard());
    warning->setDispData(shortage.pieces);
    return warning;
}

GachaPopupWarning* GachaPrinceNormal::createStoneShortageWarning(int amount) {
    auto* warning = dynamic_cast<GachaPopupWarning*>(PartsBase::loadUI(kWarningLayout));
    if (!warning) return nullptr;
    // The three strings are named locals so that the pointers taken below remain valid for the
    // whole call.
    const std::string first = lang("02048");
    const std::string second = PelmoraFormat::format(lang("02049"), amount, _totalStones);
    const std::string third = lang("02050");
    warning->setDispData(first.c_str(), second.c_str(), third.c_str(), isSharedStampCard());
    return warning;
}

// A paid-only gacha lists the paid and free balances separately, so that the player sees why free
// stones do not count; otherwise one total is shown. The numbers 8 and 2 are the same expend types
// that placeEntry sorts by.
void GachaPrinceNormal::fillStoneTexts(GachaPopupConfirm* confirm, int price, const std::string& name) {
    if (_isPaidOnly) {
        confirm->setDispData(lang("02051"), PelmoraFormat::format("%d", price), lang("02027"), name,
                             PelmoraFormat::format(lang("02053"), _paidStones, _freeStones), 8, 0,
                             GachaPopupConfirm::kCurrentMode, isSharedStampCard());
    } else {
        confirm->setDispData(lang("02054"), PelmoraFormat::format("%d", price), lang("02027"), name,
                             PelmoraFormat::format(lang("02056"), _totalStones), 2, 0,
                             GachaPopupConfirm::kCurrentMode, isSharedStampCard());
    }
}

// The two ticket kinds read expendId differently. For a single draw it is the key of the player's
// own item row, which leads to the item master; for a multi draw it goes to itemInPeriod directly.
void GachaPrinceNormal::fillTicketTexts(GachaPopupConfirm* confirm, const engine::ValueMap& entry,
                                        const std::string& amount, bool single) {
    const std::int64_t expendId = getDataLL(entry, "expendId");
    const MItem& item =
        single ? MItemDao::selectById(
                     TUserItemDao::selectById(PlatformUtils::getAccountId<long long>(), expendId).itemId)
               : gachaparts::itemInPeriod(expendId);
    confirm->setDispData(item.itemName, amount, lang("02040"), MGachaDao::selectById(_gachaId).gachaName,
                         PelmoraFormat::format(lang("02041"), gachaparts::ownedItemCount(expendId)),
                         getDataInt(entry, "gachaExpendType"), expendId, GachaPopupConfirm::kCurrentMode,
                         isSharedStampCard());
}

// Chooses what the confirm popup shows besides its main content: a stamp card, the pickup gauge or
// nothing. It also reports back through its reference parameters, so it must run before the caller
// reads dispType or noGauge. Without pickup data the result is null and dispType stays unchanged.
PartsBase* GachaPrinceNormal::buildAttachedPart(engine::ValueMap& disp, bool multiFlow, int& dispType,
                                                bool& noGauge) {
    noGauge = false;
    if (!present(_pickupCustomData)) return nullptr;
    const MPickupCustomGacha master = PickupCustomGachaLogic::getMPickupCustomGacha(_pickupCustomData);
    // A stamp card takes precedence over the gauge, and a flag in disp tells the popup about it.
    if (present(_stampCardData)) {
        disp[paramGachaPopupBase[GachaPopupBase::kStampGachaFlag]] = engine::Value(true);
        GachaPopupStampCard* card = GachaPopupStampCard::createFromCcb();
        if (!card) return nullptr;
        if (!multiFlow) card->networkDelegate = _topLayer;
        card->setData({getDataLL(_stampCardData, "stampCardId"),
                       getDataInt(_stampCardData, "displayCardNumber"),
                       getDataInt(_stampCardData, "progressCount")});
        return card;
    }
    // With both needed counts at 0 the gauge has nothing to count towards, so it is left out. Only
    // the multi flow is told so, because it alone has a layout without the gauge.
    if (present(_multiData) && getDataInt(_multiData, "gachaSubType") == 90 &&
        master.highRareNeedPlayCnt == 0 && master.sRareNeedPlayCnt == 0) {
        noGauge = multiFlow;
        return nullptr;
    }
    // Replaces the 5 that btnEvent chose for a pickup gacha; openSingleDraw writes the new value
    // into disp after this call.
    dispType = 2;
    auto* gauge = dynamic_cast<PartsBase*>(PartsBase::loadUI(kPickupGaugeLayout));
    PickupCustomGachaPopup::setPickupCustomGage(gauge, getDataInt(_pickupCustomData, "playCnt"),
                                                master.highRareNeedPlayCnt, master.sRareNeedPlayCnt, false,
                                                false);
    return gauge;
}

// Handles every button of the entry. A release outside the button counts as a tap too, but a touch
// that did not begin inside the list is ignored, so buttons scrolled out of view do not react.
void GachaPrinceNormal::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!_isTouchBeganInside) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string name = button->getName();
    if (name != "btn_info") gachaparts::playSE("11001");
    int dispType = present(_pickupCustomData) ? 5 : 2;
    const char* contentLayout =
        present(_pickupCustomData) ? GachaPopupConfirm::kCustomLayout : GachaPopupConfirm::kLayout;

    if (name == "btn_pickup_custom" || name == "btn_re_pickup_custom") {
        button->setEnabled(false);
        // An existing choice is confirmed first, because choosing again replaces it. With a stamp
        // card, or when no princes were chosen yet, the selection screen opens at once.
        if (_pickupCustomData.count("pickupCustomGachaPrinceList") && !present(_stampCardData))
            openReselectionConfirm(button);
        else
            openPrinceSelection();
    } else if (name == "btn_normal" || name == "btn_free") {
        openSingleDraw(dispType, contentLayout);
    } else if (name == "btn_sequence") {
        openMultiDraw(dispType, contentLayout);
    } else if (name == "btn_content") {
        // The banner's voice is stopped before the scene changes, so that it does not play on over
        // the next screen.
        PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
        button->setEnabled(false);
        _isContentsOpened = true;
        engine::ValueMap& active = getActiveGachaData();
        // The background id is stored before the scene change so that the next screen can read it.
        ConfigGacha::getInstance()->setStepUpBackgroundImageId(getDataStr(active, "stepUpHeaderImageId"));
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_GACHA_PRINCE, new GachaPrinceLayerParameter(getDataLL(active, "gachaId"),
                                                              getDataMap(active, "gachaRewardDto"))));
    } else if (name == "btn_info") {
        // The pages are paused while the information is shown; resumeAllBannerAnimation lets them
        // continue.
        for (engine::Node* node : _bannerPageNodes)
            node->pause();
        if (_nodeInfoCallback) _nodeInfoCallback(_headerInfoId);
    }
}

// Sub type 90 opens the dream selection, any other the pickup selection; both get the same four
// values. The reward map is copied out of the active entry, so it does not depend on this cell
// staying alive.
void GachaPrinceNormal::openPrinceSelection() {
    engine::ValueMap& active = getActiveGachaData();
    const bool dream = present(_multiData) && getDataInt(_multiData, "gachaSubType") == 90;
    const std::int64_t id = getDataLL(active, "gachaId");
    const engine::ValueMap reward = getDataMap(active, "gachaRewardDto");
    const bool stamp = present(_stampCardData);
    SceneParameter* parameter =
        dream ? static_cast<SceneParameter*>(
                    new DreamPrinceSelectLayerParameter(id, reward, _pickupCustomData, stamp))
              : new PickupPrinceSelectLayerParameter(id, reward, _pickupCustomData, stamp);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(dream ? SCENE_DREAM_PRINCE_SELECT : SCENE_PICKUP_PRINCE_SELECT, parameter));
}

void GachaPrinceNormal::openReselectionConfirm(engine::ControlButton* button) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    PickupCustomGachaPopup* popup =
        scene ? PickupCustomGachaPopup::createPopup(PICKUP_CUSTOM_MODE_RESELECTION_CONFIRM) : nullptr;
    if (!popup) {
        // The caller has already disabled the button. With no popup there is no close callback to
        // enable it again, so it is done here.
        button->setEnabled(true);
        return;
    }
    const MPickupCustomGacha master = PickupCustomGachaLogic::getMPickupCustomGacha(_pickupCustomData);
    popup->setPickupCustomGage(getDataInt(_pickupCustomData, "playCnt"), master.highRareNeedPlayCnt,
                               master.sRareNeedPlayCnt, false, false);
    // The popup may outlive the list's cell; it keeps the cell and its button until it closes.
    engine::RefPtr<GachaPrinceNormal> cell(this);
    engine::RefPtr<engine::ControlButton> pressed(button);
    popup->callbackConfirm = [cell] { cell->openPrinceSelection(); };
    popup->callbackClose = [pressed] { pressed->setEnabled(true); };
    popup->setName(kReselectionConfirmName);
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(
        engine::Vec2(scene->getContentSize().width * 0.5f, scene->getContentSize().height * 0.5f));
    scene->addChild(popup);
}

// Prepares what both draw flows share: the popup, its callbacks, its button texts and the lock on
// the draw buttons. Null means no popup was made, and then the buttons have not been locked
// either.
GachaPopupBase* GachaPrinceNormal::newConfirmPopup(engine::ValueMap& disp) {
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) return nullptr;
    popup->setName(kPopupName);
    // The popup may outlive the list's cell; it keeps the cell until it closes.
    engine::RefPtr<GachaPrinceNormal> cell(this);
    popup->setCallbackOnRight([cell](GachaPopupBase* p) { cell->touchUpRightBtn(p); });
    // The draw buttons stay off from the tap until the screen's answer: a tap while the draw
    // is on its way would send a paid draw twice. A close without a draw gives them back.
    setEnableBtn(false);
    // Must be reset for each popup: a value left from an earlier draw would keep the buttons off
    // after a plain cancel.
    _isDrawHandedOver = false;
    popup->setCloseCallback([cell] {
        if (!cell->_isDrawHandedOver) cell->setEnableBtn(true);
    });
    disp[paramGachaPopupBase[GachaPopupBase::kTxtRightBtn]] = engine::Value(lang("02038"));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtLeftBtn]] = engine::Value(lang("02039"));
    return popup;
}

// Opens the confirmation for one draw and sets _drawKind for the right button. The cases are tried
// in the order free, ticket, stones, so a player with a ticket is asked for the ticket even when
// stones would do. If the player is short of stones, the content is a warning instead, and the
// right button leads to the shop.
void GachaPrinceNormal::openSingleDraw(int dispType, const char* contentLayout) {
    engine::ValueMap disp;
    GachaPopupBase* popup = newConfirmPopup(disp);
    if (!popup) return;
    // Holds the popup to the end of this function, even if no running scene takes it.
    engine::RefPtr<GachaPopupBase> keep(popup);
    const int price = getDataInt(_singleData, "oneExpendAmount");
    const MGacha& gacha = MGachaDao::selectById(_gachaId);
    bool noGauge = false;
    PartsBase* attached = buildAttachedPart(disp, false, dispType, noGauge);
    engine::Node* content = nullptr;
    PartsBase* second = nullptr;
    const char* key = paramGachaPopupBase[GachaPopupBase::kDispType];
    if (present(_freeData)) {
        _drawKind = kDrawFree;
        disp[key] = engine::Value(dispType);
        if (auto* confirm = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(contentLayout))) {
            confirm->setDispData(gacha.gachaName, GachaPopupConfirm::kCurrentMode);
            content = confirm;
        }
    } else if (present(_singleTicketData)) {
        _drawKind = kDrawSingleTicket;
        disp[key] = engine::Value(dispType);
        if (auto* confirm = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(contentLayout))) {
            fillTicketTexts(confirm, _singleTicketData, "1", true);
            content = confirm;
        }
    } else if (_isPaidOnly && price > _paidStones) {
        // A paid-only draw is checked against paid stones alone: a price of 300 with 200 paid and
        // 500 free stones ends here although the total is 700.
        _drawKind = kDrawShortOfPaidStones;
        disp[key] = engine::Value(5);
        content = createPaidShortageWarning(price);
    } else if (price <= _totalStones) {
        // A price equal to the balance still allows the draw. A paid-only gacha arrives here only
        // when the paid stones cover the price.
        _drawKind = kDrawSingle;
        disp[key] = engine::Value(dispType);
        if (auto* confirm = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(contentLayout))) {
            fillStoneTexts(confirm, price, gacha.gachaName);
            content = confirm;
            second = newExtraSection();
        }
    } else {
        _drawKind = kDrawShortOfStones;
        disp[key] = engine::Value(5);
        content = createStoneShortageWarning(price);
    }
    addToRunningScene(popup);
    popup->setDispData(disp, content, attached, content ? second : nullptr);
}

// The text with this id acts as a switch: only the exact value "true" adds the section, and
// anything else leaves it out.
PartsBase* GachaPrinceNormal::newExtraSection() {
    if (lang("10427") != "true") return nullptr;
    return ASCTPopupSection::createFromCcb();
}

// The amount named in the multi draw's shortage warning. By default it is ten times the single
// price, so 30 gives 300. A step-up gacha has a fixed price for its step, and sub type 90
// multiplies by its own count, so 30 times 20 gives 600.
int GachaPrinceNormal::neededMultiAmount() {
    // Prices are reply numbers times counts: products are clamped before they become ints.
    int amount =
        dynamic_cast<GachaMemory*>(this)
            ? getDataInt(_multiData, "afterExpendAmount")
            : saturate::clamp<int>(static_cast<double>(getDataFloat(_multiData, "oneExpendAmount")) * 10);
    const int subType = getDataInt(_multiData, "gachaSubType");
    if (subType == 10)
        amount = getDataInt(_multiData, "stepUpExpendNum");
    else if (subType == 90)
        amount = saturate::clamp<int>(static_cast<double>(getDataFloat(_multiData, "oneExpendAmount")) *
                                      getDataInt(_multiData, "gachaCount"));
    return amount;
}

// Opens the confirmation for a multi draw. A ticket comes first; after that, a count of 0 from the
// reply leads to a shortage warning, and any other count to a stone draw. _multiCount, _multiPrice
// and _multiGachaName are filled while the buttons are set up, so setDispData must have run
// before.
void GachaPrinceNormal::openMultiDraw(int dispType, const char* contentLayout) {
    engine::ValueMap disp;
    GachaPopupBase* popup = newConfirmPopup(disp);
    if (!popup) return;
    engine::RefPtr<GachaPopupBase> keep(popup);
    const char* key = paramGachaPopupBase[GachaPopupBase::kDispType];
    disp[key] = engine::Value(dispType);
    bool noGauge = false;
    PartsBase* attached = buildAttachedPart(disp, true, dispType, noGauge);
    engine::Node* content = nullptr;
    PartsBase* second = nullptr;
    const bool stepUp = getDataInt(_multiData, "gachaSubType") == 10;
    // A step-up price is given as a whole, while the others use the product worked out in
    // setStoneButtons.
    const int price = stepUp ? getDataInt(_multiData, "stepUpExpendNum") : _multiPrice;
    if (present(_multiTicketData)) {
        _drawKind = kDrawMultiTicket;
        disp[key] = engine::Value(dispType);
        const int detail = getDataInt(_multiTicketData, "gachaDetailType");
        // Detail types 60 and 75 use up a stated number of tickets; any other ticket draw takes
        // one.
        const std::string amount =
            (detail == 60 || detail == 75)
                ? PelmoraFormat::format("%d", getDataInt(_multiTicketData, "afterExpendAmount"))
                : std::string("1");
        if (auto* confirm = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(contentLayout))) {
            fillTicketTexts(confirm, _multiTicketData, amount, false);
            content = confirm;
        }
    } else if (_multiCount == 0) {
        const int needed = neededMultiAmount();
        disp[key] = engine::Value(5);
        if (_isPaidOnly) {
            _drawKind = kDrawShortOfPaidStones;
            content = createPaidShortageWarning(needed);
        } else {
            _drawKind = kDrawShortOfStones;
            content = createStoneShortageWarning(needed);
        }
    } else {
        _drawKind = kDrawMulti;
        // Stores the step price as well, so that the member matches the amount shown in the popup.
        _multiPrice = price;
        const char* layout = noGauge ? GachaPopupConfirm::kNoGaugeLayout : contentLayout;
        if (auto* confirm = dynamic_cast<GachaPopupConfirm*>(PartsBase::loadUI(layout))) {
            fillStoneTexts(confirm, _multiPrice, _multiGachaName);
            content = confirm;
            second = newExtraSection();
        }
    }
    // Without content there is nothing to fill in, so the popup is added bare; its close callback
    // still gives the buttons back.
    if (!content) {
        addToRunningScene(popup);
        return;
    }
    const bool warning = dynamic_cast<GachaPopupWarning*>(content) != nullptr;
    // The extra section accompanies a stone draw only; warnings and ticket draws pass null.
    popup->setDispData(disp, content, attached, warning || present(_multiTicketData) ? nullptr : second);
    addToRunningScene(popup);
}

void GachaPrinceNormal::handOver(const engine::ValueMap& entry, int animMode, bool idAsText) {
    // Set before the draw goes out, so that when the popup closes its callback leaves the buttons
    // off. Without a draw callback nothing is sent, and closing enables them again.
    if (_cbGacha) _isDrawHandedOver = true;
    gachaparts::handOverDraw(
        entry, animMode, idAsText,
        [this](engine::ValueMap& params) {
            // The callback is copied before the call, so replacing or clearing _cbGacha during it
            // does not destroy the function that is running.
            if (DrawCallback callback = _cbGacha) callback(params, this);
        },
        static_cast<bool>(_cbGacha));
}

void GachaPrinceNormal::touchUpRightBtn(GachaPopupBase*) {
    confirmDraw(0, 1, /*idAsText*/ true);
}

// Sends the entry that matches the draw kind recorded when the popup opened. The free draw and the
// single ticket share singleMode, and both multi kinds share multiMode. The two shortage kinds
// send nothing and open the shop.
void GachaPrinceNormal::confirmDraw(int singleMode, int multiMode, bool idAsText) {
    switch (_drawKind) {
    case kDrawSingle:
        handOver(_singleData, singleMode, idAsText);
        break;
    case kDrawMulti:
        handOver(_multiData, multiMode, idAsText);
        break;
    case kDrawFree:
        handOver(_freeData, singleMode, idAsText);
        break;
    case kDrawSingleTicket:
        handOver(_singleTicketData, singleMode, idAsText);
        break;
    case kDrawMultiTicket:
        handOver(_multiTicketData, multiMode, idAsText);
        break;
    case kDrawShortOfStones:
    case kDrawShortOfPaidStones:
        // A second tap while the shop is opening is ignored, so the scene changes once.
        if (getIsMovePage()) break;
        setIsMovePage(true);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_COIN, nullptr));
        break;
    default:
        break;
    }
}

// ---- display ----

void GachaPrinceNormal::placeEntry(const engine::ValueMap& entry, std::string& stone,
                                   std::string& stoneNormal) {
    // Files an entry under the map for its payment kind. If two entries have the same kind, the
    // later one replaces the earlier. For stones the detail type separates single (1) from multi
    // (2), and other detail types are not kept. The two icon names are in-out parameters that
    // change for a paid-only gacha.
    const int expend = getDataInt(entry, "gachaExpendType");
    const int detail = getDataInt(entry, "gachaDetailType");
    switch (expend) {
    case 1:
        _singleTicketData = entry;
        break;
    case 2:
        if (detail == 1) _singleData = entry;
        if (detail == 2) _multiData = entry;
        break;
    case 5:
        _freeData = entry;
        break;
    case 6:
    case 7:
    case 12:
        _multiTicketData = entry;
        break;
    case 8:
        if (detail == 1) _singleData = entry;
        if (detail == 2) _multiData = entry;
        // Also switches the balance checks and popup texts to paid stones.
        _isPaidOnly = true;
        stone = "img_stone_paid";
        stoneNormal = "img_stoneNormal_paid";
        setNodeVisible("img_stone", false);
        setNodeVisible("img_stoneNormal", false);
        // Returns early, because the lines after the switch would hide the paid icons just
        // selected.
        return;
    default:
        return;
    }
    setNodeVisible("img_stone_paid", false);
    setNodeVisible("img_stoneNormal_paid", false);
}

// Fills the whole entry from the server's reply. The order matters: entries are sorted into maps
// first, then the balances and the active gacha id are read, and only then can the buttons, the
// pickup state and the banner be set up from them. The frame mask comes last, when the header is
// already in place.
void GachaPrinceNormal::setDispData(const engine::ValueVector& entries, float, bool pagesWanted,
                                    bool animTimeline, std::map<std::int64_t, engine::Vec2> anchors) {
    setNodeVisible("_remainTimeParts", false);
    const std::string currency = lang("02027");
    std::string stone = "img_stone";
    std::string stoneNormal = "img_stoneNormal";
    bool ticketAmountMode = false;
    bool pickupSeen = false;
    bool stampCardSeen = false;
    for (const engine::Value& value : entries) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = value.asValueMap();
        placeEntry(entry, stone, stoneNormal);
        if (getDataInt(entry, "gachaDetailType") == 60) ticketAmountMode = true;
        // The first entry that carries this data wins; copies in later entries are ignored.
        if (!pickupSeen && entry.count("pickupCustomGachaDto")) {
            pickupSeen = true;
            _pickupCustomData = getDataMap(entry, "pickupCustomGachaDto");
        }
        if (!stampCardSeen && entry.count("gachaStampCardDto")) {
            stampCardSeen = true;
            _stampCardData = getDataMap(entry, "gachaStampCardDto");
        }
    }
    readStones();
    _gachaId = getDataLL(getActiveGachaData(), "gachaId");
    const MGacha& gacha = MGachaDao::selectById(_gachaId);

    showSaleEnd(gacha, "02028");
    setBtnEnable("btn_sequence", true);

    // Three button layouts exclude each other: a free draw hides the paid buttons, a ticket with a
    // stated amount shows a single centred button, and everything else goes through the stone
    // buttons.
    if (present(_freeData)) {
        setText("txt_free", lang("02029"));
        setNodeVisible("node_normal", false);
        setNodeVisible("node_sequence", false);
        setUpLimitCountParts();
    } else if (ticketAmountMode) {
        showTicketOnlyButton(PelmoraFormat::format(lang("02917"),
                                                   getDataInt(_multiTicketData, "afterExpendAmount"),
                                                   getDataInt(_multiTicketData, "userGachaCount")),
                             stone);
    } else {
        setStoneButtons(gacha, currency, stone, stoneNormal);
    }

    const std::string stepUpImage = stepUpHeaderImage(gacha);
    showInfoNode();
    readCovers();

    _isAnimTimeline = false;
    if (present(_pickupCustomData)) {
        // The mere presence of the list counts as a choice made. It swaps the choose button for
        // the choose-again button and gives access to the contents.
        const bool chosen = _pickupCustomData.count("pickupCustomGachaPrinceList") > 0;
        setBtnimg("btn_re_pickup_custom", "images/ui/btn_00015.png");
        setBtnEnable("btn_re_pickup_custom", chosen);
        setNodeVisible("node_re_pickup_custom", chosen);
        setNodeVisible("node_content", chosen);
        setBtnEnable("btn_pickup_custom", !chosen);
        setNodeVisible("node_pickup_custom", !chosen);
        if (!chosen) {
            // The player picks the pickup princes before any draw.
            setNodeVisible("node_normal", false);
            setNodeVisible("node_sequence", false);
            setNodeVisible("node_free", false);
        }
        // Must be set before buildHeader, which starts the banner on either the special or the
        // default timeline.
        _isAnimTimeline = animTimeline;
    }
    setNodeVisible("_gachaStampCardCheckBanner", present(_stampCardData));
    if (auto* banner = getObjectAs<GachaStampCardCheckBanner>("_gachaStampCardCheckBanner");
        banner && present(_stampCardData)) {
        GachaStampCardCheckBanner::Parameter stamp;
        stamp.stampCardId = getDataLL(_stampCardData, "stampCardId");
        stamp.displayCardNumber = getDataInt(_stampCardData, "displayCardNumber");
        stamp.progressCount = getDataInt(_stampCardData, "progressCount");
        stamp.dream = present(_multiData) && getDataInt(_multiData, "gachaSubType") == 90 ? 1 : 0;
        banner->setData(stamp);
    }

    // The step-up image alone is enough to build a banner, since it takes precedence over the
    // gacha's own image.
    if (!gacha.headerImageId.empty() || !stepUpImage.empty())
        buildHeader(pagesWanted, gacha, stepUpImage, anchors);
    initializeGuideNode();
    applyFrameMask();
}

// Sets texts, icons and colours for the single and multi buttons. Each can be covered by a ticket
// or by stones, and a ticket replaces both the text and the stone icon. A button that cannot be
// paid for stays visible but is greyed, so the player still sees the price.
void GachaPrinceNormal::setStoneButtons(const MGacha& gacha, const std::string& currency,
                                        const std::string& stone, const std::string& stoneNormal) {
    setNodeVisible("node_free", false);
    std::string single;
    std::string multi;
    bool singleTicket = false;
    if (present(_singleTicketData)) {
        single = lang("02032");
        setNodeVisible(stoneNormal, false);
        setNodeVisible("img_ticketNormal", true);
        singleTicket = true;
    } else if (gacha.gachaSubType == 10) {
        setNodeVisible("node_normal", false);
        moveButtonToCenter("node_sequence");
    }
    bool multiTicket = false;
    bool multiUsable = false;
    if (present(_multiTicketData)) {
        multi = lang("02033");
        setNodeVisible(stone, false);
        setNodeVisible("img_ticket", true);
        multiTicket = true;
    } else {
        setNodeVisible("img_ticket", false);
        // The server's count may be lower than a full draw: a price of 30 with a count of 10 makes
        // 300, with 7 it makes 210. The count must be set before multiStoneUsable, which tests it.
        _multiCount = getDataInt(_multiData, "userGachaCount");
        const double one = getDataFloat(_multiData, "oneExpendAmount");
        _multiPrice = saturate::clamp<int>(one * _multiCount);
        multiUsable = multiStoneUsable();
        // When the draw is not affordable, the button shows the price of a full ten instead of the
        // reduced count.
        multi = multiUsable
                    ? PelmoraFormat::format(lang("02034"), _multiPrice, currency, _multiCount)
                    : PelmoraFormat::format(lang("02034"), saturate::clamp<int>(one * 10), currency, 10);
        setupExpendCoinGachaButtonVisibleAndPosition();
        if (present(_multiData)) {
            // Step-up and sub type 90 draws have their own count and price, so they override the
            // text just chosen.
            const int subType = getDataInt(_multiData, "gachaSubType");
            const int count = getDataInt(_multiData, "gachaCount");
            if (subType == 10)
                multi = PelmoraFormat::format(lang("02034"), getDataInt(_multiData, "stepUpExpendNum"),
                                              currency, count);
            else if (subType == 90)
                multi = PelmoraFormat::format("使用%d%s抽取%d连",
                                              saturate::mul<int>(count, saturate::clamp<int>(one)), currency,
                                              count);
        }
    }
    // Called for the ticket case too, since it also sets up the countdown, the limit counts and
    // the sale marks.
    const bool singleUsable = showLimitsAndSingleUsable(singleTicket, stoneNormal);
    if (!singleTicket) {
        single = PelmoraFormat::format(lang("02037"), getDataInt(_singleData, "oneExpendAmount"), currency);
    }
    if (!multiTicket && !multiUsable) greyMultiButton(stone);
    // A ticket makes its draw usable by itself; the two flags from the stone checks are false in
    // that case.
    setPlayButtonText(singleTicket || singleUsable, multiUsable || multiTicket, multiTicket);
    setText("txt_normal", single);
    setText("_normalLabel", single);
    // The plain text and the guarantee label get the same words, because setPlayButtonText decides
    // which of them is visible.
    setText("txt_sequence", multi);
    setText("_sequenceLabel", multi);
}

void GachaPrinceNormal::greySingleButton(const std::string& stoneNormal) {
    for (const char* member : {"btn_normal", "txt_normal", "_normalLabel", "img_sale", "_surelyEmergeNormal"})
        setNodeColor(member, _color3BGray);
    // Paid stones keep their colour.
    if (!_isPaidOnly) setNodeColor(stoneNormal, _color3BGray);
}

void GachaPrinceNormal::greyMultiButton(const std::string& stone) {
    for (const char* member :
         {"btn_sequence", "txt_sequence", "_sequenceLabel", "img_saleSequence", "_surelyEmerge"})
        setNodeColor(member, _color3BGray);
    // As with the single button, the paid stone icon is left in its own colour.
    if (!_isPaidOnly) setNodeColor(stone, _color3BGray);
}

void GachaPrinceNormal::showTicketIcon(const char* icon, const std::string& stone,
                                       const engine::ValueMap& entry) {
    setNodeVisible(stone, false);
    setNodeVisible(icon, true);
    setImg(std::string(icon),
           PelmoraResourceUtil::getGachaIconPath(gachaparts::itemInPeriod(getDataLL(entry, "expendId")),
                                                 PelmoraResourceUtil::GACHA_ICON_SMALL));
}

// For draws that cost several tickets at once: the multi button is the only one shown, with the
// ticket's own icon. setPlayButtonText runs last so that a guarantee text of the ticket can bring
// its part back after it was hidden here.
void GachaPrinceNormal::showTicketOnlyButton(const std::string& text, const std::string& stone) {
    setNodeVisible("node_free", false);
    setNodeVisible("node_normal", false);
    moveButtonToCenter("node_sequence");
    setText("txt_sequence", text);
    setText("_sequenceLabel", text);
    showTicketIcon("img_ticket", stone, _multiTicketData);
    setNodeVisible("img_saleSequence", false);
    setNodeVisible("_surelyEmerge", false);
    setPlayButtonText(false, true, true);
}

void GachaPrinceNormal::showSaleEnd(const MGacha& gacha, const char* textId) {
    const long long left =
        DateUtil::timeValueOf(gacha.saleEndDate) - TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // The limit is 365 days of 86400 seconds. A later end date is treated as open-ended and its
    // notice is hidden.
    const bool show = left < 31536000LL; // within a year
    setNodeVisible("notify_text", show);
    setNodeVisible("tab_notify", show);
    if (!show) return;
    const std::tm end = DateUtil::convertTimestampStringToTm(gacha.saleEndDate);
    // The month in std::tm starts at 0, so March is stored as 2 and shown as 3.
    setText("notify_text",
            PelmoraFormat::format(lang(textId), end.tm_mon + 1, end.tm_mday,
                                  DateUtil::getWeekDayByIndex(end.tm_wday), end.tm_hour, end.tm_min));
}

void GachaPrinceNormal::showInfoNode() {
    if (getDataInt(getActiveGachaData(), "headerInformationId") > 0) {
        setNodeVisible("node_info", true);
    } else {
        setNodeVisible("node_info", false);
        // Without information to show, the contents button moves into the freed place; both nodes
        // must exist for that.
        if (getObject("node_info") && getObject("node_content"))
            setNodePosition("node_content", getNodePositionX("node_info"), getNodePositionY("node_info"));
    }
}

// Turns the active entry's covers into rows, skipping values that are not maps. Their order is the
// order of the prince pages, which follow the image page.
void GachaPrinceNormal::readCovers() {
    for (const engine::Value& cover : getDataVec(getActiveGachaData(), "mGachaCoverList")) {
        if (cover.getType() != engine::Value::Type::MAP) continue;
        MGachaCover row;
        row.setup(cover.asValueMap());
        _coverList.push_back(row);
    }
}

void GachaPrinceNormal::readStones() {
    const engine::ValueMap& user = ConfigGachaList::getInstance()->getUserGachaDto();
    _paidStones = PartsBaseReader::getDataCount(user, "coin");
    _freeStones = PartsBaseReader::getDataCount(user, "fCoin");
    // The sum is held at the integer limit instead of wrapping to a negative balance.
    _totalStones = saturate::add(_paidStones, _freeStones);
}

// Only a step-up gacha has this image. An empty result makes the banner use the gacha's own header
// image.
std::string GachaPrinceNormal::stepUpHeaderImage(const MGacha& gacha) {
    if (gacha.gachaSubType != 10) return "";
    if (present(_multiData)) return getDataStr(_multiData, "stepUpHeaderImageId");
    if (present(_multiTicketData)) return getDataStr(_multiTicketData, "stepUpHeaderImageId");
    return "";
}

void GachaPrinceNormal::applyFrameMask() {
    gachabanner::maskFrame(this);
}

// ---- banner header and pages ----

namespace {

constexpr const char* kImageHeader = gachabanner::kImageHeaderLayout;
constexpr const char* kPageAdvance = "updatePageView";

// Runs `name` when the part has it, else its default timeline.
void runTimeline(engine::Node* node, const std::string& name) {
    auto* part = dynamic_cast<PartsBase*>(node);
    if (!part) return;
    engine::LayoutAnimationManager* manager = part->getAnimationManager();
    if (!manager) return;
    // Falling back to the default keeps a layout without the special timeline from standing still.
    manager->runAnimationsForSequenceNamed(manager->hasSequenceNamed(name.c_str()) ? name.c_str()
                                                                                   : "Default Timeline");
}

} // namespace

// Builds the banner that shows the princes the player picked. Sub type 90 has one layout of its
// own and turns the pages off, while the others have a layout for each number of princes, so three
// princes load the one ending in _3. Null when the layout cannot be loaded.
PartsBase* GachaPrinceNormal::buildPickupHeader(const std::map<std::int64_t, engine::Vec2>& anchors,
                                                bool& pages) {
    const engine::ValueVector& princes = getDataVec(_pickupCustomData, "pickupCustomGachaPrinceList");
    const int subType = present(_multiData) ? getDataInt(_multiData, "gachaSubType") : 99;
    std::string layout;
    if (subType == 90) {
        layout = "ccbi/parts/gacha/PickupCustom/DreamGachaHeader";
        pages = false;
    } else {
        layout = PelmoraFormat::format("ccbi/parts/gacha/PickupCustom/PickupCustomGachaHeader_%d",
                                       static_cast<int>(princes.size()));
    }
    auto* header = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout.c_str()));
    const MPickupCustomGacha master = PickupCustomGachaLogic::getMPickupCustomGacha(_pickupCustomData);
    // Handled before the header check, so the choose-again button goes away even if the layout
    // fails. With 3 resets allowed and 3 used, it is removed.
    if (master.resetableCnt <= getDataInt(_pickupCustomData, "resetCnt")) {
        setBtnimg("btn_re_pickup_custom", "images/ui/btn_00061.png");
        setBtnEnable("btn_re_pickup_custom", false);
        setNodeVisible("node_re_pickup_custom", false);
    }
    if (!header) return nullptr;
    if (!master.selectedHeaderImageId.empty()) {
        header->setImg(std::string("gacha_header"),
                       resourcenames::join("images/ui/", master.selectedHeaderImageId));
        header->setNodeVisible("gacha_header", true);
    } else {
        header->setNodeVisible("gacha_header", false);
    }
    if (!master.selectedFrameImageId.empty())
        header->setImg(std::string("frame"), resourcenames::join("images/ui/", master.selectedFrameImageId));
    if (!master.princeBackgroundImageId.empty()) {
        header->setImg(std::string("background"),
                       resourcenames::join("images/ui/", master.princeBackgroundImageId));
        header->setNodeVisible("background", true);
    } else {
        header->setNodeVisible("background", false);
    }
    for (const engine::Value& value : princes) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        // The sequence number, not the position in the list, selects the layout node, so gaps or
        // another order in the reply do no harm.
        const int seq = getDataInt(value.asValueMap(), "seqNo");
        const std::int64_t card = getDataLL(value.asValueMap(), "cardId");
        const auto anchor = anchors.find(card);
        // Only the anchor's height is used; x is centred at 0.5. A card without an entry gets 0,
        // its lower edge.
        const float anchorY = anchor == anchors.end() ? 0.f : anchor->second.y;
        if (subType == 90) {
            auto* prince = dynamic_cast<PartsBase*>(
                header->getObject((PelmoraFormat::format("header_prince_%d", seq)).c_str()));
            if (!prince) continue;
            prince->setImg(std::string("prince"), PelmoraResourceUtil::getCardImagePath(card, 2));
            prince->setNodeAnchorPoint("prince", 0.5f, anchorY);
            prince->convertMaskNode("prince_mask_area", "prince_mask_node", 0.01f);
        } else {
            const std::string member = PelmoraFormat::format("prince_%d", seq);
            header->setImg(member, PelmoraResourceUtil::getCardImagePath(card, 3));
            header->setNodeAnchorPoint(member, 0.5f, anchorY);
            const auto situation = static_cast<CardViewSituationType>(1206);
            if (MCardViewOptionDao::isById(card, situation)) {
                const MCardViewOption& option = MCardViewOptionDao::selectById(card, situation);
                // The offset is added to the position from the layout, and must be applied before
                // the node is put under its mask.
                header->setNodePosition(member, header->getNodePositionX(member) + option.positionOffsetX,
                                        header->getNodePositionY(member) + option.positionOffsetY);
            }
            header->convertMaskNode(PelmoraFormat::format("prince_mask_area_%d", seq).c_str(),
                                    PelmoraFormat::format("prince_mask_node_%d", seq).c_str(), 0.01f);
        }
    }
    return header;
}

// Builds either a page view or a single static header. Pages need covers, the caller's wish and no
// stamp card, and the pickup header can still rule them out. In page mode the first page is the
// pickup header or the plain image, and the covers follow.
void GachaPrinceNormal::buildHeader(bool pagesWanted, const MGacha& gacha, const std::string& stepUpImage,
                                    const std::map<std::int64_t, engine::Vec2>& anchors) {
    bool pages = pagesWanted && !_coverList.empty() && !present(_stampCardData);
    PartsBase* pickupHeader = nullptr;
    if (present(_pickupCustomData)) {
        if (_pickupCustomData.count("pickupCustomGachaPrinceList"))
            pickupHeader = buildPickupHeader(anchors, pages);
        else
            pages = false;
    }
    auto* scroll = getObjectAs<engine::ScrollView>("scroll_banner");
    if (pages) {
        _isAnimatedHeader = true;
        if (!scroll) return;
        const engine::Size pageSize = scroll->getContentSize();
        _pageView = gachabanner::createPageView(scroll);
        PartsBase* first = pickupHeader;
        if (first) {
            first->setPosition(pageSize.width * 0.5f, 0);
        } else {
            first = dynamic_cast<PartsBase*>(PartsBase::loadUI(kImageHeader));
            if (first) first->setPosition(pageSize.width * 0.5f, getContentSize().height - 29);
        }
        if (first) {
            // The end of a page's timeline is what moves the view on; the cover pages below get
            // the same callback.
            first->setAnimCallback([this](const char*) { schedulePageAdvance(); });
            _bannerPageNodes.push_back(first);
            gachabanner::addPage(_pageView, first);
            // Must come after the page has been stored, because it looks for its target at the
            // front of _bannerPageNodes.
            setupBannerHeaderImage(gacha, stepUpImage);
            ++_pageCount;
        }
        for (const MGachaCover& cover : _coverList) {
            PartsBase* header =
                GachaPrinceAnimationHeader::createFromData(cover, false, [this] { schedulePageAdvance(); });
            if (!header) continue;
            // Cover pages start hidden, and showCurrentBannerPage reveals them when their turn
            // comes.
            header->setVisible(false);
            header->setPosition(pageSize.width * 0.5f, getContentSize().height - 31);
            _bannerPageNodes.push_back(header);
            ++_pageCount;
            gachabanner::addPage(_pageView, header);
        }
        setUpEventListener();
        _pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) { onPageTurned(); });
        scroll->addChild(_pageView);
        return;
    }
    _isAnimatedHeader = false;
    if (pickupHeader) {
        // Without the banner's scroll the header has no place: it is not kept, since nothing
        // would hold it past this frame.
        if (!scroll) {
            engine::log(engine::LogLevel::Error, "GachaPrinceNormal: the layout has no scroll_banner");
            return;
        }
        // A single header has nothing to scroll to, so the scroll is locked.
        scroll->setScrollLock(true);
        _staticHeader = pickupHeader;
        pickupHeader->setPosition(scroll->getViewSize().width * 0.5f, 0);
        scroll->addChild(_staticHeader);
    } else {
        _staticHeader = gachabanner::addStaticHeader(scroll, getContentSize().height - 29);
    }
    if (!scroll || !_staticHeader) return;
    // Hidden while its image and timeline are set, so that the layout's placeholder state does not
    // appear.
    _staticHeader->setVisible(false);
    setupBannerHeaderImage(gacha, stepUpImage);
    _staticHeader->setVisible(true);
}

// Puts the image on the first page if there are pages, otherwise on the static header, and starts
// its timeline. The step-up image takes precedence over the gacha's.
void GachaPrinceNormal::setupBannerHeaderImage(const MGacha& gacha, const std::string& stepUpImage) {
    const std::string timeline = _isAnimTimeline ? "anim" : "Default Timeline";
    const std::string image =
        resourcenames::join("images/ui/", (stepUpImage.empty() ? gacha.headerImageId : stepUpImage));
    PartsBase* target = nullptr;
    if (!_bannerPageNodes.empty()) {
        target = dynamic_cast<PartsBase*>(_bannerPageNodes.front());
        if (target) target->setVisible(true);
    } else {
        target = _staticHeader;
    }
    if (!target) return;
    target->setImg(std::string("img_banner"), image);
    runTimeline(target, timeline);
}

void GachaPrinceNormal::schedulePageAdvance() {
    // Several timelines can end close together; the check keeps a single timer. It fires every 0.3
    // seconds until updatePageView removes it.
    if (!isScheduled(kPageAdvance)) schedule([this](float dt) { updatePageView(dt); }, 0.3f, kPageAdvance);
}

void GachaPrinceNormal::updatePageView(float) {
    // The next page waits until the current voice has ended.
    if (_pageView && PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    // Reached once the voice is silent, or when there is no page view. The timer repeats, so it
    // must be removed here or it would turn another page.
    unschedule(kPageAdvance);
    if (!_pageView) return;
    const long long next = _pageView->getCurPageIndex() + 1;
    // After the last page the view returns to the first: with 4 pages, index 3 gives 4, which
    // becomes 0.
    _pageView->scrollToPage(next < static_cast<long long>(_pageView->getPages().size()) ? next : 0);
}

void GachaPrinceNormal::onPageTurned() {
    // An event that leaves the index unchanged is ignored, as it would restart the page that is
    // already playing.
    if (!_pageView || _pageView->getCurPageIndex() == _lastPageIndex) return;
    _lastPageIndex = _pageView->getCurPageIndex();
    // The actions of every page are stopped first, so a page left early cannot end its timeline
    // later and turn the view again.
    for (engine::Node* node : _bannerPageNodes)
        node->stopAllActions();
    runBannerAnimation();
}

void GachaPrinceNormal::runBannerAnimation() {
    if (!_pageView) return;
    showCurrentBannerPage([&](engine::Node* node, std::size_t i, long long current) {
        if (auto* header = dynamic_cast<GachaPrinceAnimationHeader*>(node)) {
            header->runAnimation();
        } else if (i == 0) {
            runTimeline(node, _isAnimTimeline ? "anim" : "Default Timeline");
        } else {
            // Page 0 is the image, so page i belongs to cover i - 1. With no such cover the id is
            // 0.
            const std::int64_t card = i - 1 < _coverList.size() ? _coverList[i - 1].cardId : 0;
            runTimeline(node, MCardDao::isById(card) ? "normal" : "style");
        }
    });
}

void GachaPrinceNormal::initializeGuideNode() {
    gachabanner::initializeGuideNode(getObject("_guideRootNode"), !_coverList.empty(),
                                     static_cast<int>(_bannerPageNodes.size()));
}

// Without a page view the index passed on is -1, which matches no page.
void GachaPrinceNormal::updateGuideNode() {
    gachabanner::updateGuideNode(getObject("_guideRootNode"), _pageView ? _pageView->getCurPageIndex() : -1);
}

void GachaPrinceNormal::setupGuideArrow() {
    engine::Node* arrow = PartsBase::loadUI("ccbi/parts/tutorial/TutorialGuideArrow");
    auto* button = getObjectAs<engine::ControlButton>("btn_content");
    if (!arrow || !button) return;
    // The arrow is turned by half a circle and placed half a button width to the right of the
    // button's position.
    arrow->setRotation(180.f);
    arrow->setPosition(button->getPositionX() + button->getContentSize().width * 0.5f,
                       button->getPositionY());
    // onEnter finds the arrow by this tag, so the two numbers must stay equal.
    arrow->setTag(1000);
    button->addChild(arrow);
}

// The princes of a dream header are parts with timelines of their own, so the header's timeline
// does not move them and they must be started beside it. Other gachas return at once.
void GachaPrinceNormal::showDreamGachaBannerPrincesAnim(const std::string& name) {
    if (!_staticHeader || !present(_multiData) || getDataInt(_multiData, "gachaSubType") != 90 ||
        !present(_pickupCustomData))
        return;
    for (const engine::Value& value : getDataVec(_pickupCustomData, "pickupCustomGachaPrinceList")) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        const int seq = getDataInt(value.asValueMap(), "seqNo");
        if (auto* prince = dynamic_cast<PartsBase*>(
                _staticHeader->getObject((PelmoraFormat::format("header_prince_%d", seq)).c_str())))
            prince->runAnimationsForSequenceNamedTweenDuration(name.c_str(), 0);
    }
}

namespace {

void restartPart(PartsBase* part, const char* sequence) {
    if (!part) return;
    if (sequence)
        part->runAnimationsForSequenceNamed(sequence, 0);
    else
        runTimeline(part, "Default Timeline");
    // The delegate is set again so that the part hears the end of its timelines.
    if (engine::LayoutAnimationManager* manager = part->getAnimationManager()) manager->setDelegate(part);
}

} // namespace

// Plays the banner and the small effects from the beginning. Pages restart through the page view,
// while a static header restarts directly, together with its dream princes. A header with neither
// timeline is left as it is.
void GachaPrinceNormal::restartAnimation() {
    if (_isAnimatedHeader) {
        _pageCount = 0;
        runBannerAnimation();
        // The pages play through runBannerAnimation; the header only listens to its timelines again.
        if (_staticHeader)
            if (engine::LayoutAnimationManager* manager = _staticHeader->getAnimationManager())
                manager->setDelegate(_staticHeader);
        for (engine::Node* node : _bannerPageNodes) {
            if (auto* part = dynamic_cast<PartsBase*>(node)) {
                if (engine::LayoutAnimationManager* manager = part->getAnimationManager())
                    manager->setDelegate(part);
            }
        }
    } else if (_staticHeader) {
        engine::LayoutAnimationManager* manager = _staticHeader->getAnimationManager();
        if (_isAnimTimeline && manager && manager->hasSequenceNamed("anim")) {
            manager->runAnimationsForSequenceNamed("anim");
            showDreamGachaBannerPrincesAnim("anim");
        } else if (manager && manager->hasSequenceNamed("Default Timeline")) {
            manager->runAnimationsForSequenceNamed("Default Timeline");
            showDreamGachaBannerPrincesAnim("Default Timeline");
        }
    }
    _isAnimTimeline = false; // "anim" plays once
    restartPart(_limitCountParts, "move");
    restartPart(_limitCountPartsSeq, "move");
    // Null selects the default timeline for these parts, in contrast to the limit counts with
    // their "move".
    for (const char* member : {"_infoCcbFile", "_surelyEmergeNormal", "_surelyEmerge"})
        restartPart(getObjectAs<PartsBase>(member), nullptr);
}

void GachaPrinceNormal::stopAllBannerAnimation() {
    for (engine::Node* node : _bannerPageNodes)
        node->stopAllActions();
}

// Unlike stopAllBannerAnimation, which discards the running actions, this keeps them so that
// resumeAllBannerAnimation can continue from the same point.
void GachaPrinceNormal::pauseAllBannerAnimation() {
    for (engine::Node* node : _bannerPageNodes)
        node->pause();
}

void GachaPrinceNormal::resumeAllBannerAnimation() {
    for (engine::Node* node : _bannerPageNodes)
        node->resume();
}

// Tells whether the multi draw can be paid with stones, and on the way stores its name for the
// popup. Without a multi entry it hides the button and centres the single one. A count of 10 at a
// price of 300 is usable with 300 stones but not with 299, and a count below 2 is not a multi
// draw.
bool GachaPrinceNormal::multiStoneUsable() {
    _multiGachaName = getDataStr(_multiData, "gachaName");
    const int stones = _isPaidOnly ? _paidStones : _totalStones;
    if (!present(_multiData)) {
        setNodeVisible("node_sequence", false);
        moveButtonToCenter("node_normal");
        return false;
    }
    return _multiCount >= 2 && _multiPrice <= stones;
}

// Sets up the countdown, limit counts and sale marks, then judges the single stone draw by the
// server's count. A ticket returns false before the button could be greyed, so the caller must add
// the ticket case itself.
bool GachaPrinceNormal::showLimitsAndSingleUsable(bool singleTicket, const std::string& stoneNormal) {
    setUpBeginnerGachaRemainTimeParts();
    setUpLimitCountParts();
    setNodeVisible("img_sale", getDataInt(_singleData, "rebateExpendAmount") != 0);
    setNodeVisible("img_saleSequence", getDataInt(_multiData, "rebateExpendAmount") != 0);
    if (singleTicket) return false;
    const bool usable = getDataInt(_singleData, "userGachaCount") > 0;
    if (!usable) greySingleButton(stoneNormal);
    return usable;
}

// Hides the other pages and runs the callback on the current one. It reads _pageView unchecked, so
// callers must test it first.
void GachaPrinceNormal::showCurrentBannerPage(
    const std::function<void(engine::Node*, std::size_t, long long)>& run) {
    const long long current = _pageView->getCurPageIndex();
    for (std::size_t i = 0; i < _bannerPageNodes.size(); ++i) {
        engine::Node* node = _bannerPageNodes[i];
        if (static_cast<long long>(i) != current) {
            node->setVisible(false);
            continue;
        }
        // The timeline starts before the page becomes visible, so the state left from its last
        // showing is not seen.
        run(node, i, current);
        node->setVisible(true);
    }
    updateGuideNode();
}
