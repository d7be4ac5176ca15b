/*
 * Fills a gacha banner cell from a list of entries. setDispData first sorts the entries into the
 * inherited data maps, then picks one of three button layouts from them: free draw, ticket only,
 * or single and multi buttons. After the buttons it builds the header, either a plain one or a
 * page view with an image page followed by cover pages. The pages share _bannerPageNodes and
 * _pageCount, where _pageCount is the index of the page to fill next, so a page has to be pushed
 * before it is filled. The end of a page's animation schedules the move to the next page.
 */
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/gacha/GachaBannerPages.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutWidget.h"
#include "engine/ui/ScrollView.h"

using gachaparts::lang;
using gachaparts::present;

namespace {

constexpr const char* kImageHeader = gachabanner::kImageHeaderLayout;
constexpr const char* kMemoryHeader = gachabanner::kMemoryHeaderLayout;

} // namespace

GachaMemory* GachaMemory::create() {
    return engine::createAutoreleased<GachaMemory>();
}

GachaMemory::~GachaMemory() = default;

void GachaMemory::onEnter() {
    GachaPrinceNormal::onEnter();
}

void GachaMemory::onExit() {
    GachaPrinceNormal::onExit();
}

void GachaMemory::touchUpRightBtn(GachaPopupBase*) {
    // The memory-piece draw carries its gacha id as a number.
    confirmDraw(15, 16, /*idAsText*/ false);
}

// Sorts one entry into a data map by its expend type; a later entry of the same kind replaces an
// earlier one. stone and stoneNormal come in with the default node names and leave with the paid
// ones once a type 8 entry has been met, so the caller passes the same two strings for the whole
// list.
void GachaMemory::placeMemoryEntry(const engine::ValueMap& entry, std::string& stone,
                                   std::string& stoneNormal) {
    const int expend = getDataInt(entry, "gachaExpendType");
    const int detail = getDataInt(entry, "gachaDetailType");
    switch (expend) {
    case 8:
        _isPaidOnly = true;
        stone = "img_stone_paid";
        stoneNormal = "img_stoneNormal_paid";
        setNodeVisible("img_stone", false);
        setNodeVisible("img_stoneNormal", false);
        // A paid entry is also a single or a multi entry, so it goes on to the detail check shared
        // with type 2.
        [[fallthrough]];
    case 2:
        // Detail 73 fills the single slot and 74 the multi slot; another detail type leaves both
        // as they were.
        if (detail == 73) _singleData = entry;
        if (detail == 74) _multiData = entry;
        break;
    case 5:
        _freeData = entry;
        break;
    case 9:
        _singleTicketData = entry;
        break;
    case 10:
    case 11:
    case 13:
        _multiTicketData = entry;
        break;
    default:
        return;
    }
    // Type 8 is the kind that shows these two nodes, so it is left out here. An unknown type has
    // already returned and changes no node.
    if (expend != 8) {
        setNodeVisible("img_stone_paid", false);
        setNodeVisible("img_stoneNormal_paid", false);
    }
}

