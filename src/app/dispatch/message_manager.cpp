/*
 * Binds methods of engine objects to message names through reflection and calls them when a
 * message is sent. The static forms forward to the singleton; registering builds a receiver that
 * looks its method up once, and sending walks the receivers of that name. A receiver holds its
 * target by Ref and resolves it at each call, so a destroyed target is passed over, but its entry
 * stays in the list until it is unregistered.
 */
#include "app/dispatch/message_manager.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object_path.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"

namespace octolane {
namespace {

// Types are compared by the address of their reflection record, so only a single parameter
// registered as MessageArguments itself qualifies.
bool TakesArguments(const engine::MethodInfo& method) {
    return method.Parameters().size() == 1 && method.Parameters()[0] == &engine::TypeOf<MessageArguments>();
}

// A component goes by the name of its object.
std::string NameOf(const engine::EngineObject* object) {
    // Unregister_ may be asked about a null target and still needs a name for its warning.
    if (!object) return "null";
    if (auto* component = dynamic_cast<const engine::Component*>(object)) return component->Object().Name();
    return object->Name();
}

} // namespace

MessageReceiver::MessageReceiver(engine::EngineObject& object, std::string name)
    : target(object), methodName(std::move(name)) {
    const engine::MethodInfo* method = object.Type().FindMethod(methodName);
    if (!method) {
        engine::Log::Error(fmt::format("Method {} doesn't exist on object, or is innaccessible {}", methodName,
                                       engine::ObjectPathForLog(object)),
                           &object);
        return;
    }
    // The callbacks capture their own copy of the Ref instead of this, because receivers are
    // copied and moved about in vectors and a captured this would dangle.
    engine::Ref<engine::EngineObject> bound = target;
    bool noArgs = method->Parameters().empty();
    // A receiver is called for its effect: a method that answers something binds as neither kind.
    bool returnsNothing = method->ReturnType() == nullptr;
    if (noArgs && returnsNothing) {
        callbackNoArgs = [bound, method] {
            if (engine::EngineObject* live = bound.Get()) method->Invoke(live, {});
        };
    } else if (!noArgs && returnsNothing && TakesArguments(*method)) {
        callbackWithArgs = [bound, method](const MessageArguments& args) {
            // The whole argument list travels as one std::any: a message with three args still
            // calls the method with a span of one element.
            std::any argument(args);
            if (engine::EngineObject* live = bound.Get()) method->Invoke(live, std::span<const std::any>(&argument, 1));
        };
    } else {
        // A method without parameters lands here when it returns something, one with parameters
        // when they do not fit or it returns something. Neither callback is set then, so IsValid
        // is false and Invoke does nothing.
        std::string_view failure = noArgs ? "Unable to create a delegate (no args) on method "
                                          : "Unable to create a delegate (with args) on method ";
        engine::Log::Error(fmt::format("{}{} for object {}", failure, methodName, NameOf(&object)), &object);
    }
}

void MessageReceiver::Invoke(const MessageArguments* parameters) const {
    if (callbackNoArgs) callbackNoArgs();
    // At most one of the two callbacks is set. A send without arguments reaches a method that
    // takes them as an empty list, never as null.
    if (callbackWithArgs) callbackWithArgs(parameters ? *parameters : MessageArguments{});
}

void MessageManager::Send(std::string_view message, const MessageArguments* parameters) {
    Instance().Send_(message, parameters);
}

void MessageManager::Register(std::string_view message, engine::EngineObject& target, std::string_view methodName) {
    Instance().Register_(message, target, methodName);
}

void MessageManager::Unregister(std::string_view message, const engine::EngineObject* target) {
    // Without an instance there is no registration to remove, so Instance() is not called just for
    // that.
    if (InstanceCreated()) Instance().Unregister_(message, target);
}

void MessageManager::Unregister(const engine::EngineObject* target) {
    if (InstanceCreated()) Instance().Unregister_(target);
}

void MessageManager::Send_(std::string_view message, const MessageArguments* parameters) {
    auto found = _messageReceiverLists.find(message);
    if (found == _messageReceiverLists.end()) return;
    // A receiver may register or unregister while the message goes round; it goes round the list as it stood.
    std::vector<MessageReceiver> receivers = found->second;
    // Because of the copy, a receiver that an earlier one unregisters is still called in this
    // round, and one registered meanwhile is first called by the next send.
    for (const MessageReceiver& receiver : receivers)
        receiver.Invoke(parameters);
}

void MessageManager::Register_(std::string_view message, engine::EngineObject& target, std::string_view methodName) {
    auto found = _messageReceiverLists.find(message);
    if (found == _messageReceiverLists.end())
        found = _messageReceiverLists.emplace(std::string(message), std::vector<MessageReceiver>{}).first;
    // Duplicates are not looked for: the same method registered twice runs twice per send, and
    // unregistering by message removes one of the two.
    found->second.emplace_back(target, std::string(methodName));
}

void MessageManager::Unregister_(std::string_view message, const engine::EngineObject* target) {
    auto found = _messageReceiverLists.find(message);
    if (found == _messageReceiverLists.end()) {
        engine::Log::Warning(fmt::format("There is no message registered message with name {}", message));
        return;
    }
    auto& receivers = found->second;
    for (auto receiver = receivers.begin(); receiver != receivers.end(); ++receiver) {
        if (receiver->Target() != target) continue;
        receivers.erase(receiver);
        // The loop must end here, since erasing invalidates its iterator.
        return;
    }
    engine::Log::Warning(fmt::format("{} is not registered to message {}", NameOf(target), message));
}

void MessageManager::Unregister_(const engine::EngineObject* target) {
    // A null target removes the receivers whose objects are destroyed. Lists that become empty
    // stay in the map under their message.
    for (auto& [message, receivers] : _messageReceiverLists) {
        for (size_t i = 0; i < receivers.size();) {
            if (receivers[i].Target() != target) {
                ++i;
                continue;
            }
            // The last receiver fills the gap and i stays put, so that the one moved in is tested
            // too. Removing X from X, A, B, X gives X, A, B and then B, A.
            receivers[i] = std::move(receivers.back());
            receivers.pop_back();
        }
    }
}

REFLECT(MessageManager, engine::Component) {}

} // namespace octolane
