#pragma once
// Slots by the address of their target: open addressing in a flat table at most half full,
// so a lookup is a probe or two with no chain to follow and no allocation once grown. A
// slot's address holds only until the next add or erase.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Slot is default-constructible with a pointer member `target`; a null target is a free slot.
template <class Slot> class AddressIndex {
public:
    using Target = decltype(Slot::target);

    Slot* find(const void* target) const {
        if (!target || _count == 0) return nullptr;
        const std::size_t mask = _capacity - 1;
        for (std::size_t i = home(target);; i = (i + 1) & mask) {
            if (_slots[i].target == target) return const_cast<Slot*>(&_slots[i]);
            if (!_slots[i].target) return nullptr;
        }
    }

    // A new slot is a default slot with its target set.
    Slot* findOrAdd(Target target, bool* added) {
        if ((_count + 1) * 2 > _capacity) grow();
        const std::size_t mask = _capacity - 1;
        for (std::size_t i = home(target);; i = (i + 1) & mask) {
            if (_slots[i].target == target) {
                *added = false;
                return &_slots[i];
            }
            if (!_slots[i].target) {
                _slots[i] = Slot{};
                _slots[i].target = target;
                ++_count;
                *added = true;
                return &_slots[i];
            }
        }
    }

    void erase(const void* target) {
        if (Slot* slot = find(target)) eraseSlot(slot);
    }

    // The slot goes; later slots of its run may move into it.
    void eraseSlot(Slot* slot) {
        const std::size_t mask = _capacity - 1;
        std::size_t i = static_cast<std::size_t>(slot - _slots.data());
        // Later slots of the run move up into the hole unless their home lies after it.
        for (std::size_t j = (i + 1) & mask; _slots[j].target; j = (j + 1) & mask) {
            const std::size_t k = home(_slots[j].target);
            const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (stays) continue;
            _slots[i] = _slots[j];
            i = j;
        }
        _slots[i] = Slot{};
        --_count;
    }

private:
    std::size_t home(const void* target) const {
        const auto h =
            static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (_capacity - 1);
    }

    // Rare, and out of line: the callers' probes need no spare registers for it.
    [[gnu::cold, gnu::noinline]] void grow() {
        std::vector<Slot> old;
        old.swap(_slots);
        _slots.resize(old.empty() ? 64 : old.size() * 2);
        _capacity = _slots.size();
        _count = 0;
        bool added = false;
        for (const Slot& s : old)
            if (s.target) *findOrAdd(s.target, &added) = s;
    }

    std::vector<Slot> _slots;  // size a power of two, or empty
    std::size_t _capacity = 0; // _slots.size(), kept apart: slots are not a power of two bytes
    std::size_t _count = 0;
};

} // namespace engine
