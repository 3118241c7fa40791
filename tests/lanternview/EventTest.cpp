/*
 * Checks the event bus and the two carriers of values, EventArg and LV_ViewData. Listeners write
 * their name, and if asked the address of the argument, to lists owned by the test, so one send
 * shows who was called, in which order and with which object. The value tests read by position and
 * type, and count the errors logged for a mismatched type or a position past the end.
 */
#include "LVFixture.h"

using namespace LVTest;

namespace {

struct Listener {
    std::string name;
    // Both lists are borrowed and must outlive the last send; args may be null, and then no
    // address is noted.
    std::vector<std::string>* out;
    std::vector<const EventArg*>* args = nullptr;
    void On(EventArg& rArg) {
        out->push_back(name);
        if (args) args->push_back(&rArg);
    }
};

TEST(EventBus, HandlersByCodeInBindingOrderWithIdentity) {
    LV_UIEventManager bus;
    std::vector<std::string> seen;
    std::vector<const EventArg*> args;
    Listener a{"a", &seen, &args}, b{"b", &seen, &args}, c{"c", &seen};
    bus.BindEvent(1000, LV_EventHandler::Of(&a, &Listener::On));
    bus.BindEvent(7, LV_EventHandler::Of(&c, &Listener::On));
    bus.BindEvent(1000, LV_EventHandler::Of(&b, &Listener::On));
    bus.BindEvent(1000, LV_EventHandler::Of(&a, &Listener::On));  // the same handler again: kept once
    bus.SendEvent(1000, {1});
    EXPECT_EQ(seen, (Lines{"a", "b"}));
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], args[1]) << "one EventArg for every handler of a send";

    seen.clear();
    // Handlers are matched by object and method, so a newly made handler unbinds the one bound
    // earlier.
    bus.UnBindEvent(1000, LV_EventHandler::Of(&a, &Listener::On));
    bus.UnBindEvent(1000, LV_EventHandler::Of(&c, &Listener::On));  // never bound under 1000
    bus.UnBindEvent(42, LV_EventHandler::Of(&a, &Listener::On));    // a code never used
    bus.SendEvent(1000);
    bus.SendEvent(99);  // nothing bound: silent
    EXPECT_EQ(seen, (Lines{"b"}));
    // Unbinding c under 1000 must not touch its binding under 7.
    EXPECT_EQ(bus.HandlerCount(7), 1u);
}

TEST(EventBus, EventArgValuesAndDefaults) {
    EventArg empty;
    EXPECT_EQ(empty.GetValue<int>(0), 0);
    EventArg arg({std::string("coin"), std::any()});
    EXPECT_EQ(arg.GetValue<std::string>(0), "coin");
    EXPECT_EQ(arg.GetValue<std::string>(1), "");
    EXPECT_EQ(arg.GetValue<std::string>(2), "");
    // Capturing starts here, so the count covers only the read with the wrong type.
    LogCapture log;
    EXPECT_EQ(arg.GetValue<int>(0), 0) << "another type than the stored one";
    EXPECT_EQ(log.CountErrors(), 1u);
}

TEST(ViewData, ValuesInTheOrderGiven) {
    int calls = 0;
    // Declared as std::function so that the stored type is the one asked for below.
    std::function<void()> first = [&] { calls += 1; };
    std::function<void()> second = [&] { calls += 10; };
    LV_ViewData data("Data", first, second);
    EXPECT_EQ(data.code, "Data");
    ASSERT_EQ(data.values.size(), 2u);
    data.GetValue<std::function<void()>>(0)();
    data.GetValue<std::function<void()>>(1)();
    // The steps of 1 and 10 show that each function ran exactly once.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(LV_ViewData("Empty").values.size(), 0u);
    LogCapture log;
    EXPECT_FALSE(data.GetValue(5).has_value());
    EXPECT_EQ(log.CountErrors(), 1u);
}

}  // namespace
