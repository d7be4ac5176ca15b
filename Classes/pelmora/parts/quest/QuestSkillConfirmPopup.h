#pragma once
// Asks to confirm a prince's skill during a battle: its name, level, description, the
// gauge as have over need, and a live enlarged picture of the prince taken from the
// battle screen. Confirm works only when the gauge is full.
#include <functional>
#include <string>

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/layout/StockLoaders.h"

namespace engine {
class ControlButton;
class Label;
class RenderTexture;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class QuestSkillConfirmPopup : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestSkillConfirmPopup";
    enum Result { RESULT_NONE = 0, RESULT_CLOSED = 1, RESULT_CONFIRMED = 2 };

    static QuestSkillConfirmPopup* create();
    // None when the layout cannot be read or its root is no confirmation.
    static QuestSkillConfirmPopup* createPopup();
    ~QuestSkillConfirmPopup() override;
    const char* getTypeName() const override { return "QuestSkillConfirmPopup"; }
    void buildViews() override {}

    void setSkillName(const std::string& name, int level);
    void setSkillDescription(const std::string& text);
    void setSkillStatus(int have, int need);
    void setCallback(std::function<bool(int)> callback) { _callback = std::move(callback); }
    void setOnCloseCallback(std::function<void()> callback) { _onCloseCallback = std::move(callback); }
    void setCharaNode(engine::Node* node, const engine::Rect& rect);
    void show(engine::Node* node);
    void close(bool notify);
    void updateCharaView(float dt);

    void onClickedCloseBox(engine::Ref* sender, unsigned int event);
    void onClickedConfirmButton(engine::Ref* sender, unsigned int event);
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

private:
    friend struct testsupport::TestAccess;

    engine::ControlButton* _confirmButton = nullptr; // retained
    engine::Node* _charaView = nullptr;              // retained
    engine::Label* _skillName = nullptr;             // retained
    engine::Label* _skillDescription = nullptr;      // retained
    engine::Label* _skillStatus = nullptr;           // retained
    engine::RenderTexture* _charaTexture = nullptr;  // a child of _charaView's parent
    engine::RefPtr<engine::Node> _charaNode;         // kept while the popup draws it
    engine::Rect _charaRect;
    std::function<bool(int)> _callback;
    std::function<void()> _onCloseCallback;
    int _result = RESULT_NONE;
};

PELMORA_NAMED_NODE_LOADER(QuestSkillConfirmPopupLoader, QuestSkillConfirmPopup, engine::NodeLoader);
