/*
 * Checks the event table, in which an event type holds a chain of callbacks that share one
 * argument shape. Listeners write down what reaches them, so a test adds callbacks, broadcasts and
 * compares the notes. The first callback added for an event fixes its shape and removing the last
 * one frees it; a call with another shape raises an EventCenterError, whose text is compared word
 * for word. The table is static and outlives a test, so the fixture empties it around each one.
 */
#include "game/common/EventCenter.h"

#include <gtest/gtest.h>

namespace {

// Keeps each call as text with its argument, so one comparison covers both which calls came and
// what they carried: OnSkin(4) leaves "skin 4".
struct Listener {
    std::vector<std::string> calls;
    void OnClosed() { calls.push_back("closed"); }
    void OnSkin(int rIndex) { calls.push_back("skin " + std::to_string(rIndex)); }
    void OnName(std::string rName) { calls.push_back("name " + rName); }
};

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { EventCenter::ClearAllListener(); }
    // The callbacks are tied to the address of a listener that dies with the fixture, so none may
    // stay in the static table for the next test.
    void TearDown() override { EventCenter::ClearAllListener(); }

    // The message of the error a call raises, or "" when it raises none.
    template <class F>
    static std::string ErrorOf(F&& rCall) {
        // Only the table's own error is turned into text; another exception passes through and
        // fails the test.
        try {
            rCall();
        } catch (const EventCenterError& e) {
            return e.what();
        }
        return "";
    }
    Listener l;
};

TEST_F(EventCenterTest, ChainsCallInOrderAndTwiceAddedCallsTwice) {
    Listener other;
    EventCenter::AddListener(GameEventType::UnlockSkinItem, CallBack<int>(&l, &Listener::OnSkin));
    EventCenter::AddListener(GameEventType::UnlockSkinItem, CallBack<int>(&other, &Listener::OnSkin));
    EventCenter::AddListener(GameEventType::UnlockSkinItem, CallBack<int>(&l, &Listener::OnSkin));
    EventCenter::Broadcast(GameEventType::UnlockSkinItem, 4);
    EXPECT_EQ(l.calls, (std::vector<std::string>{"skin 4", "skin 4"}));
    EXPECT_EQ(other.calls, (std::vector<std::string>{"skin 4"}));
    // A removal takes out one matching entry, not all of them: after two calls for 4, the
    // broadcast of 5 adds just one, which makes three.
    EventCenter::RemoveListener(GameEventType::UnlockSkinItem, CallBack<int>(&l, &Listener::OnSkin));
    EventCenter::Broadcast(GameEventType::UnlockSkinItem, 5);
    EXPECT_EQ(l.calls.size(), 3u) << "one removal leaves one call";
}

TEST_F(EventCenterTest, TheFirstListenerFixesTheShape) {
    EventCenter::AddListener(GameEventType::OnClosedStorePanel, CallBack<>(&l, &Listener::OnClosed));
    std::string err = ErrorOf(
        [&] { EventCenter::AddListener(GameEventType::OnClosedStorePanel, CallBack<int>(&l, &Listener::OnSkin)); });
    // The message names the event, the shape it has and the shape offered. The literal is split
    // inside a word, and the compiler joins the pieces back into CallBack<int>.
    EXPECT_EQ(err,
              "尝试为事件OnClosedStorePanel添加不同类型的委托，当前事件所对应的委托是CallBack，要添加的委托类型为CallBa"
              "ck<int>");
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::OnClosedStorePanel), 1u) << "the chain is unchanged";
}

