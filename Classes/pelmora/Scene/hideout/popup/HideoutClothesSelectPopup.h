#pragma once
// Dresses the hideout prince: his figure over the menu background and a grid of the clothes
// he owns (the default clothes first). A tap dresses the figure, a hold shows the detail; the
// decision sends "hideout/information/princeClothes" and closes on its answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutChoicePopupBase.h"
#include "engine/base/Ref.h"

class HideoutUICharacterViewController;
class PelmoraTriggerNode;
class ThumbnailView;
class ThumbnailViewItem;
struct HideoutClothesTableViewItemData;

namespace testsupport {
struct TestAccess;
}

class HideoutClothesSelectPopup : public HideoutChoicePopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutClothesSelectPopup";
    static constexpr int kColumns = 5;
    static HideoutClothesSelectPopup* create();
    static HideoutClothesSelectPopup* createFromCcb();
    ~HideoutClothesSelectPopup() override;
    const char* getTypeName() const override { return "HideoutClothesSelectPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    using AbstractPopupBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded() override;

    void pressedDecision(engine::Ref* sender, unsigned int event);
    // Held off while the clothes call is on its way (and while its error shows).
    void pressedCancel(engine::Ref* sender, unsigned int event);
    void onKeyBackClicked(engine::Event* event) override;
    void onTouchedOutOfFrame() override;
    bool isSending() const { return _isSending; }

private:
    friend struct testsupport::TestAccess;

    // A tap on an entry dresses the figure in it; a hold shows its detail.
    void selectEntry(const std::shared_ptr<HideoutClothesTableViewItemData>& entry);
    void showDetail(const std::shared_ptr<HideoutClothesTableViewItemData>& entry);
    // Frees the decision once a failed call's error popup has gone and nothing is on its way.
    void watchFailedSend(float);
    void setupClothesId();
    void setupSpine();
    void setupSpineAction();
    void setupMaskBackground();
    void createDataList();
    void setupTableView();
    ThumbnailViewItem* createTableViewItem(ThumbnailView* view, int column, int row);
    void playChangeEffect();

    std::unique_ptr<ThumbnailView> _thumbnailView;
    std::vector<std::shared_ptr<HideoutClothesTableViewItemData>> _dataList;
    HideoutUICharacterViewController* _princeView = nullptr; // owned by the tree
    engine::RefPtr<PelmoraTriggerNode> _openTriggerNode;
    std::set<std::string> _offeredMembers; // the names the layout gave, for the check after loading
    std::int64_t _selectedClothesId = 0;
    // The call is on its way or its error is shown: the decision waits. A failed call keeps
    // _isDecided (the close still takes the decision's road only after a success).
    bool _isSending = false;
};
