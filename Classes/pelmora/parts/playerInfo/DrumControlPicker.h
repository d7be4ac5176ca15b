#pragma once
// The drum-roll picker's modal panel: it takes every touch while shown, plays "SceneIn"
// and "SceneOut", and reports the centred text and its index once, when it closes.
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "engine/base/Ref.h"

class DrumControlItemList;
namespace engine {
class ControlButton;
class Event;
class LayoutAnimationManager;
class ScrollView;
class Touch;
} // namespace engine

class DrumControlPickerDelegate {
public:
    virtual void drumControlPickerDidOpen() = 0;
    virtual void drumControlPickerDidClose(std::string value, int index) = 0;

protected:
    ~DrumControlPickerDelegate() = default;
};

class DrumControlPicker : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/playerInfo/DrumControlPicker";
    static constexpr float kRowHeight = 48;

    static DrumControlPicker* create();
    static DrumControlPicker* createPicker();
    const char* getTypeName() const override { return "DrumControlPicker"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);

    void createList(const std::vector<std::string>& texts);
    void setContentIndexOffset(int index);
    void closePickerAnim();
    void closePicker();
    void onClickedCloseButton(engine::Ref* sender, unsigned int event);
    DrumControlItemList* getItemList() const;
    engine::ScrollView* getScrollView() const { return _drumRollScroll.get(); }

private:
    engine::RefPtr<engine::ScrollView> _drumRollScroll;
    engine::RefPtr<engine::ControlButton> _closeButton;

public:
    // Written by the owner; cleared once the result is reported.
    DrumControlPickerDelegate* delegate = nullptr; // not owned

private:
    bool _shown = false;
    engine::LayoutAnimationManager* _animationManager = nullptr; // the node's user object
};
