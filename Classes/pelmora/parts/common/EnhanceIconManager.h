#pragma once
// The icons of the training screen: the chosen base in its slot and up to ten
// materials in two rows of five, each change animated between the grid and the slots.
// The manager keeps no selection of its own; it asks its owner through the delegate.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class ThumbnailViewItem;
class ThumbnailViewItemDelegate;
namespace engine {
class Node;
}

class EnhanceIconManagerDelegate : public engine::Ref {
public:
    static const std::vector<std::int64_t> s_nullMaterialIds;
    static EnhanceIconManagerDelegate* create();
    std::function<std::int64_t()> getBaseId;
    std::function<std::vector<std::int64_t>()> getMaterialIds;
    std::function<engine::Node*()> getIconNode;
    std::function<engine::Node*()> getBaseNode;
    std::function<engine::Node*()> getMaterialNode;
    std::function<ThumbnailViewItem*(std::int64_t id)> getThumbnailItem;
    std::function<void()> singleBaseIconTouched;
    std::function<void(int index)> singleMaterialIconTouched;
    std::function<void(std::int64_t id)> longTouched;
};

namespace testsupport {
struct TestAccess;
}

class EnhanceIconManager {
public:
    struct RequestMoveIcon {
        std::int64_t cardId = 0;
        int iconIndex = 0; // -1 the base icon, 0 to 9 a material icon
        int fromIndex = 0; // -1 from the grid
        int toIndex = 0;   // -1 back to the grid
        bool operator==(const RequestMoveIcon&) const = default;
    };

    EnhanceIconManager() = default;
    EnhanceIconManager(const EnhanceIconManager&) = delete;
    EnhanceIconManager& operator=(const EnhanceIconManager&) = delete;
    virtual ~EnhanceIconManager();
    virtual ThumbnailViewItem* createThumbnailViewItem(ThumbnailViewItemDelegate* delegate) = 0;
    virtual void setIconStatus(ThumbnailViewItem* item, std::int64_t id) = 0;
    virtual void swapMaterialIcon(int a, int b) = 0;
    virtual std::int64_t getIconId(ThumbnailViewItem* item) = 0;

    void setDelegate(EnhanceIconManagerDelegate* delegate);
    std::int64_t getBaseId() const;
    std::vector<std::int64_t> getMaterialIds() const;
    engine::Node* getIconNode() const;
    engine::Node* getBaseNode() const;
    engine::Node* getMaterialNode() const;
    ThumbnailViewItem* getThumbnailItem(std::int64_t id) const;
    void singleBaseIconTouched();
    void singleMaterialIconTouched(int index);
    void longTouched(std::int64_t id);

    ThumbnailViewItem* getBaseIcon() const;
    ThumbnailViewItem* getMaterialIcon(int index) const;
    engine::Vec2 getBaseIconDispPosition() const;
    engine::Vec2 getMaterialIconDispPosition(int index) const;
    engine::Vec2 getIconThumbnailPosition(std::int64_t id) const;

    void createIcon();
    void reset();
    bool isMoving() const { return m_movingCount > 0 || !m_requests.empty(); }
    void moveIcon(ThumbnailViewItem* item, float duration, const engine::Vec2& position, float scale,
                  std::function<void()> completion);
    void update();

    void requestMoveIconBySetBase(std::int64_t id);
    void requestMoveIconByAddMaterial(std::int64_t id, int count);
    void requestMoveIconByRemoveMaterial(int index);
    void requestMoveIconByRemoveSameMaterial(std::int64_t id);
    void requestMoveIconByRemoveAllMaterial();
    void requestMoveIconByRemoveBase();

protected:
    void createBaseIcon();
    void createMaterialIcon();

private:
    friend struct testsupport::TestAccess;

    // A point of `from`'s parent space in the icon node's space.
    engine::Vec2 toIconSpace(const engine::Node* from, const engine::Vec2& point) const;
    // Moves the icon back to the grid's thumbnail of the id it shows, or hides it at once.
    void sendBackToGrid(ThumbnailViewItem* icon, float scale);

    EnhanceIconManagerDelegate* m_delegate = nullptr; // retained
    std::vector<RequestMoveIcon> m_requests;
    int m_movingCount = 0;
    // The icons and their moves outlive the manager under the owner's node; what they
    // call back reaches the manager only while it exists.
    std::weak_ptr<EnhanceIconManager*> alive() const { return m_self; }
    std::shared_ptr<EnhanceIconManager*> m_self = std::make_shared<EnhanceIconManager*>(this);
};
