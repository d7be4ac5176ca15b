#pragma once
// What the two score challenge tops (the weekly one and the edition's daily one) do alike:
// the menus and caption, the two ranking tabs with a list and scroll bar each, the weekly
// high-score popup, the section tutorial and the leave road through the caption. The screen
// (Self) gives `tableCellAtIndex(table, index, rows)`; SceneType is its own scene, for its
// caption and when the scene manager is away.
#include <functional>
#include <memory>

#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/TableView.h"

namespace scoremoderanking {
constexpr int kTabFriend = 1;
constexpr int kTutorialTag = 102;
// The screen stops hearing the score-mode state and the section tutorial.
void forgetScreen(PelmoraCoreLayer* screen);
void playMusicAndCover(PelmoraCoreLayer* screen);
// The frame around the lists: the window's height, the tab buttons and the touch area.
void setupRankingFrame(PartsBaseObj& members);
// Once in: the date check when the screen's section tutorial is finished.
void checkDateOnceTaught();
const engine::ValueVector& rowsOf(int tab);
// The high-score popup of a finished week; true when the reply has weekly rewards.
bool showWeeklyHighScorePopup(PelmoraCoreLayer* screen);
// Starts or shows the section tutorial of the current scene when it is due.
void startSectionTutorialIfDue(PelmoraCoreLayer* screen);
void setSectionTutorialParts(PelmoraCoreLayer* screen);
void removeTutorial(PelmoraCoreLayer* screen);
void changeScene(int sceneType);
} // namespace scoremoderanking

template <class Self, int SceneType>
class ScoreModeRankingLayerBase : public PelmoraCoreLayer,
                                  public PartsBaseObj,
                                  public engine::TableViewDelegate {
public:
    static constexpr int kTabFriend = scoremoderanking::kTabFriend;
    static constexpr int kRowTag = 100;
    static constexpr int kTutorialTag = scoremoderanking::kTutorialTag;

    ~ScoreModeRankingLayerBase() override { scoremoderanking::forgetScreen(this); }

    void buildViews() override { scoremoderanking::playMusicAndCover(this); }
    void onEnterTransitionDidFinish() override {
        PelmoraCoreLayer::onEnterTransitionDidFinish();
        showCaption();
        scoremoderanking::checkDateOnceTaught();
    }
    void notifyCaptionStartComplete(Caption* caption) override {
        if (caption) caption->setButtonEnable(true);
    }
    void notifyCaptionEndComplete(Caption*) override { scoremoderanking::changeScene(_nextScene); }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override {
        for (int tab : {0, kTabFriend})
            if (view == _tables[tab] && _scrollBars[tab]) _scrollBars[tab]->scrollViewDidScroll(view);
    }
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void showList() {
        PelmoraTableView* table = _tables[_currentTab];
        if (!table || table->isVisible()) return;
        table->showListItem();
        table->setVisible(true);
    }
    void hideList() {
        if (PelmoraTableView* table = _tables[_currentTab]) table->hideListItem();
    }
    void setSectionTutorialParts(float) { scoremoderanking::setSectionTutorialParts(this); }

    PelmoraTableView* getTable(int tab) const { return _tables[tab]; }

protected:
    // The main menu, status bar and caption; a menu press leaves through the caption.
    void showMenusAndCaption() {
        scoremodescreen::showMenusAndCaption(this, SceneType, [this](int target) {
            _nextScene = target;
            scoremodescreen::hideCaption(this);
            setIsMovePage(true);
        });
    }
    // The frame around the lists: the window's height, the tab buttons and the touch area.
    void setupRankingFrame() { scoremoderanking::setupRankingFrame(*this); }
    const engine::ValueVector& rowsOf(int tab) const { return scoremoderanking::rowsOf(tab); }
    // Shows only the tab's list and bar; true when its list exists (it is reloaded).
    bool showTab(int tab) {
        for (int t : {0, kTabFriend}) {
            if (_tables[t]) _tables[t]->setVisible(t == tab);
            if (_scrollBars[t]) _scrollBars[t]->setVisible(t == tab);
        }
        if (!_tables[tab]) return false;
        _tables[tab]->reloadData();
        return true;
    }
    // Makes the tab's list; rowCount gives its rows from the ranking's length.
    void addRankingList(int tab, std::function<ssize_t(std::size_t)> rowCount) {
        auto source = std::make_unique<PelmoraTableViewDataSource>();
        source->cellCountCallback = [tab, rowCount](engine::TableView*) {
            return rowCount(scoremoderanking::rowsOf(tab).size());
        };
        source->cellSizeCallback = [](engine::TableView*, ssize_t) { return engine::Size(295, 65); };
        source->cellAtIndexCallback = [this, tab](engine::TableView* table, ssize_t index) {
            return static_cast<Self*>(this)->tableCellAtIndex(table, index, scoremoderanking::rowsOf(tab));
        };
        _sources[tab] = std::move(source);
        _tables[tab] =
            scoremodescreen::createList(this, *this, _sources[tab].get(), this, 15, &_scrollBars[tab]);
    }
    // The high-score popup of a finished week; true when the reply has weekly rewards.
    bool showWeeklyHighScorePopup() { return scoremoderanking::showWeeklyHighScorePopup(this); }
    // Starts or shows the section tutorial of the current scene when it is due.
    void startSectionTutorialIfDue() { scoremoderanking::startSectionTutorialIfDue(this); }
    void removeTutorial() { scoremoderanking::removeTutorial(this); }
    void leave(int sceneType, bool lock = true) {
        if (lock) setIsMovePage(true);
        _nextScene = sceneType;
        scoremodescreen::hideCaption(this);
        hideList();
    }

    PelmoraTableView* _tables[2] = {nullptr, nullptr};           // children of node_position
    std::unique_ptr<PelmoraTableViewDataSource> _sources[2];     // owned
    SpriteBuilderScrollBar* _scrollBars[2] = {nullptr, nullptr}; // children of node_position
    int _currentTab = 0;
    int _nextScene = 0;
};
