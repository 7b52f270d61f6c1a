/*
 * Takes GameObject trees through lookup, reparenting, copying and destruction, with small
 * components that record what happened to them. Create adds an object to the active scene, and
 * Instantiate copies a tree, points inner references at the copies and then wakes them. Destroy
 * only marks an object: lookups skip it from then on, but its memory stays until the frame run by
 * RunFrames ends. Raw pointers may therefore be read between Destroy and that frame, and
 * afterwards only a WeakRef can tell that the object is gone.
 */
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"

#include "platform/core/CloneMap.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WeakRef.h"

#include <gtest/gtest.h>

#include <vector>

namespace pairwell::platform {
namespace {

// The value tells instances apart, and shows in a copy which original it came from.
class Counter : public ComponentBase<Counter> {
public:
    explicit Counter(int start = 0) : value(start) {}
    int value;
    // Copied along with value, so a copy starts from its original's count and its own Awake adds
    // one: an original that woke once gives a copy that reads 2, and one inside a template, at 0,
    // gives 1.
    int awakeCount = 0;

protected:
    void Awake() override { ++awakeCount; }
};

// Points at another object of its tree; copies must point into their own tree.
class Follower : public ComponentBase<Follower> {
public:
    GameObject* target = nullptr;
    Counter* counter = nullptr;
    // Set by Awake. It is true when the target is absent or lies in this object's own tree, so in
    // a copy it shows that OnCloned ran before Awake.
    bool targetMappedBeforeAwake = false;

protected:
    // A fresh copy still holds the original's pointers. Map swaps a pointer into the copied tree
    // for its counterpart and returns one to an outside object unchanged. Without this step the
    // copy would go on pointing at the original's child.
    void OnCloned(const CloneMap& map) override
    {
        target = map.Map(target);
        counter = map.Map(counter);
    }
    void Awake() override { targetMappedBeforeAwake = target == nullptr || target->transform()->IsChildOf(transform()); }
};

// Also a Counter, so a lookup for either type finds it.
class Special : public ComponentBase<Special, Counter> {};

// The default constructor has to be spelled out, because declaring a copy constructor, even a
// deleted one, suppresses the implicit one.
class NotCopyable : public ComponentBase<NotCopyable> {
public:
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
};

// Found through a cross cast: it is not a Component itself.
class IPoked {
public:
    virtual ~IPoked() = default;
    virtual void Poke() = 0;
};

class Pokeable : public ComponentBase<Pokeable>, public IPoked {
public:
    void Poke() override { ++pokes; }
    int pokes = 0;
};

// A transform type of its own, given to Create as a template argument so that the object is built
// with it instead of the plain Transform.
class PinnedTransform : public ComponentBase<PinnedTransform, Transform> {};

using GameObjectTest = testsupport::PlatformFixture;

TEST_F(GameObjectTest, ComponentsAreFoundByTypeIncludingDerived)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    Counter* plain = root->AddComponent<Counter>(1);
    Special* special = root->AddComponent<Special>();
    Counter* deep = child->AddComponent<Counter>(7);

    // Both components on the root match Counter; the single lookup returns the one added first.
    EXPECT_EQ(root->GetComponent<Counter>(), plain);
    EXPECT_EQ(root->GetComponent<Special>(), special);
    EXPECT_EQ(root->GetComponents<Counter>().size(), 2u);
    // The child has no Special itself, so the search goes up to the root. The InChildren lookups
    // go down and include the object they start from: plain, special and deep make three.
    EXPECT_EQ(child->GetComponentInParent<Special>(), special);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 3u);

    root->AddComponent<Follower>();
    EXPECT_EQ(root->GetComponentInChildren<Follower>(), root->GetComponent<Follower>());
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>().size(), 2u) << "inactive children are skipped";
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 3u);
    EXPECT_EQ(deep->value, 7);
}

