/*
 * Lists the currently playable area stories of one area group in pages, and shows the selected
 * story's main card, appearing cards and lock state. setDispData is the entry point: it collects
 * the story ids into pageQuestGroupIds, works out dispNewTime, builds the pages from both, then
 * selects the first story. Picking a story in a page leads to refreshPrinceInfo, which remembers
 * the selection and ends in setupMask, where the buttons or the lock text are chosen. The read,
 * quest and cancel buttons share _clicked, so only the first of them to be pressed reports to its
 * callback.
 */
#include "Classes/pelmora/parts/main/AreaStoryListPopup.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PlayStatus.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenConditionDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"
#include "Classes/pelmora/data/quest/TAreaGroupStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/logic/CardCountryLogic.h"
#include "Classes/pelmora/logic/QuestOpenConditionCheckLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStoryListParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/platform/UserDefault.h"
#include "engine/renderer/TextureCache.h"

namespace {

constexpr std::size_t kStoriesPerPage = 10;
// Must agree with the ids listed in cardOf and with the numbered nodes 01 to 07 in the layout.
constexpr std::size_t kAppearanceSlots = 7;

} // namespace

namespace {
constexpr const char* kLastSeenKeyBase = "pelmora:area_story_list_popup_disp_new_time";
// setupPageParts writes the last seen time in this format and setupPopupOpenTime parses it back,
// so a change must suit both and the values already stored on devices.
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";
// The order is that of the lines array in setupMask: entry i shows lines[i].
constexpr const char* kMaskLines[] = {"release_txt1", "release_txt2", "release_txt3", "release_txt4"};

using cnlang::lang;

bool isListedType(int type) {
    return type == 12 || type == 20;
}

// Slot 0 is appearanceCardId1. A slot out of range gives 0, the same value refreshPrinceInfo skips
// as an empty slot.
std::int64_t cardOf(const MQuestGroupAreaStoryAppearance& row, std::size_t slot) {
    const std::int64_t ids[] = {row.appearanceCardId1, row.appearanceCardId2, row.appearanceCardId3,
                                row.appearanceCardId4, row.appearanceCardId5, row.appearanceCardId6,
                                row.appearanceCardId7};
    return slot < std::size(ids) ? ids[slot] : 0;
}
} // namespace

AreaStoryListPopup* AreaStoryListPopup::createPopup() {
    auto* popup = dynamic_cast<AreaStoryListPopup*>(PartsBase::loadUI(kLayout));
    // The cast also yields null when the layout's root is of another type, so callers must be
    // ready for a null popup.
    if (!popup) {
        engine::log(engine::LogLevel::Error, "AreaStoryListPopup: no popup from %s", kLayout);
        return nullptr;
    }
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([popup] { popup->removeFromParent(); }));
    return popup;
}

AreaStoryListPopup::~AreaStoryListPopup() = default;

static const layoutmembers::Contract* membersOfAreaStoryListPopup() {
    using engine::Label;
    using engine::Node;
    using engine::Sprite;
    // Each entry ties a layout name to the node type expected under it. Code that fetches a node
    // with getObject and casts it, such as refreshPrinceInfo, depends on these names and types.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("ico_left", Sprite),
        LAYOUT_MEMBER("ico_right", Sprite),
        LAYOUT_MEMBER("country_name_txt", Label),
        LAYOUT_MEMBER("prince_country_name", Label),
        LAYOUT_MEMBER("prince_name", Label),
        LAYOUT_MEMBER("selected_prince_node", Node),
        LAYOUT_MEMBER("prince_img", Sprite),
        LAYOUT_MEMBER("read_story_btn_node", Node),
        LAYOUT_MEMBER("into_quest_btn_node", Node),
        LAYOUT_MEMBER("appearance_prince_node", Node),
        LAYOUT_MEMBER("appearance_prince_node_01", Node),
        LAYOUT_MEMBER("appearance_prince_node_02", Node),
        LAYOUT_MEMBER("appearance_prince_node_03", Node),
        LAYOUT_MEMBER("appearance_prince_node_04", Node),
        LAYOUT_MEMBER("appearance_prince_node_05", Node),
        LAYOUT_MEMBER("appearance_prince_node_06", Node),
        LAYOUT_MEMBER("appearance_prince_node_07", Node),
        LAYOUT_MEMBER("appearance_prince_img_01", Sprite),
        LAYOUT_MEMBER("appearance_prince_img_02", Sprite),
        LAYOUT_MEMBER("appearance_prince_img_03", Sprite),
        LAYOUT_MEMBER("appearance_prince_img_04", Sprite),
        LAYOUT_MEMBER("appearance_prince_img_05", Sprite),
        LAYOUT_MEMBER("appearance_prince_img_06", Sprite),
        LAYOUT_MEMBER("appearance_prince_img_07", Sprite),
        LAYOUT_MEMBER("no_released_mask_node", Node),
    };
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the returned pointer stays valid.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/main/AreaStoryListPopup", kMembers,
                                                   false);
    return &kContract;
}
// Its initialiser does the registration during static initialisation; the value itself is not
// read, hence maybe_unused.
[[maybe_unused]] const bool kAreaStoryListPopupRegistered =
    registerMemberContract<AreaStoryListPopup>(&membersOfAreaStoryListPopup);

