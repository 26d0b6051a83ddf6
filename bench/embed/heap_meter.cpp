// Every heap block of the process counted as it is handed out and given
// back (glibc: the allocator's own entry points stand behind these), so
// that a benchmark can read the bytes in use and their high-water mark.
#include "bench/embed/heap_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<long long> gInUse{0};
std::atomic<long long> gPeak{0};

void* Counted(void* block) {
    if (!block) return block;
    const long long now = gInUse += static_cast<long long>(malloc_usable_size(block));
    long long peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Uncounted(void* block) {
    if (block) gInUse -= static_cast<long long>(malloc_usable_size(block));
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) { return Counted(__libc_calloc(count, size)); }
void* realloc(void* block, std::size_t size) {
    Uncounted(block);
    return Counted(__libc_realloc(block, size));
}
void* memalign(std::size_t alignment, std::size_t size) { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(std::size_t alignment, std::size_t size) { return Counted(__libc_memalign(alignment, size)); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* block = Counted(__libc_memalign(alignment, size));
    if (!block) return 12;  // ENOMEM
    *out = block;
    return 0;
}
void free(void* block) {
    Uncounted(block);
    __libc_free(block);
}

}  // extern "C"

namespace heap {

long long InUse() { return gInUse.load(); }
long long Peak() { return gPeak.load(); }
void ResetPeak() { gPeak = gInUse.load(); }

}  // namespace heap
