// NodeTest.cpp: the node tree: child order, re-parenting, activation, look-ups, deferred destruction, templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "tests/engine/WorldFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// Keeps the order of the nodes, so comparing the result with a list of names checks order as well
// as membership.
std::vector<std::string> Names(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* n : nodes) names.push_back(n->name);
    return names;
}

std::vector<std::string> ChildNames(const Node& parent) { return Names(parent.Children()); }

// Children named "0", "1", … under `parent`.
void AddChildren(World& world, Node& parent, int count) {
    // Each new node is appended, so right after this call on an empty parent a child's name equals
    // its index.
    for (int i = 0; i < count; ++i) world.CreateNode(std::to_string(i), &parent);
}

// The order after moving the element at `from` to `to`: a rotation of the stretch between them.
std::vector<std::string> Moved(std::vector<std::string> order, int from, int to) {
    // With six names, moving 1 to 4 rotates positions 1 to 4 left by one and gives 0 2 3 4 1 5;
    // moving 4 to 1 rotates the same stretch right and gives 0 4 1 2 3 5. Equal indices fall to
    // the second branch, where the rotation starts at its own first element and changes nothing.
    // Both indices must lie inside the list, since nothing here checks them.
    if (from < to)
        std::rotate(order.begin() + from, order.begin() + from + 1, order.begin() + to + 1);
    else
        std::rotate(order.begin() + to, order.begin() + from, order.begin() + from + 1);
    return order;
}

using NodeTest = WorldTest;

}  // namespace

// Tries all 36 pairs of start and target index on a fresh board, so moves forwards, backwards, to
// either end and onto the same place are covered.
TEST_F(NodeTest, MovingAChildToAnIndexShiftsTheChildrenBetweenByOne) {
    constexpr int kCount = 6;
    for (int from = 0; from < kCount; ++from) {
        for (int to = 0; to < kCount; ++to) {
            SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
            Node& parent = world.CreateNode("board");
            AddChildren(world, parent, kCount);
            // Copied before the move, because Moved has to work from the old order while the node
            // tree already holds the new one.
            const std::vector<std::string> before = ChildNames(parent);
            Node* moving = parent.GetChild(from);
            moving->SetSiblingIndex(to);
            EXPECT_EQ(ChildNames(parent), Moved(before, from, to));
            EXPECT_EQ(moving->GetSiblingIndex(), to);
            // Access by index and the child list must agree after the move, for the shifted
            // siblings as well as the moved one.
            for (int i = 0; i < kCount; ++i) EXPECT_EQ(parent.GetChild(i), parent.Children()[i]);
            world.Destroy(parent);
            // Destroy only marks the board; the frame has to end before it is gone and the next
            // pair starts without it.
            Frames(1);
        }
    }
}

TEST_F(NodeTest, OutOfRangeSiblingIndicesAreClamped) {
    struct Case {
        // With five children the valid indices are 0 to 4. Negative indices end at 0 and anything
        // above 4 ends at 4; {1, 4, 4} is the last index in range and {1, 5, 4} the first beyond
        // it, and both give the same order. {4, 7, 4} leaves the last child where it is.
        int from, index, expected;
    } cases[] = {{2, -1, 0}, {2, -100, 0}, {1, 4, 4}, {1, 5, 4}, {0, 1000, 4}, {4, 7, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " index " + std::to_string(c.index));
        Node& parent = world.CreateNode("board");
        AddChildren(world, parent, 5);
        const std::vector<std::string> before = ChildNames(parent);
        parent.GetChild(c.from)->SetSiblingIndex(c.index);
        // Moved gets the clamped index, not the requested one, because its rotation would run past
        // the list with an index such as 1000.
        EXPECT_EQ(ChildNames(parent), Moved(before, c.from, c.expected));
        world.Destroy(parent);
        Frames(1);
    }
}

TEST_F(NodeTest, FirstLastAndRootSiblingMoves) {
    Node& parent = world.CreateNode("board");
    AddChildren(world, parent, 4);
    parent.GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"2", "0", "1", "3"}));
    // Child 0 is now "2", moved there by the call before, so this sends the same node from the
    // front to the back.
    parent.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"0", "1", "3", "2"}));
    // Valid indices are 0 to 3. Reading outside them gives null, whereas SetSiblingIndex clamps
    // such an index.
    EXPECT_EQ(parent.GetChild(4), nullptr);
    EXPECT_EQ(parent.GetChild(-1), nullptr);

    Node& second = world.CreateNode("second root");
    // Nodes without a parent are siblings too: their index is their place in the world's list of
    // roots.
    second.SetSiblingIndex(0);
    EXPECT_EQ(Names(world.Roots()), (std::vector<std::string>{"second root", "board"}));
}

