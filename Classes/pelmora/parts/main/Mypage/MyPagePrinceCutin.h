#pragma once
// The prince cut-in over the home screen: a large picture of the prince ("prince_image",
// set by the home layer) with a "start" timeline whose voice keyframe calls back, and an
// "end" timeline whose completion calls back.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MyPagePrinceCutin : public PartsBase {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/anim/mypage/PrinceMypageCutin";

    static MyPagePrinceCutin* create();
    const char* getTypeName() const override { return "MyPagePrinceCutin"; }

    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    // The callbacks stay until the next request replaces them.
    void runStartAnimation(Callback voiceCallback);
    void runEndAnimation(Callback endCallback);
    void playCutinVoice(engine::Node* node);

private:
    Callback m_voiceCallback;
    Callback m_endCallback;
};
