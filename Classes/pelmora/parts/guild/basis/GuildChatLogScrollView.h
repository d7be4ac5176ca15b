#pragma once
// The guild chat as a vertical log of balloons, newest at the bottom: the stored log, older
// pages above (up to app-config entry 19's limit), new posts slid in below, and a closing
// stub line. The reach-oldest callback fires once each time the reader arrives at the top.
#include <functional>
#include <list>
#include <vector>

#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

class GuildChatBalloonNode;

class GuildChatLogLayout : public engine::Node {
public:
    static GuildChatLogLayout* create(const engine::Size& minSize);
    ~GuildChatLogLayout() override;
    bool initWithMinSize(const engine::Size& minSize);
    const char* getTypeName() const override { return "GuildChatLogLayout"; }

    float getFrontPositionY() const;
    float getTailPositionY() const;
    void resizeContent();
    // True when the history limit stopped the page.
    bool pushLogBack(const std::list<GuildChatDto>& log, bool unused);
    void pushLogHead(const std::list<GuildChatDto>& log, bool animated);
    void pushStubMessage();
    // Builds the balloons of the rows within [bottom, top] of the inner node's space and lets
    // go of the others. Every balloon kept in the tree would make each frame's cost (visit,
    // draw, touch) grow with the whole log, so a long chat log would slow every frame; built
    // near the view only, it grows with the view.
    void showRowsWithin(float bottom, float top);
    // The built rows, index 0 the newest, each a child of the inner node.
    std::vector<engine::Node*> getEntries() const;
    std::size_t getRowCount() const { return _rows.size(); }
    engine::Node* getInnerNode() const { return _innerNode; }
    // Where the inner node ends up once its slide is over.
    engine::Vec2 getInnerTarget() const { return _innerTarget; }

private:
    struct Row {
        GuildChatDto chat;
        bool stub = false;
        float y = 0;
        engine::Size size;
        engine::Node* node = nullptr; // a child of _innerNode while built
    };
    // A row's size without building its balloon: only the message changes a balloon's size.
    engine::Size measure(const GuildChatDto& chat);
    void build(Row& row);

    engine::Node* _innerNode = nullptr; // a child of the layout
    engine::Vec2 _innerTarget;
    std::vector<Row> _rows;                          // index 0 the newest
    engine::RefPtr<GuildChatBalloonNode> _measuring; // never shown
    engine::Size _minSize;
};

class GuildChatLogScrollView : public engine::Node, public engine::ScrollViewDelegate {
public:
    static GuildChatLogScrollView* create(const engine::Size& viewSize);
    bool initWithViewSize(const engine::Size& viewSize);
    const char* getTypeName() const override { return "GuildChatLogScrollView"; }

    void setLogList(const std::list<GuildChatDto>& log);
    // True when the history limit stopped the page.
    bool addOldLog(const std::list<GuildChatDto>& log);
    void addNewLog(const std::list<GuildChatDto>& log);
    void addStubMessage();
    void setCallbackOnReachOldest(const std::function<void()>& callback) { _onReachOldest = callback; }
    void checkScrollReachesOldest();
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::ScrollView* getScrollView() const { return _scrollView; }
    GuildChatLogLayout* getLogLayout() const { return _layout; }

private:
    void fitContent();
    void showVisibleRows();

    engine::ScrollView* _scrollView = nullptr; // a child of this node
    GuildChatLogLayout* _layout = nullptr;     // the scroll view's container
    std::function<void()> _onReachOldest;
    bool _reachedOldest = false;
};
