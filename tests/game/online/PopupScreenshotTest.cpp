// Each popup page drawn by the software renderer at 1280 x 720: every text fits its box, every box
// lies inside the panel. The pictures go to the system's temporary folder for a look.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "game/foundation/GameUtils.h"
#include "tests/game/online/PopupTestSupport.h"

using Vantrix::PopupType;

namespace {

// Compares all four edges with half a pixel of tolerance for rounding; touching edges count as
// inside. With an outer left edge at 100, an inner one at 99.6 passes and one at 99.4 fails.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    const float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

TEST(PopupScreenshot, EveryPageFitsItsTextAndIsDrawn) {
    struct Case {
        PopupType type;
        const char* page;
    };
    const Case cases[] = {{PopupType::SIMPLE, "SimplePage"},
                          {PopupType::RATE, "RatePage"},
                          {PopupType::UPDATE, "UpdatePage"},
                          {PopupType::CONNECTION_REQUIRED, "ConnectionPage"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        online_test::PopupHost host;
        // Set before the popup's frames run, so the canvas scale and the rectangles read below
        // belong to 1280 x 720.
        engine::Renderer::Current().SetOutputSize(1280, 720);
        Vantrix::GameUtils::ShowDialog(c.type);
        host.Engine().RunFrames(2);
        auto* popup = host.Popups().at(0);
        auto& canvas = *popup->GetGameObject().GetComponent<engine::Canvas>();
        const float scale = canvas.ScaleFactor();
        const engine::Rect panel =
            popup->GetTransform().Find("Panel")->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect screen{0, 0, 1280, 720};
        EXPECT_TRUE(Inside(panel, screen));

        int texts = 0;
        for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::Text>()) {
            ++texts;
            const engine::Rect box = text->GetRectTransform()->ScreenRect();
            EXPECT_TRUE(Inside(box, panel)) << text->GetText();
            // ScreenRect is in output pixels, so the text is measured at its scaled size too: a
            // font size of 30 at scale 1.5 is measured at 45 pixels.
            const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale));
            auto& cache = engine::TextCache::Current();
            TTF_Font* font = cache.Font(text->font, pixelSize);
            ASSERT_NE(font, nullptr);
            // The text is wrapped to the box's width, then each line is measured, which catches a
            // line that wrapping could not make narrow enough.
            const auto lines = text->LayoutLines(pixelSize, box.width);
            for (const auto& line : lines)
                EXPECT_LE(static_cast<float>(cache.MeasureWidth(font, line)), box.width) << line;
            // The last line needs its full height and the ones before it one line skip each: three
            // lines with a skip of 30 and a height of 28 take 2 * 30 + 28 = 88 pixels.
            const float height = static_cast<float>(cache.LineSkip(font) * static_cast<int>(lines.size() - 1) +
                                                    cache.Height(font));
            EXPECT_LE(height, box.height) << text->GetText();
        }
        EXPECT_GE(texts, 3);  // a title, a message, a button's label

        // Named after the page, so another run replaces the picture.
        const auto path = std::filesystem::temp_directory_path() / (std::string("popup-") + c.page + ".png");
        ASSERT_TRUE(engine::Renderer::Current().SaveScreenshot(path.string()));
        // The dimmed game behind, the light panel in the middle.
        auto frame = engine::Renderer::Current().GrabFrame();
        // Rows follow one another with four bytes per pixel, and index 0 of the result is red. In
        // a frame 1280 wide, pixel (20, 20) starts at byte (20 * 1280 + 20) * 4 = 102480. Nothing
        // checks the range, so callers must stay inside the frame.
        auto pixel = [&](int x, int y) { return &frame.rgba[static_cast<size_t>((y * frame.width + x) * 4)]; };
        // Samples 30 pixels inside the panel's left edge at half the screen's height, where the
        // bare panel must show; the next sample lies near the screen's corner, outside the panel.
        EXPECT_GT(pixel(static_cast<int>(panel.x) + 30, 360)[0], 200);
        EXPECT_LT(pixel(20, 20)[0], 60);
    }
}

}  // namespace