void GachaMemory::setDispData(const engine::ValueVector& entries, float, bool animatedHeader) {
    setNodeVisible("_remainTimeParts", false);
    const std::string currency = lang("01959");
    std::string stone = "img_stone";
    std::string stoneNormal = "img_stoneNormal";
    // Ends up as the detail type of the last map in the list, even if its expend type was not
    // recognised. With no map in the list it stays 0, which matches neither ticket-only value.
    int lastDetail = 0;
    for (const engine::Value& value : entries) {
        if (value.getType() != engine::Value::Type::MAP) continue;
        placeMemoryEntry(value.asValueMap(), stone, stoneNormal);
        lastDetail = getDataInt(value.asValueMap(), "gachaDetailType");
    }
    readStones();
    _gachaId = getDataLL(getActiveGachaData(), "gachaId");
    const MGacha& gacha = MGachaDao::selectById(_gachaId);
    showSaleEnd(gacha, "01960");

    // A free entry wins over the ticket and stone entries, whatever else the list holds.
    if (present(_freeData)) {
        setText("txt_free", lang("01961"));
        setNodeVisible("node_normal", false);
        setNodeVisible("node_sequence", false);
    } else if (lastDetail == 75 || lastDetail == 72) {
        // Type 75 puts the price and count of the multi ticket entry into its text, while 72 has a
        // fixed text.
        showTicketOnlyButton(lastDetail == 75
                                 ? PelmoraFormat::format(lang("10519"),
                                                         getDataInt(_multiTicketData, "afterExpendAmount"),
                                                         getDataInt(_multiTicketData, "userGachaCount"))
                                 : lang("01962"),
                             stone);
    } else {
        setMemoryButtons(gacha, currency, stone, stoneNormal);
    }

    const std::string stepUpImage = stepUpHeaderImage(gacha);
    showInfoNode();
    // buildMemoryHeader chooses between plain and paged by whether _coverList is empty, so the
    // covers have to be read before it.
    readCovers();
    if (!gacha.headerImageId.empty() || !stepUpImage.empty())
        buildMemoryHeader(animatedHeader, gacha, stepUpImage);
    initializeGuideNode();
    applyFrameMask();
}

// Builds the texts and icons of the single and multi buttons. On each side a ticket entry takes
// precedence over stones, and a side with a ticket counts as usable without looking at the stones.
void GachaMemory::setMemoryButtons(const MGacha& gacha, const std::string& currency, const std::string& stone,
                                   const std::string& stoneNormal) {
    setNodeVisible("node_free", false);
    std::string single;
    std::string multi;
    const bool singleTicket = present(_singleTicketData);
    if (singleTicket) {
        single = lang("01964");
        showTicketIcon("img_ticketNormal", stoneNormal, _singleTicketData);
    } else if (gacha.gachaSubType == 10) {
        // Sub type 10 without a single ticket offers the multi draw alone, so its button moves to
        // the middle. With a single ticket both buttons stay.
        setNodeVisible("node_normal", false);
        moveButtonToCenter("node_sequence");
    }
    const bool multiTicket = present(_multiTicketData);
    bool multiUsable = false;
    if (multiTicket) {
        // Draws times pieces per draw, for example 3 draws of 10 give 30. The saturating product
        // stays at the int limit instead of overflowing.
        _multiCount = saturate::mul<int>(getDataInt(_multiTicketData, "userGachaCount"),
                                         getDataInt(_multiTicketData, "lotteryGroupCount"));
        multi = PelmoraFormat::format(lang("01965"), _multiCount);
        showTicketIcon("img_ticket", stone, _multiTicketData);
    } else {
        setNodeVisible("img_ticket", false);
        const int groups = getDataInt(_multiData, "lotteryGroupCount");
        _multiCount = saturate::mul<int>(getDataInt(_multiData, "userGachaCount"), groups);
        _multiPrice = getDataInt(_multiData, "afterExpendAmount");
        multiUsable = multiStoneUsable();
        // When the stones do not suffice, the text shows ten draws instead of _multiCount: with 10
        // pieces per draw that is 100.
        multi = PelmoraFormat::format(lang("01966"), _multiPrice, currency,
                                      multiUsable ? _multiCount : saturate::mul<int>(groups, 10));
        // Sub type 10 replaces the text just made with the step's own price and draw count.
        // _multiCount and _multiPrice keep the values set above.
        if (present(_multiData) && getDataInt(_multiData, "gachaSubType") == 10)
            multi = PelmoraFormat::format(lang("01966"), getDataInt(_multiData, "stepUpExpendNum"), currency,
                                          saturate::mul<int>(groups, getDataInt(_multiData, "gachaCount")));
    }
    const bool singleUsable = showLimitsAndSingleUsable(singleTicket, stoneNormal);
    // With a single ticket, the ticket text chosen at the top has to survive, so the stone price
    // is written just for the other case.
    if (!singleTicket) {
        single = PelmoraFormat::format(lang("01966"), getDataInt(_singleData, "oneExpendAmount"), currency,
                                       getDataInt(_singleData, "lotteryGroupCount"));
    }
    if (!multiTicket && !multiUsable) greyMultiButton(stone);
    setPlayButtonText(singleTicket || singleUsable, multiTicket || multiUsable, multiTicket);
    setText("txt_normal", single);
    setText("_normalLabel", single);
    setText("txt_sequence", multi);
    setText("_sequenceLabel", multi);
}

