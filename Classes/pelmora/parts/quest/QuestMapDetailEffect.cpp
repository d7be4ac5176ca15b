// The area map's effects: background and music from the detail-map and area-group
// effects, their layouts, and the detail-map effect parts of each moment.
#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MAreaGroup.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MDetailMapEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/TQuestStatusDao.h"
#include "Classes/pelmora/logic/QuestMapDetailLogic.h"
#include "Classes/pelmora/logic/TriggerQuestLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kMapBgm = "00002";

// The cue is the same for each caller and only the key differs: the trigger quest's id when an
// effect changes the music, the area group's id otherwise.
void playMapBgm(std::int64_t key) {
    PelmoraSoundManager::getInstance()->playLimitedBGM(kMapBgm, std::to_string(key), true);
}
} // namespace

// Detail-map effects take precedence. When none applies, setupDetailMapEffect has already set the
// group's own background and music, and setupAreaGroupEffect then sets them again, with its
// effect's values if it finds one.
void QuestMapDetail::setupMapEffect(const MAreaGroup& group, std::int64_t time) {
    setupDetailMapEffect(group, time);
    if (!isDetailMapEffectApplied) setupAreaGroupEffect(group, time);
}

// Background and music are settled separately. An effect with only an image keeps the group's
// music, and one with only changeBgm 1 keeps the group's background; both mark the effect as
// applied. A cleared effect with neither leaves the flag alone, so the area-group effect still
// gets its turn.
void QuestMapDetail::setupDetailMapEffect(const MAreaGroup& group, std::int64_t time) {
    std::string bg;
    for (const MDetailMapEffect& e :
         MDetailMapEffectCustomDao::selectByAreaGroupIdAndDate(group.areaGroupId, time)) {
        if (!triggerquest::isCleared(accountId, e.triggerQuestId)) continue;
        // Only the first cleared effect counts.
        if (!e.areaBackgroundImageName.empty()) {
            bg = e.areaBackgroundImageName;
            isDetailMapEffectApplied = true;
        }
        if (e.changeBgm == 1) {
            isDetailMapEffectApplied = true;
            if (bg.empty()) bg = group.areaGroupBackgroundImageId;
            playMapBgm(e.triggerQuestId);
            setupBackground(bg);
            return;
        }
        // Reached by a cleared effect that doesn't change the music. Later effects are not looked
        // at, even if they would.
        break;
    }
    if (bg.empty()) bg = group.areaGroupBackgroundImageId;
    playMapBgm(ConfigQuest::getInstance()->areaGroupId);
    setupBackground(bg);
}

// Adds the front and back layouts of the first cleared area-group effect, then chooses background
// and music as setupDetailMapEffect does. The layouts are added whether or not the effect changes
// the music.
void QuestMapDetail::setupAreaGroupEffect(const MAreaGroup& group, std::int64_t time) {
    std::string bg;
    if (const auto found = triggerquest::firstClearedAreaGroupEffect(
            accountId, group.areaGroupId, MAreaGroupEffectCustomDao::kRangeAreaGroupScreens, time)) {
        const MAreaGroupEffect& e = *found;
        if (!e.areaBackgroundImageName.empty()) bg = e.areaBackgroundImageName;
        // Pairs the layout named in the row with the map member that receives it, so one loop
        // serves both. A layer that is unnamed, missing on disk or without a member is skipped and
        // the other is still tried.
        const std::pair<const RecordText*, const char*> layers[] = {{&e.areaEffectFront, "front_effect"},
                                                                    {&e.areaEffectBack, "back_effect"}};
        for (const auto& [file, member] : layers) {
            // Master rows name the layouts: one outside the layouts' folder is refused.
            const std::string name = resourcenames::inside(resourcenames::kLayoutFolder, *file);
            // Tested before the suffix is added, because afterwards an empty name would read
            // ".ccbi" and no longer look empty.
            if (name.empty()) continue;
            const std::string path = addSuffixToCCBFileName(name);
            engine::Node* holder = getObject(member);
            if (!holder || path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) continue;
            if (engine::Node* part = PartsBase::loadUI(path.c_str())) holder->addChild(part);
        }
        if (e.areaGroupBgmChange == 1) {
            if (bg.empty()) bg = group.areaGroupBackgroundImageId;
            playMapBgm(e.triggerQuestId);
            setupBackground(bg);
            return;
        }
    }
    if (bg.empty()) bg = group.areaGroupBackgroundImageId;
    playMapBgm(ConfigQuest::getInstance()->areaGroupId);
    setupBackground(bg);
}