bool AreaStoryListPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    // The base class gets the name first; only what it does not take is looked up in the member
    // table.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler AreaStoryListPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const char* name) {
    static constexpr handlertable::Button<AreaStoryListPopup> kButtons[] = {
        {"onClickedReadStoryButton", &AreaStoryListPopup::onClickedReadStoryButton},
        {"onClickedIntoQuestButton", &AreaStoryListPopup::onClickedIntoQuestButton},
        {"onClickedCancelButton", &AreaStoryListPopup::onClickedCancelButton},
        {"onClickedLeftButton", &AreaStoryListPopup::onClickedLeftButton},
        {"onClickedRightButton", &AreaStoryListPopup::onClickedRightButton},
    };
    // Here the order is reversed: this class's own table comes first, so its handlers win over the
    // base class for the same name.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

std::string AreaStoryListPopup::lastSeenKey(long areaGroupId) {
    // Gives each area group its own key: group 12 ends in ":12". The base has 43 characters, and a
    // colon and at most 20 for the number keep it well inside the buffer.
    char key[128];
    std::snprintf(key, sizeof key, "%s:%lld", kLastSeenKeyBase, static_cast<long long>(areaGroupId));
    return key;
}

// The order matters. The open time may be derived from the collected stories, the pages need both
// the stories and the open time, and the arrows need the page count.
void AreaStoryListPopup::setDispData(long areaGroupId) {
    this->areaGroupId = areaGroupId;
    setupPageDataMapList();
    setupPopupOpenTime();
    setupPageParts();
    setupScrollUi(0);
    setupCountryName();
    setupFirstPrinceInfo();
}

void AreaStoryListPopup::setupCountryName() {
    if (!MAreaGroupDao::isById(areaGroupId)) return;
    if (auto* label = dynamic_cast<engine::Label*>(getObject("country_name_txt")))
        label->setString(MAreaGroupDao::selectById(areaGroupId).areaGroupName);
}

void AreaStoryListPopup::setupFirstPrinceInfo() {
    // Page 0 holds the lowest ids, so its front is the lowest one listed. With no stories the page
    // is empty and nothing gets selected.
    auto first = pageQuestGroupIds.find(0);
    if (first != pageQuestGroupIds.end() && !first->second.empty() &&
        MQuestGroupDao::isById(first->second.front()))
        refreshPrinceInfo(first->second.front());
}

void AreaStoryListPopup::setupPageDataMapList() {
    pageQuestGroupIds.clear();
    // The synced time is read once, so every story is judged against the same moment.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<long> kept;
    for (auto [area, areaEnd] = MAreaDao::selectAll(); area != areaEnd; ++area) {
        if (area->second.areaGroupId != areaGroupId) continue;
        for (auto [group, groupEnd] = MQuestGroupDao::selectAll(); group != groupEnd; ++group) {
            const MQuestGroup& g = group->second;
            if (g.areaId != area->second.areaId || !isListedType(g.questGroupType)) continue;
            // refreshPrinceInfo reads the appearance row directly, so a group without one must not
            // get into the list.
            if (!MQuestGroupAreaStoryAppearanceDao::isById(g.questGroupId)) continue;
            // Both ends are inclusive: a story is listed in the very second it starts and in the
            // very second it ends.
            if (now < DateUtil::timeValueOf(g.playableStartDate) ||
                now > DateUtil::timeValueOf(g.playableEndDate))
                continue;
            kept.push_back(static_cast<long>(g.questGroupId));
        }
    }
    // Paging follows the ids, independent of the order in which the areas and groups were visited.
    std::sort(kept.begin(), kept.end());
    // Creates page 0 even when nothing was kept, so the map holds at least one page.
    pageQuestGroupIds[0];
    // Integer division picks the page: of 23 stories, 0 to 9 go to page 0, 10 to 19 to page 1 and
    // 20 to 22 to page 2. The keys therefore run from 0 without gaps, and the map's size is the
    // page count.
    for (std::size_t i = 0; i < kept.size(); ++i)
        pageQuestGroupIds[static_cast<int>(i / kStoriesPerPage)].push_back(kept[i]);
}

