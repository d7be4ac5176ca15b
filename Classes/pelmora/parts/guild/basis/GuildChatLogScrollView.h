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

class GuildChatLogLayout : public engine::Node {
public:
    static constexpr const char* kStubLayout = "ccbi/parts/guild/basis/GuildChatStubCommentNode";
    static GuildChatLogLayout* create(const engine::Size& minSize);
    bool initWithMinSize(const engine::Size& minSize);
    const char* getTypeName() const override { return "GuildChatLogLayout"; }

    float getFrontPositionY() const;
    float getTailPositionY() const;
    void resizeContent();
    // True when the history limit stopped the page.
    bool pushLogBack(const std::list<GuildChatDto>& log, bool unused);
    void pushLogHead(const std::list<GuildChatDto>& log, bool animated);
    void pushStubMessage();
    const std::vector<engine::Node*>& getEntries() const { return _entries; }
    engine::Node* getInnerNode() const { return _innerNode; }

private:
    engine::Node* _innerNode = nullptr;  // a child of the layout
    std::vector<engine::Node*> _entries; // children of _innerNode, index 0 the newest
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

    engine::ScrollView* _scrollView = nullptr; // a child of this node
    GuildChatLogLayout* _layout = nullptr;     // the scroll view's container
    std::function<void()> _onReachOldest;
    bool _reachedOldest = false;
};
