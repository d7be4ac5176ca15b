#pragma once
// The friend screen's search page: the player's own id with a copy button, an edit box for
// another player's id with a search button live only while the box holds text, a reset
// button that replaces it once a result shows, a review and a switch button. It decides
// nothing itself: each button plays its sound and hands the page to the screen.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/ui/EditBox.h"

class FriendSearch : public PartsBase,
                     public engine::LayoutNodeLoaderListener,
                     public engine::EditBoxDelegate {
public:
    using Callback = std::function<void(FriendSearch*)>;
    static constexpr const char* kLayout = "ccbi/parts/friend/FriendSearch2";

    static FriendSearch* create();
    const char* getTypeName() const override { return "FriendSearch"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    void setDispData();
    void showMyId();
    void deleteMyId();
    void showSearchBtn();
    void showSearchResetBtn();
    void setReviewVisible(bool visible);
    void setSearchBtnEnabled(bool enabled);
    engine::EditBox* getInputBox() const;

    virtual Callback getCallbackSearch() const { return _onSearch; }
    virtual void setCallbackSearch(Callback f) { _onSearch = std::move(f); }
    virtual Callback getCallbackReset() const { return _onReset; }
    virtual void setCallbackReset(Callback f) { _onReset = std::move(f); }
    virtual Callback getCallbackOnCopy() const { return _onCopy; }
    virtual void setCallbackOnCopy(Callback f) { _onCopy = std::move(f); }
    virtual Callback getCallbackReview() const { return _onReview; }
    virtual void setCallbackReview(Callback f) { _onReview = std::move(f); }
    virtual Callback getCallbackOnSwitch() const { return _onSwitch; }
    virtual void setCallbackOnSwitch(Callback f) { _onSwitch = std::move(f); }

    void btnSearch(engine::Ref* sender, unsigned int event);
    void btnReset(engine::Ref* sender, unsigned int event);
    void btnSwitch(engine::Ref* sender, unsigned int event);

private:
    void btnCopy(engine::Ref* sender, unsigned int event);
    void btnReview(engine::Ref* sender, unsigned int event);
    void press(engine::Ref* sender, const char* sound, const Callback& callback);
    void setShown(const char* name, bool shown);

    std::int64_t _myAccountId = 0;
    Callback _onSearch;
    Callback _onReset;
    Callback _onCopy;
    Callback _onReview;
    Callback _onSwitch;
};
