#pragma once
// What the two score challenge tops (the weekly one and the edition's daily one) do alike:
// the menus and caption, the two ranking tabs with a list and scroll bar each, the weekly
// high-score popup, the section tutorial and the leave road through the caption.
#include <functional>
#include <memory>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class PelmoraTableViewDataSource;
class SpriteBuilderScrollBar;

class ScoreModeRankingLayerBase : public PelmoraCoreLayer,
                                  public PartsBaseObj,
                                  public engine::TableViewDelegate {
public:
    static constexpr int kTabFriend = 1;
    static constexpr int kRowTag = 100;
    static constexpr int kTutorialTag = 102;

    // sceneType: the screen's own scene, for its caption and when the scene manager is away.
    explicit ScoreModeRankingLayerBase(int sceneType);
    ~ScoreModeRankingLayerBase() override;

    void buildViews() override;
    void onEnterTransitionDidFinish() override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    virtual engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index,
                                                    const engine::ValueVector& rows) = 0;
    void showList();
    void hideList();
    void setSectionTutorialParts(float);

    PelmoraTableView* getTable(int tab) const { return _tables[tab]; }

protected:
    // The main menu, status bar and caption; a menu press leaves through the caption.
    void showMenusAndCaption();
    // The frame around the lists: the window's height, the tab buttons and the touch area.
    void setupRankingFrame();
    const engine::ValueVector& rowsOf(int tab) const;
    // Shows only the tab's list and bar; true when its list exists (it is reloaded).
    bool showTab(int tab);
    // Makes the tab's list; rowCount gives its rows from the ranking's length.
    void addRankingList(int tab, std::function<ssize_t(std::size_t)> rowCount);
    // The high-score popup of a finished week; true when the reply has weekly rewards.
    bool showWeeklyHighScorePopup();
    // Starts or shows the section tutorial of the current scene when it is due.
    void startSectionTutorialIfDue();
    void removeTutorial();
    void leave(int sceneType, bool lock = true);

    PelmoraTableView* _tables[2] = {nullptr, nullptr};           // children of node_position
    std::unique_ptr<PelmoraTableViewDataSource> _sources[2];     // owned
    SpriteBuilderScrollBar* _scrollBars[2] = {nullptr, nullptr}; // children of node_position
    int _currentTab = 0;
    int _nextScene = 0;

private:
    int currentSceneType() const;

    int _sceneType;
};
