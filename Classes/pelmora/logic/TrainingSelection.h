#pragma once
// The kept selection of a training screen, shared by the prince and the memory-piece
// training: a base and its materials, one entry per copy chosen, never more entries of a row
// than its copies. It keeps, too, the saved sort settings (Sort) of the screen's grid.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace trainingselection {

// Appends the id up to `count` times, as far as `copies` less the `listed` entries allow.
void addCopies(std::vector<std::int64_t>& list, std::int64_t id, int count, int copies, int listed);
// An index outside the list changes nothing.
void removeAt(std::vector<std::int64_t>& list, int index);
bool contains(const std::vector<std::int64_t>& list, std::int64_t id);
// Keeps, in order, the earliest entries of each id up to the copies the player still has
// of it (`copiesOf` answers 0 for a row that is gone); the surplus at the end goes.
void reconcile(std::vector<std::int64_t>& list, const std::function<int(std::int64_t)>& copiesOf);

// Derived names its two fields and answers for the player's rows (all static):
//   baseField(), materialsField()  pointers to its base id and its material list
//   copiesOf(id)                   the copies a row stands for, which caps an addition
//   sameMaterialCount(id, list)    the entries of id in the list
//   keepsBase(id)                  whether the base may stay
//   copiesKept(id)                 the copies a material may keep (0 when it may not stay)
template <class Derived, class Sort> class Selection {
public:
    Sort configSort; // the grid's sort settings

protected:
    explicit Selection(const Sort& defaults) : configSort(defaults) {}

    // 0 or less clears the base and the materials; another base keeps the materials.
    void setBaseId(std::int64_t id) {
        if (id <= 0) {
            removeBaseId();
            return;
        }
        base() = id;
    }
    void removeBaseId() {
        base() = 0;
        materials().clear();
    }
    void addMaterialCopies(std::int64_t id, int count) {
        addCopies(materials(), id, count, Derived::copiesOf(id), Derived::sameMaterialCount(id, materials()));
    }
    void removeMaterialAt(int index) { removeAt(materials(), index); }
    void removeSameMaterial(std::int64_t id) { std::erase(materials(), id); }
    void removeAllMaterials() { materials().clear(); }
    bool containsMaterial(std::int64_t id) const {
        return contains(static_cast<const Derived&>(*this).*Derived::materialsField(), id);
    }
    // Drops a base that may not stay (with the materials) and material entries beyond the
    // copies each row keeps, in the order of the rest.
    void validateRows() {
        if (!Derived::keepsBase(base())) removeBaseId();
        reconcile(materials(), [](std::int64_t id) { return Derived::copiesKept(id); });
    }

private:
    std::int64_t& base() { return static_cast<Derived&>(*this).*Derived::baseField(); }
    std::vector<std::int64_t>& materials() { return static_cast<Derived&>(*this).*Derived::materialsField(); }
};

} // namespace trainingselection
