#pragma once
// Counts calls into the C allocator (malloc, calloc, realloc and the aligned forms) made by the
// calling thread: MallocCounter.cpp puts the test binary's own allocation functions in front of
// glibc's. Everything allocates through them, operator new, std::string, SDL, the C library itself,
// so what the counter in HeapCounter.h misses is seen here. Under a sanitizer the sanitizer's
// allocator takes the calls and nothing is counted.
namespace perf_test {

// False when the calls are not counted (a sanitizer's allocator is in front).
bool MallocCounted();
// Allocation calls made by this thread since it started.
long long ThreadMallocCalls();

}  // namespace perf_test
