/*
 * Tests the probe's yes-or-no verdict against a local server, through the blocking Check and
 * through CheckAsync, whose callback is awaited by running engine frames. The verdict carries no
 * reason: an error status, silence and a bad address all give false.
 */
#include "engine/net/ReachabilityProbe.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/net/LocalHttpServer.h"
#include "tests/engine/net/NetTestSupport.h"

using engine::ReachabilityProbe;

namespace {

TEST(ReachabilityProbe, AnyReplyBelowFourHundredCountsAsReached) {
    struct Case {
        std::string path;
        int status;
        bool reached;
    };
    // The line runs between 301, which counts as reached without being followed anywhere, and 404,
    // which does not although a server replied.
    const Case cases[] = {{"/generate_204", 204, true}, {"/home", 200, true}, {"/moved", 301, true},
                          {"/missing", 404, false}, {"/broken", 500, false}};
    net_test::LocalHttpServer server;
    for (const auto& c : cases) server.Answer(c.path, c.status, "page");
    server.Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ReachabilityProbe::Check(server.Url(c.path), 2000), c.reached);
    }
}

TEST(ReachabilityProbe, AHomePageOfAnySizeIsReachedWithoutReadingIt) {
    net_test::LocalHttpServer server;
    // The body is 4 MiB, or 4194304 bytes; its size must not turn a 200 into a failure.
    server.Answer("/", 200, std::string(4 * 1024 * 1024, 'p'), "text/html");
    server.Start();
    EXPECT_TRUE(ReachabilityProbe::Check(server.Url("/"), 2000));
}

TEST(ReachabilityProbe, SilenceClosedPortsAndBadAddressesAreNotReached) {
    net_test::LocalHttpServer server;
    server.Hang("/hang");
    server.Start();
    EXPECT_FALSE(ReachabilityProbe::Check(server.Url("/hang"), 150));
    EXPECT_FALSE(ReachabilityProbe::Check("http://127.0.0.1:" + std::to_string(net_test::ClosedPort()) + "/", 2000));
    EXPECT_FALSE(ReachabilityProbe::Check("not an address", 2000));
}

TEST(ReachabilityProbe, EveryCheckProbesAgain) {
    net_test::LocalHttpServer server;
    server.Answer("/generate_204", 204, "");
    server.Start();
    engine::Engine engine;
    std::optional<bool> first, second;
    ReachabilityProbe::CheckAsync(server.Url("/generate_204"), 2000, [&](bool r) { first = r; });
    // The second check starts only after the first has answered, so two hits at the end mean that
    // the earlier result was not reused.
    ASSERT_TRUE(net_test::RunFramesUntil(engine, [&] { return first.has_value(); }));
    ReachabilityProbe::CheckAsync(server.Url("/generate_204"), 2000, [&](bool r) { second = r; });
    ASSERT_TRUE(net_test::RunFramesUntil(engine, [&] { return second.has_value(); }));
    EXPECT_TRUE(*first);
    EXPECT_TRUE(*second);
    EXPECT_EQ(server.Hits(), 2);
    EXPECT_EQ(server.LastConnection(), "close");
}

}  // namespace
