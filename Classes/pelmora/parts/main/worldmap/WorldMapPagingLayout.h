#pragma once
// One page of the world map: every touch it gets also goes to the page view, so that a
// drag that starts on a country button still pages the map.
#include "engine/ui/LayoutWidget.h"

class WorldMapPagingDisplay;

class WorldMapPagingLayout : public engine::Layout {
public:
    static WorldMapPagingLayout* create();
    const char* getTypeName() const override { return "WorldMapPagingLayout"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void setPagingDisplay(WorldMapPagingDisplay* display) { _pagingDisplay = display; }
    WorldMapPagingDisplay* getPagingDisplay() const { return _pagingDisplay; }

private:
    WorldMapPagingDisplay* _pagingDisplay = nullptr; // not owned: the page view owns its pages
};
