/*
 * Checks what Application reports about the data folder, identity, locale and links, and how its
 * state behaves from one Engine to the next. ScopedEnv changes the environment for the length of a
 * block, and in the data folder test an Engine is created inside that block, after the change.
 * Folders are made under the temporary directory with the process id in their name, so test
 * processes running side by side do not collide.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"

using engine::Application;

namespace {

// Sets an environment variable for one test and restores it after.
class ScopedEnv {
public:
    // The old value is copied into a string because the pointer from getenv may stop being valid
    // once setenv changes the variable. A null value removes the variable instead of setting it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty optional means the variable did not exist, so it is removed again rather than left
    // behind as an empty one.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

// The two environment cases append the identifier to the folder they find, while a folder given in
// the configuration is used as it stands. HOME only counts once XDG_DATA_HOME is gone, which is
// why the second block removes that variable.
TEST(ApplicationTest, DataFolderFollowsXdgThenHomeThenTheFlag) {
    namespace fs = std::filesystem;
    fs::path base = fs::temp_directory_path() / ("app-test-" + std::to_string(getpid()));
    {
        ScopedEnv xdg("XDG_DATA_HOME", base.c_str());
        engine::Engine e;
        EXPECT_EQ(Application::PersistentDataPath(), (base / Application::Identifier()).string());
        EXPECT_TRUE(fs::is_directory(Application::PersistentDataPath()));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", base.c_str());
        engine::Engine e;
        EXPECT_EQ(Application::PersistentDataPath(), (base / ".local/share" / Application::Identifier()).string());
    }
    {
        engine::EngineConfig c;
        c.dataDir = (base / "given").string();
        engine::Engine e(std::move(c));
        EXPECT_EQ(Application::PersistentDataPath(), (base / "given").string());
    }
    fs::remove_all(base);
}

TEST(ApplicationTest, IdentityComesFromConfiguration) {
    engine::Engine e;
    EXPECT_EQ(Application::Identifier(), "dev.kestrelby.game");
    EXPECT_GT(Application::VersionCode(), 0);
    EXPECT_FALSE(Application::ProductName().empty());
}

struct CultureCase {
    const char* lang;
    const char* culture;
};

class CultureNames : public ::testing::TestWithParam<CultureCase> {};

// LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed to let the parameter
// decide. The encoding and the modifier are dropped and the underscore becomes a hyphen:
// "de_DE.UTF-8@euro" gives "de-DE".
TEST_P(CultureNames, FromTheLocaleEnvironment) {
    ScopedEnv all("LC_ALL", nullptr), msg("LC_MESSAGES", nullptr), lang("LANG", GetParam().lang);
    EXPECT_EQ(Application::CultureName(), GetParam().culture);
}

INSTANTIATE_TEST_SUITE_P(Locales, CultureNames,
                         ::testing::Values(CultureCase{"en_US.UTF-8", "en-US"}, CultureCase{"pt_BR.UTF-8", "pt-BR"},
                                           CultureCase{"fa_IR", "fa-IR"}, CultureCase{"zh_CN.GB2312", "zh-CN"},
                                           CultureCase{"C", "en-US"}, CultureCase{"", "en-US"},
                                           CultureCase{"de_DE.UTF-8@euro", "de-DE"}));

TEST(ApplicationTest, DecimalSeparatorOfTheInvariantLocaleIsAPoint) {
    ScopedEnv all("LC_ALL", "C");
    EXPECT_EQ(Application::DecimalSeparator(), ".");
}

TEST(ApplicationTest, OnlyWebAndMailLinksReachTheDesktop) {
    engine::Engine e;
    engine::LogCapture log;
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
    for (const char* url : {"https://example.org/a b", "mailto:team@example.org", "HTTP://x.y",
                            "market://details?id=dev.kestrelby.game", "file:///etc/passwd", "; rm -rf ~"})
        Application::OpenURL(url);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a b", "mailto:team@example.org", "HTTP://x.y"}));
    EXPECT_EQ(log.Count("Open URL: "), 6);  // every request is logged
}

// Lives for the whole test program, yet the 9 written under the first engine must not be visible
// under the second, which sees the initial 5 again.
engine::ProcessLocal<int> counter{5};

TEST(ApplicationTest, ProcessStateStartsFreshWithEachEngine) {
    {
        engine::Engine e;
        counter = 9;
    }
    engine::Engine e;
    EXPECT_EQ(counter.Value(), 5);
}

}  // namespace

namespace {

// The identifier in the file is a number where text is expected, so reading it throws. No data
// folder is configured, so PersistentDataPath depends on that identifier and has to throw as well.
TEST(ApplicationTest, BrokenConfigurationKeepsFailingAndNeverPicksTheSharedDataFolder) {
    namespace fs = std::filesystem;
    fs::path assets = fs::temp_directory_path() / ("app-bad-config-" + std::to_string(getpid()));
    fs::create_directories(assets / "config");
    { std::ofstream(assets / "config" / "application.json") << "{\"identifier\": 5}"; }
    engine::EngineConfig c;
    c.assetsDir = assets.string();
    engine::Engine e(std::move(c));
    EXPECT_THROW(Application::Identifier(), std::runtime_error);
    // A second ask must not take the empty identifier for a read one.
    EXPECT_THROW(Application::PersistentDataPath(), std::runtime_error);
    fs::remove_all(assets);
}

}  // namespace
