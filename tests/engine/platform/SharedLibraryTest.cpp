/*
 * Checks loading shared libraries at run time: candidate names are tried in order, functions are
 * bound by symbol name, and failures are explained in an error string. The standard maths library
 * stands for one that exists. The last test goes through the engine's own curl, mixer and font
 * wrappers, which need their libraries installed.
 */
#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/MixerLibrary.h"
#include "engine/net/CurlLibrary.h"
#include "engine/ui/FontLibrary.h"

namespace {

using engine::SharedLibrary;

TEST(SharedLibrary, OpensTheFirstNameThatLoadsAndBindsItsFunctions) {
    std::string error;
    const SharedLibrary library({"libno-such-library.so.9", "libm.so.6"}, error);
    ASSERT_TRUE(library.IsOpen()) << error;
    EXPECT_EQ(library.Name(), "libm.so.6");
    // The first name failed to load, but that is no error once a later one succeeds.
    EXPECT_TRUE(error.empty());

    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(library.Bind(cosine, "cos", error)) << error;
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

TEST(SharedLibrary, SaysWhyNoNameLoaded) {
    std::string error;
    const SharedLibrary library({"libno-such-library.so.9", "libnor-this.so.1"}, error);
    EXPECT_FALSE(library.IsOpen());
    EXPECT_NE(error.find("libno-such-library.so.9"), std::string::npos) << error;
    EXPECT_NE(error.find("libnor-this.so.1"), std::string::npos) << error;

    void (*function)() = nullptr;
    // Binding on a library that never opened must fail and leave the pointer null.
    EXPECT_FALSE(library.Bind(function, "anything", error));
    EXPECT_EQ(function, nullptr);
}

TEST(SharedLibrary, AMissingSymbolIsNamedAndLeavesTheFunctionEmpty) {
    std::string error;
    const SharedLibrary library({"libm.so.6"}, error);
    ASSERT_TRUE(library.IsOpen()) << error;
    // The pointer starts out non-null to prove that a failed Bind clears it, so a caller cannot go
    // on to call a stale function.
    void (*function)() = reinterpret_cast<void (*)()>(&std::abort);
    EXPECT_FALSE(library.Bind(function, "no_such_function_here", error));
    EXPECT_EQ(function, nullptr);
    EXPECT_NE(error.find("libm.so.6 has no no_such_function_here"), std::string::npos) << error;
}

// The libraries the engine opens on first use are installed with it: every entry point binds.
TEST(SharedLibrary, TheFontMixerAndHttpLibrariesLoadWhole) {
    std::string error;
    const engine::CurlLibrary* curl = engine::CurlLibrary::Get(error);
    ASSERT_NE(curl, nullptr) << error;
    // Calling through the bound pointer shows that it reaches the real function and is not merely
    // non-null.
    EXPECT_STREQ(curl->easyStrerror(CURLE_OK), "No error");
    EXPECT_EQ(engine::CurlLibrary::Get(error), curl);  // loaded once

    const engine::MixerLibrary* mixer = engine::MixerLibrary::Get(error);
    ASSERT_NE(mixer, nullptr) << error;
    EXPECT_NE(mixer->openAudioDevice, nullptr);

    const engine::FontLibrary* fonts = engine::FontLibrary::Get(error);
    ASSERT_NE(fonts, nullptr) << error;
    EXPECT_NE(fonts->renderUtf8Blended, nullptr);
}

}  // namespace
