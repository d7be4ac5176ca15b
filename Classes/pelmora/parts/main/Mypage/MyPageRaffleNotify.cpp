/*
 * Shows the raffle notice in one of two views and opens the raffle scene on a tap. The layout
 * fills in the nodes first, then setupNotify decides visibility, touchability, picture and view
 * together. The base class does the touch handling and calls back into tapped.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageRaffleNotify.h"

#include <cstring>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageNoticeTouch.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "file-magic-pro/SafePathJoin.h"

// The lambda is merely stored during construction and first runs on a tap, when the object is
// complete.
MyPageRaffleNotify::MyPageRaffleNotify() : MyPageNoticeNode([this] { tapped(); }) {}

MyPageRaffleNotify* MyPageRaffleNotify::create() {
    auto* node = new MyPageRaffleNotify();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool MyPageRaffleNotify::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                   engine::Node* node) {
    if (target != this || !name) return MyPageNoticeNode::onAssignCCBMemberVariable(target, name, node);
    auto sprite = [&](engine::RefPtr<engine::Sprite>& field) {
        auto* s = dynamic_cast<engine::Sprite*>(node);
        // A node that is missing or no sprite is reported and leaves the field null, yet the name
        // still counts as taken; setupNotify tests for the null.
        if (!s)
            layoutmembers::reportAssertion("Classes/pelmora/parts/main/Mypage/MyPageRaffleNotify", __LINE__);
        field = s;
        return true;
    };
    if (std::strcmp(name, "node_result") == 0) {
        m_resultNode = node;
        return true;
    }
    if (std::strcmp(name, "img_chara_apply") == 0) return sprite(m_applyImage);
    if (std::strcmp(name, "img_chara_result") == 0) return sprite(m_resultImage);
    return MyPageNoticeNode::onAssignCCBMemberVariable(target, name, node);
}

void MyPageRaffleNotify::tapped() {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_RAFFLE_TOP, nullptr));
}

void MyPageRaffleNotify::setupNotify(bool visible, bool prizeUnreceived, const std::string& imageFile) {
    setVisible(visible);
    // Kept in step with visibility because the tap test looks at this flag and the rectangle, not
    // at whether the notice is shown.
    m_touchable = visible;
    // A hidden notice keeps its former picture and views until it is next shown.
    if (!visible) return;
    // The reply names the picture: one outside the resource tree is refused and the layout's
    // picture stays.
    if (m_resultImage && !imageFile.empty()) {
        if (SafePathJoin::isSafeRelativeName(imageFile))
            m_resultImage->setTexture(imageFile);
        else
            engine::log(engine::LogLevel::Error, "MyPageRaffleNotify: picture name refused: %s",
                        imageFile.c_str());
    }
    // The two views exclude each other: with a prize waiting the result node shows and the apply
    // node hides, otherwise the reverse.
    if (m_resultNode) m_resultNode->setVisible(prizeUnreceived);
    if (m_applyNode) m_applyNode->setVisible(!prizeUnreceived);
}

void MyPageRaffleNotify::runAnimation() {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}
