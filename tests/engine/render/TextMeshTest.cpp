// Text meshes: rendered only when what they show changes, colour and outline, Vietnamese text,
// and a missing font.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/FontCache.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

class TextMeshTest : public RenderTest {
protected:
    TextMesh* MakeText(const std::string& s) {
        // The camera comes with the text, so a test that calls this adds none of its own.
        AddCamera();
        // No position is set, so the text sits at the world origin, which the default camera shows
        // at pixel (640, 360), the middle of the region Count reads.
        auto* t = GameObject::Create("text")->AddComponent<TextMesh>(s);
        t->fontSize = 40;
        return t;
    }
    // Pixels of the text's box region that are not background, and how many are near `c`.
    int Count(Color c, int halfWidth = 200, int halfHeight = 40) const {
        // The ranges are half open, so the default region holds exactly 400 x 80 = 32000 pixels,
        // the number that tests of undrawn text compare with. Near ignores alpha, and blended edge
        // pixels further than 0.08 from `c` in some channel are not counted.
        int n = 0;
        for (int y = 360 - halfHeight; y < 360 + halfHeight; ++y)
            for (int x = 640 - halfWidth; x < 640 + halfWidth; ++x) n += Near(Pixel(x, y), c, 0.08f);
        return n;
    }
};

TEST_F(TextMeshTest, RendersOnlyWhenWhatItShowsChanges) {
    TextMesh* t = MakeText("1250");
    Frame();
    EXPECT_EQ(t->renderCount(), 1);
    Frame();
    // Setting an equal string must not mark the mesh as changed, or even the explicit Commit would
    // render it again.
    t->SetText("1250");
    t->Commit();
    Frame();
    EXPECT_EQ(t->renderCount(), 1);

    // Alpha alone is applied when drawing.
    t->SetColor({1, 1, 1, 0.5f});
    Frame();
    EXPECT_EQ(t->renderCount(), 1);

    // The changes pile up on one mesh, each applied over the ones before it. The colour case keeps
    // the alpha of 0.5 set above, so only its red, green and blue differ from what was last
    // rendered.
    struct Change {
        const char* what;
        void (*apply)(TextMesh&);
    } changes[] = {
        {"text", [](TextMesh& m) { m.SetText("1260"); }},
        {"colour", [](TextMesh& m) { m.SetColor({1, 0, 0, 0.5f}); }},
        {"size", [](TextMesh& m) { m.fontSize = 30; }},
        {"weight", [](TextMesh& m) { m.bold = true; }},
        {"outline", [](TextMesh& m) { m.outlineWidth = 2; }},
        {"alignment", [](TextMesh& m) { m.anchor = TextAnchor::UpperLeft; }},
    };
    int expected = 1;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(*t);
        t->Commit();
        // Commit renders before any frame, taking the count from 1 to 2 for the first change and
        // to 7 after the sixth. The two frames after it must add nothing.
        EXPECT_EQ(t->renderCount(), ++expected);
        Frame();
        Frame();
        EXPECT_EQ(t->renderCount(), expected);
    }
}

TEST_F(TextMeshTest, CommitRendersAtOnceAndChangesShowWithoutIt) {
    TextMesh* t = MakeText("7");
    t->Commit();
    EXPECT_EQ(t->renderCount(), 1);
    const float narrow = t->pixelSize().x;
    t->SetText("7777777");
    Frame();  // no Commit: the draw renders it
    EXPECT_EQ(t->renderCount(), 2);
    // Seven digits of width d with a fixed padding p make 7d + p, which exceeds 5(d + p) as long
    // as p is under half a digit.
    EXPECT_GT(t->pixelSize().x, 5 * narrow);
    EXPECT_GT(t->pixelSize().y, 30);
}

