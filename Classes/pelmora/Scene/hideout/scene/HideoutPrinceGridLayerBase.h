#pragma once
// What the hideout prince select and prince item screens share: the back handling, the
// three-column grid, and the change of prince with its sleeping check.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"

class ThumbnailViewItem;

class HideoutPrinceGridLayerBase : public HideoutCaptionLayerBase {
public:
    static constexpr int kColumns = 3;

    ~HideoutPrinceGridLayerBase() override;

    void keyBackClicked(engine::Event* event) override;

    using HideoutCaptionLayerBase::pressedBack;
    void pressedBack(HideoutCaption* caption) override;

    void setTouchEnabled(bool enabled) override;
    void displaySleepingPopup();
    void changePrince(const std::string& characterId, std::int64_t cardId);

    std::unique_ptr<ThumbnailView> grid;

protected:
    // Sets the caption up with the title of the language key.
    using HideoutCaptionLayerBase::setupCaption;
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
};
