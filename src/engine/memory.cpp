#include "engine/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace engine {

// Grows the one heap by untouched address space, marks that and leaves it free for everyone.
void PreferHugePages() {
    constexpr std::size_t kReserve = 768 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, kReserve * 2);
    void* reserve = std::malloc(kReserve);
    const std::uintptr_t firstPage =
        reinterpret_cast<std::uintptr_t>(reserve) & -static_cast<std::uintptr_t>(getpagesize());
    if (reserve) madvise(reinterpret_cast<void*>(firstPage), kReserve, MADV_HUGEPAGE);
    std::free(reserve);
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

}  // namespace engine
