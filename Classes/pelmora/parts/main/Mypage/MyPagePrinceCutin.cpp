#include "Classes/pelmora/parts/main/Mypage/MyPagePrinceCutin.h"

#include <cstring>

#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/LayoutAnimationManager.h"

MyPagePrinceCutin* MyPagePrinceCutin::create() {
    auto* part = new MyPagePrinceCutin();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    return part;
}

engine::SEL_CallFuncN MyPagePrinceCutin::onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                                        const char* name) {
    static constexpr handlertable::Callback<MyPagePrinceCutin> kCallbacks[] = {
        {"playCutinVoice", &MyPagePrinceCutin::playCutinVoice},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kCallbacks, name)) return handler;
    }
    return PartsBase::onResolveCCBCCCallFuncSelector(target, name);
}

void MyPagePrinceCutin::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::strcmp(sequence, "end") == 0 && m_endCallback) {
        Callback done = m_endCallback; // the callback may replace itself
        done();
    }
}

// A layout without the timeline never reaches its voice point or its end, and home would stay
// in the cut-in, refusing every touch, for good: that point comes on the next frame instead.
void MyPagePrinceCutin::runStartAnimation(Callback voiceCallback) {
    m_voiceCallback = std::move(voiceCallback);
    if (!DispUtils::PartsRunSequenceNamed(this, "start"))
        runAction(engine::CallFunc::create([this] { playCutinVoice(nullptr); }));
}

void MyPagePrinceCutin::runEndAnimation(Callback endCallback) {
    m_endCallback = std::move(endCallback);
    DispUtils::PartsRunSequenceOrEnd(this, "end");
}

void MyPagePrinceCutin::playCutinVoice(engine::Node*) {
    if (m_voiceCallback) m_voiceCallback();
}
