/*
 * Builds CallbackKey values from a member function, from a chosen key and from a callable, and
 * pins down when two of them count as equal. Both the target and the second part have to match,
 * whether that part is a handler, a key address or the thing that would run. None of the handlers
 * or lambdas is invoked here; they serve purely as identities.
 */
#include "shell/CallbackKey.h"

#include <gtest/gtest.h>

#include <functional>

namespace pairwell {
namespace {

struct Owner {
    void First() {}
    void Second() {}
};

void FreeFirst() {}
void FreeSecond() {}

TEST(CallbackKeyTest, MembersAreEqualForTheSameTargetAndHandlerOnly)
{
    Owner a;
    Owner b;
    EXPECT_EQ(CallbackKey::ForMember(&a, &Owner::First), CallbackKey::ForMember(&a, &Owner::First));
    EXPECT_FALSE(CallbackKey::ForMember(&a, &Owner::First) == CallbackKey::ForMember(&a, &Owner::Second));
    EXPECT_FALSE(CallbackKey::ForMember(&a, &Owner::First) == CallbackKey::ForMember(&b, &Owner::First));
}

TEST(CallbackKeyTest, ChosenKeysAreEqualForTheSameTargetAndKeyOnly)
{
    // All three ints hold the same value, so comparing by value instead of by address would make
    // the negative checks below fail.
    int target = 0;
    int key = 0;
    int otherKey = 0;
    EXPECT_EQ(CallbackKey::ForKey(&target, &key), CallbackKey::ForKey(&target, &key));
    EXPECT_FALSE(CallbackKey::ForKey(&target, &key) == CallbackKey::ForKey(&target, &otherKey));
    EXPECT_FALSE(CallbackKey::ForKey(&target, &key) == CallbackKey::ForKey(&key, &key));
}

TEST(CallbackKeyTest, CallablesAreToldApartByWhatTheyRun)
{
    int owner = 0;
    // Two lambdas with identical empty bodies still have distinct closure types, and without
    // captured state the type is all that separates them.
    const auto first = [] {};
    const auto second = [] {};
    EXPECT_EQ(CallbackKey::ForCallable(&owner, first), CallbackKey::ForCallable(&owner, first));
    EXPECT_FALSE(CallbackKey::ForCallable(&owner, first) == CallbackKey::ForCallable(&owner, second));
    EXPECT_FALSE(CallbackKey::ForCallable(&owner, first) == CallbackKey::ForCallable(nullptr, first));

    // Function pointers share a type; their value tells them apart.
    EXPECT_EQ(CallbackKey::ForCallable(&owner, &FreeFirst), CallbackKey::ForCallable(&owner, &FreeFirst));
    EXPECT_FALSE(CallbackKey::ForCallable(&owner, &FreeFirst) == CallbackKey::ForCallable(&owner, &FreeSecond));

    // A std::function is known by the callable inside it, not by its own type.
    const std::function<void()> wrappedFirst = first;
    const std::function<void()> wrappedSecond = second;
    EXPECT_EQ(CallbackKey::ForCallable(&owner, wrappedFirst), CallbackKey::ForCallable(&owner, first));
    EXPECT_FALSE(CallbackKey::ForCallable(&owner, wrappedFirst) == CallbackKey::ForCallable(&owner, wrappedSecond));
}

TEST(CallbackKeyTest, AMemberAndAChosenKeyOfTheSameTargetDiffer)
{
    Owner a;
    // The target is the same on both sides and the chosen key is null, so a member key must not
    // pass for a key-based one.
    EXPECT_FALSE(CallbackKey::ForMember(&a, &Owner::First) == CallbackKey::ForKey(&a, nullptr));
    EXPECT_EQ(CallbackKey::ForMember(&a, &Owner::First).Target(), &a);
}

} // namespace
} // namespace pairwell
