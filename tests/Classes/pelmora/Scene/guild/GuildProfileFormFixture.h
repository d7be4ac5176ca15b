/*
 * Builds on the screen request fixture: SetUp stores five option rows, and the helpers then act on
 * popups that hang below a layer. A popup is looked up by name and used only once it is open, a
 * press goes through the button or the popup's own handler, and frames run afterwards so that the
 * press can take effect. The requests are read back from the fixture's server by path prefix. A
 * test that presses something should call settle() before it looks at them.
 */
#pragma once
// The guild's profile forms on a running director: the option rows they offer, their edit
// popups filled as a player would, and the requests they send.
#include <chrono>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MGuildOptionDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildNameEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionEditPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"

namespace guildform {

using namespace std::chrono_literals;

// Searches depth first, the node itself included, and returns the first match, so with repeated
// names the earliest in child order wins. A null node gives null, which lets the result of one
// search feed the next.
inline engine::Node* find(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = find(child, name)) return found;
    return nullptr;
}

inline std::string labelText(engine::Node* node, const std::string& name) {
    auto* label = dynamic_cast<engine::Label*>(find(node, name));
    return label ? label->getString() : "<none>";
}

class GuildProfileFormTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        // Sort order runs against the ids here: Relaxed (id 2) sorts before Serious (id 1), so a
        // list ordered by id can be told from one ordered by sortOrder.
        option(1, 1, "Serious", 2);
        option(1, 2, "Relaxed", 1);
        option(2, 1, "At once", 1);
        option(2, 2, "By request", 2);
        option(2, 9, "Either", 3, 1);
    }
    static void option(int group, int id, const char* name, int sortOrder, int wildCard = 0) {
        MGuildOption row;
        row.guildOptionGroupId = static_cast<GuildOptionGroupType>(group);
        row.guildOptionId = id;
        row.guildOptionName = name;
        row.sortOrder = sortOrder;
        row.wildCard = wildCard;
        MGuildOptionDao::updateEntity(row);
    }
    void tap(engine::Node* layer, const char* name) {
        // The cast of a null result is null too, so a missing button and a node of another type
        // both stop at the assertion. That ends this helper, not the calling test.
        auto* button = dynamic_cast<engine::ControlButton*>(find(layer, name));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(32u);
    }
    // The layer's own open popup (questions, messages), once it takes touches.
    PelmoraPopupBase* ownPopup(PelmoraCoreLayer* layer) {
        pumpUntil(
            [&] {
                PelmoraPopupBase* p = layer->getCurrentPopup();
                return p && p->getState() == PelmoraPopupBase::kOpen;
            },
            3s);
        // Asks again after the wait, since the wait may have run out: a popup still opening or
        // closing gives null.
        PelmoraPopupBase* p = layer->getCurrentPopup();
        return p && p->getState() == PelmoraPopupBase::kOpen ? p : nullptr;
    }
    template <class T> T* child(engine::Node* layer, const char* name) {
        // Looks at direct children only, unlike find(), and gives null for a popup of another type
        // or one not open.
        auto* popup = dynamic_cast<T*>(layer->getChildByName(name));
        return popup && popup->isOpen() ? popup : nullptr;
    }
    // Types into the name or comment popup and presses its OK.
    template <class Popup> void enter(engine::Node* layer, const char* name, const std::string& text) {
        Popup* popup = child<Popup>(layer, name);
        ASSERT_NE(popup, nullptr) << name;
        popup->setText(text.c_str());
        popup->onClickedOkButton(nullptr, 32);
        frames(15);
    }
    // Presses the option button that shows the name.
    void choose(engine::Node* layer, const char* popupName, const std::string& optionName) {
        auto* popup = child<GuildPolicyEditPopupBase>(layer, popupName);
        ASSERT_NE(popup, nullptr) << popupName;
        frames(10);
        // Walks the popup's whole tree with an explicit stack, later children first. The press may
        // change the tree, so the walk returns right after it.
        std::vector<engine::Node*> stack{popup};
        while (!stack.empty()) {
            engine::Node* node = stack.back();
            stack.pop_back();
            if (auto* cell = dynamic_cast<GuildOptionCellNode*>(node);
                cell && cell->getDispData().name == optionName) {
                tap(cell, "btn_select");
                frames(15);
                return;
            }
            for (engine::Node* c : node->getChildren())
                stack.push_back(c);
        }
        FAIL() << "no option " << optionName;
    }
    std::vector<fixture::RecordedRequest> guildRequests() const {
        std::vector<fixture::RecordedRequest> out;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath.rfind("guild/", 0) == 0) out.push_back(r);
        return out;
    }
    std::vector<std::string> guildPaths() const {
        std::vector<std::string> out;
        for (const fixture::RecordedRequest& r : guildRequests())
            out.push_back(r.apiPath);
        return out;
    }
    // Lets the requests out and their replies in.
    void settle() {
        frames(5);
        waitIdle();
        frames(15);
    }
    static std::string validation(int name, int profile) {
        // validation(0, 1) gives a result with guildNameValidationResult 0 and
        // guildProfileValidationResult 1; the closing "}}" ends both the result and the reply.
        return R"({"status":0,"result":{"guildNameValidationResult":)" + std::to_string(name) +
               R"(,"guildProfileValidationResult":)" + std::to_string(profile) + "}}";
    }
};

} // namespace guildform