void AreaStoryListPopup::setupPopupOpenTime() {
    const std::string stored =
        engine::UserDefault::getInstance()->getStringForKey(lastSeenKey(areaGroupId).c_str());
    // An empty string means no time has been stored for this group yet. The flag is kept because
    // setupPageParts then stores a time whatever the comparison says.
    isFirstOpen = stored.empty();
    dispNewTime =
        isFirstOpen ? getAreaStoryPlayableMinTime() : static_cast<long>(DateUtil::timeValueOf(stored));
}

// Looks at the first group in the latest-first list of the same world and asks whether this
// account has a status row for it with one of the four accepted states. An unknown group, an empty
// list or a missing row counts as no.
bool AreaStoryListPopup::isNextAreaGroupPlayable() const {
    if (!MAreaGroupDao::isById(areaGroupId)) return false;
    const std::vector<MAreaGroup> latest =
        MAreaGroupCustomDao::findAreaGroupListToLatestOrder(MAreaGroupDao::selectById(areaGroupId).worldId);
    if (latest.empty()) return false;
    const long long account = PlatformUtils::getAccountId<long long>();
    if (!TAreaGroupStatusDao::isById(account, latest.front().areaGroupId)) return false;
    const int status = TAreaGroupStatusDao::selectById(account, latest.front().areaGroupId).playStatus;
    switch (status) {
    case PLAY_STATUS_NOT_PLAYED:
    case PLAY_STATUS_PLAYING:
    case PLAY_STATUS_CLEARED:
    case PLAY_STATUS_COMPLETED:
        return true;
    default:
        return false;
    }
}

long AreaStoryListPopup::getAreaStoryPlayableMinTime() const {
    if (!isNextAreaGroupPlayable()) return 0;
    // Starts at the largest value so that any real date is smaller. If no story is listed, this
    // value is returned unchanged.
    long earliest = std::numeric_limits<long>::max();
    for (const auto& [index, ids] : pageQuestGroupIds)
        for (long id : ids)
            if (MQuestGroupDao::isById(id))
                earliest = std::min(earliest, static_cast<long>(DateUtil::timeValueOf(
                                                  MQuestGroupDao::selectById(id).playableStartDate)));
    return earliest;
}

void AreaStoryListPopup::setupPageParts() {
    _pageParts.clear();
    if (engine::Node* area = getObject("scrollArea")) {
        _pageView = ImprovedPageView::create();
        _pageView->setContentSize(area->getContentSize());
        _pageView->setTouchEnabled(true);
        // Every page change reported by the view arrives here, including those that follow
        // scrollToPage from the arrow buttons.
        _pageView->pageChangedCallback = [this](std::int64_t page, int) {
            pageChanged(static_cast<int>(page));
        };
        area->addChild(_pageView);
    }
    bool filled = false;
    long newest = 0;
    for (const auto& [index, ids] : pageQuestGroupIds) {
        AreaStoryListParts* page = AreaStoryListParts::createFromFile();
        if (!page) continue;
        // The pages receive dispNewTime as it was before this opening; it is raised only after the
        // loop, so the stories are compared with the previous visit.
        page->setDispData(areaGroupId, ids, dispNewTime, [this](long id) { refreshPrinceInfo(id); });
        if (_pageView) _pageView->addPage(page);
        _pageParts.push_back(page);
        // The first page's time is taken as it is and later ones only if greater, so the result
        // does not depend on the starting 0.
        newest = filled ? std::max(newest, page->getLatestPlayableStartTime())
                        : page->getLatestPlayableStartTime();
        filled = true;
    }
    if (!filled) return;
    // The stored time only moves forward, except on the first opening, when it is always written.
    // If no page could be created, the function has already returned and the old value stays.
    if (dispNewTime < newest || isFirstOpen) {
        dispNewTime = newest;
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setStringForKey(lastSeenKey(areaGroupId).c_str(), DateUtil::format(kDateFormat, newest));
        settings->flush();
    }
}

