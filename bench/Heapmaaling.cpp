/*
 * Counts live heap bytes by replacing the global operator new/delete with wrappers around malloc
 * and free. Each allocation adds its usable size to naa and raises topp when naa passes it; each
 * release subtracts. Using malloc_usable_size on both sides keeps the count balanced even when
 * malloc rounds a request up.
 */
#include "Heapmaaling.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

size_t naa = 0;
size_t topp = 0;

void* Ta(size_t n) {
    // A zero-byte request allocates one byte, so it still returns a distinct non-null pointer.
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    naa += malloc_usable_size(p);
    if (naa > topp)
        topp = naa;
    return p;
}

void Gi(void* p) {
    if (!p)
        return;
    naa -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

namespace lumo::bench {

size_t HeapNaa() {
    return naa;
}
size_t HeapTopp() {
    return topp;
}
void NullstillTopp() {
    topp = naa;
}

} // namespace lumo::bench

// The benchmark is single-threaded, so plain counters suffice. Over-aligned allocations are not
// used by the code measured and keep the library's own operators.
void* operator new(size_t n) {
    return Ta(n);
}
void* operator new[](size_t n) {
    return Ta(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return Ta(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    try {
        return Ta(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    Gi(p);
}
void operator delete[](void* p) noexcept {
    Gi(p);
}
void operator delete(void* p, size_t) noexcept {
    Gi(p);
}
void operator delete[](void* p, size_t) noexcept {
    Gi(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Gi(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Gi(p);
}
