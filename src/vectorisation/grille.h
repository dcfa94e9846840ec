#pragma once
// Two-dimensional arrays indexed from 0 in both directions, as the
// vectorisation's pictures are declared: Grille(i, j) with i in 0..UBound1()
// and j in 0..UBound2(). The elements of one row of the picture lie side by
// side in memory, whichever index names the row, so the row-by-row loops run
// through memory in order:
//  - GrilleLignes: (row, column), the column varies fastest;
//  - GrilleColonnes: (x, y), x varies fastest.
// ReDim empties and resizes, reusing the storage it already holds (a
// picture read again is not allocated again); an empty grid has both upper
// bounds at -1.

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace korvane {

// The storage of a grid. A picture-sized one is asked for in 2 MB pages
// where the system gives them on request: the first vectorisation of a
// process writes every byte of fresh storage, and small pages make that cost
// one page fault per 4 kB (a 4000 x 4000 image of bytes, 4,096 of them).
template <typename T>
struct AllocateurGrille {
    using value_type = T;
    static constexpr std::size_t GrandePage = std::size_t{2} << 20;
    static constexpr std::size_t SeuilGrandesPages = 2 * GrandePage;

    AllocateurGrille() = default;
    template <typename U>
    AllocateurGrille(const AllocateurGrille<U>&) {}

    T* allocate(std::size_t n) {
        const std::size_t octets = n * sizeof(T);
        if (octets < SeuilGrandesPages) return std::allocator<T>{}.allocate(n);
        const std::size_t arrondi = (octets + GrandePage - 1) / GrandePage * GrandePage;
        void* p = std::aligned_alloc(GrandePage, arrondi);
        if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(p, arrondi, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) {
        if (n * sizeof(T) < SeuilGrandesPages)
            std::allocator<T>{}.deallocate(p, n);
        else
            std::free(p);
    }
    template <typename U>
    bool operator==(const AllocateurGrille<U>&) const {
        return true;
    }
};

template <typename T, bool PremierIndiceContigu>
class Grille {
public:
    void ReDim(int ubound1, int ubound2) {
        if (ubound1 < 0 || ubound2 < 0) {
            Erase();
            return;
        }
        n1_ = ubound1 + 1;
        n2_ = ubound2 + 1;
        const std::size_t n = static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_);
        if constexpr (std::is_trivially_copyable_v<T>) {
            // The cells of the pictures are plain bytes whose empty value is 0.
            v_.resize(n);
            std::memset(static_cast<void*>(v_.data()), 0, n * sizeof(T));
        } else {
            v_.assign(n, T{});
        }
    }
    // The same sizes without clearing what the storage held: for a caller
    // that writes every element itself. Elements beyond the old storage are
    // 0.
    void ReDimSansEffacer(int ubound1, int ubound2) {
        if (ubound1 < 0 || ubound2 < 0) {
            Erase();
            return;
        }
        n1_ = ubound1 + 1;
        n2_ = ubound2 + 1;
        v_.resize(static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_));
    }
    void Erase() {
        v_.clear();
        v_.shrink_to_fit();
        n1_ = n2_ = 0;
    }
    int UBound1() const { return n1_ - 1; }
    int UBound2() const { return n2_ - 1; }
    bool empty() const { return v_.empty(); }

    T& operator()(int i, int j) { return v_[indice(i, j)]; }
    const T& operator()(int i, int j) const { return v_[indice(i, j)]; }

    // The contiguous row that holds element (i, j) onwards.
    T* adresse(int i, int j) { return v_.data() + indice(i, j); }
    const T* adresse(int i, int j) const { return v_.data() + indice(i, j); }

    bool operator==(const Grille&) const = default;

private:
    std::size_t indice(int i, int j) const {
        assert(i >= 0 && i < n1_ && j >= 0 && j < n2_);
        if constexpr (PremierIndiceContigu)
            return static_cast<std::size_t>(j) * static_cast<std::size_t>(n1_) +
                   static_cast<std::size_t>(i);
        else
            return static_cast<std::size_t>(i) * static_cast<std::size_t>(n2_) +
                   static_cast<std::size_t>(j);
    }
    std::vector<T, AllocateurGrille<T>> v_;
    int n1_ = 0;
    int n2_ = 0;
};

template <typename T>
using GrilleLignes = Grille<T, false>;
template <typename T>
using GrilleColonnes = Grille<T, true>;

}  // namespace korvane
