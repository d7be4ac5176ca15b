/*
 * Keeps what a tap depends on (display type, opened, selected) inside the tile, which takes it
 * from the data it is given. The owner hooks in through std::function members, and a screen needs
 * to deal only with the grid, which passes on its tiles' taps. Both types are loaded by their
 * kLayout path, and their code then finds nodes by the names in that layout.
 */
#pragma once
// The tile of one still of the puzzle-mission event (its frame, thumbnail once complete,
// mission count, complete and selected marks) and the grid that lays the tiles out.
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/data/event/MPuzzleEventStill.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Value.h"

class ScenarioStillLoader;

class EventPuzzleMissionStill : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionStill";
    // Select tiles show mission counts and check their opened and selected state on a tap; Reward
    // tiles do neither.
    enum class DispType { Select = 0, Reward = 1 };
    using Callback = std::function<void(EventPuzzleMissionStill*)>;

    static EventPuzzleMissionStill* create() { return engine::createAutoreleased<EventPuzzleMissionStill>(); }
    EventPuzzleMissionStill();
    ~EventPuzzleMissionStill() override;
    const char* getTypeName() const override { return "EventPuzzleMissionStill"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(const engine::ValueMap& entry, bool special, bool selected, DispType dispType);
    void setDispData(int puzzleEventStillId, bool loadImage);
    void setDefaultStatus();
    void setStillImg(int stillImageId);
    // When the still opens later: "%d/%d %02d:%02d" (month, day, hour, minute), else empty.
    static std::string getOpenDateString(int puzzleEventStillId);
    // The event's stills by "seq".
    static std::vector<MPuzzleEventStill> eventStills();

    virtual Callback getCallbackOnClick() const { return _callbackOnClick; }
    virtual void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }
    virtual engine::ValueMap getValueMap() const { return _valueMap; }
    virtual void setValueMap(const engine::ValueMap& map) { _valueMap = map; }
    // Takes the place of the click callback when a Select tile that is not opened is tapped. It
    // may be left empty.
    std::function<void()> callbackOnClickNotOpened;
    bool isOpened() const { return _isOpened; }

private:
    void loadStill(int puzzleEventStillId);

    Callback _callbackOnClick;
    engine::ValueMap _valueMap;
    // Taken from a released entry's isOpenedFlg. Until such an entry is shown it is false, so a
    // Select tile starts out as not opened.
    bool _isOpened = false;
    bool _isSelected = false;
    DispType _dispType = DispType::Select;
    // The loader is only forward declared here, so the constructor and destructor must be defined
    // where its full type is known.
    std::unique_ptr<ScenarioStillLoader> _stillLoader;
};

class EventPuzzleMissionStillNode : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionStillNode";
    using ThumbnailCallback = std::function<void(int, bool)>;
    static EventPuzzleMissionStillNode* create() {
        return engine::createAutoreleased<EventPuzzleMissionStillNode>();
    }
    const char* getTypeName() const override { return "EventPuzzleMissionStillNode"; }

    void setDispData(const engine::ValueVector& entries, int selectedStillId,
                     EventPuzzleMissionStill::DispType type);
    static void setStillPosition(int index, int count, engine::Node* anchor);
    virtual ThumbnailCallback getCallbackOnClickThumbnail() const { return _callbackOnClickThumbnail; }
    virtual void setCallbackOnClickThumbnail(ThumbnailCallback f) {
        _callbackOnClickThumbnail = std::move(f);
    }

    // The reference is to a copy held by the tile's callback; copy the row to keep it beyond the
    // call.
    std::function<void(const MPuzzleEventStill&)> callbackOnClickNotOpenedStill;

private:
    // Gets the still's id and whether that still is complete.
    ThumbnailCallback _callbackOnClickThumbnail;
};
