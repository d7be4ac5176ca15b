#pragma once
// Fixed notices of the battle flow: a quest finish that failed (missing or invalid),
// and the discarded saved battle of a named quest. One press closes them.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

// The three notices share their one button: a touch-up disables it, plays "11001" and
// closes the popup.
class QuestNoticePopupBase : public PelmoraPopupBase {
public:
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void btnEvent(engine::Ref* sender, unsigned int event);
};

class QuestFinishMissingErrorPopup : public QuestNoticePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/QuestFinishMissingErrorPopup";
    static QuestFinishMissingErrorPopup* create();
    const char* getTypeName() const override { return "QuestFinishMissingErrorPopup"; }
};

class QuestFinishValidateErrorPopup : public QuestNoticePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/QuestFinishValidateErrorPopup";
    static QuestFinishValidateErrorPopup* create();
    const char* getTypeName() const override { return "QuestFinishValidateErrorPopup"; }
};

class QuestSaveDataDiscardPopup : public QuestNoticePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/QuestSaveDataDiscardPopup";
    static QuestSaveDataDiscardPopup* create();
    ~QuestSaveDataDiscardPopup() override;
    const char* getTypeName() const override { return "QuestSaveDataDiscardPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Puts the name in place of every "###questName###" of the layout's title.
    void setQuestName(const std::string& name);

private:
    engine::Label* m_title = nullptr; // retained
};

template <class T> class QuestPopupLoader : public engine::NodeLoader {
public:
    static QuestPopupLoader* loader() {
        auto* l = new QuestPopupLoader();
        l->autorelease();
        return l;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
};
