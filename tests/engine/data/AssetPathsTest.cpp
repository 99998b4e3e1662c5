/*
 * Runs a table of asset paths through Normalize and checks either the single spelling it returns
 * or the start of the error it throws. Each row sets exactly one of the two outcomes and leaves
 * the other null.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/AssetPaths.h"
#include "engine/data/DataError.h"

namespace {

TEST(AssetPathsTest, EveryPathHasOneSpellingInsideTheAssetsFolder) {
    struct Case {
        const char* path;
        const char* normal;   // nullptr: refused
        const char* problem;  // the start of the message when refused
    };
    // A ".." removes the segment before it, so "a/b/../c.json" becomes "a/c.json", while in
    // "a/../../b.json" the second one has nothing left to remove. The name "..b" is an ordinary
    // segment.
    const Case cases[] = {
        {"sprites/ui/dim.json", "sprites/ui/dim.json", nullptr},
        {"a.json", "a.json", nullptr},
        {"a/..b/c.json", "a/..b/c.json", nullptr},
        {"a/./b//c.json", "a/b/c.json", nullptr},
        {"./a.json", "a.json", nullptr},
        {"a/b/../c.json", "a/c.json", nullptr},
        {"", nullptr, "empty asset path"},
        {"/etc/passwd", nullptr, "asset path \"/etc/passwd\" must be relative"},
        {"a\\b.json", nullptr, "asset path \"a\\b.json\" must be relative"},
        {"../a.json", nullptr, "asset path \"../a.json\" leaves the assets folder"},
        {"a/../../b.json", nullptr, "asset path \"a/../../b.json\" leaves the assets folder"},
        {"a/", nullptr, "asset path \"a/\" names no file"},
        {".", nullptr, "asset path \".\" names no file"},
        {"a/..", nullptr, "asset path \"a/..\" names no file"},
    };
    const engine::DataLocation where{"scenes/S.json", "Root", "Image", "sprite"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            const std::string normal = engine::AssetPaths::Normalize(c.path, where);
            if (c.normal)
                EXPECT_EQ(normal, c.normal);
            else
                ADD_FAILURE() << "accepted as " << normal;
        } catch (const engine::DataError& e) {
            // Leaves this row here, because its null problem must not reach the search below.
            if (!c.problem) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_EQ(e.Where().field, "sprite");
            // Searching backwards from position 0 can match only at the start, so this tests a
            // prefix.
            EXPECT_EQ(e.Problem().rfind(c.problem, 0), 0u) << e.what();
        }
    }
}

}  // namespace
