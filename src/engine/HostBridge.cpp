/*
 * Carries host messages to the receivers on a named node, either at once or by way of a queue.
 * QueueMessage only appends under the lock; DeliverQueued takes the whole queue and passes each
 * message to SendMessage on its own thread. The node is looked up at delivery, so a message may be
 * queued before its node exists. The mutex guards the queue alone, not the installed host pointer.
 */
#include "engine/HostBridge.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/DesktopHost.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {
namespace {

struct QueuedMessage {
    std::string nodeName;
    std::string method;
    std::string argument;
};

HostBridge* gHost = nullptr;
std::mutex gQueueMutex;
std::deque<QueuedMessage> gQueue;

// Built at the first Instance() call that finds no installed host, then kept until the process
// exits.
HostBridge& DesktopDefault() {
    static DesktopHost host;
    return host;
}

std::string Describe(const std::string& nodeName, const std::string& method, const std::string& argument) {
    return "host message " + method + "(" + argument + ") to \"" + nodeName + "\"";
}

}  // namespace

HostBridge& HostBridge::Instance() {
    return gHost ? *gHost : DesktopDefault();
}

// Only the pointer is kept, so the host must stay alive until another one or null is set.
void HostBridge::SetInstance(HostBridge* host) {
    gHost = host;
}

bool HostBridge::SendMessage(World& world, const std::string& nodeName, const std::string& method,
                             const std::string& argument) {
    Node* node = world.Find(nodeName);
    if (!node) {
        Log::Warning(Describe(nodeName, method, argument) + ": no such node");
        return false;
    }
    // Snapshot: a handler may add or remove components.
    std::vector<HostMessageReceiver*> receivers;
    for (const auto& c : node->components()) {
        if (c->IsDestroyed()) continue;
        // The interface is looked up at run time, so a component takes part simply by inheriting
        // it.
        if (auto* r = dynamic_cast<HostMessageReceiver*>(c.get())) receivers.push_back(r);
    }
    if (receivers.empty()) {
        Log::Warning(Describe(nodeName, method, argument) + ": the node has no receiver");
        return false;
    }
    bool handled = false;
    // Each receiver hears the message, even after one has accepted it; a single acceptance makes
    // the result true.
    for (HostMessageReceiver* r : receivers) {
        try {
            if (r->OnHostMessage(method, argument)) handled = true;
        } catch (const std::exception& e) {
            // A bad argument fails this message only; the game carries on unchanged.
            Log::Error(Describe(nodeName, method, argument) + " failed: " + e.what());
            // A throw counts as handled, so the error is not followed by a misleading warning that
            // no receiver knows the method.
            handled = true;
        }
    }
    if (!handled) Log::Warning(Describe(nodeName, method, argument) + ": no receiver knows " + method);
    return handled;
}

bool HostBridge::SendMessage(const std::string& nodeName, const std::string& method,
                             const std::string& argument) {
    World* world = World::Current();
    if (!world) {
        Log::Warning(Describe(nodeName, method, argument) + ": no world");
        return false;
    }
    return SendMessage(*world, nodeName, method, argument);
}

void HostBridge::QueueMessage(std::string nodeName, std::string method, std::string argument) {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    gQueue.push_back({std::move(nodeName), std::move(method), std::move(argument)});
}

// Swapping the queue out keeps the lock short and lets handlers call QueueMessage without
// deadlock. With three messages waiting and a handler that queues one more, this returns 3 and
// leaves QueuedCount() at 1.
int HostBridge::DeliverQueued(World& world) {
    std::deque<QueuedMessage> batch;
    {
        std::lock_guard<std::mutex> lock(gQueueMutex);
        batch.swap(gQueue);
    }
    for (const QueuedMessage& m : batch) SendMessage(world, m.nodeName, m.method, m.argument);
    // Counts messages taken from the queue, including those that no node or receiver accepted.
    return static_cast<int>(batch.size());
}

int HostBridge::QueuedCount() {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    return static_cast<int>(gQueue.size());
}

void HostBridge::ClearQueue() {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    gQueue.clear();
}

}  // namespace engine
