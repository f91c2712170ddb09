/*
 * Exercises two ways of passing work along: MainThread queues actions for the main thread's next
 * frame, and MessageManager calls methods that were registered under a message name. The tests
 * note what ran, and in which order, in one shared list. They advance frames by Step, so the list
 * can be looked at before and after a queue is run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/dispatch/main_thread.h"
#include "app/dispatch/message_manager.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

// Outlives each test, so the fixture clears it before the next.
std::vector<std::string> heard;

/// Receives messages by name.
class Receiver : public engine::Component {
public:
    void Ping() { heard.push_back(Object().Name() + " ping"); }
    void WithArguments(MessageArguments arguments) {
        heard.push_back(Object().Name() + " " + std::to_string(std::any_cast<int>(arguments.args.at(0))));
    }
    // Neither this nor Answering fits a receiver's form, for one takes an int and the other
    // returns a value.
    void WithNumber(int) {}
    bool Answering() { return true; }
};
REFLECT(Receiver, engine::Component) { METHODS(Ping, WithArguments, WithNumber, Answering); }

class Dispatching : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
    }
};

TEST_F(Dispatching, ActionsFromAWorkerRunInOrderAtTheNextFrame) {
    engine::SceneObject::Create("main").AddComponent<MainThread>();
    EXPECT_TRUE(MainThread::IsMainThread());
    std::thread worker([] {
        EXPECT_FALSE(MainThread::IsMainThread());
        for (int i = 0; i < 3; ++i)
            MainThread::SafeInvoke([i] { heard.push_back(std::to_string(i)); });
    });
    worker.join();
    EXPECT_TRUE(heard.empty());
    // An action queued while the queue runs waits for the frame after, hence "later" comes only
    // with the second Step.
    MainThread::Invoke([] { MainThread::Invoke([] { heard.push_back("later"); }); });
    // On the main thread SafeInvoke runs its action at once, so "now" comes before the worker's
    // three although they were queued earlier.
    MainThread::SafeInvoke([] { heard.push_back("now"); });
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "0", "1", "2"}));
    Step();
    EXPECT_EQ(heard.back(), "later");
}

TEST_F(Dispatching, QueueingWithoutAMainThreadIsReportedAndKept) {
    ExpectError("Missing scene singleton MainThread. Call to MainThread.Invoke is therefore invalid.");
    MainThread::Invoke([] { heard.push_back("kept"); });
    Step();
    // The queue does not need a MainThread to hold an action, only to run it.
    engine::SceneObject::Create("main").AddComponent<MainThread>();
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"kept"});
}

TEST_F(Dispatching, MessagesReachReceiversInOrderAndUnregisterOneAtATime) {
    engine::SceneObject& a = engine::SceneObject::Create("a");
    Receiver& receiver = a.AddComponent<Receiver>();
    Receiver& other = engine::SceneObject::Create("b").AddComponent<Receiver>();
    MessageManager::Register("ping", receiver, "Ping");
    MessageManager::Register("ping", other, "Ping");
    MessageManager::Register("ping", receiver, "Ping");
    MessageManager::Register("count", receiver, "WithArguments");
    MessageArguments seven{{7}};
    MessageManager::Send("count", &seven);
    MessageManager::Send("ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"a 7", "a ping", "b ping", "a ping"}));

    heard.clear();
    // Takes out the first of the receiver's two entries: a, b, a becomes b, a.
    MessageManager::Unregister("ping", &receiver);
    MessageManager::Send("ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"b ping", "a ping"}));
    // Given no message name, this clears the receiver's remaining entry, so that b is the last one
    // left under ping.
    MessageManager::Unregister(&receiver);
    MessageManager::Unregister("ping", &other);
    heard.clear();
    MessageManager::Send("ping");
    MessageManager::Send("nobody");
    EXPECT_TRUE(heard.empty());
    MessageManager::Unregister("ping", &other);
    EXPECT_TRUE(log.Contains("b is not registered to message ping"));
}

TEST_F(Dispatching, MethodsThatCannotBeBoundAreReportedAndStayInert) {
    Receiver& receiver = engine::SceneObject::Create("a").AddComponent<Receiver>();
    ExpectError("Unable to create a delegate (with args) on method WithNumber for object a");
    ExpectError("Unable to create a delegate (no args) on method Answering for object a");
    ExpectError("Method Missing doesn't exist on object, or is innaccessible");
    MessageManager::Register("m", receiver, "WithNumber");
    MessageManager::Register("m", receiver, "Answering");
    MessageManager::Register("m", receiver, "Missing");
    MessageManager::Send("m");
    // The failed registrations keep their places in the list, and Send passes over them.
    EXPECT_EQ(MessageManager::Instance().MessageReceiversLists().at("m").size(), 3u);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace octolane
