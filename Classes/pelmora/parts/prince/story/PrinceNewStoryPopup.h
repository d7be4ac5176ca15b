#pragma once
// A new story of a prince can be read: his picture, the story's title and summary, a count
// line, the new mark and a heading by where the news comes from (a story or training). Its
// read-now and read-later buttons only run the opener's callbacks; it never closes by itself.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class PrinceNewStoryPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceNewStoryPopup";
    static constexpr const char* kConfirmName = "pelmora-popup-new-story-confirm";

    // Null (logged) when the layout cannot be read.
    static PrinceNewStoryPopup* createFromFile();
    const char* getTypeName() const override { return "PrinceNewStoryPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(std::int64_t cardId, const std::string& title, const std::string& summary,
                     const std::string& countText, bool isNew, bool isFromStory);
    void setCallbackOnOk(Callback f) { onOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { onCancel = std::move(f); }
    void onClickedReadNow(engine::Ref* sender, unsigned int event);
    void onClickedReadAfter(engine::Ref* sender, unsigned int event);

private:
    Callback onOk;
    Callback onCancel;
};
