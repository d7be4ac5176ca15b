/*
 * Fills one still's tile in two ways: from a status entry, whose flags and mission numbers decide
 * which layout nodes show, or from a still id alone, where the event's table rows decide the
 * frame. Both hide the optional nodes first and then turn on what applies; a picture comes later,
 * when the loader calls back. The grid code loads a tile for each usable entry, hangs it on a
 * numbered anchor and turns the tile's taps into callbacks that carry the still's id or row.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"

#include <algorithm>
#include <ctime>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Scene/scenario/ScenarioStillLoader.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/event/MPuzzleEventStillDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {

bool has(const engine::ValueMap& map, const char* key) {
    return map.find(key) != map.end();
}

} // namespace

EventPuzzleMissionStill::EventPuzzleMissionStill() : _stillLoader(std::make_unique<ScenarioStillLoader>()) {}

EventPuzzleMissionStill::~EventPuzzleMissionStill() {
    // The callbacks given to the loader hold this as a raw pointer, so pending loads are cancelled
    // before the tile goes.
    _stillLoader->cancelAll();
}

std::vector<MPuzzleEventStill> EventPuzzleMissionStill::eventStills() {
    std::vector<MPuzzleEventStill> rows;
    const std::int64_t event = ConfigEvent::getInstance()->getEventId();
    auto [it, end] = MPuzzleEventStillDao::selectAll();
    for (; it != end; ++it)
        if (it->second.planEventId == event) rows.push_back(it->second);
    // Callers rely on this order: the last row is taken for the special still, and the grid pairs
    // row i - 1 with the entry at anchor i. Being stable, the sort leaves rows with equal seq in
    // the order they were read.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MPuzzleEventStill& a, const MPuzzleEventStill& b) { return a.seq < b.seq; });
    return rows;
}

// The code that follows a reset mostly switches nodes on, so without this a tile filled a second
// time would still carry the marks of its former entry.
void EventPuzzleMissionStill::setDefaultStatus() {
    for (const char* m : {"node_special_frame", "node_normal_frame", "node_comp", "node_selected",
                          "node_mission_count", "node_bk_img"})
        setNodeVisible(m, false);
}

// The event still's id is not the picture's id: the table row gives the latter, and both the
// loader and setStillImg work with it.
void EventPuzzleMissionStill::loadStill(int puzzleEventStillId) {
    const int image = MPuzzleEventStillDao::selectById(puzzleEventStillId).stillId;
    _stillLoader->load(image, [this, image] { setStillImg(image); });
}

void EventPuzzleMissionStill::setDispData(const engine::ValueMap& entry, bool special, bool selected,
                                          DispType dispType) {
    setDefaultStatus();
    _isSelected = selected;
    _dispType = dispType;
    // Without the flag the tile stays blank, without even a frame. With the flag present but false
    // it shows its frame and nothing else.
    if (!has(entry, "isReleasedFlg")) return;
    setNodeVisible(special ? "node_special_frame" : "node_normal_frame", true);
    if (!getDataBool(entry, "isReleasedFlg")) return;
    if (getDataBool(entry, "isCompleteStillFlg") && has(entry, "puzzleEventStillId"))
        loadStill(getDataInt(entry, "puzzleEventStillId"));
    if (has(entry, "isOpenedFlg")) _isOpened = getDataBool(entry, "isOpenedFlg");
    if (selected) setNodeVisible("node_selected", true);
    if (special) setNodeVisible("node_special_frame", true);
    // Reward tiles end here with frame, picture and selected mark; the counts and the complete
    // mark are for the select screen.
    if (dispType != DispType::Select) return;
    const int total = getDataInt(entry, "totalMissionNum");
    const int cleared = getDataInt(entry, "clearMissionNum");
    // The test for total > 0 keeps a still without missions from passing as complete. 5 of 5 shows
    // the complete mark and no counts, 3 of 5 shows both numbers, and 0 of 0 shows the counts as
    // well.
    if (cleared == total && total > 0) {
        setNodeVisible("node_comp", true);
        return;
    }
    setNodeVisible("node_mission_count", true);
    setText("txt_mission_count", PelmoraFormat::format("%d", total));
    setText("txt_clear_count", PelmoraFormat::format("%d", cleared));
    // A still that is released but not opened keeps its numbers on a greyed plate.
    if (!_isOpened) setNodeColor("img_mission_count", PartsBaseObj::_color3BGray);
}

void EventPuzzleMissionStill::setDispData(int puzzleEventStillId, bool loadImage) {
    setDefaultStatus();
    const std::vector<MPuzzleEventStill> stills = eventStills();
    // The last row by seq is the special one: with ids 11, 12 and 13 in that order, 13 gets the
    // special frame and 11 the normal one. The empty test must come first, as back() on an empty
    // vector is undefined.
    const bool special = !stills.empty() && stills.back().puzzleEventStillId == puzzleEventStillId;
    setNodeVisible(special ? "node_special_frame" : "node_normal_frame", true);
    if (loadImage) loadStill(puzzleEventStillId);
}

void EventPuzzleMissionStill::setStillImg(int stillImageId) {
    const std::string path = ScenarioStillLoader::getStillImagePath(stillImageId);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_still"));
    if (!sprite) return;
    sprite->setTexture(texture);
    // The rectangle is set to the whole texture, so that the picture is not cut to the size of
    // whatever the sprite showed before.
    sprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
    setNodeVisible("node_bk_img", true);
    // The shift is added to where the sprite stands: from (100, 100) it goes to (81, 54.4).
    sprite->setPosition(sprite->getPosition() + engine::Vec2(-19.f, -45.6f));
    sprite->setScale(0.3f);
    engine::Node* mask = getObject("node_mask");
    engine::Node* holder = getObject("node_bk_img");
    if (!mask || !holder) return;
    // Removing a node from its parent can release the last reference to it. These two hold the
    // mask and the sprite until the clipping node has them.
    engine::RefPtr<engine::Node> keepMask(mask);
    engine::RefPtr<engine::Sprite> keepSprite(sprite);
    mask->removeFromParent();
    engine::ClippingNode* clip = engine::ClippingNode::create(mask);
    sprite->removeFromParent();
    clip->addChild(sprite);
    holder->addChild(clip);
}

// Empty means there is no future date to show: the still is unknown, has no open date, or its time
// has come by the synced clock. The select screen picks its message by this.
std::string EventPuzzleMissionStill::getOpenDateString(int puzzleEventStillId) {
    if (!MPuzzleEventStillDao::isById(puzzleEventStillId)) return "";
    const std::string open = MPuzzleEventStillDao::selectById(puzzleEventStillId).openDate;
    if (open.empty()) return "";
    const std::int64_t when = DateUtil::timeValueOf(open);
    if (TimeSyncLogic::getInstance()->getSyncedUnixTime() >= when) return "";
    const std::time_t t = static_cast<std::time_t>(when);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_mon counts from 0, hence the + 1: 5 March, 9:05 gives "3/5 09:05". The time is in the
    // device's own time zone.
    return PelmoraFormat::format("%d/%d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                 local.tm_min);
}

void EventPuzzleMissionStill::btnEvent(engine::Ref* sender, unsigned int event) {
    // Only Select tiles look at their state. One that is not opened answers through its own
    // callback and goes no further, and the one already selected ignores the tap. A Reward tile
    // goes straight on to the button checks.
    if (_dispType == DispType::Select) {
        if (!_isOpened) {
            if (callbackOnClickNotOpened) callbackOnClickNotOpened();
            return;
        }
        if (_isSelected) return;
    }
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (button->getName() == "btn_select" && _callbackOnClick) _callbackOnClick(this);
}

// Meant for one call per freshly loaded grid: tiles are added without removing earlier ones, and
// anchors are moved from where they stand, so a second call would pile up both. The select screen
// loads a new grid for each list reply.
void EventPuzzleMissionStillNode::setDispData(const engine::ValueVector& entries, int selectedStillId,
                                              EventPuzzleMissionStill::DispType type) {
    const std::vector<MPuzzleEventStill> stills = EventPuzzleMissionStill::eventStills();
    if (entries.empty()) return;
    const int n = static_cast<int>(entries.size());
    for (int i = 1; i <= n; ++i) {
        const engine::Value& value = entries[static_cast<std::size_t>(i - 1)];
        // A skipped entry still uses up its number, so its anchor stays empty and later tiles keep
        // their places.
        if (value.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = value.asValueMap();
        // More entries than anchors: the rest have nowhere to stand.
        engine::Node* anchor = getObject((PelmoraFormat::format("node_pos_%d", i)).c_str());
        if (!anchor) {
            engine::log(engine::LogLevel::Warn, "EventPuzzleMissionStillNode: no anchor for still %d of %d",
                        i, n);
            continue;
        }
        auto* tile =
            dynamic_cast<EventPuzzleMissionStill*>(PartsBase::loadUI(EventPuzzleMissionStill::kLayout));
        if (!tile) continue;
        anchor->addChild(tile);
        const int stillId = getDataInt(entry, "puzzleEventStillId");
        const bool complete = getDataBool(entry, "isCompleteStillFlg");
        // The last entry is the special one: of 6 entries, the tile at node_pos_6 gets that frame.
        tile->setDispData(entry, i == n, stillId == selectedStillId, type);
        // The grid's callback is looked up at the tap, not now, so the owner may set it after this
        // call, as the select screen does.
        tile->setCallbackOnClick([this, stillId, complete](EventPuzzleMissionStill*) {
            if (_callbackOnClickThumbnail) _callbackOnClickThumbnail(stillId, complete);
        });
        // More entries than stills: the ones past the stills have no row to tell of.
        const bool paired = static_cast<std::size_t>(i - 1) < stills.size();
        if (paired && !getDataBool(entry, "isOpenedFlg") && !std::string(stills[i - 1].openDate).empty()) {
            const MPuzzleEventStill row = stills[static_cast<std::size_t>(i - 1)];
            // The row is captured by value because the stills vector ends with this function. A
            // tile whose row has no open date gets no callback, and a tap on it while not opened
            // does nothing.
            tile->callbackOnClickNotOpened = [this, row] {
                if (callbackOnClickNotOpenedStill) callbackOnClickNotOpenedStill(row);
            };
        }
        setStillPosition(i, n, anchor);
    }
}

// Corrects the layout's anchors for 5 to 8 tiles; other counts keep the layout's positions. With 6
// tiles, the 4th and 5th move right by 51.5 and the 6th goes 103 left and 131 down. With 7, only
// the last moves, 103 to the right.
void EventPuzzleMissionStillNode::setStillPosition(int index, int count, engine::Node* anchor) {
    if (!anchor) return;
    float dx = 0.f, dy = 0.f;
    if (count == 5 && index == 4) dx = 103.f;
    if (count == 5 && index == 5) dy = -131.f;
    if (count == 6 && (index == 4 || index == 5)) dx = 51.5f;
    if (count == 6 && index == 6) {
        dx = -103.f;
        dy = -131.f;
    }
    if (count == 7 && index == 7) dx = 103.f;
    if (count == 8 && (index == 7 || index == 8)) dx = 51.5f;
    anchor->setPosition(anchor->getPosition() + engine::Vec2(dx, dy));
}
