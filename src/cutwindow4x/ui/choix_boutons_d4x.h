#pragma once
// Which option of a group of the cutting window is checked.

#include <cstddef>
#include <cstdint>

namespace korvane {

// The index of the checked button of a group (a missing button is passed
// over), -1 when none is.
template <typename Boutons>
int16_t Choisi(const Boutons& b) {
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] && b[i]->isChecked()) return static_cast<int16_t>(i);
    return -1;
}

}  // namespace korvane
