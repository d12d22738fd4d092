// The grid layout: cells by arrangement and line length, hidden children, content size.
#include "engine/ui/UIGrid.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/ui/TouchTestSupport.h"

namespace lw::touchtest {
namespace {

// Builds grids of plain game objects and compares the children's positions, the item count and the
// content size with expected values. The layout runs in the first frame after the grid is added,
// so the tests set its fields before that frame, and again at once on Reposition. Cells run right
// along x and down along negative y, while z is left as it was.
class UIGridTest : public TouchTest {};

TEST_F(UIGridTest, ChildrenFillCellsInTheirOrderAndKeepTheirDepth) {
    struct Case {
        const char* what;
        UIGrid::Arrangement arrangement;
        int maxPerLine;
        std::vector<Vec2> expected;  // of the five active children
        Vec2 contentSize;
    };
    using A = UIGrid::Arrangement;
    // A limit of 0 or below means a single line without end. In "rows of three" the fourth child
    // starts row 1 at (0, -1), and three columns of width 2 by two rows of height 1 give a content
    // size of (6, 2).
    const Case cases[] = {
        {"one row", A::Horizontal, 0, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}, {10, 1}},
        {"rows of three", A::Horizontal, 3, {{0, 0}, {2, 0}, {4, 0}, {0, -1}, {2, -1}}, {6, 2}},
        {"columns of two", A::Vertical, 2, {{0, 0}, {0, -1}, {2, 0}, {2, -1}, {4, 0}}, {6, 2}},
        {"one column", A::Vertical, -4, {{0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}}, {2, 5}},
    };
    for (const Case& c : cases) {
        GameObject* root = GameObject::Create("grid");
        std::vector<GameObject*> active;
        std::vector<float> depths;
        for (int i = 0; i < 6; ++i) {
            GameObject* child = GameObject::Create("cell" + std::to_string(i), root);
            // Starts away from every expected cell, so a child the grid failed to move would be
            // noticed.
            child->SetLocalPosition({9, 9, -static_cast<float>(i)});
            if (i == 2) {
                child->SetActive(false);  // a hidden box takes no cell
            } else {
                active.push_back(child);
                depths.push_back(-static_cast<float>(i));
            }
        }
        auto* grid = root->AddComponent<UIGrid>();
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->cellSize = {2, 1};
        int raised = 0;
        // Subscribed before the first frame so that the layout done there is counted.
        grid->OnReposition.Subscribe([&](UIGrid&) { ++raised; });
        Frame();  // Start lays them out
        ASSERT_EQ(grid->ItemCount(), 5) << c.what;
        EXPECT_EQ(raised, 1);
        for (std::size_t i = 0; i < active.size(); ++i) {
            EXPECT_EQ(active[i]->localPosition().xy(), c.expected[i]) << c.what << " child " << i;
            EXPECT_EQ(active[i]->localPosition().z, depths[i]) << c.what << " child " << i;
        }
        EXPECT_EQ(grid->ContentSize(), c.contentSize) << c.what;
        Engine::Destroy(root);
        Frame();
    }
}

TEST_F(UIGridTest, RepositionAfterShowingAChildMakesRoomForIt) {
    GameObject* root = GameObject::Create("grid");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    b->SetActive(false);
    GameObject* c = GameObject::Create("c", root);
    c->SetLocalPosition({0, 0, -3});
    auto* grid = root->AddComponent<UIGrid>();
    Frame();
    // The hidden b takes no cell, so c gets the second one, at x = 1.
    EXPECT_EQ(c->localPosition(), Vec3(1, 0, -3));
    b->SetActive(true);
    grid->Reposition();
    EXPECT_EQ(b->localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(c->localPosition(), Vec3(2, 0, -3));
    grid->hideInactive = false;
    a->SetActive(false);
    grid->Reposition();
    // With hideInactive off, the inactive a is counted too, giving 3 instead of 2.
    EXPECT_EQ(grid->ItemCount(), 3);
}

}  // namespace
}  // namespace lw::touchtest
