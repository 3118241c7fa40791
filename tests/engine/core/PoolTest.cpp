// Pool<T>: oldest first, the dead skipped, the order kept while the ring grows.
#include "engine/core/Engine.h"
#include "engine/core/Pool.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

struct PoolWorld {
    World world;
    std::vector<SceneObject*> Make(int rCount) {
        std::vector<SceneObject*> made;
        for (int i = 0; i < rCount; ++i) made.push_back(world.CreateObject("O" + std::to_string(i)));
        return made;
    }
};

}  // namespace

TEST(Pool, HandsOutOldestFirstAcrossTheRingsGrowthAndWrap) {
    PoolWorld w;
    std::vector<SceneObject*> objects = w.Make(20);
    Pool<SceneObject> pool;
    EXPECT_EQ(pool.Take(), nullptr);
    // Take some out before giving the rest, so the ring's start has moved when it grows.
    for (int i = 0; i < 5; ++i) pool.Give(objects[size_t(i)]);
    EXPECT_EQ(pool.Take(), objects[0]);
    EXPECT_EQ(pool.Take(), objects[1]);
    for (int i = 5; i < 20; ++i) pool.Give(objects[size_t(i)]);
    pool.Give(nullptr);
    EXPECT_EQ(pool.Count(), 18u);
    for (int i = 2; i < 20; ++i) EXPECT_EQ(pool.Take(), objects[size_t(i)]) << i;
    EXPECT_TRUE(pool.Empty());
    EXPECT_EQ(pool.Take(), nullptr);
}

TEST(Pool, AnObjectDestroyedWhileWaitingIsSkippedNeverHandedOut) {
    PoolWorld w;
    std::vector<SceneObject*> objects = w.Make(4);
    Pool<SceneObject> pool;
    for (SceneObject* o : objects) pool.Give(o);
    w.world.Destroy(objects[0]);
    w.world.Destroy(objects[2]);
    w.world.RunFrames(1);
    // The dead still count until their turn comes ...
    EXPECT_EQ(pool.Count(), 4u);
    // ... and are dropped then.
    EXPECT_EQ(pool.Take(), objects[1]);
    EXPECT_EQ(pool.Take(), objects[3]);
    EXPECT_EQ(pool.Take(), nullptr);
    EXPECT_TRUE(pool.Empty());
}