void GachaMemory::buildMemoryHeader(bool animated, const MGacha& gacha, const std::string& stepUpImage) {
    if (!animated || _coverList.empty()) {
        // The memory cell never holds pickup data: this is the plain single header.
        buildHeader(false, gacha, stepUpImage, {});
        return;
    }
    _isAnimatedHeader = true;
    auto* scroll = getObjectAs<engine::ScrollView>("scroll_banner");
    if (!scroll) return;
    const engine::Size pageSize = scroll->getContentSize();
    _pageView = gachabanner::createPageView(scroll);
    if (auto* first = dynamic_cast<PartsBase*>(PartsBase::loadUI(kImageHeader))) {
        first->setPosition(pageSize.width * 0.5f, getContentSize().height - 29);
        first->setAnimCallback([this](const char*) { schedulePageAdvance(); });
        _bannerPageNodes.push_back(first);
        gachabanner::addPage(_pageView, first);
        setupBannerHeaderImage(gacha, "");
        ++_pageCount;
    }
    for (const MGachaCover& cover : _coverList) {
        auto* header = dynamic_cast<PartsBase*>(PartsBase::loadUI(kMemoryHeader));
        // A layout that fails to load is skipped before the push and the count, which keeps
        // _bannerPageNodes and _pageCount in step.
        if (!header) continue;
        header->setVisible(false);
        header->setPosition(pageSize.width * 0.5f, getContentSize().height - 31);
        header->setAnimCallback([this](const char* name) {
            // runBannerAnimation starts "memory_name" on the cover pages; an event with that name
            // does not turn the page, while a null or other name does.
            if (!name || std::string(name) != "memory_name") schedulePageAdvance();
        });
        // The push comes before the fill because setupBannerHeaderMemory looks up
        // _bannerPageNodes[_pageCount]. With the image page at index 0 and a count of 1, the first
        // cover lands at index 1, is filled there and raises the count to 2. In the reverse order
        // the index would equal the size and the page would stay unfilled.
        _bannerPageNodes.push_back(header);
        setupBannerHeaderMemory(cover);
        gachabanner::addPage(_pageView, header);
        // Stops what loading may have started, as the timeline is started by runBannerAnimation.
        header->stopAllActions();
    }
    setUpEventListener();
    _pageView->addEventListener([this](engine::Ref*, engine::PageView::EventType) { onPageTurned(); });
    scroll->addChild(_pageView);
}

void GachaMemory::setupBannerHeaderMemory(const MGachaCover& cover) {
    // An index outside the list fills nothing but still counts, so each call moves on by exactly
    // one page.
    if (_pageCount < 0 || _pageCount >= static_cast<int>(_bannerPageNodes.size())) {
        ++_pageCount;
        return;
    }
    auto* header = dynamic_cast<PartsBase*>(_bannerPageNodes[static_cast<std::size_t>(_pageCount)]);
    gachabanner::fillMemoryHeader(header, cover, "01970");
    if (header) {
        if (engine::Node* mask = header->getObject("img_memory_mask"))
            DispUtils::applySideFade(mask, DispUtils::kSideFadeBottom, 0.1f, 0);
    }
    ++_pageCount;
}

void GachaMemory::runBannerAnimation() {
    // The plain header has no page view, and there is nothing to start for it.
    if (!_pageView) return;
    showCurrentBannerPage([&](engine::Node* node, std::size_t i, long long current) {
        // Page 0 is the image page with its default timeline; the cover pages behind it use
        // "memory_name".
        if (auto* part = dynamic_cast<PartsBase*>(node))
            part->runAnimationsForSequenceNamed(current == 0 ? "Default Timeline" : "memory_name", 0);
    });
}
