#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutButton.h"

#include <cstring>

#include "Classes/pelmora/parts/common/DispUtils.h"

MyPageHideoutButton* MyPageHideoutButton::create() {
    auto* part = new MyPageHideoutButton();
    if (!part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    return part;
}

MyPageHideoutButton* MyPageHideoutButton::createFromCcb() {
    return dynamic_cast<MyPageHideoutButton*>(PartsBase::loadUI(kLayout));
}

void MyPageHideoutButton::playEffect(std::function<void()> done) {
    setAnimCallback([done](const char* sequence) {
        if (sequence && std::strcmp(sequence, "openEff") == 0 && done) done();
    });
    // The home screen is locked until done: a layout without "openEff" (damaged or older) would
    // never end it and leave the home screen locked for good, so its end then comes next frame.
    DispUtils::PartsRunSequenceOrEnd(this, "openEff");
}
