#pragma once
// Counts the test binary's heap allocations: HeapCounter.cpp replaces the global operator new.
namespace perf_test {

// Allocations through operator new (every form) since the program started.
long long HeapAllocations();

}  // namespace perf_test
