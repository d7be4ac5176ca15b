#pragma once
// A list of the player's memory pieces that a grid reads by index.
#include <cstddef>
#include <vector>

#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"

class SortedMemopiContainer {
public:
    // Replaces the list as given; no sorting.
    void setList(const std::vector<TUserMemoryPiece>& list) { m_list = list; }
    const std::vector<TUserMemoryPiece>& getList() const { return m_list; }
    std::size_t size() const { return m_list.size(); }
    // The piece at the index; the table's empty row when out of range.
    const TUserMemoryPiece& at(int index) const;

private:
    std::vector<TUserMemoryPiece> m_list;
};
