#include "tests/engine/perf/MallocCounter.h"

#include <dlfcn.h>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define MALLOC_COUNTER_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MALLOC_COUNTER_OFF 1
#endif

#ifndef MALLOC_COUNTER_OFF

// glibc's own entry points: the functions below count, then hand over to them. Memory from either
// is freed by glibc's free, so the forms not replaced here (valloc, pvalloc) mix safely.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {
// Initial-exec: reading it never allocates, as a lazily made thread-local block would.
__attribute__((tls_model("initial-exec"))) thread_local long long calls = 0;
__attribute__((tls_model("initial-exec"))) thread_local bool resolving = false;
// The functions after these: glibc's, or a preloaded library's (tools/alloc-trace keeps call
// stacks). Looked up on first use; the look-up's own allocations go to glibc.
using Malloc = void* (*)(std::size_t);
using Calloc = void* (*)(std::size_t, std::size_t);
using Realloc = void* (*)(void*, std::size_t);
Malloc nextMalloc = nullptr;
Calloc nextCalloc = nullptr;
Realloc nextRealloc = nullptr;

bool Resolved() {
    if (nextMalloc) return true;
    if (resolving) return false;
    resolving = true;
    void* c = dlsym(RTLD_NEXT, "calloc");
    void* r = dlsym(RTLD_NEXT, "realloc");
    void* m = dlsym(RTLD_NEXT, "malloc");
    nextCalloc = c ? reinterpret_cast<Calloc>(c) : __libc_calloc;
    nextRealloc = r ? reinterpret_cast<Realloc>(r) : __libc_realloc;
    nextMalloc = m ? reinterpret_cast<Malloc>(m) : __libc_malloc;
    resolving = false;
    return true;
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    ++calls;
    return Resolved() ? nextMalloc(size) : __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++calls;
    return Resolved() ? nextCalloc(count, size) : __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    ++calls;
    return Resolved() ? nextRealloc(p, size) : __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
void* memalign(std::size_t alignment, std::size_t size) {
    ++calls;
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    ++calls;
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    ++calls;
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
    void* p = __libc_memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}

namespace perf_test {
bool MallocCounted() { return true; }
long long ThreadMallocCalls() { return calls; }
}  // namespace perf_test

#else

namespace perf_test {
bool MallocCounted() { return false; }
long long ThreadMallocCalls() { return 0; }
}  // namespace perf_test

#endif
