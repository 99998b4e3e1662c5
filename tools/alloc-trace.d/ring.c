// Preloaded by tools/alloc-trace: keeps the call stacks of the last RING mallocs (callocs, reallocs) and writes them,
// with the process's memory map, to $ALLOC_RING_OUT/stage-N.txt whenever the program prints a
// line containing $ALLOC_RING_TRIGGER (by default the allocation test's per-stage line). A line
// containing "counting steady frames" (printed by the test under tools/alloc-trace) empties the
// ring, so a stage file holds the counted frames alone.
#define _GNU_SOURCE
#include <execinfo.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define RING 30000
#define DEPTH 24

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);

static void* ring[RING][DEPTH];
static int depth[RING];
static long pos = 0;
static __thread int inside = 0;
static int ready = 0;

static void Keep(void) {
    if (ready && !inside) {
        inside = 1;
        long s = pos++ % RING;
        depth[s] = backtrace(ring[s], DEPTH);
        inside = 0;
    }
}

void* malloc(size_t n) {
    void* p = __libc_malloc(n);
    Keep();
    return p;
}

void* calloc(size_t count, size_t n) {
    void* p = __libc_calloc(count, n);
    Keep();
    return p;
}

void* realloc(void* old, size_t n) {
    void* p = __libc_realloc(old, n);
    Keep();
    return p;
}

static void Dump(const char* line) {
    static int n = 0;
    const char* dir = getenv("ALLOC_RING_OUT");
    char name[4096];
    snprintf(name, sizeof name, "%s/stage-%d.txt", dir ? dir : ".", n++);
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    dprintf(fd, "STAGE %s\n", line);
    long start = pos > RING ? pos - RING : 0;
    for (long i = start; i < pos; ++i) {
        long s = i % RING;
        dprintf(fd, "A");
        for (int d = 0; d < depth[s]; ++d) dprintf(fd, " %p", ring[s][d]);
        dprintf(fd, "\n");
    }
    int maps = open("/proc/self/maps", O_RDONLY);
    char buf[4096];
    ssize_t r;
    while (maps >= 0 && (r = read(maps, buf, sizeof buf)) > 0)
        if (write(fd, buf, (size_t)r) != r) break;
    if (maps >= 0) close(maps);
    close(fd);
}

static int Print(const char* fmt, va_list ap) {
    char line[1024];
    va_list copy;
    va_copy(copy, ap);
    vsnprintf(line, sizeof line, fmt, copy);
    va_end(copy);
    const char* trigger = getenv("ALLOC_RING_TRIGGER");
    if (strstr(line, "counting steady frames")) pos = 0;
    if (strstr(line, trigger && *trigger ? trigger : "allocations in drawing")) Dump(line);
    return vprintf(fmt, ap);
}

int printf(const char* fmt, ...) {
    inside = 1;
    va_list ap;
    va_start(ap, fmt);
    int r = Print(fmt, ap);
    va_end(ap);
    inside = 0;
    return r;
}

int __printf_chk(int flag, const char* fmt, ...) {
    (void)flag;
    inside = 1;
    va_list ap;
    va_start(ap, fmt);
    int r = Print(fmt, ap);
    va_end(ap);
    inside = 0;
    return r;
}

// printf of a plain line is compiled to puts.
int puts(const char* line) {
    inside = 1;
    if (strstr(line, "counting steady frames")) pos = 0;
    int r = printf("%s\n", line);
    inside = 0;
    return r;
}

__attribute__((constructor)) static void Start(void) {
    void* warm[2];
    inside = 1;
    backtrace(warm, 2);  // the unwinder loads on first use, which allocates
    inside = 0;
    ready = 1;
}
