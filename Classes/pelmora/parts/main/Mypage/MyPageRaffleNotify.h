#pragma once
// The home screen's raffle notice: the apply view, or while a won prize waits the result
// view with the raffle's picture; a tap leads to the raffle top.
#include <string>

#include "Classes/pelmora/parts/main/Mypage/MyPageNoticeTouch.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

class MyPageRaffleNotify : public MyPageNoticeNode {
public:
    static MyPageRaffleNotify* create();
    const char* getTypeName() const override { return "MyPageRaffleNotify"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setupNotify(bool visible, bool prizeUnreceived, const std::string& imageFile);
    void runAnimation();

private:
    MyPageRaffleNotify();
    void tapped();

    engine::RefPtr<engine::Node> m_resultNode;
    engine::RefPtr<engine::Sprite> m_applyImage;
    engine::RefPtr<engine::Sprite> m_resultImage;
};
