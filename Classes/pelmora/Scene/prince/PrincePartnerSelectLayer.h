/*
 * Holds the state of a six-slot choice screen in parallel arrays, where one slot index ties
 * together a picture, an event card id, a background sprite and that background's name. The same
 * object takes the layout's nodes and button selectors, drives the resource preload and listens to
 * the caption, so loading, turntable input and leaving all meet here. Its views are raw pointers
 * that start as null and are filled in later. A way out can wait as a function in
 * _onCaptionEndAction, beside the _isExiting flag.
 */
#pragma once
// The escort partner choice (SCENE_PRINCE_PARTNER_SELECT): the escort princes of the event on a turntable,
// each with its own background; a tap on the front prince opens his line and a confirm panel. The choice is
// left in ConfigEvent for the event top's next request; no request is sent here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

// Forward declarations are enough for types used here only through pointers; code that calls into
// them needs the full headers. CardTypes.h is included in full because kPictureSituation holds a
// value of its type.
class EmotionalPrince;
class TurnTableView;
namespace testsupport {
// Declared ahead in its own namespace because the qualified friend declaration below can only name
// a type that is already known.
struct TestAccess;
}
namespace engine {
class Label;
class Sprite;
} // namespace engine

class PrincePartnerSelectLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventEscortPartnerSelectLayer";
    // Sizes all four per-slot arrays, so a valid slot runs from 0 to 5 and the arrays cannot drift
    // apart in length.
    static constexpr int kSlotCount = 6;
    static constexpr CardViewSituationType kPictureSituation = CardViewSituationType(1701);

    static PrincePartnerSelectLayer* create() {
        return engine::createAutoreleased<PrincePartnerSelectLayer>();
    }
    ~PrincePartnerSelectLayer() override;
    const char* getTypeName() const override { return "PrincePartnerSelectLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void setupScene();
    void setupTurnTable();
    void createEmotionalPrinceList();
    void loadEmotionalPrince(int slot);
    int getPartnerSelectedIndex() const;
    bool isPartner(EmotionalPrince* picture) const;
    bool isQuestCleared(long eventCardId) const;
    void showPrinceEffect(int slot);
    void hidePrinceEffect(bool all);
    void showSerif(long cardId);
    void closeSerif();
    bool isOpendSerif() const;
    void showConfirm(EmotionalPrince* picture);
    void hideConfirm();
    void onClickedSelectButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void onClickedOKButton(engine::Ref* sender, unsigned int event);

    // Read by tests and the scene dump.
    EmotionalPrince* getPrince(int slot) const;
    std::int64_t getEventCardId(int slot) const;
    engine::Sprite* getBackground(int slot) const;
    int getEscortStatus() const { return _escortStatus; }
    // True while an action is stored. The cast is written out because std::function converts to
    // bool only explicitly.
    bool hasCaptionEndAction() const { return static_cast<bool>(_onCaptionEndAction); }

private:
    friend struct testsupport::TestAccess;
    void onSwipeBegan();
    void onSwipeEnded();
    void onTapped();
    int startSlot() const;
    int currentSlot() const;
    void leave(std::function<void()> action);
    static bool isLoaded(const EmotionalPrince* picture);

    // Empty when nothing is waiting. Calling an empty std::function throws, so it has to be tested
    // before it is run.
    std::function<void()> _onCaptionEndAction;
    engine::Node* _turnTableScreen = nullptr;
    engine::Node* _turnTableAnchor = nullptr;
    engine::Node* _uiNode = nullptr;
    engine::Node* _serifBaseNode = nullptr;
    engine::Node* _serifArea = nullptr;
    engine::Node* _selectConfirmNode = nullptr;
    engine::Node* _selectEffect = nullptr;
    engine::Node* _clearedEffect = nullptr;
    engine::Node* _selectNode = nullptr;
    engine::Node* _cancelNode = nullptr;
    engine::Node* _okNode = nullptr;
    engine::Label* _txtSelectTitle = nullptr;
    engine::Label* _txtSelectCaution = nullptr;
    engine::Label* _selectNodeLabel = nullptr;
    engine::Label* _cancelNodeLabel = nullptr;
    engine::Node* _ccbEscorted = nullptr;
    engine::Node* _backgroundNode = nullptr;
    engine::Label* _serifLabel = nullptr;
    // The empty braces set each slot to null, so a slot with no picture yet can be told apart from
    // a filled one.
    std::array<EmotionalPrince*, kSlotCount> _princeList{};    // turntable bodies, not owned
    // Zeroed at construction, so all six slots count as empty until ids are written.
    std::array<std::int64_t, kSlotCount> _eventCardIdList{};   // 0 is an empty slot
    std::array<engine::Sprite*, kSlotCount> _backgroundList{}; // children of _backgroundNode
    std::array<std::string, kSlotCount> _backgroundNameList;
    TurnTableView* _turnTableView = nullptr; // a child of the anchor (else of the screen), not owned
    int _loadedCount = 0;
    bool _isExiting = false;
    int _escortStatus = 0;

    const std::string& getBackgroundName(int slot) const;
};
