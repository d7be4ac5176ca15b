#pragma once
// Steps the web animation cell and its popups share: typed binding of layout members,
// the thumbnail texture and the tap-outside test of a popup's window.
#include <string>

#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace webanim {

// Keeps `node` in `slot` when it is a T; otherwise logs an assertion message and clears it.
template <class T>
void bindMember(engine::RefPtr<T>& slot, engine::Node* node, const char* source, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) layoutmembers::reportAssertion(source, line);
    slot = typed;
}

// The picture at `path` on the sprite with its whole texture; false (and the sprite as it
// was) when it does not load.
bool setThumbnail(engine::Sprite* sprite, const std::string& path);

// True when `point` (world) lies outside the window node's rectangle, centred on its
// position, of its content size.
bool isOutsideWindow(engine::Node* window, const engine::Vec2& point);

} // namespace webanim
