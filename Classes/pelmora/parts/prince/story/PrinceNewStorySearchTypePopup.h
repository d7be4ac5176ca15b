#pragma once
// The new-story list's search and sort: prince, voice actor and event filters (each chosen in
// a list popup of its own), one of two level restrictions, the sort key and direction. OK
// hands the whole setting to the screen; reset only changes the popup.
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "Classes/pelmora/parts/prince/story/CardStorySearchParameter.h"

namespace testsupport {
struct TestAccess;
}

class PrinceNewStorySearchTypePopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceNewStorySearchTypePopup";
    static constexpr const char* kNodeName = "PrinceNewStorySearchTypePopup";
    static constexpr const char* kListPopupName = "pelmora-popup-PrinceNewStorySearchTypePopup";
    static constexpr const char* kSetImage = "images/ui/btn_00091.png";
    static constexpr const char* kUnsetImage = "images/ui/btn_00090.png";
    enum TextSearchPopupType : int { TEXT_SEARCH_PRINCE = 0, TEXT_SEARCH_CV = 1, TEXT_SEARCH_EVENT = 2 };

    // Null when the layout cannot be read or its root is another class.
    static PrinceNewStorySearchTypePopup* createFromFile(INewStorySearchPopupScene* scene,
                                                         const CardStorySearchParameter& parameter);
    static PrinceNewStorySearchTypePopup* create();
    PrinceNewStorySearchTypePopup();
    const char* getTypeName() const override { return "PrinceNewStorySearchTypePopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void initialize(INewStorySearchPopupScene* scene, const CardStorySearchParameter& parameter);
    void updateButtons();
    // Null (after a message) when there is nothing to choose from.
    PartsBase* createTextSearchPopup(TextSearchPopupType type);

    void onEnter() override;
    void onTouchedOutOfFrame() override { onKeyBackClicked(nullptr); }
    void onKeyBackClicked(engine::Event* event) override;
    void onCompletedOpen() override {}
    void onCompletedClose() override { removeFromParent(); }

private:
    friend struct testsupport::TestAccess;

    // The setting as the popup holds it now.
    CardStorySearchParameter currentParameter() const;

    void onClickFilterPrince(engine::Ref* sender, unsigned int event);
    void onClickFilterCv(engine::Ref* sender, unsigned int event);
    void onClickFilterEvent(engine::Ref* sender, unsigned int event);
    void onClickFilterEvolutionLevel(engine::Ref* sender, unsigned int event);
    void onClickFilterLastStory(engine::Ref* sender, unsigned int event);
    void onClickSortOrderAsc(engine::Ref* sender, unsigned int event);
    void onClickSortOrderDesc(engine::Ref* sender, unsigned int event);
    void onClickSortTypeNew(engine::Ref* sender, unsigned int event);
    void onClickSortTypeRelease(engine::Ref* sender, unsigned int event);
    void onClickSortTypeLevel(engine::Ref* sender, unsigned int event);
    void onClickReset(engine::Ref* sender, unsigned int event);
    void onClickOk(engine::Ref* sender, unsigned int event);
    void openTextSearch(unsigned int event, TextSearchPopupType type);
    void change(unsigned int event, const std::function<void()>& edit);
    void setListening(bool on);
    void listenAgainWhenGone(engine::Node* over);

    CardStorySelectCondition princeCondition;
    CardStorySelectCondition cvCondition;
    CardStorySelectCondition eventCondition;
    int sortType = 0;
    int conditionType = 0;
    int sortOrder = 0;                          // 1 ascending, 0 descending
    INewStorySearchPopupScene* scene = nullptr; // not owned: the screen that opened it
};
