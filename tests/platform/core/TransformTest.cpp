/*
 * Checks how position, rotation and scale combine through a parent into world values and back, and
 * which change hooks a Transform subclass receives. Objects are built with GameObject::Create,
 * changed through their transforms and compared within kTol. A table of cases covers the parent
 * and child arithmetic; separate tests cover reparenting, Euler angles, a zero scale and the
 * hooks. No frame is stepped, so a value has to be current as soon as it has been set.
 */
#include "support/PlatformFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

namespace pairwell::platform {
namespace {

constexpr float kTol = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

// Counts the hooks a layout rectangle would use.
class TrackedTransform : public ComponentBase<TrackedTransform, Transform> {
public:
    int parentChanges = 0;
    int localChanges = 0;
    int childrenChanges = 0;

protected:
    void OnTransformParentChanged() override { ++parentChanges; }
    void OnLocalTransformChanged() override { ++localChanges; }
    void OnTransformChildrenChanged() override { ++childrenChanges; }
};

using TransformTest = testsupport::PlatformFixture;

// One parent with one child. The expected world position is childLocal scaled, then turned about
// z, then moved by the parent's position.
struct ChainCase {
    const char* name;
    Vector3 parentPosition;
    float parentRotationZ;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
};

class TransformChainTest : public TransformTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(TransformChainTest, WorldPositionGoesThroughParentAndBack)
{
    const ChainCase& c = GetParam();
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition(c.parentPosition);
    parent->transform()->SetLocalEulerAngles({0, 0, c.parentRotationZ});
    parent->transform()->SetLocalScale(c.parentScale);
    GameObject* child = GameObject::Create("C", parent);
    child->transform()->SetLocalPosition(c.childLocal);

    ExpectNear(child->transform()->position(), c.expectedWorld);
    // The same mapping is checked without the child, and then backwards, so the two directions
    // have to agree.
    ExpectNear(parent->transform()->TransformPoint(c.childLocal), c.expectedWorld);
    ExpectNear(parent->transform()->InverseTransformPoint(c.expectedWorld), c.childLocal);