TEST_F(NodeTest, SetParentAppendsLastAndKeepsTheLocalPosition) {
    Node& from = world.CreateNode("from");
    Node& to = world.CreateNode("to");
    to.localPosition = {10, 0, 0};
    // An offset and a scale on the new parent make local and world position differ, so the checks
    // below can tell which of the two SetParent keeps.
    to.localScale = Vec3::One(2);
    AddChildren(world, to, 2);
    Node& tile = world.CreateNode("tile", &from);
    tile.localPosition = {1, 2, 3};

    tile.SetParent(&to);
    EXPECT_EQ(from.ChildCount(), 0);
    EXPECT_EQ(ChildNames(to), (std::vector<std::string>{"0", "1", "tile"}));
    EXPECT_EQ(tile.Parent(), &to);
    EXPECT_EQ(tile.localPosition, (Vec3{1, 2, 3}));
    // The kept local position is scaled by 2 and then shifted by 10 along x: 1 * 2 + 10 = 12, 2 *
    // 2 = 4, 3 * 2 = 6.
    EXPECT_EQ(tile.WorldPosition(), (Vec3{12, 4, 6}));

    tile.SetParent(nullptr);
    EXPECT_EQ(tile.Parent(), nullptr);
    // A node released from its parent joins the roots at the end, just as it joins a new parent's
    // children at the end.
    EXPECT_EQ(Names(world.Roots()), (std::vector<std::string>{"from", "to", "tile"}));
    EXPECT_EQ(tile.localPosition, (Vec3{1, 2, 3}));
}

TEST_F(NodeTest, AChildOfAnInactiveParentIsInactiveUntilTheParentIsActivatedAgain) {
    Node& panel = world.CreateNode("panel");
    Node& button = world.CreateNode("button", &panel);
    Node& hidden = world.CreateNode("hidden", &panel);
    Node& label = world.CreateNode("label", &button);
    Recorder& onLabel = AddRecorder(label, trace, "label");
    // Switched off by itself before the panel is touched, so that reactivating the panel can be
    // seen to leave a node's own flag alone.
    hidden.SetActive(false);

    panel.SetActive(false);
    // The node's own flag stays set; only the state derived from its ancestors changes. The label,
    // two levels down, shows that the change reaches grandchildren.
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_FALSE(button.ActiveInHierarchy());
    EXPECT_FALSE(label.ActiveInHierarchy());
    EXPECT_FALSE(onLabel.IsActiveAndEnabled());
    EXPECT_EQ(onLabel.Count("OnDisable"), 1);

    panel.SetActive(true);
    EXPECT_TRUE(label.ActiveInHierarchy());
    EXPECT_FALSE(hidden.ActiveInHierarchy()) << "a node deactivated itself stays inactive under an active parent";
    // The first OnEnable came when the recorder was added under an active tree, the second from
    // this reactivation.
    EXPECT_EQ(onLabel.Count("OnEnable"), 2);

    // A node moved under an inactive parent goes inactive with it, and back.
    panel.SetActive(false);
    Node& loose = world.CreateNode("loose");
    // Added while the node is still an active root, so OnEnable has run once before the move;
    // coming back out makes it two.
    Recorder& onLoose = AddRecorder(loose, trace, "loose");
    loose.SetParent(&panel);
    EXPECT_FALSE(loose.ActiveInHierarchy());
    EXPECT_EQ(onLoose.Count("OnDisable"), 1);
    loose.SetParent(nullptr);
    EXPECT_TRUE(loose.ActiveInHierarchy());
    EXPECT_EQ(onLoose.Count("OnEnable"), 2);

    // A node created under an inactive parent starts inactive in the hierarchy.
    Node& late = world.CreateNode("late", &panel);
    EXPECT_TRUE(late.ActiveSelf());
    EXPECT_FALSE(late.ActiveInHierarchy());
}

