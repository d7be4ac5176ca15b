#pragma once
// The friend invitation by mail (SCENE_FRIEND_MAIL_LIST): contacts picked on the device are listed once
// each, can be removed, and the send button opens one "mailto:" link -- the first address
// as the recipient, the others in blind copy, the invitation code in the body.
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

namespace friendmail {
// Refused as an address: empty, or holding "?&=#,%", a space or a control character, which
// would add recipients or fields to the link the address goes into unescaped.
bool isAcceptableAddress(const std::string& address);
// The link for the entries' addresses (as they are: only accepted ones reach it) and the
// percent-encoded body.
std::string mailtoLink(const std::vector<std::string>& addresses, const std::string& body);
} // namespace friendmail

class FriendMailListLayer : public PelmoraCoreLayer,
                            public PartsBaseObj,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/friend/FriendMailListLayer";
    static constexpr int kItemTag = 100;

    static FriendMailListLayer* create();
    FriendMailListLayer();
    ~FriendMailListLayer() override;
    const char* getTypeName() const override { return "FriendMailListLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void selectAddress(const char* name, const char* secondName, const char* address);
    void dispAddressError();
    void updateAddressList();
    void createTableView();
    void showList();
    void hideList();

    engine::Size cellSizeForTable(engine::TableView* table) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

private:
    void later(std::function<void()> step);
    void confirmRemove(int index);

    std::vector<std::pair<std::string, std::string>> _addressList;
    PelmoraTableView* _tableView = nullptr;       // child of "node_position"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_position"
    int _nextSceneType = 271;

    friend struct testsupport::TestAccess;

    // The link the send button opens; empty without an entry.
    std::string buildMailLink() const;
};
