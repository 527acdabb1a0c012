/*
 * Tests the life of pooled objects: taking, setting up, returning at once or after a delay,
 * refilling and the limits. A probe writes down each call it receives, so the tests can compare
 * the exact order as one line of text. The manager belongs to the scene and goes with it.
 */
#include "game/foundation/pools/pool_manager.hpp"
#include "tests/engine/scene/probe.hpp"

using namespace engine;
using namespace Game::GlobalComponent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

class PooledProbe final : public Probe, public IInitable {
    void Init() override { Note("Init"); }
    void DeInit() override { Note("DeInit"); }
};

// Lets the JSON of the template name this type.
REGISTER_TYPE(PooledProbe);

class PoolTest : public ProbeTest {
protected:
    PoolTest() {
        Pack::Provide("P.json", R"({"PooledProbe": {}})");
        prefab = Assets::Template("P");
    }

    // Member initialisers run before the constructor's body, so the manager is in the scene before
    // the template is loaded.
    Ref<PoolManager> pools = Build(R"({"PoolManager": {}})")->Find<PoolManager>();
    Ref<Object> prefab;
};

TEST_F(PoolTest, AnObjectIsSetUpOnEachTakeAndItsCallbacksServeOneReturn) {
    const auto probe = pools->GetFromPool<Probe>(prefab, {1, 2, 3});
    EXPECT_EQ(probe->Host().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(pools->PrefabOf(probe), prefab);
    // The notes begin with the object's name, hence "P." in the expected text. Take() then throws
    // away the notes made so far.
    probe->Host().SetName("P");
    Probe::Take();

    // The second "A" replaces the first, so A is noted once, after B. The failing callback is
    // logged and does not stop the others, and returning the object again from inside a callback
    // must not start a second return.
    for (const std::string tag : {"A", "Fail", "B", "A"}) {
        pools->AddBeforeReturnEvent(probe, {probe, tag, [&, tag](Ref<Object> returning) {
                                                if (tag == "Fail") throw Error("callback failed");
                                                probe->Note(tag);
                                                pools->ReturnToPool(returning);
                                            }});
    }
    EXPECT_TRUE(pools->ReturnToPool(probe));
    // The second return succeeds but does nothing: Disable and DeInit are noted once.
    EXPECT_TRUE(pools->ReturnToPool(probe));
    EXPECT_EQ(Probe::Take(), "P.B P.A P.Disable P.DeInit");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("callback failed")));

    EXPECT_EQ(pools->GetFromPool<Probe>(prefab), probe);
    pools->ReturnToPoolWithDelay(probe, 1);
    // One frame short of the delay of 1 s, so the object is still in use; the 60th frame returns
    // it. A and B are missing from the notes, as their callbacks served the first return.
    RunFrames(59);
    EXPECT_EQ(pools->ItemInUseCount, 1);
    RunFrames();
    EXPECT_EQ(Probe::Take(), "P.Enable P.Init P.Start P.Disable P.DeInit");
    EXPECT_FALSE(pools->ReturnToPool(Object::Create("Stranger")));
}

TEST_F(PoolTest, APoolThatRanDryRefillsSlowlyAndStopsAtItsMaximum) {
    RunFrames();
    pools->GetFromPool(prefab);
    const auto taken = pools->GetFromPool(prefab);
    // One object is added in each span of 37 frames until there are five; the fourth span adds
    // none.
    for (const int total : {3, 4, 5, 5}) {
        RunFrames(37);
        EXPECT_EQ(pools->TotalItemsCount, total);
    }
    while (pools->ItemInUseCount < 100) pools->GetFromPool(prefab);
    // Five limits the slow refilling alone: taking can enlarge the pool up to 100 objects, and the
    // next take throws.
    EXPECT_THAT([&] { pools->GetFromPool(prefab); }, ThrowsMessage<Error>("No such pool named P"));
    EXPECT_TRUE(Logged("PoolManager: pool, named P exceed maximum object count 100"));
    // An object that came out of a pool cannot serve as a template itself.
    EXPECT_THAT([&] { pools->GetFromPool(taken); }, ThrowsMessage<Error>("Prefab based objects are only allowed"));

    taken->DestroyNow();
    EXPECT_TRUE(pools->GetFromPool(prefab)) << "a destroyed object gives its place back";
}

TEST_F(PoolTest, TheManagerIsMissingOnceItsSceneIsGone) {
    // The empty scene replaces the one that held the manager, so asking for it must throw.
    LoadScene("{}");
    EXPECT_THAT(PoolManager::Instance, ThrowsMessage<Error>("PoolManager is not initialized"));
}

}  // namespace
