/*
 * Shows one page of a country's story quests as figures in numbered slots and reports which quest
 * is selected. setDispData stores the inputs, matches quest ids to slots, dresses each figure by
 * play status and dates, and ends by selecting slot 1. After that, taps and page changes select
 * through the same callback, with activePrinceIndex remembering the tapped slot. slotQuestGroupIds
 * links a slot number back to its quest.
 */
#include "Classes/pelmora/parts/main/worldmap/AreaStoryListParts.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearanceDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// Passed to every figure on the page, so all stand at the same size.
constexpr float kFigureScale = 1.3f;
// The playStatus value that counts as cleared; any other value leaves the clear mark off.
constexpr int kClearedStatus = 2;

// Builds the object name a slot has in the layout, padded to two digits: 3 gives "prince03", 12
// gives "prince12".
std::string slotName(int slot) {
    return engine::StringUtils::format("prince%02d", slot);
}

} // namespace

AreaStoryListParts* AreaStoryListParts::create() {
    auto* page = new AreaStoryListParts();
    // The page is not yet autoreleased at this point, so a failed init has to delete it by hand.
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

AreaStoryListParts* AreaStoryListParts::createFromFile() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    // dynamic_cast turns a null root into null as well, so the single check below covers both an
    // unreadable layout and a root of another class.
    auto* page = dynamic_cast<AreaStoryListParts*>(root);
    if (!page) engine::log(engine::LogLevel::Error, "%s has no AreaStoryListParts at its root", kLayout);
    return page;
}

bool AreaStoryListParts::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

AreaStorySDPrince* AreaStoryListParts::figureAt(int slot) const {
    // Null when the object under that name is not a figure, so callers check the result.
    return dynamic_cast<AreaStorySDPrince*>(getObject((slotName(slot)).c_str()));
}

void AreaStoryListParts::setDispData(long group, const std::vector<long>& ids, long markTime,
                                     SelectCallback onSelect) {
    // The inputs are stored before anything is drawn because the selection at the end already uses
    // the callback, and createCloneInstance later hands the same values to a new page.
    areaGroupId = group;
    questGroupIds = ids;
    onSelectQuestGroup = std::move(onSelect);
    newMarkTime = markTime;
    activePrinceIndex = 1;
    setupBackgroundImage(MAreaGroupDao::selectById(group).areaStoryBackgroundImageId);
    // Figures from an earlier call would otherwise stay visible, since the loop only reveals the
    // slots it fills.
    hideAllPrince();
    slotQuestGroupIds.clear();
    latestPlayableStartTime = 0;

    const long long account = PlatformUtils::getAccountId<long long>();
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    int slot = 1;
    for (long id : questGroupIds) {
        slotQuestGroupIds[slot] = id;
        if (slot > kSlots) break;
        AreaStorySDPrince* figure = figureAt(slot);
        // A quest without its master or appearance row does not use up a slot: if the second of
        // three ids lacks one, the third takes slot 2.
        if (!MQuestGroupDao::isById(id) || !MQuestGroupAreaStoryAppearanceDao::isById(id) || !figure)
            continue;
        figure->setVisible(true);
        figure->setSpotVisible(true);
        const bool played = TQuestGroupStatusDao::isById(account, id);
        // The figure takes the tint as plain factors: (1, 1, 1) keeps its colours.
        figure->setDispData(static_cast<long>(MQuestGroupAreaStoryAppearanceDao::selectById(id).mainCardId),
                            kFigureScale, played ? engine::Color3B(1, 1, 1) : engine::Color3B(170, 170, 170));
        const bool cleared =
            played && TQuestGroupStatusDao::selectById(account, id).playStatus == kClearedStatus;
        figure->setClearVisible(cleared);
        // id and slot are captured by value because both change with the loop. The page itself is
        // held as a bare pointer, so it has to be alive when a figure is tapped.
        figure->setCallbackOnClickedSerifButton(
            [this, id, slot](AreaStorySDPrince*) { onTappedFigure(id, slot); });
        figure->setupSerifButtonSwallows(false);
        const MQuestGroup& quest = MQuestGroupDao::selectById(id);
        const long start = static_cast<long>(DateUtil::timeValueOf(quest.playableStartDate));
        const long end = static_cast<long>(DateUtil::timeValueOf(quest.playableEndDate));
        // Both ends of the playable period are included.
        if (start <= now && now <= end) {
            if (start >= latestPlayableStartTime) latestPlayableStartTime = start;
            // New means not cleared and started strictly after the mark time. With a mark time of
            // 1000, a start of 1500 is new and one of 1000 is not; a mark time of 0 turns the mark
            // off.
            figure->setNewVisible(!cleared && newMarkTime != 0 && start > newMarkTime);
        }
        ++slot;
    }
    // Calls the select callback for slot 1 before setDispData returns, so the owner must be ready
    // for it by then.
    updatePrinceDataView(1);
}

void AreaStoryListParts::onTappedFigure(long questGroupId, int slot) {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The callback runs before the highlight and activePrinceIndex change, so code called from it
    // still finds the previous slot there.
    if (onSelectQuestGroup) onSelectQuestGroup(questGroupId);
    setActivePrince(slot);
    activePrinceIndex = slot;
}

void AreaStoryListParts::setupBackgroundImage(const std::string& imageId) {
    // Without an id the images already set stay in place.
    if (imageId.empty()) return;
    const std::string first = PelmoraResourceUtil::getQuestBackgroundPath(imageId, 2);
    const std::string second = PelmoraResourceUtil::getQuestBackgroundPath(imageId, 3);
    setImg("background_01", first);
    setImg("background_02", first);
    setImg("background_03", second);
    setImg("background_04", second);
}

void AreaStoryListParts::hideAllPrince() {
    for (int slot = 1; slot <= kSlots; ++slot)
        setNodeVisible(slotName(slot), false);
}

void AreaStoryListParts::setActivePrince(int n) {
    // Visits every slot so that the old highlight goes off as the new one comes on; a number
    // matching no slot clears them all.
    for (int slot = 1; slot <= kSlots; ++slot)
        if (AreaStorySDPrince* figure = figureAt(slot)) figure->setActiveVisible(slot == n);
}

void AreaStoryListParts::updatePrinceDataView(int n) {
    auto it = slotQuestGroupIds.find(n);
    // A slot without a quest changes nothing: no callback, and the current highlight stays.
    if (it == slotQuestGroupIds.end()) return;
    if (onSelectQuestGroup) onSelectQuestGroup(it->second);
    setActivePrince(n);
}

void AreaStoryListParts::pageChangeRefreshPrinceInfo() {
    // Reports the remembered slot's quest again, so the owner's display follows this page when it
    // comes into view.
    updatePrinceDataView(activePrinceIndex);
}

engine::Widget* AreaStoryListParts::createCloneInstance() {
    AreaStoryListParts* page = createFromFile();
    // The caller gets an empty layout instead of null when the page cannot be built.
    if (!page) return engine::Layout::create();
    // The copy is filled from the inputs, not from the current state: it starts at slot 1 whatever
    // is active here, and it calls the shared callback while being made.
    page->setDispData(areaGroupId, questGroupIds, newMarkTime, onSelectQuestGroup);
    return page;
}
