#pragma once
// Arrays with a fixed lower bound, as the program's records declare them:
// Tableau<TypePoint, 1> holds elements 1..UBound(), Tableau<T, 0> elements 0..UBound().
// ReDim empties and resizes, ReDimPreserve keeps what fits. An empty array has
// UBound() == Base - 1. Indexing is bounds-checked in debug builds.

#include <cassert>
#include <cstddef>
#include <vector>

namespace korvane {

template <typename T, int Base = 1>
class Tableau {
public:
    Tableau() = default;
    explicit Tableau(int ubound) { ReDim(ubound); }

    // Elements Base..ubound, all value-initialised.
    void ReDim(int ubound) {
        v_.assign(taille(ubound), T{});
    }
    void ReDimPreserve(int ubound) { v_.resize(taille(ubound)); }
    void Erase() { v_.clear(); }

    int LBound() const { return Base; }
    int UBound() const { return Base + static_cast<int>(v_.size()) - 1; }
    int Count() const { return static_cast<int>(v_.size()); }
    bool empty() const { return v_.empty(); }

    T& operator[](int i) {
        assert(i >= Base && i <= UBound());
        return v_[static_cast<std::size_t>(i - Base)];
    }
    const T& operator[](int i) const {
        assert(i >= Base && i <= UBound());
        return v_[static_cast<std::size_t>(i - Base)];
    }

    void push_back(const T& t) { v_.push_back(t); }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    std::vector<T>& donnees() { return v_; }
    const std::vector<T>& donnees() const { return v_; }

    bool operator==(const Tableau&) const = default;

private:
    static std::size_t taille(int ubound) {
        return ubound < Base ? 0 : static_cast<std::size_t>(ubound - Base + 1);
    }
    std::vector<T> v_;
};

}  // namespace korvane
