#pragma once
// The condition search of the story lists and the gacha prince pickers: one row per kind of
// condition, each opening the shared condition list. OK hands the popup, with its copy of the
// search, to the opener; two of the display types also keep the search for the story archive.
#include <functional>

#include "Classes/pelmora/logic/SearchParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MCard;

class PrinceGallerySerchPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGallerySerchPopup2";
    enum DispType {
        DISP_PRINCE_STORY = 0,
        DISP_CARD_BOOK = 1,
        DISP_PRINCE_CHOICE = 2,
        DISP_GACHA_PICKER = 3
    };
    enum SelectType {
        SELECT_ATTR = 1,
        SELECT_RARITY = 2,
        SELECT_AGE = 3,
        SELECT_CV = 4,
        SELECT_PRINCE = 5,
        SELECT_STATE = 6,
        SELECT_BATTLE = 9,
        SELECT_LEADER = 10,
    };
    using CardFilter = std::function<bool(const MCard&)>;
    using RarityFilter = std::function<bool(int)>;
    using Callback = std::function<void(PrinceGallerySerchPopup*)>;
    using CloseCallback = std::function<void()>;

    static PrinceGallerySerchPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceGallerySerchPopup* createFromFile();
    static PrinceGallerySerchPopup* createForPrinceChoice();
    ~PrinceGallerySerchPopup() override = default;
    const char* getTypeName() const override { return "PrinceGallerySerchPopup"; }

    void onEnter() override { PartsBase::onEnter(); }
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(DispType type, const SearchParameter& parameter);
    void setCondition();
    void resetCondition();
    void dispConditionPopup(SelectType type);

    virtual CardFilter getPrinceDispFilter() const { return _princeDispFilter; }
    virtual void setPrinceDispFilter(CardFilter f) { _princeDispFilter = std::move(f); }
    virtual bool getArchiveViewTypeCheck() const { return _archiveViewTypeCheck; }
    virtual void setArchiveViewTypeCheck(bool check) { _archiveViewTypeCheck = check; }
    virtual CardFilter getCvNameDispFilter() const { return _cvNameDispFilter; }
    virtual void setCvNameDispFilter(CardFilter f) { _cvNameDispFilter = std::move(f); }
    virtual RarityFilter getRarityFilter() const { return _rarityFilter; }
    virtual void setRarityFilter(RarityFilter f) { _rarityFilter = std::move(f); }
    virtual Callback getCallbackOnClick() const { return _callbackOnClick; }
    virtual void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }
    virtual CloseCallback getCallbackClose() const { return _callbackClose; }
    virtual void setCallbackClose(CloseCallback f) { _callbackClose = std::move(f); }

    SearchParameter& getSearchParameter() { return _searchParameter; }
    DispType getDispType() const { return _dispType; }

private:
    const std::string& stateLabel() const;

    SearchParameter _searchParameter;
    DispType _dispType = DISP_PRINCE_STORY;
    CardFilter _princeDispFilter;
    bool _archiveViewTypeCheck = true;
    CardFilter _cvNameDispFilter;
    RarityFilter _rarityFilter;
    Callback _callbackOnClick;
    CloseCallback _callbackClose;
};
