#pragma once
// What the hideout prince select and prince item screens share: the back handling, the
// three-column grid, and the change of prince with its sleeping check. The screen (Self)
// holds `grid` besides the caption's members, and may give its own `onPrinceChanged()` (after
// the change was accepted; the room opens by default) and `canLeave()` (true by default).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/pelmora/Scene/hideout/scene/HideoutCaptionLayerBase.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

class ThumbnailViewItem;

namespace hideoutgrid {
inline constexpr int kColumns = 3;
// A grid of three columns in `area`: `count` gives the shown entries, `fill` fills or hides
// one cell; null without an area.
ThumbnailView* createGrid(engine::Node* area, std::function<int()> count, engine::Size cellSize,
                          std::function<ThumbnailViewItem*(ThumbnailView*, int column, int row)> createItem,
                          std::function<void(ThumbnailViewItem*, std::size_t index)> fill);
void openSleepingPopup(engine::Node* screen, int zOrder);
// While the prince sleeps (or waits for his good morning) he is not changed.
bool princeIsAsleep();
// Sends the change of hideout prince for the screen; changed runs once it is accepted.
void sendChangePrince(PelmoraCoreLayer* screen, const std::string& characterId, std::int64_t cardId,
                      std::function<void()> changed);
void changeToRoom();
std::string text(const char* key);
} // namespace hideoutgrid

template <class Self> class HideoutPrinceGridLayerBase : public HideoutCaptionLayerBase<Self> {
    using Base = HideoutCaptionLayerBase<Self>;

public:
    static constexpr int kColumns = hideoutgrid::kColumns;

    using Base::pressedBack;
    void pressedBack(HideoutCaption*) override {
        // A second press while the caption hides must not leave twice.
        if (!this->self().canLeave() || !this->self().touchEnabled) return;
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        this->leaveAfterCaption(hideoutcaption::changeToPreviousScene);
    }

    void displaySleepingPopup() { hideoutgrid::openSleepingPopup(this, Base::kPopupZOrder); }
    void changePrince(const std::string& characterId, std::int64_t cardId) {
        if (hideoutgrid::princeIsAsleep()) {
            displaySleepingPopup();
            return;
        }
        hideoutgrid::sendChangePrince(this, characterId, cardId, [this] { this->self().onPrinceChanged(); });
    }

protected:
    // Sets the caption up with the title of the language key.
    using Base::setupCaption;
    void setupCaption(const char* titleKey) {
        this->setupCaption(HideoutCaption::RightButtonType::None, hideoutgrid::text(titleKey));
    }
    // The grid in `area`: `count` gives the shown entries, `fill` fills or hides one cell.
    void setupGrid(engine::Node* area, std::function<int()> count, engine::Size cellSize,
                   std::function<ThumbnailViewItem*(ThumbnailView*, int column, int row)> createItem,
                   std::function<void(ThumbnailViewItem*, std::size_t index)> fill) {
        if (!area) return;
        this->self().grid.reset(hideoutgrid::createGrid(area, std::move(count), cellSize,
                                                        std::move(createItem), std::move(fill)));
    }
    void reloadGrid() {
        ThumbnailView* grid = this->self().grid.get();
        if (!grid) return;
        grid->reloadData();
        grid->updateAllItems();
    }
    void onPrinceChanged() { changeToRoom(); }
    bool canLeave() const { return true; }
    void changeToRoom() { hideoutgrid::changeToRoom(); }
};
