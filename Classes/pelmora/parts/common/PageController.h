#pragma once
// The row of page dots of a paged view, centred on the controller; the current dot lit.
#include "engine/scene/Node.h"

struct PageControllerConfig {
    int pageCount = 0;
    float spacing = 10.f; // between dot centres
};

class PageController : public engine::Node {
public:
    static PageController* create();
    ~PageController() override = default;
    const char* getTypeName() const override { return "PageController"; }
    void setConfig(PageControllerConfig config);
    void setCurrentPage(int page);
    int getPageCount() const { return m_pageCount; }
    int getCurrentPage() const { return m_currentPage; }

private:
    int m_pageCount = 0;
    int m_currentPage = 0;
};
