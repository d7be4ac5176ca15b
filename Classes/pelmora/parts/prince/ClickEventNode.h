#pragma once
// An invisible node over a table view that hands every touch it gets on to the
// table, without taking the touch from the listeners below it.
#include "engine/scene/Node.h"

namespace engine {
class TableView;
}

class ClickEventNode : public engine::Node {
public:
    static ClickEventNode* create();
    ~ClickEventNode() override;
    const char* getTypeName() const override { return "ClickEventNode"; }
    void onEnter() override;
    engine::TableView* getTableView() const { return m_tableView; }
    void setTableView(engine::TableView* table) { m_tableView = table; }

private:
    engine::TableView* m_tableView = nullptr; // not owned
    bool m_listening = false;
};