void AreaStoryListPopup::pageChanged(int page) {
    // The bounds test ignores a page number for which no part exists; the arrows are still updated
    // below.
    if (page >= 0 && page < static_cast<int>(_pageParts.size()))
        _pageParts[page]->pageChangeRefreshPrinceInfo();
    if (_pageController) _pageController->setCurrentPage(page);
    setupScrollUi(page);
}

void AreaStoryListPopup::setupScrollUi(int page) {
    const int count = static_cast<int>(pageQuestGroupIds.size());
    // With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left
    // one. A single page shows neither.
    setNodeVisible("left_button", page > 0);
    setNodeVisible("right_button", page < count - 1);
    // The page indicator is built once, and only for more than one page; later calls just move its
    // mark. Its page count is fixed when it is created.
    if (_pageController || count <= 1) {
        if (_pageController) _pageController->setCurrentPage(page);
        return;
    }
    engine::Node* root = getObject("_deckGuideRoot");
    if (!root) return;
    root->removeAllChildren();
    _pageController = PageController::create();
    _pageController->setConfig(PageControllerConfig{count, 10.f});
    _pageController->setCurrentPage(page);
    root->addChild(_pageController);
}

// Expects an id that has both a quest group and an appearance row; setupPageDataMapList lists only
// such ids.
void AreaStoryListPopup::refreshPrinceInfo(long questGroupId) {
    const MQuestGroup& group = MQuestGroupDao::selectById(questGroupId);
    const MQuestGroupAreaStoryAppearance& appearance =
        MQuestGroupAreaStoryAppearanceDao::selectById(questGroupId);
    const MCard& card = MCardDao::selectById(appearance.mainCardId);
    _currentQuestGroupId = questGroupId;
    // Kept for onClickedIntoQuestButton, which passes it to the callback.
    _areaId = static_cast<long>(group.areaId);
    setNodeVisible("selected_prince_node", true);
    setText("prince_country_name", CardCountryLogic::getCountryNameAndRoleText(appearance.mainCardId));
    setText("prince_name", card.name);
    // Without its picture the figure keeps the one it had.
    if (auto* prince = dynamic_cast<engine::Sprite*>(getObject("prince_img")))
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
                PelmoraResourceUtil::getObjectImagePath(GameObjectType::Card, appearance.mainCardId)))
            setImg(prince, texture);
    setNodeVisible("appearance_prince_node", true);
    for (std::size_t slot = 0; slot < kAppearanceSlots; ++slot) {
        char node[64], image[64];
        // Layout numbers start at 1 and have two digits, so slot 0 becomes
        // "appearance_prince_node_01".
        std::snprintf(node, sizeof node, "appearance_prince_node_%02zu", slot + 1);
        std::snprintf(image, sizeof image, "appearance_prince_img_%02zu", slot + 1);
        // Hidden before any test, so a skipped slot does not keep the figure of the story selected
        // before.
        setNodeVisible(node, false);
        const std::int64_t cardId = cardOf(appearance, slot);
        if (cardId == 0 || !MCardDao::isById(cardId)) continue;
        auto* sprite = dynamic_cast<engine::Sprite*>(getObject(image));
        const std::string path = PelmoraResourceUtil::getObjectImagePath(GameObjectType::Card, cardId);
        if (!sprite || path.empty()) continue;
        // A slot whose picture has not loaded stays hidden rather than show an empty figure.
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
        if (!texture) continue;
        setImg(sprite, texture);
        setNodeVisible(node, true);
    }
    setupMask(questGroupId);
}