void QuestMapDetail::showDetailMapEffectOnEnter() {
    const std::int64_t g = ConfigQuest::getInstance()->areaGroupId;
    showDetailMapEffectNotAutoRemoveWithAreaGroupId(
        QuestMapDetailLogic::getQuestMapDetailEffectByEffectTiming(0), g);
    // Effects of timing 0 are shown on each entry, those of timing 1 only while no map-in time is
    // stored for this group. The time is only read here, so showing the effects doesn't itself
    // stop them from being shown again.
    if (PelmoraOptionManager::getInstance()->getMapInTime(static_cast<long>(g)).empty())
        showDetailMapEffectNotAutoRemoveWithAreaGroupId(
            QuestMapDetailLogic::getQuestMapDetailEffectByEffectTiming(1), g);
}

namespace {
std::vector<MDetailMapEffect> ofCountry(const std::vector<MDetailMapEffect>& effects,
                                        std::int64_t areaGroupId) {
    std::vector<MDetailMapEffect> out;
    for (const MDetailMapEffect& e : effects)
        if (e.areaGroupId == areaGroupId) out.push_back(e);
    return out;
}

// Keeps the effects whose trigger quest has one of the given statuses, in their original order. A
// quest with no status row is treated as new and kept if the set contains 4 or 5: with {2} a quest
// without a row is dropped, with {2, 4} it is kept. Effects whose quest is not in the master data
// are dropped in any case.
std::vector<MDetailMapEffect> ofStatuses(const std::vector<MDetailMapEffect>& effects,
                                         const std::set<int>& statuses, std::int64_t account) {
    const bool anyNew = statuses.count(4) || statuses.count(5);
    std::vector<MDetailMapEffect> out;
    for (const MDetailMapEffect& e : effects) {
        if (!MQuestDao::isById(e.triggerQuestId)) continue;
        if (TQuestStatusDao::isById(account, e.triggerQuestId)) {
            if (statuses.count(TQuestStatusDao::selectById(account, e.triggerQuestId).playStatus))
                out.push_back(e);
        } else if (anyNew) {
            out.push_back(e);
        }
    }
    return out;
}
} // namespace

void QuestMapDetail::showDetailMapEffectNotAutoRemoveWithAreaGroupId(
    const std::vector<MDetailMapEffect>& effects, std::int64_t areaGroupId) {
    const std::vector<MDetailMapEffect> kept = ofCountry(effects, areaGroupId);
    if (!kept.empty()) showDetailMapEffectNotAutoRemove(kept);
}

void QuestMapDetail::showDetailMapEffectNotAutoRemoveWithTriggerQuestStatus(
    const std::vector<MDetailMapEffect>& effects, const std::set<int>& statuses) {
    const std::vector<MDetailMapEffect> kept = ofStatuses(effects, statuses, accountId);
    if (!kept.empty()) showDetailMapEffectNotAutoRemove(kept);
}

// If no effect belongs to the group, onEnd is never called, so a caller must not rely on it alone
// to carry on.
void QuestMapDetail::showDetailMapEffectWithAreaGroupId(const std::vector<MDetailMapEffect>& effects,
                                                        std::int64_t areaGroupId,
                                                        std::function<void(PartsBase*)> onEnd) {
    const std::vector<MDetailMapEffect> kept = ofCountry(effects, areaGroupId);
    if (!kept.empty()) showDetailMapEffect(kept, std::move(onEnd));
}

// As with the filter by area group, onEnd is not called when the statuses leave no effect over.
void QuestMapDetail::showDetailMapEffectWithTriggerQuestStatus(const std::vector<MDetailMapEffect>& effects,
                                                               const std::set<int>& statuses,
                                                               std::function<void(PartsBase*)> onEnd) {
    const std::vector<MDetailMapEffect> kept = ofStatuses(effects, statuses, accountId);
    if (!kept.empty()) showDetailMapEffect(kept, std::move(onEnd));
}