TEST_F(NodeTest, NamesTagsAndLookUps) {
    Node& root = world.CreateNode("Canvas");
    Node& menu = world.CreateNode("Menu", &root);
    Node& play = world.CreateNode("Play", &menu);
    Node& second = world.CreateNode("Play", &menu);
    Node& other = world.CreateNode("Other");
    Node& deep = world.CreateNode("Deep", &other);
    // Turning the menu off before the look-ups makes each of those that pass through it a check
    // that inactive nodes are still found.
    menu.SetActive(false);
    play.tag = "Player";

    EXPECT_EQ(root.tag, "Untagged");
    EXPECT_EQ(play.tag, "Player");
    EXPECT_EQ(root.Find("Menu"), &menu);
    EXPECT_EQ(root.Find("Play"), nullptr) << "Find looks at direct children only";
    EXPECT_EQ(menu.Find("Play"), &play) << "the first child of that name";
    EXPECT_NE(menu.Find("Play"), &second);
    // The deep search starts with the node itself, not with its children.
    EXPECT_EQ(root.FindDeep("Canvas"), &root);
    EXPECT_EQ(root.FindDeep("Play"), &play) << "inactive descendants are found too";
    // "Deep" sits under another root. FindDeep stays within its own subtree, while the world's
    // FindNode, checked next, searches across the roots.
    EXPECT_EQ(root.FindDeep("Deep"), nullptr);
    EXPECT_EQ(world.FindNode("Deep"), &deep);
    EXPECT_EQ(world.FindNode("Nowhere"), nullptr);
    EXPECT_TRUE(deep.IsDescendantOf(&other));
    EXPECT_FALSE(deep.IsDescendantOf(&root));
}

TEST_F(NodeTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    Node& board = world.CreateNode("board");
    Node& tile = world.CreateNode("tile", &board);
    Node& number = world.CreateNode("number", &tile);
    Node& keep = world.CreateNode("keep", &board);
    AddRecorder(tile, trace, "tile");
    AddRecorder(number, trace, "number");
    AddRecorder(keep, trace, "keep");

    world.Destroy(tile);
    // The mark is set at once, though the node stays in the tree and can be looked up until the
    // frame ends.
    EXPECT_TRUE(tile.IsDestroyed());
    EXPECT_EQ(board.ChildCount(), 2) << "still there until the end of the frame";
    EXPECT_EQ(world.FindNode("number"), &number);
    // Drops what the recorders wrote while being set up, so the trace holds only the frame that
    // carries out the destruction.
    trace.clear();
    Frames(1);
    EXPECT_EQ(ChildNames(board), std::vector<std::string>{"keep"});
    EXPECT_EQ(world.FindNode("number"), nullptr);
    // Children go first, and each component is disabled before it is destroyed.
    std::vector<std::string> ends;
    // Keeps only the ending hooks, so other hooks recorded in the same frame don't matter. The
    // surviving "keep" must add none, which the exact comparison below also checks.
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(ends), [](const std::string& s) {
        return s.find("OnDisable") != std::string::npos || s.find("OnDestroy") != std::string::npos;
    });
    EXPECT_EQ(ends,
              (std::vector<std::string>{"number:OnDisable", "number:OnDestroy", "tile:OnDisable", "tile:OnDestroy"}));
}

namespace {

// Destroys other nodes, and its own, from Update.
class Destroyer : public Component {
public:
    std::vector<Node*> victims;
    bool destroySelf = false;
    void Update() override {
        for (Node* n : victims) GetWorld().Destroy(*n);
        // The marked nodes are gone after this frame, so a later Update must not reach these
        // pointers again.
        victims.clear();
        if (destroySelf) GetWorld().Destroy(GetNode());
        // Made during the walk: it takes part from the next frame.
        GetWorld().CreateNode("made in update").AddComponent<Recorder>();
    }
};

// Destroys a component of another node when it is itself destroyed.
class DestroysOnDestroy : public Component {
public:
    // Not owned. It must be set before this component is destroyed, since OnDestroy dereferences
    // it without a check.
    Component* other = nullptr;
    void OnDestroy() override { GetWorld().Destroy(*other); }
};

}  // namespace

TEST_F(NodeTest, DestroyingNodesFromUpdateIsSafe) {
    std::vector<Recorder*> recorders;
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(&world.CreateNode("n" + std::to_string(i)));
        recorders.push_back(&AddRecorder(*nodes.back(), trace, "n" + std::to_string(i)));
    }
    auto& destroyer = nodes[2]->AddComponent<Destroyer>();
    // One victim stands before the destroyer among the roots and two after it, so nodes are marked
    // on both sides of the point the update walk has reached, as well as at it.
    destroyer.victims = {nodes[0], nodes[3], nodes[5]};
    destroyer.destroySelf = true;
    Frames(1);
    // The survivors keep their order and the node made during Update comes last. It appears once
    // because the destroyer, having destroyed itself, updates only in this frame.
    EXPECT_EQ(Names(world.Roots()), (std::vector<std::string>{"n1", "n4", "made in update"}));
    // Further frames would show a node destroyed twice: each OnDestroy must still have been traced
    // exactly once.
    Frames(3);
    for (int i : {0, 2, 3, 5}) EXPECT_EQ(Traced("n" + std::to_string(i) + ":OnDestroy"), 1);
    // One frame with the destructions and three after it: a survivor next to a destroyed node must
    // neither miss an Update nor get an extra one.
    EXPECT_EQ(recorders[1]->Count("Update"), 4);
    EXPECT_EQ(recorders[4]->Count("Update"), 4);
}

