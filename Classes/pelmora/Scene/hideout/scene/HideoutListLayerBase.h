/*
 * Runs a scrolling list screen whose row type, cell class and kept scroll offset come from the
 * subclass. Layout loading fills "_captionView" and the named nodes, setupFrame then dresses them,
 * buildList fills the list and enterFrame shows the caption. Both back routes end in one
 * pressedBack, which is gated by touchEnabled, the flag that setTouchEnabled shares with the
 * caption button. Work left for after the caption's hide animation waits in
 * afterCaptionHideAction.
 */
#pragma once
// The frame the hideout's story and reward lists share: caption, background, touch guard,
// one list of cells in "_scrollArea", a scroll position kept across screens, and the back road.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

// Kept for the life of the process, one per screen kind.
struct HideoutListScrollPosition {
    float offsetY = 0;
    // Tells a stored offset of 0 apart from nothing stored; buildList ignores offsetY while this
    // is false.
    bool valid = false;
};

template <class Row, class Cell>
class HideoutListLayerBase : public PelmoraCoreLayer, public PartsBaseObj, public HideoutCaptionDelegate {
public:
    using Rows = std::vector<std::shared_ptr<Row>>;

    // The caption is reference counted and can outlive this layer, so its pointer back is cleared,
    // but only if it still points here.
    ~HideoutListLayerBase() override {
        if (_captionView && _captionView->getDelegate() == this) _captionView->setDelegate(nullptr);
    }

    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void startPreloadResource() override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    // Claims "_captionView" even when the node has the wrong type: that is reported and the field
    // becomes null, which is why users of _captionView test it. Other names go on to PartsBaseObj.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override {
        if (target == this && name && std::strcmp(name, "_captionView") == 0) {
            auto* caption = dynamic_cast<HideoutCaption*>(node);
            if (!caption)
                layoutmembers::reportAssertion(
                    ("Classes/pelmora/Scene/hideout/scene/" + std::string(getTypeName())).c_str(), __LINE__);
            _captionView = caption;
            return true;
        }
        return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
    }
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}
    void pressedRight(HideoutCaption*) override {}
    void onCompletedAnimationShow(HideoutCaption*) override {}

    void keyBackClicked(engine::Event* event) override {
        (void)event;
        // The cast picks the HideoutCaption overload; a bare nullptr would be ambiguous between
        // the two pressedBack versions.
        if (touchEnabled) pressedBack(static_cast<HideoutCaption*>(nullptr));
    }
    void pressedBack(HideoutCaption* caption) override {
        (void)caption;
        // A second press while the caption hides must not leave twice.
        if (!touchEnabled) return;
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        // Leaving by back drops the kept offset, so the next visit doesn't resume from it.
        scrollPosition() = HideoutListScrollPosition{};
        if (listView) {
            listView->hideList();
            // The lambda brings the hidden list back. It tests listView again when it runs, as
            // buildList may have cleared it by then.
            lockForLeave([this] {
                if (listView) listView->showList();
            });
        }
        hideoutcaption::leaveAfterCaption(*this, _captionView, hideoutcaption::changeToPreviousScene);
    }
    void onCompletedAnimationHide(HideoutCaption* caption) override {
        (void)caption;
        if (!afterCaptionHideAction) return;
        // Moved out and cleared before the call, so the action runs once and may itself store a
        // new one without it being wiped afterwards.
        std::function<void()> action = std::move(afterCaptionHideAction);
        afterCaptionHideAction = nullptr;
        action();
    }
    // Change the lock through here rather than by writing touchEnabled, or the caption button and
    // "_touchGuard" fall out of step with it.
    void setTouchEnabled(bool enabled) override {
        touchEnabled = enabled;
        if (_captionView) _captionView->setButtonEnable(enabled);
        setNodeVisible("_touchGuard", enabled);
    }

    bool isTouchEnabledNow() const { return touchEnabled; }

    ListboxView<std::shared_ptr<Row>>* listView = nullptr; // owned by "_scrollArea"
    bool touchEnabled = true;
    std::function<void()> afterCaptionHideAction;

protected:
    virtual HideoutListScrollPosition& scrollPosition() = 0;
    virtual void installCellAction(Cell* cell) = 0;

    void setupFrame(const char* titleId) {
        HideoutWork::updateBackgroundMenuType(getObjectAs<engine::Sprite>("_background"),
                                              "images/backgrounds/bgh_menu_%s.jpg");
        if (!_captionView) return;
        _captionView->setDelegate(this);
        _captionView->setRightButtonType(HideoutCaption::RightButtonType::None);
        _captionView->setLeftButtonType(HideoutCaption::LeftButtonType::Back);
        _captionView->setCaptionTitle(CCINIParserManager::getInstance()->getCNLang(titleId));
    }
    void enterFrame() {
        PelmoraCoreLayer::onEnter();
        HideoutWork::playHideoutBgm();
        if (_captionView) _captionView->show();
    }
    // Can be called again: the old list is removed first, and with empty rows or no "_scrollArea"
    // listView stays null. Rows are taken by value and moved into the view.
    void buildList(Rows rows) {
        if (listView) {
            listView->removeFromParent();
            listView = nullptr;
        }
        engine::Node* area = getObject("_scrollArea");
        if (!area || rows.empty()) return;
        auto* view = ListboxView<std::shared_ptr<Row>>::create(area->getContentSize());
        if (!view) return;
        view->setCellLoader([this]() -> ListboxCell<std::shared_ptr<Row>>* {
            Cell* cell = Cell::createFromCcb();
            if (cell) installCellAction(cell);
            return cell;
        });
        // Read before the move below, which may leave rows empty.
        const auto count = static_cast<long long>(rows.size());
        view->setRows(std::move(rows));
        view->setCellCount(count);
        view->reloadData();
        area->addChild(view);
        listView = view;
        const HideoutListScrollPosition& kept = scrollPosition();
        // The kept offset is applied only after reloadData, and only if the fresh list sits below
        // zero. With a fresh y of -400 and a kept -150 the list moves to -150; with a fresh y of 0
        // the kept value is ignored.
        if (view->getContentOffset().y < 0 && kept.valid)
            view->setContentOffset(engine::Vec2(view->getContentOffset().x, kept.offsetY), false);
    }
    void rememberScrollPosition() {
        scrollPosition() = HideoutListScrollPosition{listView ? listView->getContentOffset().y : 0.0f, true};
    }

    engine::RefPtr<HideoutCaption> _captionView;
};
