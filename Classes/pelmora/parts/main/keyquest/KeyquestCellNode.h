#pragma once
// One row of the key-quest lists: the key quest's banner, its world and progress for a
// main story, its notice, information button and finish text.
#include <functional>
#include <set>
#include <string>

#include "Classes/pelmora/data/MKeyquest.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/renderer/Texture2D.h"

class MQuestGroup;

class KeyquestCellNode : public PartsBase,
                         public engine::LayoutNodeLoaderListener,
                         public ListboxCell<MKeyquest> {
public:
    static constexpr const char* kGuideArrowLayout = "ccbi/parts/tutorial/TutorialGuideArrow";

    static KeyquestCellNode* create();
    // Reads the layout of the row's form; null when it cannot be read or holds another
    // class. The cell is not filled yet.
    static KeyquestCellNode* createFromFile(const MKeyquest& row, bool isTopHierarchy);
    const char* getTypeName() const override { return "KeyquestCellNode"; }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setIsTopHierarchy(bool top) { _topHierarchy = top; }
    // Fills the cell with the row, every part of it anew.
    void setDispData(const MKeyquest& row) override;
    void setArrowDrawKeyquestId(long id) { _arrowDrawKeyquestId = id; }
    int getCellKeyquestId() const { return _keyquest.keyquestId; }
    void setCallbackOnClickedInfoButton(std::function<void(const MKeyquest&)> f) {
        _callbackOnClickedInfoButton = std::move(f);
    }
    void setCallbackOnClickedTrainingReleaseButton(std::function<void(const MKeyquest&)> f) {
        _callbackOnClickedTrainingReleaseButton = std::move(f);
    }
    void setMainStory(const MKeyquest& row);
    // The event's logo and its bonus-time marks, from the first open group of an event
    // with an introduction picture.
    void setEventQuest(const MKeyquest& row);
    // The beginner lesson's arrow on this cell, when the lesson points at its key quest.
    bool setupLessonArrow();
    void removeLessonArrow();

    // The one-second refresh: masks, time left, key items and plays.
    void updateDisplay(float dt);
    void updateDisplayByNeedKey();
    // The banner picture; retried every second until its image is there (a download).
    bool refreshBannerImage();
    void updateBannerImage(float dt);
    // Puts the label's x at the anchor's x less the anchor's width.
    void alignLabel(const std::string& anchor, const std::string& label);
    // The new mark: a playable key quest with a new-flagged group whose quests are not
    // all played, looked for through its sub-areas.
    bool isDispNewIcon(int keyquestId) const;
    bool containsNewQuestByKeyquest(int keyquestId) const;
    bool containsNewQuestFromQuestGroup(int keyquestId) const;
    bool containsNewQuestFromQuestList(const MQuestGroup& group, long accountId) const;

    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

private:
    void setKeyVisual(const std::string& bannerImage);
    void onClickedTrainingReleaseButton(engine::Ref* sender, unsigned int event);
    bool containsNewQuestByKeyquest(int keyquestId, std::set<int>& walked) const;
    void convertMaskOnce(const char* maskMember, const char* contentMember);

    MKeyquest _keyquest;
    bool _topHierarchy = true;
    long _arrowDrawKeyquestId = -1;
    // Clipped again at each refill, a reused cell would nest one more clipping node every time.
    std::set<std::string> _convertedMasks;
    // The layout's event logo and marks, taken at the first fill: without them a reused cell's
    // row with no event picture would show the earlier row's logo and bonus marks.
    struct LayoutEventMarks {
        bool taken = false;
        bool logo = false, point = false, coin = false;
        engine::RefPtr<engine::Texture2D> logoTexture;
        engine::Rect logoRect;
    };
    LayoutEventMarks _layoutEventMarks;
    void restoreLayoutEventMarks();
    std::function<void(const MKeyquest&)> _callbackOnClickedInfoButton;
    std::function<void(const MKeyquest&)> _callbackOnClickedTrainingReleaseButton;
};
