/*
 * Four types make up the list: the box feeds its own table as data source and delegate, a
 * generator supplies the rows, each row passes the speaker's type on to its picture, and a touch
 * layer watches for drags. The owner sets the generator and the entries first and then calls
 * buildListView, which creates the table, the scroll bar and the touch layer; the setters alone
 * change nothing on screen. On a button release the owner asks wasScrolled and clears the answer
 * with resetFlag.
 */
#pragma once
// The story log's scrolling list: one row per line read (speaker, text, the speaker's
// picture, a voice replay), row heights from the text's line count, the latest lines shown
// first; and what tells a tap on it from a drag.
#include "Classes/pelmora/constants/NameConstants.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

class ScenarioLogPrinceNode : public CoreCCBNode {
public:
    // Decides a row's layout as well as its picture: PRINCE, MOB and UNKNOWN keep the full height
    // and show a picture, PLAYER and HIDDEN shrink when they have fewer lines, and NARRATION also
    // gives up the name line.
    enum DispType : int { PLAYER = 0, PRINCE = 1, MOB = 2, HIDDEN = 3, NARRATION = 4, UNKNOWN = 5 };

    static ScenarioLogPrinceNode* create();
    const char* getTypeName() const override { return "ScenarioLogPrinceNode"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setCardImg(std::int64_t id, DispType type);

private:
    engine::RefPtr<engine::Sprite> _cardImage;
};

class ScenarioLogListItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/scenario/ScenarioLogListItem2";
    static constexpr int kTag = 1001;

    static ScenarioLogListItem* create();
    static ScenarioLogListItem* createNode();
    const char* getTypeName() const override { return "ScenarioLogListItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCellSize(const engine::Size& size) { _cellSize = size; }
    void setNameLabel(const std::string& name, ScenarioLogPrinceNode::DispType type);
    void setLogLabel(const std::string& text, ScenarioLogPrinceNode::DispType type);
    void setCardIcon(std::int64_t cardId, ScenarioLogPrinceNode::DispType type);
    void setVoiceBtn(const std::string& voice);
    void setUnderBar();
    float getLogLabelWidth() const;
    float getLogLabelFontSize() const;
    float getNameLabelFontSize() const;
    int getMaxLineNumOfLogLabel() const;
    void setVoiceButtonCallback(std::function<void(ScenarioLogListItem*)> cb) { _onVoice = std::move(cb); }
    void onClickedVoiceButton(engine::Ref* sender, unsigned int event);
    void playVoiceLog();

private:
    // Has to hold the current entry's height before setLogLabel runs, which places the button, and
    // narration text, around its middle.
    engine::Size _cellSize;
    std::string _voice;
    float _nameY = 0.f;
    float _logY = 0.f;
    float _voiceY = 0.f;
    std::function<void(ScenarioLogListItem*)> _onVoice;
};

// Tells a tap from a drag of the list it watches; the flags stay until resetFlag.
class ScenarioLogTouchChecker : public engine::Layer {
public:
    static ScenarioLogTouchChecker* create();
    bool init() override;
    void setTableView(engine::TableView* table) { _table = table; }
    bool wasMoved() const { return _moved || _scrolling; }
    void resetFlag() { _moved = _scrolling = false; }

private:
    engine::TableView* _table = nullptr; // not owned
    bool _moved = false;
    bool _scrolling = false;
    engine::Vec2 _start;
};

class ScenarioLogListBox : public engine::Node,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    // One line of the log. The caller fills in everything but cellHeight, which buildListView
    // computes; that call also rewrites log with line breaks for the label's width. cardId can
    // hold a mob's id as well.
    struct _LogStruct {
        std::string name;
        std::string log;
        std::int64_t cardId = 0;
        // Stays like this for a line without a speaker.
        ScenarioLogPrinceNode::DispType dispType = ScenarioLogPrinceNode::NARRATION;
        std::string voice;
        float cellHeight = 0.f;
    };

    static ScenarioLogListBox* create();
    const char* getTypeName() const override { return "ScenarioLogListBox"; }
    // Called once for measuring and again for each new cell, so it has to give a fresh row each
    // time, or null on failure.
    void setNodeGenerator(const std::function<ScenarioLogListItem*()>& generator) { _generator = generator; }
    void setLog(const std::vector<_LogStruct>& entries) { _entries = entries; }
    void buildListView(const engine::Size& size);
    void setCellHeight(std::vector<_LogStruct>& entries, ScenarioLogListItem* templateRow);
    // Before the list is built there is no checker, and the answer is false.
    bool wasScrolled() const { return _checker && _checker->wasMoved(); }
    void resetFlag() {
        if (_checker) _checker->resetFlag();
    }
    engine::TableView* getTableView() const { return _table; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    friend struct testsupport::TestAccess;

    std::function<ScenarioLogListItem*()> _generator;
    std::vector<_LogStruct> _entries;
    ScenarioLogTouchChecker* _checker = nullptr; // children of the box
    engine::TableView* _table = nullptr;
    SpriteBuilderScrollBar* _scrollBar = nullptr;
    // Gives the cells their width and is the height from which the entries' own heights are worked
    // out.
    engine::Size _templateSize;
};
