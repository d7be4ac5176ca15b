#pragma once
// What the mission screens (the mission top, the mission pass and the celebration mission) do
// alike: the music, the layout members bound through the parts base, the menus that leave
// through the caption (refused while a request is on its way) with the list's rows put away,
// the caption shown once the screen is in and the scene changed when it has closed.
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/BeginnerLessonParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

// Layer is the screen's layer base: PelmoraCoreLayer or one derived from it.
template <class Layer> class MissionScreenBase : public PartsBaseObj, public Layer {
public:
    void buildViews() override { PelmoraSoundManager::getInstance()->playBGM("00002", true); }
    bool onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) override {
        return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        this->showCaption();
    }
    void notifyCaptionStartComplete(Caption*) override { this->setCaptionEnable(true); }
    // The back button leaves by itself and hides the caption with no scene to follow: its close
    // then asks for nothing (a change to no scene would be refused and logged).
    void notifyCaptionEndComplete(Caption*) override {
        if (_nextSceneType == SCENE_NONE) return;
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
    }

protected:
    // A request is on its way: the menus do not leave.
    virtual bool menusLocked() const = 0;
    // The list's rows go as the caption closes.
    virtual void hideRows() {
        if (_tableView) _tableView->hideListItem();
    }

    // The main menu and the status bar, whose buttons leave through the caption, and the caption.
    void showMenusAndCaption(int sceneType) {
        auto navigate = [this](PelmoraSceneType type) {
            if (menusLocked() || !leaveOnce()) return false;
            _nextSceneType = type;
            this->hideCaption();
            hideRows();
            return true;
        };
        this->showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
        this->showStatusBar(true, 0.5f, 0.2f, navigate, true);
        this->setCaption(sceneType, true, this);
    }

    // The screen's list in `holder`: vertical, top down, bouncing, read once and hidden until
    // the screen shows it, its cells placed from their top.
    template <class Screen>
    static PelmoraTableView* addList(Screen* screen, engine::Node* holder, const engine::Size& size,
                                     const char* name) {
        PelmoraTableView* list = PelmoraTableView::create(screen, size);
        if (!list) return nullptr;
        list->setDirection(engine::ScrollView::Direction::VERTICAL);
        list->setDelegate(screen);
        list->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        list->setBounceable(true);
        list->setName(name);
        holder->addChild(list);
        list->reloadData();
        list->setVisible(false);
        list->setCellOriginType(1);
        return list;
    }

    // The list's scroll bar beside its right edge in `holder`, only while the rows are taller
    // than the view (null otherwise).
    static SpriteBuilderScrollBar* addScrollBar(engine::Node* holder, PelmoraTableView* list) {
        if (list->getContentOffset().y >= 0) return nullptr;
        SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile();
        if (!bar) return nullptr;
        holder->addChild(bar);
        bar->init(list, 0);
        bar->setPosition(
            engine::Vec2(list->getPositionX() + list->getViewSize().width - 5, list->getPositionY()));
        return bar;
    }

    // A lesson guide on the screen leads the player itself: the screen sets nothing up.
    bool ledByLessonGuide() {
        for (engine::Node* child : this->getChildren())
            if (dynamic_cast<BeginnerLessonParts*>(child)) return true;
        return false;
    }

    // The screen is on its way out: a second back or menu press while the caption closes would
    // ask for a second change, refused mid-transition after the history was already cut.
    bool leaveOnce() {
        if (_leaving) return false;
        _leaving = true;
        return true;
    }

    int _nextSceneType = SCENE_NONE;              // where the caption's close leads
    PelmoraTableView* _tableView = nullptr;       // child of the list's holder
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of the list's holder
    bool _leaving = false;
};
