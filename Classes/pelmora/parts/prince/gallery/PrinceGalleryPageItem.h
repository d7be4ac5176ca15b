#pragma once
// One page-number button of the page-jump popup. Its touches also reach the list under it,
// so a drag scrolls the list; a touch that moved more than 10 points selects nothing.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class TableView;
class Touch;
class Event;
} // namespace engine

class PrinceGalleryPageItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/gallery/PrinceGalleryPageItem";
    static constexpr float kMoveLimit = 10.0f;
    using Callback = std::function<void(PrinceGalleryPageItem*)>;

    static PrinceGalleryPageItem* create();
    static PrinceGalleryPageItem* createFromFile();
    const char* getTypeName() const override { return "PrinceGalleryPageItem"; }
    void onEnter() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    // Stores both and shows the text in "txt_title".
    void setDispData(const std::string& text, int index);

    virtual engine::TableView* getTableView() const { return _tableView; }
    virtual void setTableView(engine::TableView* view) { _tableView = view; }
    virtual const std::string& getDispText() const { return _dispText; }
    virtual void setDispText(const std::string& text) { _dispText = text; }
    virtual int getDataIndex() const { return _dataIndex; }
    virtual void setDataIndex(int index) { _dataIndex = index; }
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }

    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);
    bool isMoved() const { return _moved; }

private:
    engine::TableView* _tableView = nullptr; // the list the item sits in, not owned
    int _dataIndex = 0;
    std::string _dispText;
    Callback _onClick;
    engine::Vec2 _touchStart;
    bool _moved = false;
};
