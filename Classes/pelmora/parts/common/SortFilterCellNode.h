#pragma once
// What the filter tabs of the prince and memory-piece sort popups share: the drag listener
// that tells a press from a scroll, the search buttons' look, the event and prince choices
// made in popups of their own, and the text fields' delegate. The groups of toggles and
// what they mean are each tab's own.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Classes/pelmora/core/PelmoraBaseNode.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CCBInterfaceHandler.h"
#include "engine/ui/EditBox.h"

namespace engine {
class ControlButton;
class ScrollView;
class Touch;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class SortFilterCellNode : public PelmoraBaseNode,
                           public CCBInterfaceHandler,
                           public PartsBaseObj,
                           public engine::EditBoxDelegate {
public:
    // A touch that moved more than this in x or in y is a drag, not a press.
    static constexpr float kDragThreshold = 6.f;
    static constexpr int kPopupZOrder = 2147483647;

    ~SortFilterCellNode() override;
    void onEnter() override;
    void onExitTransitionDidStart() override { engine::Node::onExitTransitionDidStart(); }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override {
        PelmoraBaseNode::completedAnimationSequenceNamed(name);
    }
    void editBoxReturn(engine::EditBox*) override {}

    void setSwallowsButton(const std::string& name);
    void searchButtonSelectEnable(const std::string& name, bool on);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    long getSelectEventId() const { return static_cast<long>(selectEventId); }
    void resetEventId();

protected:
    // The tab's own text ids: the event and prince buttons' text when nothing is chosen, and
    // the prince popup's title.
    struct Texts {
        const char* noEvent;
        const char* princeTitle;
        const char* noPrince;
    };
    SortFilterCellNode(std::vector<std::string> textFields, Texts texts);

    // The drag listener; the toggles let touches through to it (setSwallowsButton): those of
    // the maps, which name their buttons by key or by value.
    void listenForDrags();
    template <class... Maps> void letThrough(const Maps&... maps) { (letThroughOne(maps), ...); }
    // The plan events the event filter offers now, by id.
    static std::vector<std::pair<std::int64_t, std::string>> getCurrentEvents();
    // The saved event, when it is still on.
    void restoreEventId(std::int64_t eventId);
    // The event and prince choice popups; the prince one writes the chosen card to card.
    void chooseEvent();
    void choosePrince(const std::vector<CardSelectCondtion>& conditions, std::int64_t* card);
    void resetPrince(std::int64_t& card);
    // Puts a choice popup above the sort popup and rests the drag listener until it goes,
    // however it goes (OK or the back key).
    void showChoicePopup(PartsBase* popup, const char* name);
    void resumeOwnListeners();

    static void playPress();
    static std::string lang(const char* id);
    static void setLook(engine::ControlButton* button, const char* image);
    // The name whole up to `whole` characters, else its first `kept` characters and an ellipsis.
    static std::string shortened(const std::string& name, int whole, int kept);

    std::int64_t selectEventId = 0;
    engine::ScrollView* scrollView = nullptr; // not owned
    bool isTouchMoved = false;
    engine::Vec2 touchBeganPosition;

private:
    friend struct testsupport::TestAccess;

    template <class Map> void letThroughOne(const Map& map) {
        for (const auto& [key, value] : map) {
            if constexpr (std::is_convertible_v<decltype(key), std::string>)
                setSwallowsButton(key);
            else
                setSwallowsButton(value);
        }
    }

    std::vector<std::string> _textFields;
    Texts _texts;
};
