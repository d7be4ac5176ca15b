#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutButton.h"

#include <cstring>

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
    runAnimationsForSequenceNamed("openEff", 0);
}
