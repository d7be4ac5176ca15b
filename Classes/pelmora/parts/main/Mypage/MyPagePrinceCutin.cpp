#include "Classes/pelmora/parts/main/Mypage/MyPagePrinceCutin.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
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

void MyPagePrinceCutin::runStartAnimation(Callback voiceCallback) {
    runAnimationsForSequenceNamed("start", 0);
    m_voiceCallback = std::move(voiceCallback);
}

void MyPagePrinceCutin::runEndAnimation(Callback endCallback) {
    runAnimationsForSequenceNamed("end", 0);
    m_endCallback = std::move(endCallback);
}

void MyPagePrinceCutin::playCutinVoice(engine::Node*) {
    if (m_voiceCallback) m_voiceCallback();
}