TEST_F(GameObjectTest, FindsLiveActiveObjectsByNameAndTag)
{
    GameObject* a = GameObject::Create("Board");
    a->SetTag("Player");
    GameObject* b = GameObject::Create("Cell", a);
    b->SetTag("Player");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("Player");
    hidden->SetActive(false);
    GameObject* kept = GameObject::Create("Kept");
    kept->SetTag("Player");
    GameObject::DontDestroyOnLoad(kept);

    EXPECT_EQ(GameObject::Find("Cell"), b);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    // The order is an object before its child, so the board comes before its cell. The inactive
    // one is left out, and the one kept across scene loads is still searched.
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a, b, kept}));
    EXPECT_EQ(a->FindChild("Cell"), b);
    EXPECT_EQ(GameObject::FindWithTag("Nobody"), nullptr);

    GameObject::Destroy(b);
    EXPECT_EQ(GameObject::Find("Cell"), nullptr) << "a dying object is not found";
}

TEST_F(GameObjectTest, WeakRefReadsAbsentAfterDestroyPhase)
{
    GameObject* object = GameObject::Create("A");
    Counter* counter = object->AddComponent<Counter>();
    WeakRef<GameObject> objectRef(object);
    WeakRef<Counter> counterRef(counter);
    WeakRef<Counter> empty;

    EXPECT_EQ(objectRef.Get(), object);
    EXPECT_FALSE(empty);
    // Destroy leaves the object in place so that code running in this frame can finish with it.
    // The component's reference empties together with its owner's, though only the owner was
    // destroyed.
    GameObject::Destroy(object);
    EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(counterRef.Get(), nullptr);
    EXPECT_TRUE(counterRef == nullptr);
}

TEST_F(GameObjectTest, SiblingIndexMovesAndClamps)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* a = GameObject::Create("a", parent);
    GameObject* b = GameObject::Create("b", parent);
    GameObject* c = GameObject::Create("c", parent);
    // Joins the children's names in sibling order, so an order can be compared as one short
    // string.
    auto order = [parent] {
        std::string names;
        for (int i = 0; i < parent->childCount(); ++i)
            names += parent->GetChild(i)->name();
        return names;
    };

    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(order(), "cab");
    // There are three children, so 99 is cut to the last place, 2. The index counts places after
    // the object has been taken out: moving a to 1 in abc leaves bc, and putting it back gives
    // bac.
    c->transform()->SetSiblingIndex(99);
    EXPECT_EQ(order(), "abc");
    a->transform()->SetSiblingIndex(1);
    EXPECT_EQ(order(), "bac");
    b->transform()->SetAsLastSibling();
    EXPECT_EQ(order(), "acb");
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
}

TEST_F(GameObjectTest, ReparentingUnderOwnChildIsRefused)
{
    testsupport::LogCapture log;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    // Accepting this would close a loop of parents, and a walk up to the root would never end. The
    // refusal leaves both links as they were and logs an error.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_TRUE(log.Contains("cannot be placed under its own child", LogLevel::Error));
}

TEST_F(GameObjectTest, ReparentingMovesActiveStateWithNewParent)
{
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* object = GameObject::Create("O");
    Counter* counter = object->AddComponent<Counter>();
    // Only the parent is switched off; the object and its component go inactive through it, and
    // come back once it is moved away. With a null parent the object becomes a root of the active
    // scene.
    object->SetParent(off);
    EXPECT_FALSE(object->activeInHierarchy());
    EXPECT_FALSE(counter->isActiveAndEnabled());
    object->SetParent(nullptr);
    EXPECT_TRUE(counter->isActiveAndEnabled());
    EXPECT_EQ(object->scene(), &SceneManager::GetActiveScene());
}

