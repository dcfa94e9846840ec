/*
 * Routes every global operator new and delete in this test program through malloc and free. While
 * a CompteurTas lives, it counts each allocation and keeps the bytes in use and their peak, sized
 * by malloc_usable_size, which may exceed the size asked for. The constructor zeroes the counters
 * before raising the flag, and the destructor lowers it, after which blocks pass through
 * uncounted.
 */
#include "compteur_tas.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> actif{false};
std::atomic<int64_t> enCours{0}, pic{0}, allocations{0};

void* Allouer(std::size_t n) {
    // A zero-byte request still gets its own non-null block, as operator new requires.
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p && actif.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        // fetch_add returns the value before the add, so the size is added again: 100 bytes in use
        // plus a 32-byte block gives a total of 132.
        const int64_t total = enCours.fetch_add(static_cast<int64_t>(malloc_usable_size(p))) +
                              static_cast<int64_t>(malloc_usable_size(p));
        int64_t haut = pic.load();
        while (total > haut && !pic.compare_exchange_weak(haut, total)) {
        }
    }
    return p;
}

void Liberer(void* p) noexcept {
    if (p && actif.load(std::memory_order_relaxed))
        enCours.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
    if (void* p = Allouer(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Allouer(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allouer(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allouer(n); }
void operator delete(void* p) noexcept { Liberer(p); }
void operator delete[](void* p) noexcept { Liberer(p); }
void operator delete(void* p, std::size_t) noexcept { Liberer(p); }
void operator delete[](void* p, std::size_t) noexcept { Liberer(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Liberer(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Liberer(p); }

namespace korvane::test {

CompteurTas::CompteurTas() {
    enCours = 0;
    pic = 0;
    allocations = 0;
    actif = true;
}

CompteurTas::~CompteurTas() { actif = false; }

int64_t CompteurTas::Allocations() const { return allocations.load(); }
int64_t CompteurTas::PicOctets() const { return pic.load(); }

}  // namespace korvane::test
