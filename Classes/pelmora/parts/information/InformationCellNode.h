#pragma once
// One notice of the notice board's lists: kind label, date, title, the banner picture
// (looked for every second until it is in the cache) and the "new" mark; the cell grows
// with its title and picture.
#include "Classes/pelmora/data/InformationListItemDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class InformationCellNode : public PartsBase,
                            public engine::LayoutNodeLoaderListener,
                            public ListboxCell<InformationListItemDto> {
public:
    static constexpr const char* kNormalLayout = "ccbi/parts/information/InformationCellNode_normal";
    static constexpr float kLineHeight = 15.f;
    static constexpr float kPictureHeight = 58.f;

    static InformationCellNode* create();
    // Sized for the notice; null when the layout cannot be read.
    static InformationCellNode* createFromFile(const InformationListItemDto& item);
    const char* getTypeName() const override { return "InformationCellNode"; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    void setDispData(const InformationListItemDto& item) override;
    void updateView();
    const InformationListItemDto& getItem() const { return _item; }

private:
    // The kind label's layout of a notice class; empty for none.
    static const char* labelLayoutOf(int informationClass);
    void setCellSize(const InformationListItemDto& item);
    void setCellLabel();
    void setBanner();
    bool refreshBannerImage();
    static void passTouchesThrough(engine::Node* picture);

    InformationListItemDto _item;
};
