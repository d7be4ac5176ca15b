#pragma once
// A full-screen selector of one prince's versions: the base card, its released alternative
// cards by their order, then its released styles, one page each with the version's picture.
// Only the page on screen is built; OK reports the version on screen.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ImprovedPageView;
class ResourcePreloader;

class PrinceVersionSelectPage : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/prince/PrinceVersionSelectPage";
    static constexpr CardViewSituationType kPictureSituation = CardViewSituationType(2702);

    static PrinceVersionSelectPage* create();
    PrinceVersionSelectPage();
    ~PrinceVersionSelectPage() override;
    const char* getTypeName() const override { return "PrinceVersionSelectPage"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setCardInfo(long id);
    void showLoading();
    void hideLoading();

private:
    void resourceLoaded(long id);

    engine::RefPtr<ResourcePreloader> _preloader;
};

namespace testsupport {
struct TestAccess;
}

class PrinceVersionSelectView : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/archive/prince/PrinceVersionSelectView.ccbi";
    using OkCallback = std::function<void(long)>;
    using CancelCallback = std::function<void()>;

    static PrinceVersionSelectView* create();
    // Null (logged) when the layout cannot be read as this class.
    static PrinceVersionSelectView* createFromFile();
    const char* getTypeName() const override { return "PrinceVersionSelectView"; }

    // The card a card id or a style's base card counts as: the main card of an alternative.
    static std::int64_t mainCardOf(std::int64_t cardId);

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual const OkCallback& getCallbackOnClickedOk() const { return _onOk; }
    virtual void setCallbackOnClickedOk(const OkCallback& callback) { _onOk = callback; }
    virtual const CancelCallback& getCallbackOnClickedCancel() const { return _onCancel; }
    virtual void setCallbackOnClickedCancel(const CancelCallback& callback) { _onCancel = callback; }

    void setBaseCardId(long id, bool isCard);
    void onClickedOk(engine::Ref* sender, unsigned int event);
    void onClickedCancel(engine::Ref* sender, unsigned int event);
    void setupPageView();
    void setupPage(long index);
    void setupArrowButton();
    void setupArrowButtonVisible();

    long getCurrentIndex() const { return _currentIndex; }
    ImprovedPageView* getPageView() const { return _pageView; }

private:
    friend struct testsupport::TestAccess;

    // The versions around an id (a card when isCard) and the index of that id's version.
    static std::vector<long> buildVersionList(long id, bool isCard, long& index);
    void moveTo(long index);

    std::vector<long> _versionIds;
    ImprovedPageView* _pageView = nullptr; // child of "_nodePageView"
    long _currentIndex = 0;
    std::map<long, PrinceVersionSelectPage*> _builtPages; // children of the page view's pages
    OkCallback _onOk;
    CancelCallback _onCancel;
};
