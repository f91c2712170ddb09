#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/singleton.h"
#include "engine/core/ref.h"

namespace octolane {

/// The arguments that a message carries to receivers that take them.
struct MessageArguments {
    std::vector<std::any> args;
};
using MessageCallbackNoArgs = std::function<void()>;
using MessageCallbackWithArgs = std::function<void(const MessageArguments& args)>;

/// One registered method of one object, bound by name through reflection: a method without parameters, or one that
/// takes the argument array.
class MessageReceiver {
public:
    MessageReceiver(engine::EngineObject& target, std::string methodName);

    void Invoke(const MessageArguments* parameters) const;
    bool IsValid() const { return callbackNoArgs || callbackWithArgs; }
    engine::EngineObject* Target() const { return target.Get(); }

private:
    engine::Ref<engine::EngineObject> target;
    std::string methodName;
    MessageCallbackNoArgs callbackNoArgs;
    MessageCallbackWithArgs callbackWithArgs;
};

/// A bus of named messages on the main thread: objects register a method by name for a message, and a send calls
/// every registered method of it in registration order.
class MessageManager : public Singleton<MessageManager> {
public:
    static void Send(std::string_view message, const MessageArguments* parameters = nullptr);
    static void Register(std::string_view message, engine::EngineObject& target, std::string_view methodName);
    static void Unregister(std::string_view message, const engine::EngineObject* target);
    static void Unregister(const engine::EngineObject* target);

    // The instance forms.
    void Send_(std::string_view message, const MessageArguments* parameters = nullptr);
    void Register_(std::string_view message, engine::EngineObject& target, std::string_view methodName);
    /// Removes the first receiver of the message whose target is the object (a destroyed target matches nullptr).
    void Unregister_(std::string_view message, const engine::EngineObject* target);
    /// Removes every receiver of the object; the order of the others changes.
    void Unregister_(const engine::EngineObject* target);

    const std::map<std::string, std::vector<MessageReceiver>, std::less<>>& MessageReceiversLists() const {
        return _messageReceiverLists;
    }

private:
    std::map<std::string, std::vector<MessageReceiver>, std::less<>> _messageReceiverLists;
};

} // namespace octolane
