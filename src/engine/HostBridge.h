#pragma once
// HostBridge: the seam between the game and the program that hosts it (on a phone, the host
// activity). Outgoing: static calls on the host by method name, answered with text. Incoming:
// messages from the host addressed by method name to a named node, heard by the node's
// HostMessageReceiver components. Messages that arrive outside the frame wait in a queue the
// front end drains once per frame with DeliverQueued().

#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

// A component that hears host messages addressed to its node implements this next to Component.
class HostMessageReceiver {
  public:
    virtual ~HostMessageReceiver() = default;
    // Handles `method` with its one text argument; false when the method is not one of its own.
    virtual bool OnHostMessage(const std::string& method, const std::string& argument) = 0;
};

class HostBridge {
  public:
    virtual ~HostBridge() = default;

    // Calls a static method of the host with text arguments. The answer is the text the host
    // returns ("" for a method that returns nothing); no answer at all means the call failed
    // (no host, or the host has no such method), and the caller falls back to its own default.
    virtual std::optional<std::string> CallStatic(const std::string& method,
                                                  const std::vector<std::string>& args = {}) = 0;

    // The host of this process: the one set last, or the desktop host.
    static HostBridge& Instance();
    // Installs `host` (not owned; null puts the desktop host back).
    static void SetInstance(HostBridge* host);

    // Delivers a host message at once to the node named `nodeName` (World::Find) in `world`;
    // false, with a log line, when no node or no receiver takes it.
    static bool SendMessage(World& world, const std::string& nodeName, const std::string& method,
                            const std::string& argument);
    // The same, in the current world.
    static bool SendMessage(const std::string& nodeName, const std::string& method,
                            const std::string& argument);

    // Queues a message for the next DeliverQueued(); safe to call from any thread.
    static void QueueMessage(std::string nodeName, std::string method, std::string argument);
    // Delivers the queued messages in arrival order; returns how many were taken. Messages
    // queued while delivering wait for the next call.
    static int DeliverQueued(World& world);
    static int QueuedCount();
    // Drops every queued message (tests, shutdown).
    static void ClearQueue();
};

}  // namespace engine
