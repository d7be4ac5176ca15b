#pragma once
// The story archive's list: one row per entry, drawn by the cell of its kind, 320 by 85. A tap
// on a row that may be opened goes to the screen through the callback of its kind.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/archive/ArchiveTableViewBase.h"

class MEventGroup;
class MQuestGroup;
class MStory;

// One row of the story archive; fields a type does not use are 0.
struct StoryArchiveCellData {
    // 1 a prince form's main stories, 2 relation story, 3 side story, 4 an event's stories,
    // 5 one-day prince story, 6 situation story.
    enum Type {
        kPrinceStory = 1,
        kCorrelativeStory,
        kSideStory,
        kEventGroup,
        kOneDayPrinceStory,
        kSituationStory
    };
    int type = 0;
    std::int64_t cardId = 0;       // type 1
    std::int64_t questGroupId = 0; // types 2, 3, 5 (0 where none was found)
    std::int64_t storyId = 0;      // types 2, 3, 5
    int eventId = 0;               // types 4, 6: an MEventGroup id
    bool operator==(const StoryArchiveCellData&) const = default;
};

class StoryArchiveTableView : public ArchiveTableViewBase {
public:
    static constexpr float kRowWidth = 320.f;
    static constexpr float kRowHeight = 85.f;
    using CardCallback = std::function<void(long)>;
    using StoryCallback = std::function<void(const MStory&, const MQuestGroup&)>;
    using InfoCallback = std::function<void(const MStory&)>;
    using EventCallback = std::function<void(const MEventGroup&)>;

    static StoryArchiveTableView* create(const engine::Size& viewSize);
    StoryArchiveTableView() : ArchiveTableViewBase(6) {}
    const char* getTypeName() const override { return "StoryArchiveTableView"; }

    void setupDataSource(const std::vector<StoryArchiveCellData>& rows) { _rows = rows; }
    const std::vector<StoryArchiveCellData>& getRows() const { return _rows; }
    void onEnter() override;
    // What a tap on a table cell does.
    void cellTouched(engine::TableViewCell* cell);

    virtual CardCallback getCallbackOnClickedPrinceStory() const { return _onPrinceStory; }
    virtual void setCallbackOnClickedPrinceStory(const CardCallback& f) { _onPrinceStory = f; }
    virtual StoryCallback getCallbackOnClickedCorrelativeStory() const { return _onCorrelativeStory; }
    virtual void setCallbackOnClickedCorrelativeStory(const StoryCallback& f) { _onCorrelativeStory = f; }
    virtual InfoCallback getCallbackOnClickedCorrelativeStoryInfo() const { return _onCorrelativeStoryInfo; }
    virtual void setCallbackOnClickedCorrelativeStoryInfo(const InfoCallback& f) {
        _onCorrelativeStoryInfo = f;
    }
    virtual StoryCallback getCallbackOnClickedSideStory() const { return _onSideStory; }
    virtual void setCallbackOnClickedSideStory(const StoryCallback& f) { _onSideStory = f; }
    virtual EventCallback getCallbackOnClickedEventGroup() const { return _onEventGroup; }
    virtual void setCallbackOnClickedEventGroup(const EventCallback& f) { _onEventGroup = f; }
    virtual StoryCallback getCallbackOnClickedOneDayPrinceStory() const { return _onOneDayPrinceStory; }
    virtual void setCallbackOnClickedOneDayPrinceStory(const StoryCallback& f) { _onOneDayPrinceStory = f; }
    virtual EventCallback getCallbackOnClickedSituationStory() const { return _onSituationStory; }
    virtual void setCallbackOnClickedSituationStory(const EventCallback& f) { _onSituationStory = f; }

private:
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Node* makeCell(const StoryArchiveCellData& row);

    std::vector<StoryArchiveCellData> _rows;
    CardCallback _onPrinceStory;
    StoryCallback _onCorrelativeStory;
    InfoCallback _onCorrelativeStoryInfo;
    StoryCallback _onSideStory;
    EventCallback _onEventGroup;
    StoryCallback _onOneDayPrinceStory;
    EventCallback _onSituationStory;
};
