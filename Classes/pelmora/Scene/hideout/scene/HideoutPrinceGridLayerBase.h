#pragma once
// What the hideout prince select and prince item screens share: the caption and its back
// handling, the three-column grid, and the change of prince with its sleeping check.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"

class ThumbnailViewItem;

class HideoutPrinceGridLayerBase : public PelmoraCoreLayer,
                                   public PartsBaseObj,
                                   public HideoutCaptionDelegate {
public:
    static constexpr int kPopupZOrder = 2147483642;
    static constexpr int kColumns = 3;

    ~HideoutPrinceGridLayerBase() override;

    void eventConnectionStart(std::string) override {}
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption*) override {}
    void notifyCaptionStartComplete(Caption*) override {}
    void notifyCaptionEndComplete(Caption*) override {}

    void pressedBack(HideoutCaption* caption) override;
    void pressedRight(HideoutCaption*) override {}
    void onCompletedAnimationShow(HideoutCaption*) override {}
    void onCompletedAnimationHide(HideoutCaption* caption) override;

    void setTouchEnabled(bool enabled) override;
    void displaySleepingPopup();
    void changePrince(const std::string& characterId, std::int64_t cardId);

    bool touchEnabled = true;
    std::unique_ptr<ThumbnailView> grid;
    std::function<void()> afterCaptionHideAction;

protected:
    // Sets the caption up with the title of the language key.
    void setupCaption(const char* titleKey);
    // The grid in `area`: `count` gives the shown entries, `fill` fills or hides one cell.
    void setupGrid(engine::Node* area, std::function<int()> count, engine::Size cellSize,
                   std::function<ThumbnailViewItem*(ThumbnailView*, int column, int row)> createItem,
                   std::function<void(ThumbnailViewItem*, std::size_t index)> fill);
    void reloadGrid();
    // After the change was accepted; the room opens by default.
    virtual void onPrinceChanged() { changeToRoom(); }
    virtual bool canLeave() const { return true; }
    void changeToRoom();

    engine::RefPtr<HideoutCaption> _captionView;
};
