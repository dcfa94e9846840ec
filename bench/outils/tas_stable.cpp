// Linked into every benchmark: the allocator keeps the memory it was given
// instead of handing it back to the system after each free. Without it a
// benchmark that frees and takes again a few megabytes per iteration measures
// the system's page faults, and gives other figures alone than after the
// benchmarks that happened to grow the heap before it.
#include <malloc.h>

namespace {

const bool tasStable = [] {
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    return true;
}();

}  // namespace