TEST_F(GameObjectTest, InstantiateCopiesTreeAndMapsInnerReferences)
{
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Card");
    original->SetTag("Card");
    original->transform()->SetLocalPosition({5, 6, 0});
    GameObject* face = GameObject::Create("Face", original);
    face->transform()->SetLocalScale({2, 2, 1});
    Counter* faceCounter = face->AddComponent<Counter>(3);
    auto* follower = original->AddComponent<Follower>();
    follower->target = face;
    follower->counter = faceCounter;
    // A second Follower on the same object, aimed outside the tree, shows that only inner
    // references are changed.
    auto* outward = original->AddComponent<Follower>();
    outward->target = outside;
    GameObject* hiddenChild = GameObject::Create("Hidden", original);
    hiddenChild->SetActive(false);

    GameObject* copy = GameObject::Instantiate(*original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Card");
    EXPECT_EQ(copy->tag(), "Card");
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(5, 6, 0));
    ASSERT_EQ(copy->childCount(), 2);
    GameObject* copiedFace = copy->FindChild("Face");
    ASSERT_NE(copiedFace, nullptr);
    EXPECT_NE(copiedFace, face);
    EXPECT_EQ(copiedFace->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_FALSE(copy->FindChild("Hidden")->activeSelf());

    // Components are copied in the order they were added, so index 0 matches follower and index 1
    // matches outward.
    const auto followers = copy->GetComponents<Follower>();
    ASSERT_EQ(followers.size(), 2u);
    EXPECT_EQ(followers[0]->target, copiedFace);
    EXPECT_EQ(followers[0]->counter, copiedFace->GetComponent<Counter>());
    EXPECT_TRUE(followers[0]->targetMappedBeforeAwake);
    EXPECT_EQ(followers[1]->target, outside) << "references outside the tree stay";
    EXPECT_EQ(copiedFace->GetComponent<Counter>()->value, 3);
    EXPECT_EQ(copiedFace->GetComponent<Counter>()->awakeCount, faceCounter->awakeCount + 1) << "the copy woke itself";
}

TEST_F(GameObjectTest, TemplateRunsNoStepsAndItsCopiesDo)
{
    // A template is held through a smart pointer, hence the get() where it serves as a parent. It
    // stays out of Find, and components added to it or to its children do not wake.
    auto prefab = GameObject::CreateTemplate("Prefab");
    Counter* counter = prefab->AddComponent<Counter>(9);
    GameObject::Create("Part", prefab.get())->AddComponent<Counter>();
    EXPECT_EQ(counter->awakeCount, 0);
    EXPECT_TRUE(prefab->IsTemplate());
    EXPECT_EQ(GameObject::Find("Prefab"), nullptr);

    GameObject* parent = GameObject::Create("Parent");
    GameObject* first = GameObject::Instantiate(*prefab, parent);
    // This overload takes a world position and no parent.
    GameObject* second = GameObject::Instantiate(*prefab, Vector3(1, 2, 0));
    EXPECT_EQ(first->parent(), parent);
    EXPECT_EQ(first->GetComponent<Counter>()->value, 9);
    EXPECT_EQ(first->GetComponent<Counter>()->awakeCount, 1);
    EXPECT_EQ(first->FindChild("Part")->GetComponent<Counter>()->awakeCount, 1);
    EXPECT_EQ(second->transform()->position(), Vector3(1, 2, 0));
    // Waking the copies must not touch the template's own component.
    EXPECT_EQ(counter->awakeCount, 0);
}

TEST_F(GameObjectTest, ComponentThatCannotBeCopiedIsLeftOutAndLogged)
{
    testsupport::LogCapture log;
    GameObject* original = GameObject::Create("O");
    original->AddComponent<NotCopyable>();
    original->AddComponent<Counter>();
    // One component that cannot be copied does not stop the rest: the Counter added after it still
    // arrives.
    GameObject* copy = GameObject::Instantiate(*original);
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Counter>(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be copied", LogLevel::Error));
}

TEST_F(GameObjectTest, DestroyingParentDestroysChildren)
{
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent);
    Counter* counter = child->AddComponent<Counter>();
    WeakRef<GameObject> childRef(child);
    WeakRef<Counter> counterRef(counter);
    GameObject::Destroy(parent);
    // The whole tree is marked at once, so the child can be asked before the frame runs. After
    // that frame neither pointer may be used, only the weak references.
    EXPECT_TRUE(child->IsDestroying());
    RunFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

// Lookups are remembered per object; every change of its components must show at once.
TEST_F(GameObjectTest, LookupsFollowComponentsAddedAndDestroyed)
{
    GameObject* object = GameObject::Create("O");
    // Asked before anything is added, so that "none" is what gets remembered; adding a component
    // has to clear that answer.
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(object->GetComponent<IPoked>(), nullptr);

    Special* special = object->AddComponent<Special>();
    Pokeable* pokeable = object->AddComponent<Pokeable>();
    EXPECT_EQ(object->GetComponent<Counter>(), special);
    // IPoked is a second base, so its address may differ from that of the component. The cast
    // gives the adjusted pointer that the lookup must return.
    EXPECT_EQ(object->GetComponent<IPoked>(), static_cast<IPoked*>(pokeable));
    Counter* plain = object->AddComponent<Counter>();
    EXPECT_EQ(object->GetComponents<Counter>(), (std::vector<Counter*>{special, plain}));

    GameObject::Destroy(special);
    EXPECT_EQ(object->GetComponent<Counter>(), plain) << "a component being destroyed is skipped from the call on";
    EXPECT_EQ(object->GetComponent<Special>(), nullptr);
    RunFrames(1);
    EXPECT_EQ(object->GetComponent<Counter>(), plain);
    EXPECT_EQ(object->GetComponents<Counter>(), (std::vector<Counter*>{plain}));

    // Destroying the object hides its components from lookup too, even though they are still in
    // memory.
    GameObject::Destroy(object);
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(object->GetComponent<IPoked>(), nullptr);
}

TEST_F(GameObjectTest, ComponentAddedDuringAwakeOfAnotherIsFoundAtOnce)
{
    class Adder : public ComponentBase<Adder> {
    public:
        Counter* seen = nullptr;

    protected:
        void Awake() override
        {
            gameObject()->GetComponent<Counter>(); // remembers "none" first
            // Runs while the outer AddComponent is still waking the Adder, so the object gains a
            // component in the middle of adding another.
            gameObject()->AddComponent<Counter>(5);
            seen = gameObject()->GetComponent<Counter>();
        }
    };
    GameObject* object = GameObject::Create("O");
    Adder* adder = object->AddComponent<Adder>();
    ASSERT_NE(adder->seen, nullptr);
    EXPECT_EQ(adder->seen->value, 5);
}

TEST_F(GameObjectTest, CopyFindsItsOwnComponentsNotTheOriginals)
{
    GameObject* original = GameObject::Create("O");
    GameObject::Create("Child", original)->AddComponent<Counter>(3);
    Counter* originalCounter = original->AddComponent<Counter>(1);
    // These two lookups make the original remember a hit and a miss before it is copied. A copy
    // that took over the remembered hit would return the original's Counter.
    ASSERT_EQ(original->GetComponent<Counter>(), originalCounter);
    ASSERT_EQ(original->GetComponent<Pokeable>(), nullptr);

    GameObject* copy = GameObject::Instantiate(*original);
    Counter* copied = copy->GetComponent<Counter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, originalCounter);
    EXPECT_EQ(copied->value, 1);
    EXPECT_EQ(copy->GetChild(0)->GetComponent<Counter>()->value, 3);
    EXPECT_NE(copy->GetChild(0)->GetComponent<Counter>(), original->GetChild(0)->GetComponent<Counter>());
}

TEST_F(GameObjectTest, TransformAsAnswersForTheTransformsTypeEvenWhileDestroying)
{
    GameObject* plain = GameObject::Create("Plain");
    GameObject* pinned = GameObject::Create<PinnedTransform>("Pinned");
    EXPECT_EQ(plain->TransformAs<PinnedTransform>(), nullptr);
    EXPECT_EQ(pinned->TransformAs<PinnedTransform>(), pinned->transform());
    EXPECT_EQ(pinned->TransformAs<Transform>(), pinned->transform());

    GameObject::Destroy(pinned);
    EXPECT_EQ(pinned->GetComponent<PinnedTransform>(), nullptr);
    // GetComponent skips what is being destroyed, while TransformAs only checks the type of the
    // transform. Teardown code can therefore still reach it, until the frame ends.
    EXPECT_EQ(pinned->TransformAs<PinnedTransform>(), pinned->transform());
}

} // namespace
} // namespace pairwell::platform