TEST_F(EventCenterTest, ErrorsOfRemovingAndBroadcasting) {
    EventCenter::AddListener(GameEventType::UnlockSkinItem, CallBack<int>(&l, &Listener::OnSkin));
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // The three calls with a wrong shape raise an error; the three that merely find nothing to
    // call or remove stay silent. None may touch the one listener added above, which the count and
    // the empty notes confirm at the end.
    std::vector<Case> cases = {
        {"broadcast without the argument", [] { EventCenter::Broadcast(GameEventType::UnlockSkinItem); },
         "广播事件错误：事件UnlockSkinItem对应委托具有不同的类型"},
        {"broadcast with a string", [] { EventCenter::Broadcast(GameEventType::UnlockSkinItem, std::string("x")); },
         "广播事件错误：事件UnlockSkinItem对应委托具有不同的类型"},
        {"remove another shape",
         [this] { EventCenter::RemoveListener(GameEventType::UnlockSkinItem, CallBack<>(&l, &Listener::OnClosed)); },
         "移除监听错误：尝试为事件UnlockSkinItem移除不同类型的委托，当前委托类型为CallBack<int>"
         "，要移除的委托类型为CallBack"},
        {"broadcast an event with no entry", [] { EventCenter::Broadcast(GameEventType::SkinItemClick, 1); }, ""},
        {"remove from an event with no entry",
         [this] { EventCenter::RemoveListener(GameEventType::SkinItemClick, CallBack<int>(&l, &Listener::OnSkin)); },
         ""},
        {"remove a callback that is not there",
         [] {
             // Same method and shape as the registered callback but another object, so only the
             // object tells them apart.
             Listener stranger;
             EventCenter::RemoveListener(GameEventType::UnlockSkinItem, CallBack<int>(&stranger, &Listener::OnSkin));
         },
         ""},
    };
    for (auto& c : cases) EXPECT_EQ(ErrorOf(c.call), c.message) << c.what;
    EXPECT_EQ(EventCenter::ListenerCount(GameEventType::UnlockSkinItem), 1u);
    EXPECT_TRUE(l.calls.empty());
}

TEST_F(EventCenterTest, RemovingTheLastListenerFreesTheShape) {
    EventCenter::AddListener(GameEventType::SkinItemClick, CallBack<int>(&l, &Listener::OnSkin));
    EventCenter::RemoveListener(GameEventType::SkinItemClick, CallBack<int>(&l, &Listener::OnSkin));
    EXPECT_FALSE(EventCenter::HasEntry(GameEventType::SkinItemClick));
    // Refused while the int callback was there; with the entry gone, the event takes a string
    // shape.
    EventCenter::AddListener(GameEventType::SkinItemClick, CallBack<std::string>(&l, &Listener::OnName));
    EventCenter::Broadcast(GameEventType::SkinItemClick, std::string("tie"));
    EXPECT_EQ(l.calls, (std::vector<std::string>{"name tie"}));
}

TEST_F(EventCenterTest, CallbacksOfFiveArgumentsAndLambdasWithTokens) {
    int sum = 0;
    // Only its address matters: it stands for the lambda's identity, since two lambdas cannot be
    // compared.
    int token = 0;
    auto five = CallBack<int, int, int, int, int>::FromCallable(
        &token, [&](int a, int b, int c, int d, int e) { sum = a + b + c + d + e; });
    EventCenter::AddListener(GameEventType::UseCoin, five);
    EventCenter::Broadcast(GameEventType::UseCoin, 1, 2, 3, 4, 5);
    EXPECT_EQ(sum, 15);
    // Equal by token: a fresh lambda with the same token removes it.
    EventCenter::RemoveListener(GameEventType::UseCoin, CallBack<int, int, int, int, int>::FromCallable(
                                                            &token, [](int, int, int, int, int) {}));
    EXPECT_FALSE(EventCenter::HasEntry(GameEventType::UseCoin));
}

TEST_F(EventCenterTest, ClearAllListenerEmptiesTheTable) {
    EventCenter::AddListener(GameEventType::OnClosedStorePanel, CallBack<>(&l, &Listener::OnClosed));
    EventCenter::ClearAllListener();
    EventCenter::Broadcast(GameEventType::OnClosedStorePanel);
    EXPECT_TRUE(l.calls.empty());
}

}  // namespace