void AreaStoryListPopup::setupMask(long questGroupId) {
    // Runs for every selection, so everything is reset first. Afterwards either one button or the
    // mask is shown, or nothing at all if the group or its area is unknown.
    setNodeVisible("no_released_mask_node", false);
    setNodeVisible("read_story_btn_node", false);
    setNodeVisible("into_quest_btn_node", false);
    for (const char* line : kMaskLines)
        setText(line, "");
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    // The mere presence of a status row means the story is open to this account: state 2 offers
    // reading, every other state offers the quest.
    if (TQuestGroupStatusDao::isById(account, questGroupId)) {
        const bool cleared = TQuestGroupStatusDao::selectById(account, questGroupId).playStatus == 2;
        setNodeVisible(cleared ? "read_story_btn_node" : "into_quest_btn_node", true);
        return;
    }
    if (!MQuestGroupDao::isById(questGroupId)) return;
    const MQuestGroup& group = MQuestGroupDao::selectById(questGroupId);
    if (!MAreaDao::isById(group.areaId)) return;
    const MArea& area = MAreaDao::selectById(group.areaId);
    setNodeVisible("no_released_mask_node", true);
    std::string lines[4];
    const std::vector<std::int64_t> needed = QuestOpenConditionCheckLogic::findNeedQuestGroupId(questGroupId);
    // Without a required quest the lock may depend on badges. The table is searched for the row
    // matching both the area group and this story, and the first match ends the search.
    if (needed.empty()) {
        for (auto [it, end] = MAreaBadgeQuestOpenConditionDao::selectAll(); it != end; ++it) {
            if (it->second.areaGroupId != area.areaGroupId || it->second.openQuestGroupId != questGroupId)
                continue;
            // The text is also the count unit of the present lists (" pcs"), with no place for
            // the number: then the number goes in front, or the lock would not say how many
            // badges open it.
            const std::string unit = lang("02259");
            lines[1] = unit.find('%') == std::string::npos
                           ? std::to_string(it->second.needBadgeNum) + unit
                           : PelmoraFormat::format(unit, it->second.needBadgeNum);
            break;
        }
    } else if (MQuestGroupDao::isById(needed.front())) {
        const MQuestGroup& need = MQuestGroupDao::selectById(needed.front());
        const std::string name = "\xE3\x80\x8E" + need.questGroupName + "\xE3\x80\x8F"; // 『…』
        const int type = need.questGroupType;
        // These types are described by part number, quest root name and sequence number. If the
        // root is unknown, all four lines stay empty under the mask.
        if (type == 0 || type == 17) {
            if (MQuestRootDao::isById(need.questRootId)) {
                const MQuestRoot& root = MQuestRootDao::selectById(need.questRootId);
                lines[0] = PelmoraFormat::format(lang("02902"), root.partNo);
                lines[1] = PelmoraFormat::format(lang("02903"), root.questRootName, need.questRootSeqNo);
                lines[2] = name;
                lines[3] = lang("02904");
            }
        } else if (MAreaGroupDao::isById(area.areaGroupId)) {
            const std::string detail = MAreaGroupDao::selectById(area.areaGroupId).areaGroupDetail;
            if (type == 12 || type == 20) {
                lines[0] = detail;
                lines[1] = lang("02905");
            } else if (type == 14 || type == 21) {
                lines[1] = detail;
            } else if (type == 18 || type == 23) {
                lines[0] = detail;
                lines[1] = lang("02907");
            }
            // The six types handled above share the last two lines; any other type leaves all four
            // empty.
            if (type == 12 || type == 20 || type == 14 || type == 21 || type == 18 || type == 23) {
                lines[2] = name;
                lines[3] = lang("02904");
            }
        }
    }
    for (std::size_t i = 0; i < std::size(kMaskLines); ++i)
        setText(kMaskLines[i], lines[i]);
}

// The sound comes before the _clicked test, so repeated presses are still heard but no longer
// reach the callback. _clicked is set before the call, which also blocks a press arriving while
// the callback runs.
void AreaStoryListPopup::onClickedReadStoryButton(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (_clicked) return;
    _clicked = true;
    if (_onReadStory) _onReadStory(this);
}

void AreaStoryListPopup::onClickedIntoQuestButton(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (_clicked) return;
    _clicked = true;
    // Passes the area of the story selected last, as set by refreshPrinceInfo.
    if (_onIntoQuest) _onIntoQuest(this, _areaId);
}

void AreaStoryListPopup::onClickedCancelButton(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Shares the flag with the other two buttons: after reading or entering a quest was chosen,
    // cancelling is no longer reported.
    if (_clicked) return;
    _clicked = true;
    if (_onCancel) _onCancel(this);
}

void AreaStoryListPopup::onClickedLeftButton(engine::Ref*, unsigned int event) {
    // Without a page view there is nothing to scroll, so the press passes without a sound.
    // _clicked is not involved, since paging may be repeated.
    if (event != PartsBase::kTouchUpInside || !_pageView) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    const ssize_t page = _pageView->getCurPageIndex();
    if (page > 0) _pageView->scrollToPage(page - 1);
}

void AreaStoryListPopup::onClickedRightButton(engine::Ref*, unsigned int event) {
    if (event != PartsBase::kTouchUpInside || !_pageView) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    const ssize_t page = _pageView->getCurPageIndex();
    // The size is cast to a signed type to compare like with like. On the last of three pages the
    // index is 2, 3 < 3 fails and the view stays put.
    if (page + 1 < static_cast<ssize_t>(pageQuestGroupIds.size())) _pageView->scrollToPage(page + 1);
}
