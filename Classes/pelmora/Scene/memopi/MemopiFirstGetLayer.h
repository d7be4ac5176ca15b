#pragma once
// The memory-piece first-get screen (236): each piece newly received in the present box is
// revealed once by the layout's timeline, one after another; a tap after the timeline's
// call-function point or the timeline's end moves on, and after the last piece the screen
// goes on to the scene its parameter names.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class MemopiFirstGetLayerParameter;
class MemopiLoader;

class MemopiFirstGetLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/memopi/MemopiFirstGetLayer";
    static constexpr const char* kTimeline = "FirstGetTimeline";

    static MemopiFirstGetLayer* create();
    MemopiFirstGetLayer() = default;
    ~MemopiFirstGetLayer() override;
    const char* getTypeName() const override { return "MemopiFirstGetLayer"; }

    // The scene history owns it.
    void setSceneParameter(MemopiFirstGetLayerParameter* parameter) { _parameter = parameter; }
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void startOpening();
    void runNextAction();
    void startClosing();

    int getIndex() const { return _index; }
    bool isTouchEnabled() const { return _isTouchEnabled; }

private:
    MemopiFirstGetLayerParameter* _parameter = nullptr; // not owned
    int _index = 0;
    MemopiLoader* _loader = nullptr; // owned
    std::function<void()> _touchAction;
    bool _isTouchEnabled = false;
    bool _isClosing = false;
};
