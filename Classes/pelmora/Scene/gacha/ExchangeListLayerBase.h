#pragma once
// What the exchange shops (the point exchange and the edition's exchange) do alike: the
// menus and caption, the exchange list asked anew after a lost exchange reply, the list
// under "node_base" with its scroll bar, the exchange sent once with its button off until
// the answer, the road to the draw animation or the result list, and the leave road.
#include <functional>
#include <string>
#include <utility>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;

class ExchangeListLayerBase : public PelmoraCoreLayer,
                              public PartsBaseObj,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr int kScrollBarTag = 102;
    static constexpr int kTutorialTag = 101;
    static constexpr int kTutorialZOrder = 2147483643;

    // What one shop is: its scene (caption and result return) and its list's request path.
    struct Shop {
        int sceneType;
        std::string listPath;
    };

    explicit ExchangeListLayerBase(Shop shop) : _shop(std::move(shop)) {}
    ~ExchangeListLayerBase() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void buildViews() override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    bool isExchanging() const { return _isExchanging; }
    // The section tutorial's message: shown once its start has been answered, or at once when
    // the tutorial was started before.
    void setSectionTutorialParts(float delay);

protected:
    // What the shop adds on a first entry, after the list is asked for.
    virtual void enteredShop() {}

    SceneCallback menuCallback();
    void requestList();
    void leave(std::function<void()> next);
    void removeTutorial();
    // Answers of the section tutorial's start and finish, for the shop's reply table.
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply() { removeTutorial(); }
    // Puts the list of that size under "node_base" at "node_scroll", centred in the room
    // "node_base" leaves beside a scroll area baseScrollWidth wide, with its scroll bar.
    void addList(engine::Node* scroll, engine::Node* base, engine::Size size, float baseScrollWidth);
    // Sends count exchanges of the offer; the caller has checked none is on its way.
    void sendExchangeRequest(int objectExchangeId, int count, int animMode);
    // After a granted exchange: the draw animation when it drew princes, else the result list.
    void openExchangeResult(bool draw, bool resetDrawAnimation);
    // A refused exchange: the popup that also takes the sending cover away.
    void showExchangeRefused(const std::string& title, const std::string& message);
    // The back key's last step: an exchange on its way finishes first.
    void backUnlessExchanging();

    PelmoraTableView* _tableView = nullptr;       // child of "node_base"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_base"
    std::function<void()> _nextSceneFunc;
    bool _isExchanging = false; // an exchange is on its way: no other is started

private:
    void listenPayingErrorClosed();

    Shop _shop;
};