    // SetPosition takes a world position and has to undo the parent to store a local one. In the
    // "scaled" case the target (7, 12, 0) needs a local x of 3.5, as the parent doubles x.
    child->transform()->SetPosition(c.expectedWorld + Vector3(1, 0, 0));
    ExpectNear(child->transform()->position(), c.expectedWorld + Vector3(1, 0, 0));
}

// The "all" case traced: (1, 1) scaled by 2 is (2, 2), turned by 180 degrees is (-2, -2), and
// moved by (5, 5) is (3, 3).
INSTANTIATE_TEST_SUITE_P(Cases, TransformChainTest,
                         ::testing::Values(ChainCase{"identity", {}, 0, {1, 1, 1}, {3, 4, 0}, {3, 4, 0}},
                                           ChainCase{"moved", {10, -2, 0}, 0, {1, 1, 1}, {3, 4, 0}, {13, 2, 0}},
                                           ChainCase{"scaled", {0, 0, 0}, 0, {2, 3, 1}, {3, 4, 0}, {6, 12, 0}},
                                           ChainCase{"turned", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                                           ChainCase{"all", {5, 5, 0}, 180, {2, 2, 1}, {1, 1, 0}, {3, 3, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, ReparentKeepsWorldValuesWhenAsked)
{
    GameObject* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({100, 50, 0});
    a->transform()->SetLocalEulerAngles({0, 0, 30});
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({-20, 10, 0});
    b->transform()->SetLocalEulerAngles({0, 0, -45});
    GameObject* item = GameObject::Create("Item", a);
    item->transform()->SetLocalPosition({5, 7, 0});
    item->transform()->SetLocalEulerAngles({0, 0, 10});

    // Read before the move, as the values to keep. The item's world turn is 30 + 10 = 40 degrees,
    // so under b, turned by -45, its local turn must become 85. The x and y scales of a are equal,
    // which avoids a skew that position, rotation and scale could not express.
    const Vector3 world = item->transform()->position();
    const float worldZ = item->transform()->eulerAngles().z;
    const Vector3 worldScale = item->transform()->lossyScale();
    item->SetParent(b, true);
    EXPECT_EQ(item->parent(), b);
    ExpectNear(item->transform()->position(), world);
    EXPECT_NEAR(item->transform()->eulerAngles().z, worldZ, kTol);
    ExpectNear(item->transform()->lossyScale(), worldScale);

    item->SetParent(nullptr, true);
    // Without a parent, local and world position are the same, so the kept world value shows up
    // here.
    ExpectNear(item->transform()->localPosition(), world);

    item->SetParent(a, false);
    ExpectNear(item->transform()->localPosition(), world); // local values kept, so it moves
}

TEST_F(TransformTest, EulerAnglesReadBackForCommonTurns)
{
    // Angles taken from a quaternion are compared as numbers, so 270 must not come back as the
    // equivalent -90.
    const Vector3 cases[] = {{0, 0, 45}, {0, 0, 270}, {30, 0, 0}, {0, 60, 0}, {10, 20, 30}};
    for (const Vector3& euler : cases) {
        const Vector3 back = Quaternion::Euler(euler).EulerAngles();
        ExpectNear(back, euler);
        const Vector3 p{1, 2, 3};
        // Different angle triples can describe one rotation, so the effect on a point is compared
        // too.
        ExpectNear(Quaternion::Euler(back) * p, Quaternion::Euler(euler) * p);
    }
    GameObject* object = GameObject::Create("A");
    object->transform()->SetLocalEulerAngles({0, 0, -90});
    EXPECT_FLOAT_EQ(object->transform()->localEulerAngles().z, -90.0f) << "kept as set, for tweens";
    ExpectNear(object->transform()->TransformPoint({1, 0, 0}), {0, -1, 0});
}

TEST_F(TransformTest, ZeroScaleAxisMapsBackToZero)
{
    GameObject* object = GameObject::Create("A");
    object->transform()->SetLocalScale({0, 1, 1});
    // A zero x scale flattens every point onto x = 0, so the original x is lost and comes back as
    // 0 instead of a division by zero. The y axis still maps 5 to 5.
    ExpectNear(object->transform()->InverseTransformPoint({5, 5, 0}), {0, 5, 0});
}

TEST_F(TransformTest, SubclassTransformIsCreatedClonedAndNotified)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* object = GameObject::Create<TrackedTransform>("T", nullptr);
    auto* tracked = dynamic_cast<TrackedTransform*>(object->transform());
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(object->GetComponent<TrackedTransform>(), tracked);

    tracked->SetLocalPosition({1, 1, 0});
    object->SetParent(parent, false);
    // SetParent with false leaves the local values alone, so the one local change is the
    // SetLocalPosition above.
    EXPECT_EQ(tracked->localChanges, 1);
    EXPECT_EQ(tracked->parentChanges, 1);

    GameObject* list = GameObject::Create<TrackedTransform>("List", nullptr);
    auto* listTransform = static_cast<TrackedTransform*>(list->transform());
    GameObject::Create("c1", list);
    GameObject* c2 = GameObject::Create("c2", list);
    EXPECT_EQ(listTransform->childrenChanges, 2);
    // The order is c1, c2, so this is a real move. How many notices a move sends is left open;
    // only that there is at least one matters.
    c2->transform()->SetAsFirstSibling();
    EXPECT_GT(listTransform->childrenChanges, 2);
    const int before = listTransform->childrenChanges;
    c2->transform()->SetAsFirstSibling();
    EXPECT_EQ(listTransform->childrenChanges, before) << "no move, no notice";

    GameObject* copy = GameObject::Instantiate(*object);
    // The cast fails if the clone was given a plain Transform instead of the source's own type.
    EXPECT_NE(dynamic_cast<TrackedTransform*>(copy->transform()), nullptr);
}

} // namespace
} // namespace pairwell::platform
