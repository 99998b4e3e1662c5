// No test of this binary may reach an address off this machine: unless the runner says otherwise,
// every game started here (in process or as a child executable) reads online settings whose
// addresses are on 127.0.0.1 where nothing listens, so it counts as offline.
#include <cstdlib>

namespace {
const bool kLoopbackOnly = [] {
    setenv("KESTRELBY_ONLINE_CONFIG", TEST_FIXTURES "/online/loopback-online.json", 0);
    return true;
}();
}  // namespace
