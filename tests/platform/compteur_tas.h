#pragma once
// What the heap gives while a CompteurTas lives: the number of allocations and
// the highest number of bytes in use beyond those held when it began. Counted
// by the replacement of operator new and delete in this test program, so that
// a test can show the memory a read takes without depending on the machine.

#include <cstddef>
#include <cstdint>

namespace korvane::test {

class CompteurTas {
public:
    CompteurTas();
    ~CompteurTas();
    CompteurTas(const CompteurTas&) = delete;
    CompteurTas& operator=(const CompteurTas&) = delete;

    int64_t Allocations() const;
    int64_t PicOctets() const;
};

}  // namespace korvane::test
