#pragma once
// Runs the prince sort popup for a screen: opens it over the screen, hands a changed result
// to the screen, tells the player when nothing matches, and takes the back key for the
// popup and the choice popups of its filter tab.
#include <functional>
#include <optional>
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayerModule.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "engine/base/Ref.h"

namespace engine {
class Event;
class Node;
} // namespace engine
class ConfigSortPrince;
class PartsBase;

// What the module and a screen that runs the sort popup itself share.
namespace princesortpopup {
// The choice popup of the filter tab open on the layer, hidden as the back key does; none when
// none is open.
PartsBase* hideChoicePopup(engine::Node* layer);
// Takes the popup off its parent, its children first, and leaves the pointer empty.
void drop(engine::RefPtr<PrinceSortPopup>& popup);
// For a screen that holds its own popup: opens it on layer at zOrder, apply running once OK has
// closed it (apply drops it). None while one is open: a second would cover the first, which then
// stays with nothing left to take it away. False when none was opened.
bool open(engine::Node* layer, engine::RefPtr<PrinceSortPopup>& popup, ConfigSortPrince* state, int zOrder,
          std::function<void()> apply);
// The back key for that popup and the choice popups of its filter tab; true when it took the key.
bool keyBack(engine::Node* layer, engine::RefPtr<PrinceSortPopup>& popup);
// The popup may outlive the screen (its closing action runs on): its callbacks not yet run are
// cleared so that none calls back into a screen that is gone.
void unhook(engine::RefPtr<PrinceSortPopup>& popup);
} // namespace princesortpopup

class PrinceSortPopupModule : public PelmoraCoreLayerModule {
public:
    static constexpr const char* kModuleName = "PrinceSortPopupModule";
    static constexpr int kPopupZOrder = 2147483647;
    // True when the screen applied the new conditions; false when they leave no prince.
    using ChangedCallback = std::function<bool(const PrinceSortPopup*)>;

    // The layer's module under kModuleName, created and initialised when there is none yet.
    static PrinceSortPopupModule* installOn(PelmoraCoreLayer* layer);
    static PrinceSortPopupModule* findOn(PelmoraCoreLayer* layer);

    PrinceSortPopupModule() = default;
    ~PrinceSortPopupModule() override;
    bool init(PelmoraCoreLayer* layer) override { return PelmoraCoreLayerModule::init(layer); }
    virtual ChangedCallback getCallbackOnChanged() const { return _callbackOnChanged; }
    virtual void setCallbackOnChanged(ChangedCallback f) { _callbackOnChanged = std::move(f); }

    void openSortPopup(ConfigSortPrince* state, long warehouseId);
    void onPrinceSortPopupCompleteClose();
    void openNoCardPopup();
    // True when the back key closed something of the module's. On the sort popup itself the key
    // drops its choices, or applies them as its OK button does where the screen asks for that.
    bool keyBackClicked(engine::Event* event);
    void setKeyBackApplies(bool applies) { _keyBackApplies = applies; }
    // Where the popup goes on the screen and the name the screen finds it by (none by default).
    void setPopupPlacement(int zOrder, std::string name) {
        _popupZOrder = zOrder;
        _popupName = std::move(name);
    }
    // The category button state handed to each popup it opens (none by default).
    void setCategoryBtnState(bool state) { _categoryBtnState = state; }
    PrinceSortPopup* getSortPopup() const { return _sortPopup.get(); }

private:
    void removeSortPopup();
    // Hides the popup and hands a changed result to the screen, as its OK button does.
    void closeApplying(PrinceSortPopup* popup);

    // Kept while open, so that a screen clearing its children leaves no dangling pointer.
    engine::RefPtr<PrinceSortPopup> _sortPopup;
    ChangedCallback _callbackOnChanged;
    bool _keyBackApplies = false;
    bool _appliesUnchanged = false;
    int _popupZOrder = kPopupZOrder;
    std::string _popupName;
    std::optional<bool> _categoryBtnState;
};
