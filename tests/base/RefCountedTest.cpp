#include "base/RefCounted.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Nirax;

namespace {

struct Thing : RefCounted<> {
    std::shared_ptr<int> witness;
    int value = 0;
};

} // namespace

TEST(RefCounted, AWriterGetsItsOwnCopyAndTheLastHolderFrees) {
    const auto witness = std::make_shared<int>();
    SharedPtr<Thing> first = makeSmart<Thing>();
    const Thing* shared = first.get();
    first.exclusiveData()->witness = witness;
    EXPECT_EQ(first.get(), shared);

    SharedPtr<Thing> second = first;
    second.exclusiveData()->value = 1;
    EXPECT_EQ(first->value, 0);
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_EQ(second->refCount(), 1);

    first = std::as_const(first);
    EXPECT_EQ(witness.use_count(), 3);
    first = second;
    second.reset();
    EXPECT_EQ(witness.use_count(), 2);
}
