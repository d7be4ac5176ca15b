/*
 * Combines a layout-built part with the list box's cell interface, so that one object is both the
 * visible row and the receiver of a ConfigSupporter pointer. The owning list hands in the
 * supporter, the event target id and the callbacks, and the two button handlers take presses from
 * the layout. The table, the supporter and the supporter list are held as plain pointers, so they
 * have to outlive their use here.
 */
#pragma once
// One row of a supporter list: the lent prince's picture, name, level, leader skill,
// memory piece, rarity, attribute and marks, and the event bonuses it brings to the
// quest group it is shown for.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ConfigSupporter;
class ConfigSupporterList;
namespace engine {
class TableView;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class QuestSupporterListCell : public PartsBase, public ListboxCell<ConfigSupporter*> {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestSupporterListCell";

    static QuestSupporterListCell* create();
    const char* getTypeName() const override { return "QuestSupporterListCell"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setupData();
    // The parameter is a reference to a constant pointer, which is the list box's const T& with T
    // being ConfigSupporter*; the supporter itself stays mutable.
    void setDispData(ConfigSupporter* const& supporter) override;
    void setMemoryPiece(const ConfigSupporter& supporter);
    void setSpecialUpEffectTargetId(std::int64_t id) { _specialUpEffectTargetId = id; }
    void setSpecialUpEffectDisp(std::int64_t id);
    void setInfoButtonEnable(bool enable);

    // An owner's own cell class may replace these.
    virtual engine::TableView* getTableView() const { return _tableView; }
    virtual void setTableView(engine::TableView* view) { _tableView = view; }
    // Returns a copy of the function, so replacing the stored callback while the copy runs does
    // not destroy the one being executed.
    virtual std::function<void(ConfigSupporter*)> getCallbackOnSupportListBtn() const {
        return _callbackOnSupportListBtn;
    }
    virtual void setCallbackOnSupportListBtn(std::function<void(ConfigSupporter*)> f) {
        _callbackOnSupportListBtn = std::move(f);
    }
    virtual std::function<void(ConfigSupporter*)> getCallbackOnSkillDetailBtn() const {
        return _callbackOnSkillDetailBtn;
    }
    virtual void setCallbackOnSkillDetailBtn(std::function<void(ConfigSupporter*)> f) {
        _callbackOnSkillDetailBtn = std::move(f);
    }
    virtual bool getIsUltimate() const { return _isUltimate; }
    virtual void setIsUltimate(bool v) { _isUltimate = v; }
    void setCallbackOnInfoBtn(std::function<void()> f) { _callbackOnInfoBtn = std::move(f); }

    void btnInfo(engine::Ref* sender, unsigned int event);
    void onClickedSupportListButton(engine::Ref* sender, unsigned int event);

private:
    friend struct testsupport::TestAccess;

    engine::TableView* _tableView = nullptr;             // not owned
    ConfigSupporterList* _configSupporterList = nullptr; // not owned
    ConfigSupporter* _supporter = nullptr;               // not owned: the list's entry
    std::int64_t _specialUpEffectTargetId = 0;
    // Empty until set. Calling an empty std::function throws, so test it before the call; the same
    // goes for the two below.
    std::function<void()> _callbackOnInfoBtn;
    std::function<void(ConfigSupporter*)> _callbackOnSupportListBtn;
    std::function<void(ConfigSupporter*)> _callbackOnSkillDetailBtn;
    bool _isUltimate = false;
};