TEST_F(NodeTest, AComponentMarkedForDestructionByADyingNodeIsNotTouchedAfterItsNodeIsGone) {
    Node& first = world.CreateNode("first");
    Node& second = world.CreateNode("second");
    auto& target = second.AddComponent<Recorder>();
    first.AddComponent<DestroysOnDestroy>().other = &target;
    world.Destroy(second);
    world.Destroy(first);  // destroyed before `second`, so its OnDestroy marks a component about to go
    // More than one frame, so that a mark left on the target after its node has gone would still
    // be acted on within the test.
    Frames(3);
    EXPECT_TRUE(world.Roots().empty());
}

namespace {

// A tile of a board template: Awake reads what the builder set after adding it.
class Tile : public Component {
public:
    int value = -1;
    // Starts at a value different from the default of value, so -2 means Awake never ran and -1
    // means it ran before the builder had set the value.
    int valueSeenByAwake = -2;
    int awakes = 0;
    void Awake() override {
        ++awakes;
        valueSeenByAwake = value;
    }
};

}  // namespace

TEST_F(NodeTest, TemplateInstancesAreLastChildrenAndIndependent) {
    int built = 0;
    // The builder runs once for each instance and counts through the captured reference, so the
    // instances get 1, 2 and 3 in turn. The counter must outlive the template's last Instantiate.
    Template tileTemplate("Tile", [&built](Node& root) {
        root.AddComponent<Tile>().value = ++built;
        root.GetWorld().CreateNode("Number", &root).localPosition = {0, 0, -1};
    });
    Node& board = world.CreateNode("board");
    AddChildren(world, board, 2);
    Node& a = tileTemplate.Instantiate(board);
    Node& b = tileTemplate.Instantiate(board);
    EXPECT_EQ(ChildNames(board), (std::vector<std::string>{"0", "1", "Tile", "Tile"}));
    EXPECT_EQ(board.GetChild(2), &a);
    EXPECT_EQ(board.GetChild(3), &b);

    // Changes a child and the root of the first instance; the second must still hold what the
    // builder and the defaults gave it.
    a.Find("Number")->localPosition = {5, 5, 5};
    a.localScale = Vec3::One(3);
    EXPECT_EQ(b.Find("Number")->localPosition, (Vec3{0, 0, -1}));
    EXPECT_EQ(b.localScale, Vec3::One());
    Tile* tileA = a.GetComponent<Tile>();
    Tile* tileB = b.GetComponent<Tile>();
    ASSERT_NE(tileA, tileB);
    EXPECT_EQ(tileA->value, 1);
    EXPECT_EQ(tileB->value, 2);
    EXPECT_EQ(tileA->valueSeenByAwake, 1) << "the instance is built before its first Awake";
    EXPECT_EQ(tileA->awakes, 1);

    // Under an inactive parent the instance wakes at its first activation.
    Node& pool = world.CreateNode("pool");
    pool.SetActive(false);
    Tile* pooled = tileTemplate.Instantiate(pool).GetComponent<Tile>();
    // The builder has already run here, but Awake waits for the pool to become active.
    EXPECT_EQ(pooled->awakes, 0);
    pool.SetActive(true);
    EXPECT_EQ(pooled->awakes, 1);
    // This is the third instance, so the builder gave it 3, and the late Awake must see that
    // value.
    EXPECT_EQ(pooled->valueSeenByAwake, 3);
}

namespace {

// Leaves something behind when destroyed: a child node and a component on its own node.
class LeavesDebris : public Component {
public:
    // Not owned; it has to be set before the node is destroyed, because OnDestroy dereferences it.
    std::vector<std::string>* trace = nullptr;
    void OnDestroy() override {
        // Both additions happen while the node is being taken down, so its children and its
        // components grow during their own destruction.
        AddRecorder(GetWorld().CreateNode("debris", &GetNode()), *trace, "debris");
        AddRecorder(GetNode(), *trace, "late");
    }
};

}  // namespace

TEST_F(NodeTest, WhatAnOnDestroyAddsToTheDyingNodeGoesWithIt) {
    Node& effect = world.CreateNode("effect");
    effect.AddComponent<LeavesDebris>().trace = &trace;
    world.Destroy(effect);
    Frames(3);
    EXPECT_TRUE(world.Roots().empty());
    // Each addition gets its own OnDestroy exactly once, although it was made after the
    // destruction had begun. No Update for the debris shows that it did not live on into a later
    // frame.
    EXPECT_EQ(Traced("debris:OnDestroy"), 1);
    EXPECT_EQ(Traced("late:OnDestroy"), 1);
    EXPECT_EQ(Traced("debris:Update"), 0);
}
