#pragma once
// What the key-item popups share: reading their layout, binding their typed members, the
// key item as shown (absent outside its validity window), the language texts used as
// formats and the centring of a row of labels.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

namespace keyquestpopup {

// The popup of the layout, prepared and removing itself once closed; null otherwise.
template <class Popup> Popup* readPopup(const char* layout);
// The item row, or the table's null row outside its validity window.
const MItem& shownItem(std::int64_t itemId);
std::string text(const char* key);

// The index of a list entry's name, prefix + "[" + index + "]"; -1 for any other name.
int entryIndex(std::string_view name, std::string_view prefix);

// Binds the list entry that name forms from prefix and an index below N; false when name is
// none of them. A node of another kind binds as none, logged with the binding's place.
template <class T, std::size_t N>
bool bindEntry(engine::RefPtr<T> (&list)[N], std::string_view prefix, std::string_view name,
               engine::Node* node, std::string_view file, int line) {
    const int i = entryIndex(name, prefix);
    if (i < 0 || static_cast<std::size_t>(i) >= N) return false;
    memberbinding::bind(list[i], node, file, line);
    return true;
}

inline void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}
inline void setNodeVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
// The picture at path; a path without a file shows the missing-art placeholder, so that an
// absent item never keeps the picture the sprite had.
inline void setPicture(engine::Sprite* sprite, const std::string& path) {
    if (!sprite) return;
    // A path without a file keeps the sprite's texture: blank it first, or the last item's
    // picture would show for an absent one.
    sprite->setTexture(static_cast<engine::Texture2D*>(nullptr));
    sprite->setTexture(path);
}

// The layouts' two buttons are wired by their selectors; they have no field.
inline bool isSelectorButton(const char* name) {
    return std::strcmp(name, "btn_ok") == 0 || std::strcmp(name, "btn_cancel") == 0;
}

// The labels side by side from x 0, the row moved left by half their width; a label the
// layout left out is skipped.
void alignLabels(engine::Node* row, const std::vector<engine::Label*>& labels);

template <class T, std::size_t N> std::vector<engine::Label*> labelsOf(const engine::RefPtr<T> (&list)[N]) {
    std::vector<engine::Label*> out;
    for (const auto& label : list)
        out.push_back(label.get());
    return out;
}

} // namespace keyquestpopup