TEST_F(TextMeshTest, DrawsInItsColourWithADarkOutline) {
    TextMesh* t = MakeText("WWWW");
    t->bold = true;
    t->SetColor({1, 0.5f, 0, 1});
    Frame();
    EXPECT_GT(Count({1, 0.5f, 0, 1}), 400);
    // With no outline width set, hardly any pixel may match the outline's colour.
    EXPECT_LT(Count(t->outlineColor), 20);

    t->SetColor({1, 1, 1, 1});
    t->outlineWidth = 3;
    Frame();
    EXPECT_GT(Count({1, 1, 1, 1}), 400);
    EXPECT_GT(Count(t->outlineColor), 400);
    // No orange may remain: the picture rendered for the earlier colour has to be replaced, not
    // drawn under the new one.
    EXPECT_EQ(Count({1, 0.5f, 0, 1}), 0);

    // Half alpha: white over the background, halfway.
    t->SetColor({1, 1, 1, 0.5f});
    Frame();
    EXPECT_EQ(Count({1, 1, 1, 1}), 0);
    // Halfway from the background (0.1, 0.2, 0.3) to white is (0.55, 0.6, 0.65), too far from
    // white to be counted by the check above.
    EXPECT_GT(Count(Color::Lerp(kBackground, {1, 1, 1, 1}, 0.5f)), 400);
}

TEST_F(TextMeshTest, AnchorPlacesTheBoxAtTheObject) {
    TextMesh* t = MakeText("MMMM");
    t->anchor = TextAnchor::MiddleLeft;
    Frame();
    // These start at the wrong ends, so a frame without text leaves leftmost at 1280 and fails the
    // check against 650.
    int leftmost = 1280, rightmost = 0;
    // The scan starts well left of 640, so text spilling over the left edge of its box is caught.
    for (int x = 400; x < 900; ++x) {
        for (int y = 330; y < 390; ++y) {
            if (Near(Pixel(x, y), kBackground)) continue;
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
    }
    EXPECT_GE(leftmost, 640);
    EXPECT_LT(leftmost, 650);
    EXPECT_GT(rightmost, 700);
}

TEST_F(TextMeshTest, FontHasEveryVietnameseLetterTheGameUses) {
    TTF_Font* font = FontCache::Get(24, false);
    TTF_Font* bold = FontCache::Get(24, true);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(bold, nullptr);
    // NFC: every letter with its marks is one code point.
    const char32_t letters[] = U"ăâđêôơưàảãáạằẳẵắặầẩẫấậèẻẽéẹềểễếệìỉĩíịòỏõóọồổỗốộờởỡớợùủũúụừửữứựỳỷỹýỵ"
                               U"ĂÂĐÊÔƠƯÀẢÃÁẠẰẲẴẮẶẦẨẪẤẬÈẺẼÉẸỀỂỄẾỆÌỈĨÍỊÒỎÕÓỌỒỔỖỐỘỜỞỠỚỢÙỦŨÚỤỪỬỮỨỰỲỶỸÝỴ";
    // The literal ends with a zero code point, which stops the loop.
    for (const char32_t* c = letters; *c; ++c) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, *c)) << static_cast<unsigned>(*c);
        EXPECT_TRUE(TTF_GlyphIsProvided32(bold, *c)) << static_cast<unsigned>(*c);
    }
    TextMesh* t = MakeText("Tiếng Việt: Màn chơi");
    Frame();
    EXPECT_GT(t->pixelSize().x, 200);
    EXPECT_GT(Count({1, 1, 1, 1}, 300), 300);
}

TEST_F(TextMeshTest, MalformedAndEmptyTextDrawWithoutHarm) {
    // 0xff and 0xfe never occur in UTF-8, and 0xc3 opens a two-byte letter whose second byte is
    // absent at the end of the string.
    TextMesh* t = MakeText("\xff\xfe ok \xc3");
    Frame();
    EXPECT_GT(t->pixelSize().x, 0);  // bad bytes show as replacement marks
    t->SetText("");
    Frame();
    EXPECT_EQ(t->pixelSize().x, 0);
    // Every pixel of the region is background, so nothing of the former text is left on screen.
    EXPECT_EQ(Count(kBackground), 400 * 80);
}

TEST_F(TextMeshTest, MissingFontIsLoggedAndTheTextSkipped) {
    FontCache::SetFontFiles("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
    TextMesh* t = MakeText("hello");
    Frame();
    Frame();
    // The font paths outlive this test's mesh, so they are put back before the checks. No frame is
    // drawn after this, so Count reads one made without the font.
    FontCache::SetFontFiles(FontCache::kRegularFile, FontCache::kBoldFile);
    EXPECT_EQ(t->pixelSize().x, 0);
    EXPECT_EQ(Count(kBackground), 400 * 80);
    const auto errors = std::count_if(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.rfind("render: cannot open font /nonexistent/Regular.ttf", 0) == 0;
    });
    // Two frames tried to draw the text, yet the failure is logged once.
    EXPECT_EQ(errors, 1);
}

}  // namespace