namespace {
// The member an effect goes into, when the effect may be shown now (both ends included).
engine::Node* effectHolder(PartsBaseObj* map, const MDetailMapEffect& e) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (!DateUtil::isStillValidNow(now, e.effectStartDate, e.effectEndDate)) return nullptr;
    if (e.effectCcbPath.empty() || e.effectAddNodeName.empty()) return nullptr;
    return map->getObject(e.effectAddNodeName.c_str());
}
// A layout named by a master row, inside the layouts' folder; "" (which loads nothing, and so
// ends the effect at once) for one outside it.
std::string layoutOf(const std::string& name) {
    return resourcenames::inside(resourcenames::kLayoutFolder, name);
}
} // namespace

void QuestMapDetail::showDetailMapEffectNotAutoRemove(const std::vector<MDetailMapEffect>& effects) {
    for (const MDetailMapEffect& e : effects)
        if (engine::Node* holder = effectHolder(this, e))
            DispUtils::PartsLoadUINotAutoRemove(holder, layoutOf(e.effectCcbPath).c_str(), e.effectTimeLine);
}

// Each effect gets its own copy of onEnd, so with three effects shown it can be called three
// times, and an effect skipped for want of a holder doesn't call it. Code that must run once has
// to guard against the repeats.
void QuestMapDetail::showDetailMapEffect(const std::vector<MDetailMapEffect>& effects,
                                         std::function<void(PartsBase*)> onEnd) {
    for (const MDetailMapEffect& e : effects)
        if (engine::Node* holder = effectHolder(this, e))
            DispUtils::PartsLoadUI(holder, layoutOf(e.effectCcbPath).c_str(), e.effectTimeLine, onEnd);
}

void QuestMapDetail::setupBackground(const std::string& image) {
    auto* bg = dynamic_cast<engine::Sprite*>(getObject("img_bg"));
    // The background is named by a master row: an absolute name or a ".." would put a file
    // from outside the resources behind the map, so the background stays as it was.
    if (!bg || image.empty() || !resourcenames::isPlainName(image)) return;
    // A texture that can't be loaded leaves the current background in place too, rather than an
    // empty one.
    if (engine::Texture2D* texture = ImageManager::addTextureToCache(image)) setImg(bg, texture);
}

// Lets rows name a layout with or without the suffix: "map/a" and "map/a.ccbi" both give
// "map/a.ccbi". An empty name would give ".ccbi", so callers test for that first.
std::string QuestMapDetail::addSuffixToCCBFileName(const std::string& name) {
    static const std::string kSuffix = ".ccbi";
    // The length is compared first because size() is unsigned: for a name of 3 characters, 3 - 5
    // would wrap to a huge position and compare would throw.
    if (name.size() >= kSuffix.size() &&
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
        return name;
    return name + kSuffix;
}

void QuestMapDetail::showAreaEffect(engine::ControlButton* button, const std::string& name) {
    if (!button || !button->getParent()) return;
    // The effect is named by a master row: a name reaching outside the layout folder would
    // load another file as a layout, so it shows no effect.
    const std::string layout = resourcenames::inside(resourcenames::kLayoutFolder, name);
    if (layout.empty()) return;
    const std::string path = addSuffixToCCBFileName(layout);
    if (!engine::FileUtils::getInstance()->isFileExist(path)) return;
    if (engine::Node* part = PartsBase::loadUI(path.c_str())) {
        part->setPosition(button->getPosition());
        // Added beside the button, not inside it, because the button's position is given in its
        // parent's coordinates. The part also stays visible if the button is hidden.
        button->getParent()->addChild(part);
    }
}

// For the two road types the passed image is ignored in favour of a fixed icon; any other type
// uses the image as given.
void QuestMapDetail::roadImageOff(const std::string& image, engine::ControlButton* button, AreaType type) {
    const std::string shown = type == AREA_TYPE_ROAD         ? std::string("images/ui/ico_00023.png")
                              : type == AREA_TYPE_ROAD_BONUS ? std::string("images/ui/ico_00024.png")
                                                             : image;
    btnImageChange(shown, button, false, false);
    // Anchored at the middle of the bottom edge, so images of different heights stand on the same
    // point of the map and extend upwards from it.
    if (button) button->setAnchorPoint(engine::Vec2(0.5f, 0));
}
